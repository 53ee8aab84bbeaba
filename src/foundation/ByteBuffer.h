#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/runtime/Errors.h"

// The big-endian byte buffer of the main link and the table loader. One `position` serves reading and
// writing; Flip, Rewind, Clear and Compact switch between the two. A buffer belongs to one thread at a time.
//
// Every get and put passes the index step: a read past `limit` raises ByteBufferOverflowError
// ("ByteBuffer越界") with `position` moved over the bytes that were there. Puts first run the growth
// check, which multiplies the capacity by ten until the put fits (a buffer of size 0 grows to the size
// needed), so a put never fails for want of room below 2^31 bytes.
class ByteBuffer {
public:
    static constexpr const char* kOverflowText = "ByteBuffer越界";
    // The inflated size of one body that Decompress accepts by default.
    static constexpr std::size_t kDefaultInflateLimit = 16u * 1024u * 1024u;

    explicit ByteBuffer(std::int32_t size);
    // A buffer holding a copy of `data`, ready for reading (position 0, limit = size).
    static ByteBuffer Wrap(std::span<const std::uint8_t> data);
    // A buffer reading `data` in place (position 0, limit = size), for a decode that ends before `data` is
    // freed or changed. The first put, growth or compaction copies the bytes into storage of its own.
    static ByteBuffer WrapView(std::span<const std::uint8_t> data);
    // A buffer over `bytes` itself, without a copy, ready for reading its first `used` bytes (capacity is
    // the whole vector). `used` past the vector's size is an ArgumentRangeError.
    static ByteBuffer Own(std::vector<std::uint8_t> bytes, std::size_t used);

    void Put(std::uint8_t value);
    void Put(std::span<const std::uint8_t> value);
    void Put(const std::uint8_t* value, std::int32_t start, std::int32_t length);
    void PutShort(std::int16_t value);
    void PutInt(std::int32_t value);
    void PutLong(std::int64_t value);

    std::uint8_t Get();
    // Fills the whole span from the next indices.
    void Get(std::span<std::uint8_t> value);
    std::int16_t GetShort();
    std::int32_t GetInt();
    std::int64_t GetLong();

    void Flip() {
        limit = position;
        position = 0;
    }
    void Rewind() { position = 0; }
    void Clear() {
        position = 0;
        limit = capacity;
    }
    // Moves the unread bytes to the start and returns to writing after them.
    void Compact();

    std::int32_t Remain() const { return limit - position; }
    std::int32_t Position() const { return position; }
    std::int32_t Limit() const { return limit; }
    std::int32_t Capacity() const { return capacity; }
    // Moves the cursor; outside 0..limit is an ArgumentRangeError.
    void Position(std::int32_t newPosition);

    // The storage itself, whole (not trimmed to `limit`).
    const std::vector<std::uint8_t>& ToBytes() const {
        if (view_) OwnBytes();
        return bytes;
    }
    // The unread bytes, position to limit.
    std::span<const std::uint8_t> Unread() const {
        return std::span<const std::uint8_t>(Data() + position, static_cast<std::size_t>(Remain()));
    }

    bool IsCompressed() const { return isCompressed; }
    void IsCompressed(bool value) { isCompressed = value; }

    // Inflates the unread bytes of `buf` (a zlib stream) into a new buffer ready for reading; `buf` is left
    // with nothing unread. A malformed stream, or one that inflates past `maxOutput` bytes, is logged as an
    // exception and gives none.
    static std::unique_ptr<ByteBuffer> Decompress(ByteBuffer& buf, std::size_t maxOutput = kDefaultInflateLimit);
    // The same, for callers that report failures themselves: a malformed or truncated stream, or one that
    // inflates past `maxOutput` bytes, throws engine::FormatError and logs nothing. The input is read in
    // place and inflated in one call where the first guess at the size holds (else the output doubles).
    static std::unique_ptr<ByteBuffer> Inflate(ByteBuffer& buf, std::size_t maxOutput = kDefaultInflateLimit);

    // The index step: the current position, then one further. Past `limit`: ByteBufferOverflowError.
    std::int32_t NextPutIndex();
    // The growth check run at the start of every put.
    void AutoExpand(std::int32_t size);
    // Reallocates to `newcapacity` bytes, keeping the first min(old, new) bytes.
    void Capacity(std::int32_t newcapacity);
    static std::int32_t ix(std::int32_t x) { return x; }

private:
    // `n` readable bytes at the position, or the overflow error after moving to `limit`.
    const std::uint8_t* Take(std::int32_t n);
    const std::uint8_t* Data() const { return view_ ? view_ : bytes.data(); }
    // Turns a view into a buffer with storage of its own.
    void OwnBytes() const;

    // A view keeps its bytes elsewhere until it first needs its own (mutable: ToBytes may need them).
    mutable std::vector<std::uint8_t> bytes;
    mutable const std::uint8_t* view_ = nullptr;
    std::int32_t position = 0;
    std::int32_t capacity = 0;
    std::int32_t limit = 0;
    bool isCompressed = false;
};

// A read or write past the buffer's limit.
class ByteBufferOverflowError : public engine::IndexRangeError {
public:
    ByteBufferOverflowError() : engine::IndexRangeError(ByteBuffer::kOverflowText) {}
};
