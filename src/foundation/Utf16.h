#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The UTF-16 view of the game's UTF-8 texts. Wherever the game counts, indexes or compares characters it
// works on UTF-16 code units, as the server does; these helpers convert between the two forms.
namespace utf16 {

// Malformed UTF-8 decodes to U+FFFD.
std::u16string FromUtf8(std::string_view text);
// A surrogate pair becomes its code point; a lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view units);
// The number of UTF-16 code units of `text`.
std::size_t Length(std::string_view text);
// One code point (U+FFFD for a surrogate or a value past U+10FFFF) appended as UTF-8.
void AppendCodePoint(std::string& out, char32_t cp);
// One UTF-16 unit as text: a lone surrogate reads as U+FFFD.
std::string UnitText(char16_t unit);

}  // namespace utf16
