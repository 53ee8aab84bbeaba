#include "config/CellEntries.h"

bool CellEntries::Read(std::string_view text) {
    values_.clear();
    spans_.clear();
    entries_.clear();
    if (text.empty()) return false;
    JsonCellScan scan(text);
    if (!scan.StartsArray()) return false;
    const bool read = scan.Elements(1, [&] {
        Span span{values_.size(), 0};
        Value scalar;
        const bool array = scan.AtArray();
        const bool ok = !array ? scan.ReadScalar(scalar) : scan.Elements(2, [&] {
            Value value;
            // An array inside an entry is the none value.
            if (scan.AtArray() ? !scan.Skip(3) : !scan.ReadScalar(value)) return false;
            values_.push_back(value);
            return true;
        });
        span.count = values_.size() - span.first;
        spans_.push_back(span);
        entries_.emplace_back();
        entries_.back().isArray_ = array;
        entries_.back().scalar_ = scalar;
        return ok;
    });
    if (!read || !scan.Finish()) {
        values_.clear();
        spans_.clear();
        entries_.clear();
        return false;
    }
    // The values are all in place now: the entries' views can point into them.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        entries_[i].values_ = std::span<const Value>(values_.data() + spans_[i].first, spans_[i].count);
    }
    return true;
}

CellEntries& CellEntries::Scratch() {
    thread_local CellEntries entries;
    return entries;
}
