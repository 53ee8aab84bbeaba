#pragma once

#include <string>

namespace engine {

// UTF-16 code units of UTF-8 text: the toolkit counts, cuts and lays out text by them. Malformed UTF-8
// reads as U+FFFD.
std::u16string Utf8ToUtf16(const std::string& utf8);
std::string Utf16ToUtf8(const std::u16string& utf16);
// At most `limit` units, never splitting a surrogate pair; limit <= 0 keeps everything.
std::string CutToUnits(const std::string& utf8, int limit);
int Utf16Length(const std::string& utf8);
// Appends one code point: a surrogate pair above U+FFFF, else a single unit.
void AppendUtf16(std::u16string& out, char32_t cp);

}  // namespace engine
