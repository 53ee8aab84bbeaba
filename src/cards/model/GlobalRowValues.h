#pragma once

#include <cstdint>
#include <vector>

// Reads of t_global rows the card rules share. Nothing is cached here: each call reads the table anew.
namespace globalrows {

// IntValue of the row; 0 for an absent row or table.
std::int32_t IntValue(std::int32_t row);
// StringValue of the row read as a JSON integer array. A text that is not an array, or an element that is
// no integer, is named in one warning (the element is skipped; a non-array gives nothing). An absent row
// gives nothing, with a warning only when `warnMissing`. Given `warned`, the warning is not written but
// reported there (for a reader that writes it when it reads the row).
std::vector<std::int32_t> IntArray(std::int32_t row, bool warnMissing, bool* warned = nullptr);

}  // namespace globalrows
