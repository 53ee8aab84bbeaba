#pragma once

#include <memory>

class FightRecordInfo;

// The order of the replay list: newest first. A strict weak ordering, so it serves std::stable_sort and
// equal times come out the same way on every run: null records first, then FightTime descending, then
// FightId descending.
struct ReplaySortFunc {
    // -1 when x goes before y, 1 when after, 0 when neither (only for two nulls or the same record values).
    static int Compare(const std::shared_ptr<FightRecordInfo>& x, const std::shared_ptr<FightRecordInfo>& y);
    bool operator()(const std::shared_ptr<FightRecordInfo>& x, const std::shared_ptr<FightRecordInfo>& y) const {
        return Compare(x, y) < 0;
    }
};
