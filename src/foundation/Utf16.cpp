/*
 * Converts between UTF-8 bytes and UTF-16 units. ICU does the decoding, while encoding is done
 * here by AppendCodePoint, through which both ToUtf8 and UnitText pass.
 */
#include "foundation/Utf16.h"

#include <unicode/unistr.h>

namespace utf16 {

std::u16string FromUtf8(std::string_view text) {
    if (text.empty()) return {};
    const icu::UnicodeString s =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    return std::u16string(s.getBuffer(), s.getBuffer() + s.length());
}

std::string ToUtf8(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            // Each half carries ten bits above the base 0x10000: D83D DE00 gives 0x10000 + (0x3D
            // << 10) + 0x200 = 0x1F600. The extra ++i below skips the low half already used.
            const char32_t cp = 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            AppendCodePoint(out, cp);
            ++i;
        } else {
            // A surrogate without its partner lands here too, and AppendCodePoint replaces it.
            AppendCodePoint(out, u);
        }
    }
    return out;
}

// Counts ASCII bytes without allocating, then decodes the rest from the first other byte: "aé😀"
// gives 1 + 3 = 4.
std::size_t Length(std::string_view text) {
    std::size_t n = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            ++n;
            ++i;
        } else {
            // Anything that is not plain ASCII goes through the full decoder, which settles malformed input.
            return n + FromUtf8(text.substr(i)).size();
        }
    }
    return n;
}

void AppendCodePoint(std::string& out, char32_t cp) {
    // The replacement must come before the length is chosen, so U+FFFD takes the three-byte
    // branch.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string UnitText(char16_t unit) {
    std::string out;
    AppendCodePoint(out, unit);
    return out;
}

}  // namespace utf16
