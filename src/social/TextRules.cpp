/*
 * Finds surrogates in UTF-8 text and can replace them with asterisks. Both functions convert to
 * UTF-16 first, so a character above U+FFFF counts as two units.
 */
#include "social/TextRules.h"

#include <algorithm>

#include "foundation/Utf16.h"

namespace textrules_detail {
bool IsSurrogateUnit(char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }
}  // namespace textrules_detail

namespace TextRules {

std::string ReplaceSurrogates(std::string_view text) {
    std::u16string units = utf16::FromUtf8(text);
    // Text without surrogates is returned byte for byte, without the way back through UTF-16.
    if (std::none_of(units.begin(), units.end(), textrules_detail::IsSurrogateUnit)) return std::string(text);
    std::replace_if(units.begin(), units.end(), textrules_detail::IsSurrogateUnit, u'*');
    return utf16::ToUtf8(units);
}

bool HasSurrogates(std::string_view text) {
    const std::u16string units = utf16::FromUtf8(text);
    return std::any_of(units.begin(), units.end(), textrules_detail::IsSurrogateUnit);
}

}  // namespace TextRules
