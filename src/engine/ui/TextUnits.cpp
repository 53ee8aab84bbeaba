/*
 * Converts between UTF-8 and UTF-16 and measures or cuts UTF-8 strings in UTF-16 units. Bad input
 * is replaced by U+FFFD, not reported, so the conversions don't fail but may not give back the
 * original bytes.
 */
#include "engine/ui/TextUnits.h"

namespace engine {

std::u16string Utf8ToUtf16(const std::string& s) {
    std::u16string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        char32_t cp = 0xFFFD;
        // A failed sequence advances by one byte, so decoding picks up again at the next one. A
        // three-byte character missing its last byte gives two U+FFFD.
        std::size_t len = 1;
        if (b < 0x80) {
            cp = b;
        } else {
            std::size_t need = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
            if (need && i + need <= s.size()) {
                // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for a
                // length of 2, 3 or 4.
                char32_t v = b & (0x7F >> need);
                bool ok = true;
                for (std::size_t k = 1; k < need; ++k) {
                    auto c = static_cast<unsigned char>(s[i + k]);
                    if ((c & 0xC0) != 0x80) {
                        ok = false;
                        break;
                    }
                    v = (v << 6) | (c & 0x3F);
                }
                // Smallest value each length may encode, indexed by length. The bytes C0 80 decode
                // to 0, below 0x80, and are refused as overlong.
                static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
                if (ok && v >= kMin[need] && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF)) {
                    cp = v;
                    len = need;
                }
            }
        }
        i += len;
        AppendUtf16(out, cp);
    }
    return out;
}

// Expects a value up to U+10FFFF and does not check it. For U+1F600 the remainder 0xF600 splits
// into 0x3D and 0x200, giving D83D DE00.
void AppendUtf16(std::u16string& out, char32_t cp) {
    if (cp >= 0x10000) {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(cp));
    }
}

std::string Utf16ToUtf8(const std::u16string& s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t cp = s[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            // A surrogate without its partner has no valid UTF-8 form.
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

std::string CutToUnits(const std::string& utf8, int limit) {
    if (limit <= 0) return utf8;
    std::u16string u = Utf8ToUtf16(utf8);
    // Text within the limit comes back byte for byte, malformed parts included; cut text is
    // re-encoded, with U+FFFD in their place.
    if (static_cast<int>(u.size()) <= limit) return utf8;
    auto n = static_cast<std::size_t>(limit);
    // The result can be one unit short of the limit, or empty when the limit is 1 and the text
    // starts with a pair.
    if (u[n - 1] >= 0xD800 && u[n - 1] <= 0xDBFF) --n;  // keep the pair whole
    return Utf16ToUtf8(u.substr(0, n));
}

int Utf16Length(const std::string& utf8) { return static_cast<int>(Utf8ToUtf16(utf8).size()); }

}  // namespace engine
