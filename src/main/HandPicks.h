#pragma once

#include <memory>

#include "battle/HandCard.h"
#include "battle/playBattleData.h"
#include "battle_view/screens/BattleUI_Sys.h"

namespace cardclient {

// The cheapest unit card of the local hand that the mana left pays for and that has a hand view (the lower
// GUID among equals); none when there is no such card. The headless runs play it.
inline std::shared_ptr<HandCard> CheapestPayableUnit(BattleUI_Sys& screen, const playBattleData& own) {
    std::shared_ptr<HandCard> cheapest;
    for (const auto& pair : own.CardInHand) {
        const std::shared_ptr<HandCard>& card = pair.Value;
        if (!card || !card->Template || card->Template->Type != CardType::Unit) continue;
        if (card->ActualCost() > own.RemainingMana() || screen.HandView(card->GUID, 0) == nullptr) continue;
        if (!cheapest || card->ActualCost() < cheapest->ActualCost() ||
            (card->ActualCost() == cheapest->ActualCost() && card->GUID < cheapest->GUID)) {
            cheapest = card;
        }
    }
    return cheapest;
}

}  // namespace cardclient
