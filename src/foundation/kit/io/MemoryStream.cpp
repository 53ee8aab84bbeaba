#include "foundation/kit/io/MemoryStream.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/runtime/Errors.h"

namespace Common {

MemoryStream::MemoryStream(std::span<std::uint8_t> fixed, bool writable)
    : fixedData_(fixed.data()), length_(fixed.size()), fixed_(true), writable_(writable) {}

std::int32_t MemoryStream::Read(std::span<std::uint8_t> buffer) {
    if (position_ >= static_cast<std::int64_t>(length_)) return 0;
    const std::size_t left = length_ - static_cast<std::size_t>(position_);
    const std::size_t n =
        std::min({left, buffer.size(), static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())});
    if (n > 0) std::memcpy(buffer.data(), Data() + position_, n);
    position_ += static_cast<std::int64_t>(n);
    return static_cast<std::int32_t>(n);
}

void MemoryStream::Write(std::span<const std::uint8_t> buffer) {
    if (!writable_) throw engine::NotSupportedError("Stream does not support writing.");
    if (buffer.empty()) return;
    const auto start = static_cast<std::size_t>(position_);
    if (fixed_) {
        if (start > length_ || buffer.size() > length_ - start) {
            throw engine::IoError("Memory stream is not expandable.");
        }
        std::memmove(fixedData_ + start, buffer.data(), buffer.size());
    } else {
        if (buffer.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()) - start) {
            throw engine::IoError("Stream was too long.");
        }
        const std::size_t end = start + buffer.size();
        // A write past the end fills the gap with zeros.
        if (end > own_.size()) own_.resize(end);
        std::memmove(own_.data() + start, buffer.data(), buffer.size());
        length_ = std::max(length_, end);
    }
    position_ += static_cast<std::int64_t>(buffer.size());
}

void MemoryStream::Position(std::int64_t value) {
    if (value < 0) throw engine::ArgumentRangeError("value", "Non-negative number required.");
    if (value > std::numeric_limits<std::int32_t>::max())
        throw engine::ArgumentRangeError("value", "Stream length must be non-negative and less than 2^31 - 1.");
    position_ = value;
}

std::int64_t MemoryStream::Seek(std::int64_t offset, SeekOrigin origin) {
    std::int64_t base = 0;
    switch (origin) {
        case SeekOrigin::Begin:
            base = 0;
            break;
        case SeekOrigin::Current:
            base = position_;
            break;
        case SeekOrigin::End:
            base = static_cast<std::int64_t>(length_);
            break;
        default:
            throw engine::ArgumentError("Invalid seek origin.", "origin");
    }
    if ((offset < 0 && base + offset < 0))
        throw engine::IoError("An attempt was made to move the position before the beginning of the stream.");
    if (offset > std::numeric_limits<std::int32_t>::max() - base) throw engine::ArgumentRangeError("offset");
    position_ = base + offset;
    return position_;
}

}  // namespace Common
