/*
 * Hands out blocks by size class, reusing freed ones first and otherwise cutting new ones from the
 * current chunk. Freed blocks carry their own list links, so recycling needs no extra memory, and
 * chunks go back to the global heap only when the pool is destroyed.
 */
#include "engine/routines/CoroutineFramePool.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {

// With 16-byte granules, 17 bytes become 32, and 0 still becomes 16.
std::size_t RoundToGranule(std::size_t bytes) {
    const std::size_t granules = std::max<std::size_t>(1, (bytes + CoroutineFramePool::kGranule - 1) /
                                                              CoroutineFramePool::kGranule);
    return granules * CoroutineFramePool::kGranule;
}

}  // namespace

CoroutineFramePool::CoroutineFramePool(std::size_t largestBlock)
    : largestBlock_(RoundToGranule(largestBlock)),
      chunkBytes_(std::max(kChunkBytes, largestBlock_)),
      freeLists_(largestBlock_ / kGranule, nullptr) {}

CoroutineFramePool::~CoroutineFramePool() {
    // A frame still out would be given back into freed memory.
    assert(outstanding_ == 0 && "a coroutine frame outlived its pool");
    for (void* chunk : chunks_) ::operator delete(chunk);
}

void* CoroutineFramePool::Allocate(std::size_t bytes) {
    if (bytes > largestBlock_) return nullptr;
    const std::size_t cls = ClassOf(bytes);
    void* block = nullptr;
    if (FreeBlock* head = freeLists_[cls]) {
        freeLists_[cls] = head->next;
        head->~FreeBlock();
        block = head;
    } else {
        block = Carve((cls + 1) * kGranule);
    }
    ++outstanding_;
    ++allocations_;
    return block;
}

void CoroutineFramePool::Deallocate(void* block, std::size_t bytes) noexcept {
    assert(block != nullptr && bytes <= largestBlock_ && outstanding_ > 0);
    const std::size_t cls = ClassOf(bytes);
    // The link is written into the freed block itself, which fits because a block is at least one
    // granule. The caller's size picks the list, so a wrong one would file the block under another
    // class.
    freeLists_[cls] = ::new (block) FreeBlock{freeLists_[cls]};
    --outstanding_;
}

void* CoroutineFramePool::Carve(std::size_t blockBytes) {
    if (remaining_ < blockBytes) {
        // The old chunk's tail is too small for this class; it stays unused until the pool goes.
        chunks_.reserve(chunks_.size() + 1);
        // Space in chunks_ is reserved beforehand, so the push_back below cannot throw and leak
        // this chunk.
        void* chunk = ::operator new(chunkBytes_);
        chunks_.push_back(chunk);
        cursor_ = static_cast<unsigned char*>(chunk);
        remaining_ = chunkBytes_;
    }
    void* block = cursor_;
    cursor_ += blockBytes;
    remaining_ -= blockBytes;
    return block;
}

}  // namespace engine
