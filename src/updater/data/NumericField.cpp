#include "updater/data/NumericField.h"

#include <limits>

#include "foundation/Utf16.h"

namespace Quorvan::Update {
namespace {

bool IsFieldSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

std::optional<std::int64_t> ParseNumericField(std::string_view field) {
    std::size_t at = 0;
    while (at < field.size() && IsFieldSpace(field[at])) ++at;
    bool negative = false;
    if (at < field.size() && (field[at] == '+' || field[at] == '-')) {
        negative = field[at] == '-';
        ++at;
    }
    const std::size_t digitsFrom = at;
    std::uint64_t value = 0;
    constexpr std::uint64_t kLimit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    while (at < field.size() && field[at] >= '0' && field[at] <= '9') {
        const auto digit = static_cast<std::uint64_t>(field[at] - '0');
        if (value > (kLimit - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
        ++at;
    }
    if (at == digitsFrom) return std::nullopt;
    while (at < field.size() && IsFieldSpace(field[at])) ++at;
    if (at != field.size()) return std::nullopt;
    const auto signedValue = static_cast<std::int64_t>(value);
    return negative ? -signedValue : signedValue;
}

std::string DecodeUtf8Text(std::string_view bytes) { return utf16::ToUtf8(utf16::FromUtf8(bytes)); }

}  // namespace Quorvan::Update
