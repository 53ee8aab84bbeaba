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
    enum class Kind { Number, String, True, False, Null };
    struct Scalar {
        Kind kind = Kind::Null;
        // A number's text as the library hands it over, or a string's content.
        std::string_view text;

        std::int32_t AsInt() const {
            return kind == Kind::Number || kind == Kind::String ? JsonCell::NumberRule(text) : 0;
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
    void SkipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    bool AtArray() const { return p_ != end_ && *p_ == '['; }

    // On the '[' of an array at nesting `depth` (the top level is 1): `element()` runs once per element,
    // with the reader on its first byte, and must read the element whole.
    template <class Element>
    bool Elements(int depth, Element&& element) {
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

    // A value that is not an array or object.
    bool ReadScalar(Scalar& out);
    // Any value the reader accepts, arrays whole; `depth` as for Elements.
    bool Skip(int depth) {
        if (!AtArray()) {
            Scalar ignored;
            return ReadScalar(ignored);
        }
        return Elements(depth, [&] { return Skip(depth + 1); });
    }
    // Only white space after the value.
    bool Finish() {
        SkipSpace();
        return p_ == end_;
    }

private:
    bool ReadNumber(Scalar& out);
    bool ReadString(Scalar& out);
    bool ReadWord(std::string_view word);

    const char* p_;
    const char* end_;
};
