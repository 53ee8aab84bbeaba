/*
 * Turns a format with numbered items into text in one left-to-right pass. Run copies plain
 * characters, parses each item's index, width and inner format, and hands the value to
 * FormatValue, which picks a formatter by the boxed type. Real numbers first become a string of
 * decimal digits with a point position, and rounding then works on those characters. A format the
 * value does not take comes back as an empty optional, which discards the text built so far;
 * TryFormat also turns exceptions into that result, and Format logs it and returns the format
 * itself.
 */
#include "foundation/CompositeFormat.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <typeinfo>

#include "foundation/DateTime.h"
#include "foundation/FLogger.h"
#include "foundation/Utf16.h"

namespace {

using engine::Boxed;

// Widths and precisions past these are refused rather than allocated.
constexpr int kMaxIndex = 1'000'000;
constexpr int kMaxWidth = 1'000'000;
constexpr int kMaxPrecision = 99;

// A numeric format: a letter and an optional digit count.
struct NumberSpec {
    char letter = 0;  // 0 for none; upper case except 'x'
    // -1 means no count was written, which differs from 0: "F" gives two decimals, "F0" none.
    int precision = -1;
    bool lower = false;  // written in lower case ("g" gives "1e+10")
};

// An empty format is valid and yields letter 0; nullopt means an unknown letter, a non-digit after
// it or a count above 99. Only X keeps its case in `letter`, because there it picks the case of
// the hexadecimal digits.
std::optional<NumberSpec> ParseNumberSpec(std::string_view f) {
    NumberSpec entry;
    if (f.empty()) return entry;
    const char c = f[0];
    switch (c) {
        case 'D': case 'd': entry.letter = 'D'; break;
        case 'X': entry.letter = 'X'; break;
        case 'x': entry.letter = 'x'; break;
        case 'N': case 'n': entry.letter = 'N'; break;
        case 'F': case 'f': entry.letter = 'F'; break;
        case 'G': case 'g': entry.letter = 'G'; break;
        default: return std::nullopt;
    }
    entry.lower = c >= 'a' && c <= 'z';
    if (f.size() > 1) {
        int p = 0;
        for (std::size_t i = 1; i < f.size(); ++i) {
            if (f[i] < '0' || f[i] > '9') return std::nullopt;
            p = p * 10 + (f[i] - '0');
            // Tested after each digit, so p stays at 999 or less and cannot overflow however long
            // the text is.
            if (p > kMaxPrecision) return std::nullopt;
        }
        entry.precision = p;
    }
    return entry;
}

// Takes bare digits without a sign, since a leading '-' would be counted as a digit: "1234567"
// gets commas before the 2 and the 5.
std::string Grouped(std::string_view digits) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// An integer as a sign and a magnitude, and its raw bits in its own width.
struct IntValue {
    bool negative = false;
    std::uint64_t magnitude = 0;
    std::uint64_t bits = 0;
    int width = 32;
};

// A decimal form of a magnitude: digits d0 d1 ..., the point after `point` of them (0.05 is "5", -1).
struct Decimal {
    std::string digits;
    int point = 1;
};

// |value| correctly rounded to `significant` digits.
Decimal DecimalForm(double magnitude, int significant) {
    Decimal d;
    if (magnitude == 0) {
        d.digits = "0";
        return d;
    }
    // One digit stands before the point, so the exponent plus one is the point position: 1234.56
    // at five digits prints as 1.2346e+03, giving "12346" and point 4.
    const std::string s = fmt::format("{:.{}e}", magnitude, significant - 1);
    const std::size_t e = s.find('e');
    d.digits = s.substr(0, 1);
    // With one significant digit there is no point to skip, as in "3e+00".
    if (e > 2) d.digits += s.substr(2, e - 2);
    d.point = std::atoi(s.c_str() + e + 1) + 1;
    return d;
}

// Keeps the first `keep` digits (0 <= keep), rounding half away from zero on the digits themselves, not on
// the binary value they came from: 1.005 kept to three digits is 1.01.
void RoundDigits(Decimal& d, int keep) {
    // Short digit strings are not padded; callers write the missing zeros themselves.
    if (static_cast<std::size_t>(keep) >= d.digits.size()) return;
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (!up) return;
    int i = keep - 1;
    for (; i >= 0; --i) {
        if (d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
            break;
        }
    }
    // Reached when every kept digit was 9, or none was kept: "99996" kept to four becomes "0000",
    // then "10000" with the point one place further right, so 9.9996 shows as 10.000.
    if (i < 0) {
        d.digits.insert(d.digits.begin(), '1');
        ++d.point;
    }
}

// The general form of a decimal rounded to `maxDigits` significant digits: fixed notation unless the
// integer part has more digits than that or the value is below 0.0001, else one digit, the rest and an
// exponent of at least two digits ("1.5E+10", "1e-05"). Zero is "0" whatever its sign.
std::string GeneralText(bool negative, Decimal d, int maxDigits, bool lower) {
    RoundDigits(d, maxDigits);
    const std::size_t last = d.digits.find_last_not_of('0');
    if (last == std::string::npos) return "0";
    d.digits.resize(last + 1);

    std::string out = negative ? "-" : "";
    int digPos = d.point;
    // Judged after rounding, which can move the point: 99.96 at two digits becomes "1" with point
    // 3 and so 1E+02, while at three digits it is 100. A point of -3 is 0.0001, the smallest value
    // written in fixed form.
    const bool scientific = digPos > maxDigits || digPos < -3;
    if (scientific) digPos = 1;
    std::size_t k = 0;
    if (digPos > 0) {
        for (; digPos > 0; --digPos) out += k < d.digits.size() ? d.digits[k++] : '0';
    } else {
        out += '0';
    }
    if (k < d.digits.size() || digPos < 0) {
        out += '.';
        // A negative point counts the zeros between the decimal point and the first digit: "5"
        // with -1 is 0.05.
        for (; digPos < 0; ++digPos) out += '0';
        out.append(d.digits, k, std::string::npos);
    }
    if (scientific) {
        // Read from d.point because digPos was overwritten for the one leading digit.
        const int exponent = d.point - 1;
        out += lower ? 'e' : 'E';
        out += exponent < 0 ? '-' : '+';
        out += fmt::format("{:02}", exponent < 0 ? -exponent : exponent);
    }
    return out;
}

std::optional<std::string> FormatInteger(const IntValue& v, const NumberSpec& entry) {
    const std::string digits = fmt::format("{}", v.magnitude);
    const std::string sign = v.negative ? "-" : "";
    switch (entry.letter) {
        case 0:
        case 'G':
            if (entry.precision <= 0) return sign + digits;
            // An integer is its own decimal form with the point after the last digit: 123456 at
            // three digits has point 6, above 3, and becomes 1.23E+05.
            return GeneralText(v.negative, Decimal{digits, static_cast<int>(digits.size())}, entry.precision,
                               entry.lower);
        case 'D': {
            const std::size_t p = entry.precision < 0 ? 0 : static_cast<std::size_t>(entry.precision);
            // The count covers digits and not the sign, so -5 with D3 is -005.
            return sign + std::string(p > digits.size() ? p - digits.size() : 0, '0') + digits;
        }
        case 'X':
        case 'x': {
            // Cuts the sign-extended bits to the value's own width, so a 16-bit -2 gives fffe.
            // Shifting by 64 would be undefined, hence the separate full mask.
            const std::uint64_t mask = v.width >= 64 ? ~0ull : ((1ull << v.width) - 1);
            std::string hex = entry.letter == 'X' ? fmt::format("{:X}", v.bits & mask) : fmt::format("{:x}", v.bits & mask);
            const std::size_t p = entry.precision < 0 ? 0 : static_cast<std::size_t>(entry.precision);
            if (p > hex.size()) hex.insert(0, p - hex.size(), '0');
            return hex;
        }
        case 'N':
        case 'F': {
            const int p = entry.precision < 0 ? 2 : entry.precision;
            std::string out = sign + (entry.letter == 'N' ? Grouped(digits) : digits);
            if (p > 0) out += '.' + std::string(static_cast<std::size_t>(p), '0');
            return out;
        }
        default:
            return std::nullopt;
    }
}

// Fixed notation with `decimals` digits, rounding half away from zero on the decimal form.
std::string FixedText(double value, int significant, int decimals, bool grouped) {
    // Rounding to the type's digits comes first and recovers the short decimal behind the binary
    // value: 1.005f lies just below 1.005, but its seven digits 1005000 hold a true half, which
    // then rounds to 1.01.
    Decimal d = DecimalForm(std::fabs(value), significant);
    const int keep = d.point + decimals;
    // The value is under a tenth of the last decimal place, as 0.001 with one decimal, and rounds
    // to zero.
    if (keep < 0) {
        d.digits = "0";
        d.point = 1;
    } else {
        RoundDigits(d, keep);
    }
    std::string intPart;
    std::string fracPart;
    for (int i = 0; i < d.point; ++i) {
        intPart += static_cast<std::size_t>(i) < d.digits.size() ? d.digits[static_cast<std::size_t>(i)] : '0';
    }
    if (intPart.empty()) intPart = "0";
    for (int i = 0; i < decimals; ++i) {
        const int at = d.point + i;
        fracPart += at >= 0 && static_cast<std::size_t>(at) < d.digits.size() ? d.digits[static_cast<std::size_t>(at)] : '0';
    }
    // The sign depends on the rounded text, so -0.001 with two decimals is 0.00 without a minus.
    const bool allZero = intPart.find_first_not_of('0') == std::string::npos &&
                         fracPart.find_first_not_of('0') == std::string::npos;
    std::string out = value < 0 && !allZero ? "-" : "";
    out += grouped ? Grouped(intPart) : intPart;
    if (decimals > 0) out += '.' + fracPart;
    return out;
}

// `significant` is the type's default digit count (7 for float, 15 for double). A larger precision is
// served from the round-trip form (9 or 17 digits): no more digits than the type holds are written.
std::optional<std::string> FormatReal(double value, int significant, const NumberSpec& entry) {
    if (entry.letter == 'D' || entry.letter == 'X' || entry.letter == 'x') return std::nullopt;
    // NaN and infinity are handled here because their printed text has no exponent for DecimalForm
    // to find.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    switch (entry.letter) {
        case 0:
        case 'G': {
            const int maxDigits = entry.precision > 0 ? entry.precision : significant;
            // A default of 7 marks a float. 0.1 with G16 starts from the 17 digits
            // 10000000000000001, and rounding those to 16 gives 0.1 again, while G20 keeps them
            // all.
            const int formDigits = maxDigits > significant ? (significant == 7 ? 9 : 17) : significant;
            return GeneralText(std::signbit(value), DecimalForm(std::fabs(value), formDigits), maxDigits,
                               entry.lower);
        }
        case 'F':
        case 'N':
            return FixedText(value, significant, entry.precision < 0 ? 2 : entry.precision, entry.letter == 'N');
        default:
            return std::nullopt;
    }
}

