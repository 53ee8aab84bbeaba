#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

// The rows of one table read into blocks of many rows each: one allocation per block rather than one
// per row, and no free per row when the rows go. A row never moves once made. Rows are handed out as
// shared_ptr that share the arena's ownership (Share), so a row kept after its table is dropped keeps
// the arena, and with it the row, alive.
template <class T>
class RowArena {
public:
    // `firstBlock` rows fit in the first block; each later block holds twice the one before.
    explicit RowArena(std::size_t firstBlock = 16) : next_(std::max<std::size_t>(firstBlock, 1)) {}
    RowArena(const RowArena&) = delete;
    RowArena& operator=(const RowArena&) = delete;

    ~RowArena() {
        for (Block& block : blocks_) {
            for (std::size_t i = 0; i < block.used; ++i) block.rows[i].~T();
            std::allocator<T>().deallocate(block.rows, block.capacity);
        }
    }

    // A new row, default-initialised: its room is not zero-filled first (value-initialising did that for
    // every row, a fill as large as the row before its members set themselves), so a row type must give
    // every member its initial value, as the column macros do.
    T& Emplace() {
        if (blocks_.empty() || blocks_.back().used == blocks_.back().capacity) AddBlock();
        Block& block = blocks_.back();
        T* row = ::new (static_cast<void*>(block.rows + block.used)) T;
        ++block.used;
        ++count_;
        return *row;
    }

    // Destroys the row made last (one whose read failed); nothing when there is none.
    void DropLast() {
        if (count_ == 0) return;
        while (blocks_.back().used == 0) {
            const Block empty = blocks_.back();
            std::allocator<T>().deallocate(empty.rows, empty.capacity);
            blocks_.pop_back();
        }
        Block& block = blocks_.back();
        block.rows[--block.used].~T();
        --count_;
    }

    std::size_t Count() const { return count_; }

    // `row` (made here) as a shared_ptr that owns a share of `arena`.
    static std::shared_ptr<T> Share(const std::shared_ptr<RowArena>& arena, T& row) {
        return std::shared_ptr<T>(arena, &row);
    }

private:
    struct Block {
        T* rows = nullptr;
        std::size_t capacity = 0;
        std::size_t used = 0;
    };

    void AddBlock() {
        blocks_.reserve(blocks_.size() + 1);
        Block block;
        block.capacity = next_;
        block.rows = std::allocator<T>().allocate(block.capacity);
        blocks_.push_back(block);
        next_ *= 2;
    }

    std::vector<Block> blocks_;
    std::size_t next_;
    std::size_t count_ = 0;
};
