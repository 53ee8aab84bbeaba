#include "foundation/kit/io/Utf8Text.h"

#include <unicode/utf8.h>

namespace Common::Utf8Text {

namespace {

constexpr char kUtf8TextReplacement[] = "\xEF\xBF\xBD";

// Index of the first ill-formed sequence, or the length when there is none.
int32_t FirstIllFormed(const std::uint8_t* s, int32_t length) {
    int32_t i = 0;
    while (i < length) {
        if (s[i] < 0x80) {
            ++i;
            continue;
        }
        const int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(s, i, length, c);
        if (c < 0) return start;
    }
    return length;
}

}  // namespace

std::string Decode(std::span<const std::uint8_t> bytes) {
    const auto* s = bytes.data();
    const auto length = static_cast<int32_t>(bytes.size());
    int32_t bad = FirstIllFormed(s, length);
    if (bad == length) return std::string(reinterpret_cast<const char*>(s), bytes.size());

    std::string out(reinterpret_cast<const char*>(s), static_cast<std::size_t>(bad));
    int32_t i = bad;
    while (i < length) {
        const int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(s, i, length, c);
        if (c < 0) {
            out += kUtf8TextReplacement;
        } else {
            out.append(reinterpret_cast<const char*>(s + start), static_cast<std::size_t>(i - start));
        }
    }
    return out;
}

}  // namespace Common::Utf8Text