template <class T>
bool AsInteger(const Boxed& arg, IntValue& out) {
    // Matches the exact type without conversion and leaves `out` alone on a mismatch, so
    // ReadInteger can try one type after another.
    if (*arg.CppType() != typeid(T)) return false;
    const T v = arg.As<T>();
    out.width = static_cast<int>(sizeof(T) * 8);
    out.bits = static_cast<std::uint64_t>(v);
    if constexpr (std::is_signed_v<T>) {
        out.negative = v < 0;
        // Subtracting in unsigned arithmetic wraps by definition, so the smallest 64-bit value
        // gives 9223372036854775808 where negating it as signed would overflow.
        out.magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    } else {
        out.magnitude = static_cast<std::uint64_t>(v);
    }
    return true;
}

// Plain char, bool and char16_t are not on the list: FormatValue returns their text before it gets
// here.
bool ReadInteger(const Boxed& arg, IntValue& out) {
    return AsInteger<signed char>(arg, out) || AsInteger<short>(arg, out) || AsInteger<int>(arg, out) ||
           AsInteger<long>(arg, out) || AsInteger<long long>(arg, out) || AsInteger<unsigned char>(arg, out) ||
           AsInteger<unsigned short>(arg, out) || AsInteger<unsigned>(arg, out) ||
           AsInteger<unsigned long>(arg, out) || AsInteger<unsigned long long>(arg, out);
}

