#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvan::Update {

// The integer rule of the map and pack fields: ASCII white space (tab, LF, VT, FF, CR, space) before and
// after, an optional sign, then decimal digits. Anything else, zero bytes included, or a value beyond
// 64 bits gives none.
std::optional<std::int64_t> ParseNumericField(std::string_view field);

// Bytes decoded as UTF-8, malformed sequences replaced by U+FFFD.
std::string DecodeUtf8Text(std::string_view bytes);

}  // namespace Quorvan::Update
