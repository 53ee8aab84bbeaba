#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "config/JsonCell.h"

// A single-pass reader over one JSON cell for the shapes the tables write: arrays (nested up to
// JsonCell::kMaxDepth), numbers, strings without escapes, true, false and null. It allocates nothing and
// only says "not mine" (a false return) for anything else — objects, escapes, a number too long to be sure
// of, and every malformed text — so the caller can hand the whole cell to the JSON library, which gives the
// result or the error the cell rules are defined by. What it does accept it reads exactly as the library
// does: an integer of up to 18 digits is written back in its shortest form (only "-0" changes, to "0"), any
// other number keeps its own text, and a string's bytes must be well-formed UTF-8.
class JsonCellScan {
public:
    enum class Kind : std::uint8_t { Number, String, True, False, Null };
    struct Scalar {
        // A number's text as the library hands it over, or a string's content.
        std::string_view text;
        // A number's value by the number rule, worked out while it was read (0 for a float and for an
        // integer outside 32 bits, as NumberRule gives for its text).
        std::int32_t number = 0;
        Kind kind = Kind::Null;

        std::int32_t AsInt() const {
            if (kind == Kind::Number) return number;
            return kind == Kind::String ? JsonCell::NumberRule(text) : 0;
        }
        float AsFloat() const {
            return kind == Kind::Number || kind == Kind::String ? JsonCell::FloatRule(text) : 0.0f;
        }
        std::string_view AsText() const {
            switch (kind) {
                case Kind::Number:
                case Kind::String: return text;
                case Kind::True: return "true";
                case Kind::False: return "false";
                case Kind::Null: break;
            }
            return {};
        }
    };

    explicit JsonCellScan(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    // Leading white space, then the next value is an array (the reader stays on its '[').
    bool StartsArray() {
        SkipSpace();
        return AtArray();
    }
    // Called around every value and separator, so it is inlined at each: most bytes are no space at all
    // and one test rules them out; the loop over actual white space stays out of line.
    [[gnu::always_inline]] void SkipSpace() {
        if (p_ != end_ && static_cast<unsigned char>(*p_) <= ' ') [[unlikely]] SkipSpaceRun();
    }
    [[gnu::always_inline]] bool AtArray() const { return p_ != end_ && *p_ == '['; }

    // On the '[' of an array at nesting `depth` (the top level is 1): `element()` runs once per element,
    // with the reader on its first byte, and must read the element whole.
    template <class Element>
    [[gnu::always_inline]] bool Elements(int depth, Element&& element) {
        if (depth > JsonCell::kMaxDepth) return false;
        ++p_;
        SkipSpace();
        if (p_ != end_ && *p_ == ']') {
            ++p_;
            return true;
        }
        for (;;) {
            if (!element()) return false;
            SkipSpace();
            if (p_ == end_) return false;
            const char c = *p_++;
            if (c == ']') return true;
            if (c != ',') return false;
            SkipSpace();
        }
    }

    // A value that is not an array or object. A plain integer is read here; anything else out of line.
    bool ReadScalar(Scalar& out) {
        const char* const start = p_;
        std::int32_t value = 0;
        if (!ReadPlainInt(value)) return ReadOther(out);
        out.kind = Kind::Number;
        out.number = value;
        // The library writes integers back from their value: only "-0" is not already in that form.
        out.text = value == 0 && *start == '-' ? std::string_view("0") : std::string_view(start, static_cast<std::size_t>(p_ - start));
        return true;
    }
    // The same, as its value by the number rule (Scalar::AsInt).
    bool ReadInt(std::int32_t& out) {
        if (ReadPlainInt(out)) return true;
        Scalar scalar;
        if (!ReadOther(scalar)) return false;
        out = scalar.AsInt();
        return true;
    }
    // Any value the reader accepts, arrays whole; `depth` as for Elements.
    bool Skip(int depth) {
        if (!AtArray()) {
            // Takes what ReadScalar takes, plain integers without building a scalar.
            std::int32_t ignored = 0;
            return ReadInt(ignored);
        }
        return Elements(depth, [&] { return Skip(depth + 1); });
    }
    // Only white space after the value.
    bool Finish() {
        SkipSpace();
        return p_ == end_;
    }

private:
    void SkipSpaceRun();
    // A plain integer of up to nine digits, as the tables write them, read in line into `value` (the
    // reader moves past it); false, with the reader where it was, for anything else.
    bool ReadPlainInt(std::int32_t& value) {
        const char* p = p_;
        const bool negative = p != end_ && *p == '-';
        if (negative) ++p;
        const char* const first = p;
        std::int32_t magnitude = 0;
        if (p != end_ && *p == '0') {
            ++p;
        } else {
            while (p != end_ && *p >= '0' && *p <= '9' && p - first < 9) {
                magnitude = magnitude * 10 + (*p - '0');
                ++p;
            }
        }
        // Nine digits always fit; a tenth, a fraction or an exponent (and no digit at all) are not plain.
        const bool plain = p != first && (p == end_ || ((*p < '0' || *p > '9') && *p != '.' && *p != 'e' && *p != 'E'));
        if (!plain) return false;
        p_ = p;
        value = negative ? -magnitude : magnitude;
        return true;
    }
    // ReadScalar's values other than a plain integer.
    bool ReadOther(Scalar& out);
    bool ReadNumber(Scalar& out);
    bool ReadString(Scalar& out);
    bool ReadWord(std::string_view word);

    const char* p_;
    const char* end_;
};
