#include "config/CellEntries.h"

bool CellEntries::Read(std::string_view text) {
    values_.clear();
    spans_.clear();
    entries_.clear();
    if (text.empty()) return false;
    JsonCellScan scan(text);
    if (!scan.StartsArray()) return false;
    // Each value is read in its place in the storage: a copy of a value just written would be loaded
    // whole from its parts' separate stores, which the processor cannot hand on and stalls over.
    const bool read = scan.Elements(1, [&] {
        const std::size_t first = values_.size();
        Entry& entry = entries_.emplace_back();
        entry.isArray_ = scan.AtArray();
        const bool ok = !entry.isArray_ ? scan.ReadScalar(entry.scalar_) : scan.Elements(2, [&] {
            // An array inside an entry is the none value.
            Value& value = values_.emplace_back();
            return scan.AtArray() ? scan.Skip(3) : scan.ReadScalar(value);
        });
        spans_.push_back(Span{first, values_.size() - first});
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
