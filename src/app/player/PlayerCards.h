#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/CardInfo.h"

// The owned-card list of the player as the card screens read it: one client record per owned copy, and the
// copies per race. Player::RefreshPlayerCards runs it over Player's own fields.
class PlayerCards {
public:
    // How a surplus legendary copy is told: by scanning the records built so far for its id, or by a set of
    // the legendary ids already listed. Both give the same lists.
    enum class DuplicateTest { ScanCardList, SeenSet };

    // Rebuilds `cardList` and the seven `raceCounts` from `haveCardList`, removing from it every legendary
    // copy after the first. An id without a card definition is kept but not listed; a card of no race 0 to
    // 6 (neutral, none) is listed and counted nowhere.
    static void Rebuild(std::vector<std::int32_t>& haveCardList, std::vector<std::shared_ptr<CardInfo>>& cardList,
                        std::vector<std::int32_t>& raceCounts, DuplicateTest test = DuplicateTest::SeenSet);
};
