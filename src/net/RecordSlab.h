#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

// Storage for the records one decode makes. The shared records of a decode (rows of a list, nested records)
// are carved from a few chunks instead of one heap block each: a chunk holds each record's object and its
// shared count together, as make_shared would, and goes back to the heap when the last record carved from
// it is released (on any thread) and the decode has moved on. A record kept alone therefore keeps its chunk
// (at most kMaxChunk bytes) alive; a record too large for a chunk is made on the heap as usual.
class RecordSlab {
public:
    static constexpr std::size_t kMinChunk = 512;
    static constexpr std::size_t kMaxChunk = 16 * 1024;

    // `expected`: a hint of the bytes the decode will need, for the first chunk's size.
    explicit RecordSlab(std::size_t expected) : hint_(expected) {}
    ~RecordSlab() { Close(); }
    RecordSlab(const RecordSlab&) = delete;
    RecordSlab& operator=(const RecordSlab&) = delete;

    template <class T>
    std::shared_ptr<T> Make() {
        // The shared count's block is the object plus two counts and a vtable; the rest of a chunk is slack.
        constexpr std::size_t kNeed = sizeof(T) + 64;
        if constexpr (kNeed > kMaxChunk / 2 || alignof(T) > alignof(std::max_align_t)) {
            return std::make_shared<T>();
        } else {
            if (!chunk_ || chunk_->Room() < kNeed) Open(kNeed);
            return std::allocate_shared<T>(Allocator<T>(chunk_));
        }
    }

private:
    class Chunk {
    public:
        static Chunk* Make(std::size_t bytes);
        std::size_t Room() const { return static_cast<std::size_t>(end_ - next_); }
        // Null when the block does not fit; the caller then takes it from the heap.
        void* Take(std::size_t size, std::size_t align) {
            auto at = reinterpret_cast<std::uintptr_t>(next_);
            at = (at + align - 1) & ~(static_cast<std::uintptr_t>(align) - 1);
            auto* p = reinterpret_cast<std::byte*>(at);
            if (p > end_ || static_cast<std::size_t>(end_ - p) < size) return nullptr;
            next_ = p + size;
            live_.fetch_add(1, std::memory_order_relaxed);
            return p;
        }
        bool Owns(const void* p) const {
            const auto* b = static_cast<const std::byte*>(p);
            return b >= begin_ && b < end_;
        }
        // One block given back, or the decode's own hold dropped: the last one frees the chunk.
        void Release() noexcept {
            if (live_.fetch_sub(1, std::memory_order_acq_rel) == 1) Free();
        }

    private:
        Chunk(std::byte* begin, std::byte* end) : begin_(begin), next_(begin), end_(end) {}
        void Free() noexcept;

        // The decode's hold counts as one.
        std::atomic<std::size_t> live_{1};
        std::byte* const begin_;
        std::byte* next_;
        std::byte* const end_;
    };

    template <class T>
    struct Allocator {
        using value_type = T;
        Chunk* chunk;
        explicit Allocator(Chunk* c) noexcept : chunk(c) {}
        template <class U>
        Allocator(const Allocator<U>& other) noexcept : chunk(other.chunk) {}
        T* allocate(std::size_t n) {
            if (void* p = chunk->Take(n * sizeof(T), alignof(T))) return static_cast<T*>(p);
            return static_cast<T*>(::operator new(n * sizeof(T)));
        }
        void deallocate(T* p, std::size_t) noexcept {
            if (chunk->Owns(p)) {
                chunk->Release();
            } else {
                ::operator delete(p);
            }
        }
        template <class U>
        bool operator==(const Allocator<U>& other) const noexcept {
            return chunk == other.chunk;
        }
    };

    void Open(std::size_t need);
    void Close() noexcept {
        if (chunk_) chunk_->Release();
        chunk_ = nullptr;
    }

    Chunk* chunk_ = nullptr;
    std::size_t hint_;
};
