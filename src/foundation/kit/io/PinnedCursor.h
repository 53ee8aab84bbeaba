#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/runtime/Errors.h"

namespace fastestdetail {

// The range [index, index + count) of an array of `arrayLength` bytes, or the argument error.
inline void CheckArrayRange(std::size_t arrayLength, std::int32_t index, std::int32_t count, const char* indexName) {
    if (index < 0) throw engine::ArgumentRangeError(indexName, "Non-negative number required.");
    if (count < 0) throw engine::ArgumentRangeError("count", "Non-negative number required.");
    if (static_cast<std::size_t>(index) > arrayLength ||
        arrayLength - static_cast<std::size_t>(index) < static_cast<std::size_t>(count)) {
        throw engine::ArgumentError("Offset and length were out of bounds for the array.");
    }
}

// What the pinned reader and writer share: a raw position inside a byte range [head, end) that the reader
// or writer never leaves. The range is a co-owned array (the "pin", held until Dispose) or raw memory the
// caller vouches for. Every step is checked against the range with one comparison; a step outside fails and
// moves nothing. After Dispose of a pinned cursor nothing more can be read or written.
template <class Byte>
class PinnedCursor {
    static_assert(std::is_same_v<std::remove_const_t<Byte>, std::uint8_t>);

public:
    using Buffer = std::shared_ptr<std::vector<std::uint8_t>>;

    // The position object of a pinned reader or writer: a position and a seek like a stream's. It refers
    // back to its owner until the owner is disposed; after that its operations fail with
    // engine::ObjectDisposedError.
    class _BaseStream {
    public:
        std::int64_t Position() const { return Owner().GetOffsetL(); }
        // The low 32 bits of the value count from the start of the buffer.
        void Position(std::int64_t value) { Owner().MoveTo(static_cast<std::int32_t>(value)); }
        // `opt`: 0 from the start, 1 from the current position, 2 from the end of the buffer; any other value
        // moves nothing. Only the low 32 bits of the offset count. Returns the position from the start.
        std::int64_t Seek(std::int64_t offset, std::int32_t opt) { return Owner().SeekBy(offset, opt); }

    private:
        friend class PinnedCursor;
        PinnedCursor& Owner() const {
            if (!_this) throw engine::ObjectDisposedError("_BaseStream");
            return *_this;
        }
        PinnedCursor* _this = nullptr;
    };

    PinnedCursor(const PinnedCursor&) = delete;
    PinnedCursor& operator=(const PinnedCursor&) = delete;

    Byte* Current() const { return m_current; }
    const Buffer& GetBuffer() const { return m_buff; }
    std::int32_t GetOffset() const { return static_cast<std::int32_t>(m_current - m_head); }
    std::int64_t GetOffsetL() const { return static_cast<std::int64_t>(m_current - m_head); }
    _BaseStream& BaseStream() { return m_baseStream; }

    // Returns the current raw position and advances it by `size` without touching the bytes.
    Byte* Forward(std::int32_t size) {
        Byte* start = m_current;
        MoveTo(static_cast<std::int64_t>(GetOffsetL()) + size, readingKind_);
        return start;
    }

    // Releases the pin once; a cursor on raw memory without an array has nothing to release.
    void Dispose() {
        if (!m_buff) return;
        m_buff.reset();
        m_baseStream._this = nullptr;
        m_pinned = false;
        m_disposed = true;
        m_end = m_current;
    }
    void Close() { Dispose(); }

protected:
    PinnedCursor(Buffer buff, bool reading) : m_buff(std::move(buff)), readingKind_(reading) {
        if (m_buff) {
            m_head = m_current = m_buff->data();
            m_end = m_head + m_buff->size();
            m_pinned = true;
        }
        m_baseStream._this = this;
    }
    PinnedCursor(Buffer buff, Byte* raw, std::size_t size, bool reading)
        : m_buff(std::move(buff)), m_current(raw), m_head(raw), m_end(raw ? raw + size : raw), readingKind_(reading) {
        m_baseStream._this = this;
    }
    ~PinnedCursor() { m_baseStream._this = nullptr; }

    // One comparison per value: the invariant head <= current <= end holds throughout.
    Byte* Take(std::size_t n) {
        if (n > static_cast<std::size_t>(m_end - m_current)) [[unlikely]]
            Fail(readingKind_);
        Byte* at = m_current;
        m_current += n;
        return at;
    }

    void MoveTo(std::int64_t position) { MoveTo(position, false); }
    void MoveTo(std::int64_t position, bool reading) {
        if (m_disposed || position < 0 || position > static_cast<std::int64_t>(m_end - m_head)) Fail(reading);
        m_current = m_head + position;
    }

    std::int64_t SeekBy(std::int64_t offset, std::int32_t opt) {
        const auto low = static_cast<std::int32_t>(offset);
        std::int64_t target = 0;
        switch (opt) {
            case 0:
                target = low;
                break;
            case 1:
                target = GetOffsetL() + low;
                break;
            case 2:
                if (!m_buff) throw engine::InvalidOperationError("There is no buffer to seek from the end of.");
                target = static_cast<std::int64_t>(m_buff->size()) + low;
                break;
            default:
                return GetOffsetL();
        }
        MoveTo(target, false);
        return target;
    }

    [[noreturn]] void Fail(bool reading) const {
        if (m_disposed) throw engine::ObjectDisposedError(reading ? "FastestBinaryReader" : "FastestBinaryWriter");
        if (reading) throw engine::EndOfStreamError();
        throw engine::IoError("The position would leave the buffer.");
    }

    Buffer m_buff;
    bool m_pinned = false;
    Byte* m_current = nullptr;
    Byte* m_head = nullptr;
    Byte* m_end = nullptr;
    bool m_disposed = false;
    const bool readingKind_;
    _BaseStream m_baseStream;
};

}  // namespace fastestdetail
