/*
 * Passes vitality answers on to the player data, the PvE system and UI listeners.
 */
#include "protocol/vitality/VitalityHandlers.h"

#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/PlayerHook.h"
#include "net/hooks/PveHook.h"

void ResVitalityHandler::Action() {
    // Without the player hook just this store is skipped; InitStamina is still forwarded.
    if (auto player = Require<PlayerHook>()) player->SetTodayBuyEnergyCount(Msg().BuyNum());
    Forward<PveHook>(&PveHook::InitStamina);
}

void ResBuyVitalityHandler::Action() {
    const std::int32_t result = Msg().Result();
    EventManager::Instance().Broadcast(UIEventDefine::UIBuyVitality, result);
}
