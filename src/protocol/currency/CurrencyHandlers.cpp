/*
 * Stores a currency's new total in the player state, then tells the interface to refresh.
 */
#include "protocol/currency/CurrencyHandlers.h"

#include "config/GameDataEnums.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/PlayerHook.h"

void ResCurrencyChangeHandler::Action() {
    const ResCurrencyChangeMessage& m = Msg();
    const auto currency = static_cast<RewardType>(m.Currency());
    // The hook is looked up only when there is a total to store.
    if (currency == RewardType::Diamond || currency == RewardType::Dust || currency == RewardType::Gold) {
        if (auto player = Require<PlayerHook>()) {
            if (currency == RewardType::Diamond) {
                // Replaces the old value and adds nothing: 50 held and a Number of 120 give 120.
                player->Diamonds(m.Number());
            } else if (currency == RewardType::Dust) {
                player->Dust(m.Number());
            } else {
                player->Gold(m.Number());
            }
        }
    }
    // Outside both checks, so it is also sent without a player hook.
    EventManager::Instance().Broadcast(UIEventDefine::UICurrency_Refresh);
}
