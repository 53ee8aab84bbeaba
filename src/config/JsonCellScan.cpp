#include "config/JsonCellScan.h"

namespace {

// The bytes after a UTF-8 lead byte must fall in these ranges (the well-formed table of Unicode's
// chapter 3): the library refuses anything else, so the reader does too.
bool JsonScanContinuation(unsigned char c, unsigned char lo = 0x80, unsigned char hi = 0xBF) { return c >= lo && c <= hi; }

}  // namespace

void JsonCellScan::SkipSpaceRun() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
}

bool JsonCellScan::ReadOther(Scalar& out) {
    if (p_ == end_) return false;
    switch (*p_) {
        case '"': return ReadString(out);
        case 't': out.kind = Kind::True; return ReadWord("true");
        case 'f': out.kind = Kind::False; return ReadWord("false");
        case 'n': out.kind = Kind::Null; return ReadWord("null");
        default: return ReadNumber(out);
    }
}

bool JsonCellScan::ReadWord(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
    p_ += word.size();
    return true;
}

bool JsonCellScan::ReadNumber(Scalar& out) {
    const char* start = p_;
    auto digit = [this] { return p_ != end_ && *p_ >= '0' && *p_ <= '9'; };
    const bool negative = p_ != end_ && *p_ == '-';
    if (negative) ++p_;
    const char* intStart = p_;
    // At most 18 digits are kept as an integer (checked below), so the magnitude fits 64 bits while read.
    std::uint64_t magnitude = 0;
    if (p_ != end_ && *p_ == '0') {
        ++p_;
    } else if (digit()) {
        while (digit()) {
            magnitude = magnitude * 10 + static_cast<std::uint64_t>(*p_ - '0');
            ++p_;
        }
    } else {
        return false;
    }
    const auto intDigits = p_ - intStart;
    bool isFloat = false;
    if (p_ != end_ && *p_ == '.') {
        ++p_;
        if (!digit()) return false;
        while (digit()) ++p_;
        isFloat = true;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
        ++p_;
        if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
        const char* expStart = p_;
        if (!digit()) return false;
        while (digit()) ++p_;
        // The library refuses a float that overflows to infinity; below 10^299 none can, past it leave the
        // verdict to the library.
        if (p_ - expStart > 2) return false;
        isFloat = true;
    }
    // An integer of more digits may not fit 64 bits, where the library reads it as a float instead.
    if (isFloat ? intDigits > 200 : intDigits > 18) return false;
    out.kind = Kind::Number;
    out.text = std::string_view(start, static_cast<std::size_t>(p_ - start));
    // The library writes integers back from their value: only "-0" is not already in that form.
    if (!isFloat && out.text == "-0") out.text = "0";
    // The number rule: a float reads 0 (its text is no whole number), an integer its value if it fits.
    constexpr std::uint64_t kMaxPositive = 2147483647u;
    out.number = 0;
    if (!isFloat && magnitude <= kMaxPositive + (negative ? 1u : 0u)) {
        out.number = negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                              : static_cast<std::int32_t>(magnitude);
    }
    return true;
}

bool JsonCellScan::ReadString(Scalar& out) {
    ++p_;
    const char* start = p_;
    while (p_ != end_) {
        const auto c = static_cast<unsigned char>(*p_);
        if (c == '"') {
            out.kind = Kind::String;
            out.text = std::string_view(start, static_cast<std::size_t>(p_ - start));
            ++p_;
            return true;
        }
        if (c < 0x80) {
            // Escapes are the library's; a control byte is malformed.
            if (c == '\\' || c < 0x20) return false;
            ++p_;
            continue;
        }
        const auto left = end_ - p_;
        const auto at = [this](int i) { return static_cast<unsigned char>(p_[i]); };
        int length = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            length = left >= 2 && JsonScanContinuation(at(1)) ? 2 : 0;
        } else if (c >= 0xE0 && c <= 0xEF) {
            const unsigned char lo = c == 0xE0 ? 0xA0 : 0x80;
            const unsigned char hi = c == 0xED ? 0x9F : 0xBF;
            length = left >= 3 && JsonScanContinuation(at(1), lo, hi) && JsonScanContinuation(at(2)) ? 3 : 0;
        } else if (c >= 0xF0 && c <= 0xF4) {
            const unsigned char lo = c == 0xF0 ? 0x90 : 0x80;
            const unsigned char hi = c == 0xF4 ? 0x8F : 0xBF;
            length = left >= 4 && JsonScanContinuation(at(1), lo, hi) && JsonScanContinuation(at(2)) &&
                             JsonScanContinuation(at(3))
                         ? 4
                         : 0;
        }
        if (length == 0) return false;
        p_ += length;
    }
    return false;
}
