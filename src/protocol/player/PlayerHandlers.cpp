/*
 * Applies the player module's responses to the player's data, the stored preferences and the UI.
 * The login record does the most: it fills the player, then drives the login event, the lobby, the
 * game state and the follow-up requests in a fixed order. The smaller handlers store what they got
 * before they broadcast, so listeners that read the player see the new values.
 */
#include "protocol/player/PlayerHandlers.h"

#include <cstdint>
#include <string>
#include <utility>

#include "engine/prefs/Prefs.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/Networker.h"
#include "net/hooks/GameStateHook.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/LobbyHook.h"
#include "net/hooks/PlayerHook.h"
#include "net/hooks/PvpHook.h"
#include "net/hooks/SdkHook.h"

void ResPlayerBaseInfoHandler::Action() {
    // All hooks and the reconnection are fetched before the first write, so a missing one leaves
    // the player untouched, not half filled.
    auto hooks = RequireAll<PlayerHook, SdkHook, LobbyHook, GameStateHook, PvpHook>();
    if (!hooks) return;
    auto& [player, sdk, lobby, state, pvp] = *hooks;
    auto reconnect = RequireReconnect();
    if (!reconnect) return;
    ResPlayerBaseInfoMessage& m = Msg();
    const std::shared_ptr<ShowInfo>& show = m.ShowInfo();
    player->Name(show ? show->Name() : std::string());
    player->EnsureSaveData();
    player->PlayerId(m.PlayerId());
    player->Head(show ? show->Head() : 0);
    player->Country(show ? show->Country() : 0);
    player->Gold(m.Gold());
    player->Diamonds(m.Diamond());
    player->Dust(m.Dust());
    player->Vitality(kVitality);
    player->PVE_TotalNum(kPveTotalNum);
    player->MaxPower(m.Power());
    player->ChangeNameCount(m.ChangeName());
    player->PlayerCreatTime(m.PlayerCreatTime());
    // Moving empties the message's own lists, so nothing after this may read them from the
    // message.
    player->UnLockList(std::move(m.UnlockRate()));
    player->PlayerHonorList(std::move(m.Honor()));
    player->ClearDeckList();
    const std::string account = player->Account();
    // Keys start with the account, so each account keeps its own values: "acc" gives
    // "accWarIndex".
    engine::Prefs::SetInt(account + kWarIndexKey, 1);
    sdk->LoginEventOnClick();
    lobby->iNewPlayerStep(kNewPlayerStep);
    engine::Prefs::SetInt(account + kNewPlayerStepKey, kNewPlayerStep);
    engine::Prefs::Save();
    state->ChangeGameState(GameStateHook::kWorld);
    pvp->RequestYuLeWinTimes();
    // Before the lobby is first created (the first login of a run) there is no treasury form to refresh.
    if (lobby->Exists() && lobby->isTreasuryPVPShow()) pvp->RequestWinTimes();
    if (reconnect->IsReconnectLoging()) {
        // Cleared before the request goes out, so a later login record asks for gifts only if the
        // flag is set again.
        reconnect->IsReconnectLoging(false);
        ReqGiftsMessage gifts;
        Networker::Instance().SendMessage(gifts, ReqGiftsMessage::ID);
    }
}

void ResPlayerHonorHandler::Action() {
    auto player = Require<PlayerHook>();
    if (!player) return;
    player->playerHonor(Msg().Honor());
    EventManager::Instance().Broadcast(UIEventDefine::UIHonorRefresh);
}

void ResLookOtherHandler::Action() {
    EventManager::Instance().Broadcast(UIEventDefine::UILookOtherRefresh, SharedMsg());
}

void ResChangePlayerNameHandler::Action() {
    const ResChangePlayerNameMessage& m = Msg();
    const std::int32_t result = m.Result();
    if (result != 0) {
        auto tips = Require<LoadingTipHook>();
        if (!tips) return;
        if (result == kNameTaken) {
            tips->ShowMessage(kNameTakenKey, {});
        } else {
            const engine::Boxed args[] = {engine::Boxed(m.Name())};
            // The code ends the key: 5 gives "brul_ResChangePlayerNameMessage5".
            tips->ShowMessage(kErrorKeyPrefix + std::to_string(result), args);
        }
        return;
    }
    auto player = Require<PlayerHook>();
    if (!player) return;
    player->Name(m.Name());
    // Lowered through unsigned arithmetic, so not even the lowest count can overflow.
    const auto left = static_cast<std::uint32_t>(player->ChangeNameCount());
    // A count of 1 becomes 0, and 0 becomes -1; nothing stops it at zero.
    player->ChangeNameCount(static_cast<std::int32_t>(left - 1u));
    EventManager::Instance().Broadcast(UIEventDefine::RenameRefreshPlayerName);
}
