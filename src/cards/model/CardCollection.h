#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CardInfo;
class CardSystem;

// The steps of the collection list that the plain path and the recommended-first path share. Each filter
// makes a new list; while none applies the list is the owned records themselves, reordered in place.
namespace cardcollection {

using List = std::vector<std::shared_ptr<CardInfo>>;

struct Stage {
    List* current = nullptr;
    List owned;
};

// 6: cost 6 and more; 1: cost 1 and less; any other value exactly.
bool CostMatches(std::int32_t cost, std::int32_t mana);
void Keep(Stage& stage, const std::function<bool(const CardInfo&)>& keep);
// Starts at the owned records, every CardNum back to HasNum.
void StartFrom(Stage& stage, List& cardOfPlayer);
void RarityAndType(Stage& stage, const CardSystem& cards);
// Lowers the CardNum of the first record of each deck entry's exact id.
void CountDeck(const List& list, const std::vector<std::int32_t>& deck);
void CostRaceAndSort(Stage& stage, const CardSystem& cards);

}  // namespace cardcollection
