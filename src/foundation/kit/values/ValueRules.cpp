#include "foundation/kit/values/ValueRules.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace Common::ValueRules {

namespace {

std::string_view ValueRulesTrim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

// The number's text without white space and without a leading '+', which from_chars does not take.
std::string_view ValueRulesNumberText(std::string_view text) {
    text = ValueRulesTrim(text);
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

template <class N>
N ValueRulesParse(std::string_view text) {
    text = ValueRulesNumberText(text);
    N value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return N{};
    return value;
}

template <class I>
I ValueRulesClampDouble(double v) {
    if (std::isnan(v)) return 0;
    // The range ends as doubles: the lower end is exact, the upper is one past the largest value.
    constexpr double kLow = static_cast<double>(std::numeric_limits<I>::min());
    constexpr double kHigh = -kLow;
    if (v <= kLow) return std::numeric_limits<I>::min();
    if (v >= kHigh) return std::numeric_limits<I>::max();
    return static_cast<I>(v);
}

}  // namespace

std::int32_t DoubleToInt32(double v) { return ValueRulesClampDouble<std::int32_t>(v); }
std::int64_t DoubleToInt64(double v) { return ValueRulesClampDouble<std::int64_t>(v); }

std::int32_t ParseInt32(std::string_view text) { return ValueRulesParse<std::int32_t>(text); }
std::int64_t ParseInt64(std::string_view text) { return ValueRulesParse<std::int64_t>(text); }
double ParseDouble(std::string_view text) { return ValueRulesParse<double>(text); }

bool ParseBool(std::string_view text) {
    text = ValueRulesTrim(text);
    constexpr std::string_view kTrue = "true";
    if (text.size() != kTrue.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != kTrue[i]) return false;
    }
    return true;
}

std::string DoubleText(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    if (v == 0) return "0";  // negative zero too, as the reference runtime writes it
    return fmt::format("{:.15G}", v);
}

bool ToBoolean(Meaning m, std::uint64_t bits, const std::string* text) {
    switch (m) {
        case Meaning::Bool:
            return BVal(bits);
        case Meaning::Integer:
            return IVal(bits) != 0;
        case Meaning::Int64:
            return IVal64(bits) != 0;
        case Meaning::Double:
            return DVal(bits) != 0.0;  // NaN compares unequal, so it reads true
        case Meaning::Text:
            return text && ParseBool(*text);
        case Meaning::None:
        case Meaning::Record:
            break;
    }
    return false;
}

std::int32_t ToInteger(Meaning m, std::uint64_t bits, const std::string* text) {
    switch (m) {
        case Meaning::Bool:
            return BVal(bits) ? 1 : 0;
        case Meaning::Integer:
        case Meaning::Int64:
            return IVal(bits);
        case Meaning::Double:
            return DoubleToInt32(DVal(bits));
        case Meaning::Text:
            return text ? ParseInt32(*text) : 0;
        case Meaning::None:
        case Meaning::Record:
            break;
    }
    return 0;
}

std::int64_t ToInt64(Meaning m, std::uint64_t bits, const std::string* text) {
    switch (m) {
        case Meaning::Bool:
            return BVal(bits) ? 1 : 0;
        case Meaning::Integer:
            return IVal(bits);
        case Meaning::Int64:
            return IVal64(bits);
        case Meaning::Double:
            return DoubleToInt64(DVal(bits));
        case Meaning::Text:
            return text ? ParseInt64(*text) : 0;
        case Meaning::None:
        case Meaning::Record:
            break;
    }
    return 0;
}

double ToNumber(Meaning m, std::uint64_t bits, const std::string* text) {
    switch (m) {
        case Meaning::Bool:
            return BVal(bits) ? 1.0 : 0.0;
        case Meaning::Integer:
            return IVal(bits);
        case Meaning::Int64:
            return static_cast<double>(IVal64(bits));
        case Meaning::Double:
            return DVal(bits);
        case Meaning::Text:
            return text ? ParseDouble(*text) : 0.0;
        case Meaning::None:
        case Meaning::Record:
            break;
    }
    return 0.0;
}

std::string ScalarText(Meaning m, std::uint64_t bits, const std::string* text) {
    switch (m) {
        case Meaning::Bool:
            return BVal(bits) ? "True" : "False";
        case Meaning::Integer:
            return std::to_string(IVal(bits));
        case Meaning::Int64:
            return std::to_string(IVal64(bits));
        case Meaning::Double:
            return DoubleText(DVal(bits));
        case Meaning::Text:
            return text ? *text : std::string();
        case Meaning::None:
        case Meaning::Record:
            break;
    }
    return {};
}

}  // namespace Common::ValueRules
