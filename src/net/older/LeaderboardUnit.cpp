/*
 * Keeps a score-ordered list with a maximum length, where an insertion first removes every entry
 * of the same name and then places a copy by score.
 */
#include <algorithm>

#include "net/older/OlderLinkRecords.h"

std::int32_t LeaderboardUnit::RemoveFromList(std::vector<std::shared_ptr<LeaderboardUnit>>& list) const {
    const auto removed = std::erase_if(list, [this](const auto& entry) { return entry && entry->Name == Name; });
    return static_cast<std::int32_t>(removed);
}

bool LeaderboardUnit::InsertIntoList(std::vector<std::shared_ptr<LeaderboardUnit>>& list, std::int32_t maxCount,
                                     std::int32_t& place) const {
    RemoveFromList(list);
    // From the back, past every entry scoring lower; a missing entry counts as lowest.
    std::size_t position = list.size();
    while (position > 0 && (!list[position - 1] || list[position - 1]->Score < Score)) --position;
    // With maxCount 2 and scores 9 and 4, a new 4 stops at position 2 and is refused, while a 5
    // stops at 1 and fits.
    if (maxCount < 0 || position >= static_cast<std::size_t>(maxCount)) {
        place = 999;
        return false;
    }
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(position), std::make_shared<LeaderboardUnit>(*this));
    place = static_cast<std::int32_t>(position) + 1;
    if (list.size() > static_cast<std::size_t>(maxCount)) list.erase(list.begin() + maxCount);
    return true;
}
