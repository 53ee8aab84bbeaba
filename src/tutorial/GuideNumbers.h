#pragma once

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Parameter values of a step stay text in the table and are read as numbers when the step plays. A value
// that is not a number fails the play at that point; the driver catches GuideParamError at the play's
// boundary so it never reaches the screen that reported.
class GuideParamError : public std::runtime_error {
public:
    GuideParamError(std::size_t entry, std::string text)
        : std::runtime_error("entry " + std::to_string(entry) + " bad value \"" + text + "\""), entry(entry),
          text(std::move(text)) {}
    std::size_t entry;
    std::string text;
};

namespace guidenumbers {

// The whole text as a number: an optional sign, digits and, for decimals, a "." part.
template <class T>
inline bool Parse(std::string_view text, T& out) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return false;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc() && result.ptr == end;
}

// Value `at` of a parameter row of handle entry `entry`; a missing or bad value throws GuideParamError.
inline std::int32_t Int(const std::vector<std::string>& row, std::size_t at, std::size_t entry) {
    std::int32_t value = 0;
    if (at >= row.size() || !Parse(row[at], value)) throw GuideParamError(entry, at < row.size() ? row[at] : "<none>");
    return value;
}

inline float Float(const std::vector<std::string>& row, std::size_t at, std::size_t entry) {
    float value = 0;
    if (at >= row.size() || !Parse(std::string_view(row[at]), value)) {
        throw GuideParamError(entry, at < row.size() ? row[at] : "<none>");
    }
    return value;
}

}  // namespace guidenumbers
