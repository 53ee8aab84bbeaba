/*
 * Turns a cell's JSON text into a tree of JsonCell values and converts those values on demand.
 * Parse first reads the text with ReadFast; if that refuses anything, its partial tree is dropped
 * and ParseWithLibrary reads the whole text again, so results and errors for unusual cells come
 * from the library. Scalars are kept as text, and the number and float rules run only when a
 * caller asks for a value.
 */
#include "config/JsonCell.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "config/JsonCellScan.h"
#include "engine/runtime/Errors.h"

// Builds the cell tree from the SAX events, which (unlike a parsed double) hand over a float's own text.
// Object members are skipped: a depth counter stands in for them on the stack.
class JsonCellBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit JsonCellBuilder(JsonCell& root) : root_(root) {}

    bool null() override { return Value(JsonCell::Kind::None, {}); }
    bool boolean(bool val) override { return Value(JsonCell::Kind::Bool, val ? "true" : "false"); }
    bool number_integer(number_integer_t val) override { return Value(JsonCell::Kind::Number, std::to_string(val)); }
    bool number_unsigned(number_unsigned_t val) override {
        return Value(JsonCell::Kind::Number, std::to_string(val));
    }
    // An integer beyond 64 bits arrives here too, so its digits survive as written, while the
    // integer events above rebuild their text from the value.
    bool number_float(number_float_t, const string_t& s) override { return Value(JsonCell::Kind::Number, s); }
    bool string(string_t& val) override { return Value(JsonCell::Kind::String, std::move(val)); }
    bool binary(binary_t&) override { return Value(JsonCell::Kind::None, {}); }

    bool start_object(std::size_t) override {
        if (!Enter()) return false;
        // The object leaves one empty cell, so later elements keep their index: in [{"a":[1,2]},3]
        // the 1 and 2 are dropped and 3 is still element 1.
        if (skipDepth_ == 0) Place(JsonCell::Kind::Object, {});
        ++skipDepth_;
        return true;
    }
    bool key(string_t&) override { return true; }
    bool end_object() override {
        --depth_;
        --skipDepth_;
        return true;
    }

    bool start_array(std::size_t) override {
        if (!Enter()) return false;
        if (skipDepth_ > 0) {
            ++skipDepth_;
            return true;
        }
        stack_.push_back(Place(JsonCell::Kind::Array, {}));
        return true;
    }
    bool end_array() override {
        --depth_;
        // An array opened inside a skipped object was never pushed, so popping here would close an
        // outer array instead.
        if (skipDepth_ > 0) {
            --skipDepth_;
        } else {
            stack_.pop_back();
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        error_ = ex.what();
        return false;
    }

    const std::string& Error() const { return error_; }

private:
    bool Enter() {
        // Objects count as well, even skipped ones: the 64th level passes and the 65th stops the
        // parse.
        if (++depth_ > JsonCell::kMaxDepth) {
            error_ = "JSON nested deeper than " + std::to_string(JsonCell::kMaxDepth);
            return false;
        }
        return true;
    }

    bool Value(JsonCell::Kind kind, std::string text) {
        if (skipDepth_ == 0) Place(kind, std::move(text));
        return true;
    }

    // The new value goes to the open array, or becomes the root. Elements are only appended to the
    // innermost open array, so the pointers on the stack stay valid.
    JsonCell* Place(JsonCell::Kind kind, std::string text) {
        JsonCell* cell = &root_;
        if (!stack_.empty()) {
            stack_.back()->items_.emplace_back();
            cell = &stack_.back()->items_.back();
        }
        cell->kind_ = kind;
        cell->text_ = std::move(text);
        return cell;
    }

    JsonCell& root_;
    // Open arrays from outermost to innermost, as non-owning pointers into the tree under root_.
    std::vector<JsonCell*> stack_;
    int depth_ = 0;
    // Levels open from the outermost object inward; above 0, nothing is placed.
    int skipDepth_ = 0;
    std::string error_;
};

// Expects the scan on the value's first byte, past any white space. After a false return the cell
// may be half filled and must not be used. Recursion is bounded because Elements refuses a depth
// above kMaxDepth.
bool JsonCell::ReadFast(JsonCellScan& scan, JsonCell& cell, int depth) {
    if (!scan.AtArray()) {
        JsonCellScan::Scalar value;
        if (!scan.ReadScalar(value)) return false;
        switch (value.kind) {
            case JsonCellScan::Kind::Number: cell.kind_ = Kind::Number; break;
            case JsonCellScan::Kind::String: cell.kind_ = Kind::String; break;
            case JsonCellScan::Kind::True:
            case JsonCellScan::Kind::False: cell.kind_ = Kind::Bool; break;
            case JsonCellScan::Kind::Null: cell.kind_ = Kind::None; return true;
        }
        // The scalar only views the input, so the text is copied into the cell.
        cell.text_ = value.AsText();
        return true;
    }
    cell.kind_ = Kind::Array;
    // Only the element being read is touched while it is read, so growing the list cannot move a cell
    // still in use.
    // Cells hold short arrays: room for a few at the first element spares the growth steps.
    return scan.Elements(depth, [&] {
        if (cell.items_.empty()) cell.items_.reserve(4);
        return ReadFast(scan, cell.items_.emplace_back(), depth + 1);
    });
}

JsonCell JsonCell::Parse(std::string_view text) {
    JsonCell root;
    JsonCellScan scan(text);
    scan.SkipSpace();
    // Without Finish, "[1] x" would pass as [1]; instead it reaches the library, which rejects it.
    if (ReadFast(scan, root, 1) && scan.Finish()) return root;
    return ParseWithLibrary(text);
}

JsonCell JsonCell::ParseWithLibrary(std::string_view text) {
    JsonCell root;
    JsonCellBuilder builder(root);
    const bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    if (!ok) {
        throw engine::FormatError("invalid JSON cell: " +
                                  (builder.Error().empty() ? std::string("parse failed") : builder.Error()));
    }
    return root;
}

// The shared none cell lets lookups chain: At(9).At(0).AsInt() on a short array reads 0. A
// reference to a real element lasts only as long as this cell's list.
const JsonCell& JsonCell::At(std::size_t index) const {
    static const JsonCell none;
    return index < items_.size() ? items_[index] : none;
}

// from_chars takes a minus but no plus, so the plus is stripped first, and "+-5" is refused before
// it could read as -5. The whole text must be consumed: "+5" gives 5, while "1.5", " 5" and
// "2147483648" give 0.
std::int32_t JsonCell::NumberRule(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return 0;
    }
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return 0;
    return value;
}

float JsonCell::FloatRule(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", hence the finite check; "1e39" is out of float
    // range and gives 0.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value)) return 0.0f;
    return value;
}

// A number written as a float gives 0 even when its value is whole, as with 1e2 or 7.0.
std::int32_t JsonCell::AsInt() const {
    if (kind_ != Kind::Number && kind_ != Kind::String) return 0;
    return NumberRule(text_);
}

float JsonCell::AsFloat() const {
    if (kind_ != Kind::Number && kind_ != Kind::String) return 0.0f;
    return FloatRule(text_);
}

std::string JsonCell::AsText() const {
    if (kind_ == Kind::Number || kind_ == Kind::String || kind_ == Kind::Bool) return text_;
    return {};
}
