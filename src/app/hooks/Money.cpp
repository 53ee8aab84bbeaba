/*
 * Converts money text to int64 micros and back with integer arithmetic. Both text parsers run
 * AllDigits before Digits, which checks no characters itself, and answer nullopt for malformed or
 * too-large input.
 */
#include "app/hooks/Money.h"

#include <cstdlib>
#include <limits>

namespace money {

namespace {

// Works on the half-open range [from, to). An empty range is refused, which is how "" and ".5"
// fail.
bool AllDigits(const std::string& text, std::size_t from, std::size_t to) {
    if (from >= to) return false;
    for (std::size_t i = from; i < to; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    return true;
}

// Whole digits into an int64; none on overflow.
std::optional<std::int64_t> Digits(const std::string& text, std::size_t from, std::size_t to) {
    std::int64_t value = 0;
    for (std::size_t i = from; i < to; ++i) {
        const int digit = text[i] - '0';
        // Tested before multiplying, because signed overflow is undefined. After
        // 922337203685477580 a 7 still fits, but an 8 returns nullopt.
        if (value > (std::numeric_limits<std::int64_t>::max() - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

constexpr std::int64_t kMicros = 1000000;

}  // namespace

std::optional<std::int64_t> ParseMicros(const std::string& text) {
    if (!AllDigits(text, 0, text.size())) return std::nullopt;
    return Digits(text, 0, text.size());
}

std::optional<std::int64_t> DecimalToMicros(const std::string& text) {
    const std::size_t dot = text.find('.');
    const std::size_t wholeEnd = dot == std::string::npos ? text.size() : dot;
    if (!AllDigits(text, 0, wholeEnd)) return std::nullopt;
    std::int64_t fraction = 0;
    if (dot != std::string::npos) {
        const std::size_t decimals = text.size() - dot - 1;
        if (decimals == 0 || decimals > 6 || !AllDigits(text, dot + 1, text.size())) return std::nullopt;
        // Six digits at most cannot overflow, so the result always holds a value.
        fraction = *Digits(text, dot + 1, text.size());
        // Pads to millionths: "0.99" gives 99, and four rounds make it 990000.
        for (std::size_t i = decimals; i < 6; ++i) fraction *= 10;
    }
    const std::optional<std::int64_t> whole = Digits(text, 0, wholeEnd);
    // Taking the fraction off the limit first leaves room for the sum below.
    if (!whole || *whole > (std::numeric_limits<std::int64_t>::max() - fraction) / kMicros) return std::nullopt;
    return *whole * kMicros + fraction;
}

std::int64_t DollarsToMicros(std::int32_t dollars) { return static_cast<std::int64_t>(dollars) * kMicros; }

std::string MicrosToText(std::int64_t micros) {
    const bool negative = micros < 0;
    // Magnitude as unsigned, so the smallest value does not overflow.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(micros) : static_cast<std::uint64_t>(micros);
    std::string text = std::to_string(magnitude / kMicros);
    std::uint64_t fraction = magnitude % kMicros;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        // Restores the leading zeros to_string drops: for 4050000 the remainder 50000 becomes
        // "050000", trimmed to "05", giving "4.05".
        digits.insert(0, 6 - digits.size(), '0');
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        text += "." + digits;
    }
    return negative ? "-" + text : text;
}

}  // namespace money
