#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Common::Utf8Text {

// The text of UTF-8 bytes as they came off a stream: well-formed input is taken as it is, and each maximal
// ill-formed subsequence becomes U+FFFD.
std::string Decode(std::span<const std::uint8_t> bytes);

}  // namespace Common::Utf8Text
