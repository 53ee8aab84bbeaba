#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One parsed JSON value of a table cell. Numbers keep the text they were written with, so "1.50" stays
// "1.50" and an integer too large for 64 bits is still seen as written. The conversion rules every table
// uses sit here: AsInt (the number rule), AsFloat (the float rule) and AsText (the text rule); At past the
// end of an array (or on a value that is not one) gives the none value, which reads as 0 and absent text.
class JsonCell {
public:
    enum class Kind { None, Bool, Number, String, Array, Object };

    // Parses a whole cell text; invalid JSON (or nesting deeper than kMaxDepth) throws engine::FormatError.
    // The shapes the tables write are read in one pass; anything else goes to ParseWithLibrary.
    static JsonCell Parse(std::string_view text);
    // The same through the JSON library alone: the reference for every cell rule.
    static JsonCell ParseWithLibrary(std::string_view text);
    static constexpr int kMaxDepth = 64;

    Kind GetKind() const { return kind_; }
    bool IsArray() const { return kind_ == Kind::Array; }
    bool IsNone() const { return kind_ == Kind::None; }
    // Array elements (object members are not kept: no table reads them).
    std::size_t Size() const { return items_.size(); }
    const std::vector<JsonCell>& Items() const { return items_; }
    const JsonCell& At(std::size_t index) const;

    // A decimal integer in 32 bits (optional sign), from a number or a string; anything else 0.
    std::int32_t AsInt() const;
    // The text read as a decimal float; anything else 0.
    float AsFloat() const;
    // A string's content, a number as written, true/false; arrays, objects and none give "" (absent).
    std::string AsText() const;

    // The rules on bare text, for callers holding a value's text.
    static std::int32_t NumberRule(std::string_view text);
    static float FloatRule(std::string_view text);

private:
    friend class JsonCellBuilder;

    // The single-pass read into `cell` (at nesting `depth`); false when the text is not of the shapes it reads.
    static bool ReadFast(class JsonCellScan& scan, JsonCell& cell, int depth);

    Kind kind_ = Kind::None;
    std::string text_;
    std::vector<JsonCell> items_;
};
