#pragma once

#include <string>
#include <string_view>

// Rules on player-written text, over its UTF-16 code units.
namespace TextRules {

// Every surrogate unit (D800-DFFF) replaced by one "*": a character outside the basic plane becomes "**".
std::string ReplaceSurrogates(std::string_view text);
// Whether the text holds a surrogate unit (a character outside the basic plane).
bool HasSurrogates(std::string_view text);

}  // namespace TextRules
