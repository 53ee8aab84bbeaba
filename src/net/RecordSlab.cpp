#include "net/RecordSlab.h"

#include <algorithm>

RecordSlab::Chunk* RecordSlab::Chunk::Make(std::size_t bytes) {
    // The header first, the blocks after it, aligned for any record.
    constexpr std::size_t kHeader = (sizeof(Chunk) + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
    auto* raw = static_cast<std::byte*>(::operator new(kHeader + bytes));
    return new (raw) Chunk(raw + kHeader, raw + kHeader + bytes);
}

void RecordSlab::Chunk::Free() noexcept {
    this->~Chunk();
    ::operator delete(static_cast<void*>(this));
}

void RecordSlab::Open(std::size_t need) {
    Close();
    // The first chunk is sized from the decode's hint; later ones take the largest size.
    const std::size_t size = std::clamp(std::max(hint_, need), kMinChunk, kMaxChunk);
    hint_ = kMaxChunk;
    chunk_ = Chunk::Make(size);
}