std::optional<std::string> FormatValue(const Boxed& arg, std::string_view f) {
    if (arg.IsNull()) return std::string();
    if (arg.IsText()) return arg.As<std::string>();
    const std::type_info& type = *arg.CppType();
    if (type == typeid(bool)) return std::string(arg.As<bool>() ? "True" : "False");
    if (type == typeid(char)) return std::string(1, arg.As<char>());
    if (type == typeid(char16_t)) return utf16::UnitText(arg.As<char16_t>());
    if (type == typeid(DateTime)) return arg.As<DateTime>().TryFormat(f);
    if (type == typeid(TimeSpan)) return arg.As<TimeSpan>().ToString();
    if (arg.IsEnumeration()) {
        // Without a format, or with G, an enumeration writes its ToString text; D and X write its
        // number, and N and F are refused.
        if (!f.empty() && f[0] != 'G' && f[0] != 'g') {
            const auto entry = ParseNumberSpec(f);
            if (!entry || entry->letter == 'N' || entry->letter == 'F') return std::nullopt;
            const std::int32_t v = arg.As<engine::EnumValue>().Value();
            IntValue iv;
            iv.negative = v < 0;
            // Widened to 64 bits before negation, so the smallest 32-bit value has a magnitude
            // too.
            iv.magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(static_cast<std::int64_t>(v)) : static_cast<std::uint64_t>(v);
            iv.bits = static_cast<std::uint32_t>(v);
            return FormatInteger(iv, *entry);
        }
        return arg.ToString();
    }
    IntValue iv;
    if (ReadInteger(arg, iv)) {
        const auto entry = ParseNumberSpec(f);
        if (!entry) return std::nullopt;
        return FormatInteger(iv, *entry);
    }
    if (type == typeid(float) || type == typeid(double) || type == typeid(long double)) {
        const auto entry = ParseNumberSpec(f);
        if (!entry) return std::nullopt;
        const bool single = type == typeid(float);
        const double v = single ? static_cast<double>(arg.As<float>())
                                : (type == typeid(double) ? arg.As<double>() : static_cast<double>(arg.As<long double>()));
        return FormatReal(v, single ? 7 : 15, *entry);
    }
    return arg.ToString();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void SkipSpaces(std::string_view f, std::size_t& i) {
    while (i < f.size() && f[i] == ' ') ++i;
}

std::optional<std::string> Run(std::string_view f, std::span<const Boxed> args) {
    std::string out;
    // A short format mostly gives a short text (a clock, a count) that fits the string's own storage:
    // reserving heap room up front would cost each such call an allocation.
    constexpr std::size_t kShortFormat = 32;
    if (f.size() > kShortFormat) out.reserve(f.size() + 16);
    std::size_t i = 0;
    const std::size_t n = f.size();
    while (i < n) {
        const char c = f[i];
        if (c == '}') {
            if (i + 1 < n && f[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            return std::nullopt;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && f[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;
        // Refuses {} and {-1}, since an index starts with a digit.
        if (i >= n || !IsDigit(f[i])) return std::nullopt;
        int index = 0;
        while (i < n && IsDigit(f[i])) {
            index = index * 10 + (f[i] - '0');
            // Testing inside the loop stops the number at 9,999,999 at the latest, well within
            // int.
            if (index >= kMaxIndex) return std::nullopt;
            ++i;
        }
        SkipSpaces(f, i);
        int width = 0;
        bool left = false;
        if (i < n && f[i] == ',') {
            ++i;
            SkipSpaces(f, i);
            if (i < n && f[i] == '-') {
                left = true;
                ++i;
            }
            if (i >= n || !IsDigit(f[i])) return std::nullopt;
            while (i < n && IsDigit(f[i])) {
                width = width * 10 + (f[i] - '0');
                if (width >= kMaxWidth) return std::nullopt;
                ++i;
            }
            SkipSpaces(f, i);
        }
        std::string itemFormat;
        if (i < n && f[i] == ':') {
            ++i;
            while (true) {
                if (i >= n) return std::nullopt;
                if (f[i] == '}') {
                    // The doubled brace is tested before the closing one, so in {0:D2}}} the item
                    // format is "D2}", which an integer refuses. Without a colon, as in {{{0}}},
                    // the first closing brace ends the item and the other two form an escape.
                    if (i + 1 < n && f[i + 1] == '}') {
                        itemFormat += '}';
                        i += 2;
                        continue;
                    }
                    break;
                }
                if (f[i] == '{') {
                    if (i + 1 < n && f[i + 1] == '{') {
                        itemFormat += '{';
                        i += 2;
                        continue;
                    }
                    return std::nullopt;
                }
                itemFormat += f[i++];
            }
        }
        if (i >= n || f[i] != '}') return std::nullopt;
        ++i;
        if (static_cast<std::size_t>(index) >= args.size()) return std::nullopt;
        std::optional<std::string> text = FormatValue(args[static_cast<std::size_t>(index)], itemFormat);
        if (!text) return std::nullopt;
        const std::size_t units = width > 0 ? utf16::Length(*text) : 0;
        // Comparing before subtracting avoids unsigned wrap-around; a text longer than the width
        // is written whole.
        const std::size_t pad = static_cast<std::size_t>(width) > units ? static_cast<std::size_t>(width) - units : 0;
        if (!left) out.append(pad, ' ');
        out += *text;
        if (left) out.append(pad, ' ');
    }
    return out;
}

}  // namespace

std::optional<std::string> TryFormat(std::string_view format, std::span<const engine::Boxed> args) {
    try {
        return Run(format, args);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string Format(std::string_view format, std::span<const engine::Boxed> args) {
    if (auto text = TryFormat(format, args)) return *std::move(text);
    std::string message = "Input string was not in a correct format: ";
    message += format;
    FLogger::LogError(message);
    return std::string(format);
}
