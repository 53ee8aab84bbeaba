#pragma once

// engine::CoroutineFramePool: recycles the memory of engine::Generator frames. The battle rules make and
// drop many short-lived generator frames per clash; a pool turns each of those into a free-list pop and
// push instead of a trip through the global operator new.
//
//     engine::CoroutineFramePool pool;
//     {
//         engine::CoroutineFramePool::Scope scope(pool);
//         PlayClash();   // every generator frame made on this thread now comes from `pool`
//     }
//
// Selection is at run time: while a Scope is alive its pool is the thread's active pool, and a generator body
// without an allocator parameter takes its frame from it when the frame fits (LargestBlock()); larger frames
// and bodies that pass their own allocator are unaffected. Each frame records where it came from, so a
// pooled frame always goes back to its own pool and a frame from the global operator new always goes back
// there, whatever scope is active when it is destroyed. Scopes nest; the innermost one wins. (A frame the
// compiler elides into its caller's stack frame, as clang does when it sees the frame's whole life, is never
// allocated at all.)
//
// A pool serves one thread: its frames must be made and destroyed on that thread, and the pool must outlive
// every frame it handed out. The memory it reserves is returned when the pool is destroyed.

#include <cstddef>
#include <new>
#include <vector>

namespace engine {

class CoroutineFramePool;

namespace detail {
// Constant-initialised, so reading it needs no thread-local wrapper call in the frame allocation path.
inline constinit thread_local CoroutineFramePool* activeFramePool = nullptr;
}  // namespace detail

class CoroutineFramePool {
public:
    // Blocks are handed out in multiples of this, each aligned to it (the alignment of the global new).
    static constexpr std::size_t kGranule = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    static constexpr std::size_t kDefaultLargestBlock = 2048;
    static constexpr std::size_t kChunkBytes = 64 * 1024;

    // largestBlock is rounded up to a whole granule (at least one).
    explicit CoroutineFramePool(std::size_t largestBlock = kDefaultLargestBlock);
    CoroutineFramePool(const CoroutineFramePool&) = delete;
    CoroutineFramePool& operator=(const CoroutineFramePool&) = delete;
    ~CoroutineFramePool();

    // A block of at least `bytes`, or null when `bytes` is above LargestBlock(). Throws std::bad_alloc when
    // a new chunk cannot be reserved.
    void* Allocate(std::size_t bytes);
    // Gives back a block from Allocate with the same `bytes`.
    void Deallocate(void* block, std::size_t bytes) noexcept;

    std::size_t LargestBlock() const noexcept { return largestBlock_; }
    // Blocks handed out and not yet given back.
    std::size_t Outstanding() const noexcept { return outstanding_; }
    // Blocks handed out since the pool was made.
    std::size_t Allocations() const noexcept { return allocations_; }
    // Memory taken from the global operator new for chunks.
    std::size_t ReservedBytes() const noexcept { return chunks_.size() * chunkBytes_; }

    // The pool generator frames on this thread come from, or null.
    static CoroutineFramePool* Active() noexcept { return detail::activeFramePool; }

    // Makes a pool the thread's active one for its lifetime, then restores the one before. Scopes end in the
    // reverse order of their making, as stack objects do.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(CoroutineFramePool& pool) noexcept : previous_(detail::activeFramePool) {
            detail::activeFramePool = &pool;
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { detail::activeFramePool = previous_; }

    private:
        CoroutineFramePool* previous_;
    };

    // A standard allocator over a pool; requests above LargestBlock() go to the global operator new.
    template <class T>
    class Allocator {
    public:
        using value_type = T;

        explicit Allocator(CoroutineFramePool& pool) noexcept : pool_(&pool) {}
        template <class U>
        Allocator(const Allocator<U>& other) noexcept : pool_(other.pool_) {}  // NOLINT(google-explicit-constructor)

        T* allocate(std::size_t n) {
            if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
            if (void* block = pool_->Allocate(n * sizeof(T))) return static_cast<T*>(block);
            return static_cast<T*>(::operator new(n * sizeof(T)));
        }
        void deallocate(T* p, std::size_t n) noexcept {
            if (n * sizeof(T) <= pool_->LargestBlock()) {
                pool_->Deallocate(p, n * sizeof(T));
            } else {
                ::operator delete(p);
            }
        }

        CoroutineFramePool& Pool() const noexcept { return *pool_; }

        template <class U>
        bool operator==(const Allocator<U>& other) const noexcept {
            return pool_ == other.pool_;
        }

    private:
        template <class U>
        friend class Allocator;

        CoroutineFramePool* pool_;
    };

private:
    struct FreeBlock {
        FreeBlock* next;
    };

    static std::size_t ClassOf(std::size_t bytes) noexcept { return bytes == 0 ? 0 : (bytes - 1) / kGranule; }
    void* Carve(std::size_t blockBytes);

    std::size_t largestBlock_;
    std::size_t chunkBytes_;
    std::vector<FreeBlock*> freeLists_;  // one per granule multiple, smallest first
    std::vector<void*> chunks_;
    unsigned char* cursor_ = nullptr;  // the unused tail of the newest chunk
    std::size_t remaining_ = 0;
    std::size_t outstanding_ = 0;
    std::size_t allocations_ = 0;
};

}  // namespace engine
