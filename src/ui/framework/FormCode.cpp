/*
 * Folds a name's UTF-16 units into one integer key.
 */
#include "ui/framework/FormCode.h"

#include <string>

#include "foundation/Utf16.h"

std::int32_t FormCode(std::string_view utf8Name) {
    std::uint32_t h = 0;
    // Unsigned, so overflow wraps; "AB" gives 65 * 31 + 66 = 2081.
    for (char16_t unit : utf16::FromUtf8(utf8Name)) h = h * 31u + static_cast<std::uint32_t>(unit);
    return static_cast<std::int32_t>(h);
}
