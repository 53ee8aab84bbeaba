/*
 * Keeps bytes in a vector used as a ring: writes go in at the tail, reads and drops both advance
 * the head through Consume. When head equals tail the ring is either empty or full, and the stored
 * size tells which. Each change also refreshes _sizeUntilCut, the distance from the head to the
 * end of storage, which the indexer uses to find where positions wrap.
 */
#include "foundation/kit/RingBuffer.h"

#include <algorithm>
#include <cstring>

#include "engine/runtime/Errors.h"

namespace Common {

RingBuffer::RingBuffer(std::int32_t capacity) {
    if (capacity < 0) throw engine::ArgumentRangeError("capacity");
    _buffer.resize(static_cast<std::size_t>(capacity));
    _sizeUntilCut = capacity;
}

void RingBuffer::Capacity(std::int32_t capacity) {
    if (capacity == Capacity()) return;
    if (capacity < _size) throw engine::ArgumentRangeError("value");
    std::vector<std::uint8_t> storage(static_cast<std::size_t>(capacity));
    // Exactly the stored bytes, oldest first, wherever head and tail stand: an empty or full buffer has
    // head == tail, and copying "from head to the end" there would read past what the new storage holds.
    if (_size > 0) {
        // With capacity 8, head 4 and 7 stored bytes, first is min(7, 4) = 4, and the other 3 come
        // from the start of the old storage.
        const std::int32_t first = std::min(_size, Capacity() - _head);
        std::memcpy(storage.data(), _buffer.data() + _head, static_cast<std::size_t>(first));
        if (_size > first) std::memcpy(storage.data() + first, _buffer.data(), static_cast<std::size_t>(_size - first));
    }
    _buffer = std::move(storage);
    _head = 0;
    // A buffer filled exactly has its tail wrap to 0; capacity 0 is handled apart because the
    // modulo would divide by zero.
    _tail = capacity == 0 ? 0 : _size % capacity;
    _sizeUntilCut = capacity;
}

void RingBuffer::Clear() {
    _head = 0;
    _tail = 0;
    _size = 0;
    _sizeUntilCut = Capacity();
}

void RingBuffer::Clear(std::int32_t size) {
    if (size < 0) throw engine::ArgumentRangeError("size");
    const std::int32_t n = std::min(_size, size);
    if (n == 0) return;
    Consume({}, n);
}

void RingBuffer::Write(std::span<const std::uint8_t> buffer, std::int32_t size) {
    if (size < 0) throw engine::ArgumentRangeError("size");
    if (size == 0) return;
    const std::int32_t n = static_cast<std::int32_t>(std::min<std::size_t>(static_cast<std::size_t>(size), buffer.size()));
    if (n == 0) return;
    // Summed in 64 bits, since two large int32 counts could overflow.
    const std::int64_t needed = static_cast<std::int64_t>(n) + _size;
    if (Capacity() < needed) {
        // Rounds up to a multiple of 4: 10 needed bytes give (10 + 3) & ~3 = 12.
        const std::int64_t grown = (needed + 3) & ~std::int64_t{3};
        if (grown > INT32_MAX) throw engine::ArgumentRangeError("size");
        Capacity(static_cast<std::int32_t>(grown));
    }
    const std::int32_t cap = Capacity();
    const std::int32_t untilEnd = cap - _tail;
    // Free space is split only when the head is before the tail. Otherwise it is one run: up to
    // the head, or the whole storage when empty, as both then stand at 0.
    if (_head < _tail && untilEnd < n) {
        std::memcpy(_buffer.data() + _tail, buffer.data(), static_cast<std::size_t>(untilEnd));
        std::memcpy(_buffer.data(), buffer.data() + untilEnd, static_cast<std::size_t>(n - untilEnd));
    } else {
        std::memcpy(_buffer.data() + _tail, buffer.data(), static_cast<std::size_t>(n));
    }
    _tail = (_tail + n) % cap;
    _size += n;
    _sizeUntilCut = cap - _head;
}

std::int32_t RingBuffer::Read(std::span<std::uint8_t> buffer, std::int32_t size) {
    if (size < 0) throw engine::ArgumentRangeError("size");
    std::int32_t n = std::min(_size, size);
    if (n == 0) return 0;
    n = static_cast<std::int32_t>(std::min<std::size_t>(static_cast<std::size_t>(n), buffer.size()));
    // An empty destination must stop here, because Consume takes one as an order to discard.
    if (n == 0) return 0;
    Consume(buffer, n);
    return n;
}

// Takes n stored bytes from the front, into `destination` when it is not empty.
void RingBuffer::Consume(std::span<std::uint8_t> destination, std::int32_t n) {
    const std::int32_t cap = Capacity();
    if (!destination.empty()) {
        const std::int32_t untilEnd = cap - _head;
        // Stored bytes can wrap only when the head is at or past the tail, which includes a full
        // ring.
        if (_head >= _tail && untilEnd < n) {
            std::memcpy(destination.data(), _buffer.data() + _head, static_cast<std::size_t>(untilEnd));
            std::memcpy(destination.data() + untilEnd, _buffer.data(), static_cast<std::size_t>(n - untilEnd));
        } else {
            std::memcpy(destination.data(), _buffer.data() + _head, static_cast<std::size_t>(n));
        }
    }
    _head = (_head + n) % cap;
    _size -= n;
    // Write relies on an empty ring starting at 0; with both at 5 of 8, a 6-byte write would be
    // copied past the end.
    if (_size == 0) {
        _head = 0;
        _tail = 0;
    }
    _sizeUntilCut = cap - _head;
}

std::uint8_t RingBuffer::operator[](std::int32_t i) const {
    // With capacity 8 and head 4 the cut is 4: index 3 is position 7, index 4 is position 0.
    const std::int64_t position = i < _sizeUntilCut ? static_cast<std::int64_t>(_head) + i
                                                    : static_cast<std::int64_t>(i) - _sizeUntilCut;
    if (position < 0 || position >= Capacity()) throw engine::IndexRangeError();
    return _buffer[static_cast<std::size_t>(position)];
}

std::uint8_t RingBuffer::RawAt(std::int32_t position) const {
    if (position < 0 || position >= Capacity()) throw engine::IndexRangeError();
    return _buffer[static_cast<std::size_t>(position)];
}

}  // namespace Common
