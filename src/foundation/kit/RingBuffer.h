#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Common {

// A circular byte buffer that grows, to a multiple of 4, when a write does not fit. Reading everything
// puts head and tail back at 0. One thread at a time.
class RingBuffer {
public:
    // ArgumentRangeError for a negative capacity.
    explicit RingBuffer(std::int32_t capacity);

    std::int32_t Count() const { return _size; }
    std::int32_t FreeCount() const { return Capacity() - _size; }
    std::int32_t Capacity() const { return static_cast<std::int32_t>(_buffer.size()); }
    // Keeps the stored bytes, oldest first, at the start of the new storage; ArgumentRangeError below the
    // count.
    void Capacity(std::int32_t capacity);

    void Clear();
    // Drops up to `size` bytes from the front; ArgumentRangeError for a negative size.
    void Clear(std::int32_t size);
    // The first min(size, buffer length) bytes of `buffer`; ArgumentRangeError for a negative size.
    void Write(std::span<const std::uint8_t> buffer, std::int32_t size);
    // Up to min(size, Count, buffer length) bytes to the start of `buffer`; the bytes read.
    std::int32_t Read(std::span<std::uint8_t> buffer, std::int32_t size);
    // The byte i positions after the oldest; positions at or past Count read old contents.
    // IndexRangeError for a position outside the storage.
    std::uint8_t operator[](std::int32_t i) const;

    // For inspection.
    std::int32_t Head() const { return _head; }
    std::int32_t Tail() const { return _tail; }
    std::uint8_t RawAt(std::int32_t position) const;

private:
    void Consume(std::span<std::uint8_t> destination, std::int32_t n);

    std::int32_t _head = 0;
    std::int32_t _tail = 0;
    std::int32_t _size = 0;
    std::int32_t _sizeUntilCut = 0;
    std::vector<std::uint8_t> _buffer;
};

}  // namespace Common
