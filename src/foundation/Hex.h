#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Bytes as "AC 02 61" and back, for golden tests and diagnostics.
namespace hex {

// Upper-case pairs separated by one space.
std::string ToHex(std::span<const std::uint8_t> bytes);
// Pairs of hexadecimal digits; spaces, tabs, new lines and '|' between pairs are ignored. Anything else,
// or an odd digit, is an engine::FormatError.
std::vector<std::uint8_t> FromHex(std::string_view text);

}  // namespace hex
