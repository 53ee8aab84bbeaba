#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/BeanExcel.h"
#include "config/JsonCell.h"
#include "config/JsonCellScan.h"

// A top-level array cell read in one pass as its entries, for the tables' Init rules that walk a cell
// entry by entry: it answers the same questions as the JsonCell tree (Size, At, Items, IsArray and the
// AsInt / AsFloat / AsText rules, with the none value past the end and for an array inside an entry) over
// views into the cell's text, without building the tree. Read says "not mine" for an absent cell and for
// anything the single-pass reader does not take; WithArrayCell then hands the rule the tree instead.
class CellEntries {
public:
    using Value = JsonCellScan::Scalar;

    // One entry: an array's values (an array among them is the none value), or a single value.
    class Entry {
    public:
        bool IsArray() const { return isArray_; }
        std::size_t Size() const { return values_.size(); }
        std::span<const Value> Items() const { return values_; }
        Value At(std::size_t index) const { return index < values_.size() ? values_[index] : Value{}; }
        // An array reads as the none value, as in the tree.
        std::int32_t AsInt() const { return scalar_.AsInt(); }
        float AsFloat() const { return scalar_.AsFloat(); }
        std::string_view AsText() const { return scalar_.AsText(); }

    private:
        friend class CellEntries;
        bool isArray_ = false;
        Value scalar_;
        std::span<const Value> values_;
    };

    // Reads `text` whole; false (and nothing kept) when it is absent or not a shape the single pass takes.
    bool Read(std::string_view text);

    std::size_t Size() const { return entries_.size(); }
    const std::vector<Entry>& Items() const { return entries_; }
    Entry At(std::size_t index) const { return index < entries_.size() ? entries_[index] : Entry{}; }

    // The reader of this thread, whose storage is kept from cell to cell. A rule given it must not read
    // another cell through it before it is done.
    static CellEntries& Scratch();

private:
    struct Span {
        std::size_t first = 0;
        std::size_t count = 0;
    };
    std::vector<Value> values_;
    std::vector<Span> spans_;
    std::vector<Entry> entries_;
};

namespace beanexcel {

// Runs `rule(cell)` on the cell's entries: the single-pass CellEntries where it takes the text, else the
// JsonCell tree of ParseArrayCell (with its warning and error). An absent cell, or one whose top level is
// not an array, runs nothing. `rule` is written once for both (a generic lambda).
template <class Rule>
void WithArrayCell(const std::string& text, const CellSite& site, Rule&& rule) {
    CellEntries& entries = CellEntries::Scratch();
    if (entries.Read(text)) {
        rule(static_cast<const CellEntries&>(entries));
        return;
    }
    JsonCell cell;
    if (ParseArrayCell(text, site, cell)) rule(static_cast<const JsonCell&>(cell));
}

// The first two values of each entry of an array cell appended to `first` and `second`: entry i gives
// element i of both, so an entry that is not an array still takes its place (0, 0). True when one is not.
inline bool SplitEntryPairs(const std::string& text, const CellSite& site, std::vector<std::int32_t>& first,
                            std::vector<std::int32_t>& second) {
    bool misshapen = false;
    WithArrayCell(text, site, [&](const auto& cell) {
        first.reserve(cell.Size());
        second.reserve(cell.Size());
        for (const auto& entry : cell.Items()) {
            misshapen = misshapen || !entry.IsArray();
            first.push_back(entry.At(0).AsInt());
            second.push_back(entry.At(1).AsInt());
        }
    });
    return misshapen;
}

}  // namespace beanexcel
