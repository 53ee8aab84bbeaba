#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Money on the payment road is held as int64 micros (millionths of the currency unit) from the moment it
// is read, never as a float: from the platform's integer micros text, from a decimal price text, or from
// whole dollars; and back to the shortest exact decimal ("4.99", "15000").
namespace money {
// A decimal integer text ("4990000"); none for anything else (sign, spaces, overflow).
std::optional<std::int64_t> ParseMicros(const std::string& text);
// A decimal price text ("0.99", "15000") with at most six decimals; none for anything else.
std::optional<std::int64_t> DecimalToMicros(const std::string& text);
std::int64_t DollarsToMicros(std::int32_t dollars);
// The shortest exact decimal, without trailing zeros.
std::string MicrosToText(std::int64_t micros);
}  // namespace money
