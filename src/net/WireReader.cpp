#include "net/WireReader.h"

#include <string_view>

#include "foundation/Utf16.h"

namespace {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t len;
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
        if (i + len > n) return false;
        const auto c1 = static_cast<unsigned char>(s[i + 1]);
        if (c1 < lo || c1 > hi) return false;
        for (std::size_t k = 2; k < len; ++k) {
            const auto ck = static_cast<unsigned char>(s[i + k]);
            if (ck < 0x80 || ck > 0xBF) return false;
        }
        i += len;
    }
    return true;
}

}  // namespace

std::string WireReader::ReadString(ByteBuffer& buf) {
    const std::int32_t count = ProtobufUtil::ReadRawVarint32(buf);
    if (count < 1 || count > buf.Remain()) return {};
    const auto unread = buf.Unread();
    std::string text(reinterpret_cast<const char*>(unread.data()), static_cast<std::size_t>(count));
    buf.Position(buf.Position() + count);
    if (IsValidUtf8(text)) return text;
    return utf16::ToUtf8(utf16::FromUtf8(text));
}

std::vector<std::uint8_t> WireReader::ReadBytes(ByteBuffer& buf) {
    const std::int32_t count = ProtobufUtil::ReadRawVarint32(buf);
    if (count == 0) return {};
    if (count < 0 || count > buf.Remain()) {
        throw BeanDecodeError("bytes count " + std::to_string(count) + " with " + std::to_string(buf.Remain()) +
                              " bytes left");
    }
    std::vector<std::uint8_t> out(static_cast<std::size_t>(count));
    buf.Get(out);
    return out;
}
