/*
 * Decodes varints, text and byte arrays from the range between at_ and end_, moving at_ past what
 * it consumes. ReadString and ReadBytes both start with a count from ReadInt and compare it with
 * the bytes left before touching them.
 */
#include "net/WireReader.h"

#include <string_view>

#include "foundation/Utf16.h"

namespace {

constexpr std::uint64_t kWireReaderHighBits = 0x8080808080808080ull;

}  // namespace

bool WireReader::IsValidUtf8(const char* text, std::size_t size) {
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    std::size_t i = 0;
    while (i < size) {
        // Eight ASCII bytes at a time: most of the link's text is ASCII.
        if (size - i >= 8) {
            std::uint64_t word;
            // Copied because s + i may not be aligned for a 64-bit load.
            std::memcpy(&word, s + i, sizeof word);
            if ((word & kWireReaderHighBits) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t len;
        // Range allowed for the second byte. The narrowed cases reject overlong forms (E0, F0),
        // surrogates (ED) and values above U+10FFFF (F4).
        unsigned char lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        } else {
            return false;
        }
        if (size - i < len) return false;
        if (s[i + 1] < lo || s[i + 1] > hi) return false;
        for (std::size_t k = 2; k < len; ++k) {
            if (s[i + k] < 0x80 || s[i + k] > 0xBF) return false;
        }
        i += len;
    }
    return true;
}

// Joins seven bits per byte, lowest group first, until a byte lacks the high bit: AC 02 gives 44 +
// (2 << 7) = 300.
std::uint64_t WireReader::VarintSlow() {
    std::uint64_t result = 0;
    if (end_ - at_ >= 10) {
        // Enough bytes for any varint: no end check per byte.
        for (int i = 0; i < 10; ++i) {
            const std::uint8_t b = at_[i];
            result |= static_cast<std::uint64_t>(b & 127) << (7 * i);
            if ((b & 128) == 0) {
                at_ += i + 1;
                return result;
            }
        }
        // Ten bytes that all carry the high bit read as 0 and stay consumed.
        at_ += 10;
        return 0;
    }
    // Fewer than ten bytes remain, so each one is fetched through Byte().
    for (int shift = 0; shift <= 63; shift += 7) {
        const std::uint8_t b = Byte();
        result |= static_cast<std::uint64_t>(b & 127) << shift;
        if ((b & 128) == 0) return result;
    }
    return 0;
}

void WireReader::ReadString(std::string& out) {
    const std::int32_t count = ReadInt();
    // A count that is negative or too large yields empty text, with at_ just past the count;
    // ReadBytes throws instead.
    if (count < 1 || count > end_ - at_) {
        out.clear();
        return;
    }
    const char* text = reinterpret_cast<const char*>(at_);
    const auto size = static_cast<std::size_t>(count);
    at_ += count;
    if (IsValidUtf8(text, size)) {
        out.assign(text, size);
    } else {
        // Invalid UTF-8 takes a round trip through UTF-16, while valid text is copied unchanged.
        out = utf16::ToUtf8(utf16::FromUtf8(std::string_view(text, size)));
    }
}

void WireReader::ReadBytes(std::vector<std::uint8_t>& out) {
    const std::int32_t count = ReadInt();
    if (count == 0) {
        out.clear();
        return;
    }
    if (count < 0 || count > end_ - at_) {
        throw BeanDecodeError("bytes count " + std::to_string(count) + " with " + std::to_string(end_ - at_) +
                              " bytes left");
    }
    out.assign(at_, at_ + count);
    at_ += count;
}
