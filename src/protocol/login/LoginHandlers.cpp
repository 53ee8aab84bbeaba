/*
 * Applies three answers about the login: success, being turned away and displacement. Each reports
 * to LinkWait before it looks up hooks, so the wait ends even if the action then returns early.
 * Success fills the SDK, player and tip state, then ends a reconnect or leads a nameless player to
 * character creation. Displacement shows a box whose confirmation does the logout later, so the
 * world confirmation looks up its hooks anew.
 */
#include "protocol/login/LoginHandlers.h"

#include "engine/prefs/Prefs.h"
#include "foundation/Callback.h"
#include "foundation/GameEventType.h"
#include "foundation/KyrEventDispatch.h"
#include "net/LinkWait.h"
#include "net/hooks/BattleHook.h"
#include "net/hooks/GameStateHook.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/hooks/PlayerHook.h"
#include "net/hooks/PopupTipsHook.h"
#include "net/hooks/SdkHook.h"

namespace {

constexpr std::int32_t kLoginOkButton = 1;

}  // namespace

void ResLoginUserSuccessHandler::Action() {
    // The answer to the login (or the re-login) the link was waiting for.
    LinkWait::Answered();
    auto hooks = RequireAll<SdkHook, PlayerHook, PopupTipsHook>();
    if (!hooks) return;
    auto& [sdk, player, tips] = *hooks;
    const ResLoginUserSuccessMessage& m = Msg();
    sdk->Area(m.Country());
    player->PlayerAccount(m.Account());
    sdk->LogMark(kEnterValidation, "");
    const std::string tipKey = m.Account() + kGuildTipKey;
    // With nothing stored the tip is shown; otherwise only a stored 1 shows it. The key starts
    // with the account, so accounts on one device keep separate choices.
    tips->IsShowTip(engine::Prefs::HasKey(tipKey) ? engine::Prefs::GetInt(tipKey) == 1 : true);
    sdk->DealThird(m.Extend());
    // A re-login ends here, even without the reconnect hook, so it never reaches the step to
    // character creation.
    if (m.Reconnect() == 1) {
        if (auto reconnect = RequireReconnect()) reconnect->ResetStatus();
        return;
    }
    if (m.Name().empty()) {
        auto state = Require<GameStateHook>();
        if (!state) return;
        state->ChangeGameState(GameStateHook::kCreate);
        sdk->LogMark(kEnterCreateRoleFace, "");
    }
}

void ResQuitPlayerHandler::Action() {
    // The server's answer to a login may also be that the player is turned away.
    LinkWait::Answered();
    const std::int32_t reason = Msg().Reason();
    if (reason != 1 && reason != 2) return;
    if (auto reconnect = RequireReconnect()) reconnect->StartReconnect(kNoNetworkKey);
}

void ResSubstituteHandler::Action() {
    LinkWait::Answered();
    auto reconnect = RequireReconnect();
    if (!reconnect) return;
    // Set before the state is looked up, so the mark stays even in a state that shows no box.
    reconnect->IsDisplacement(true);
    auto state = Require<GameStateHook>();
    if (!state) return;
    Callback<> ok;
    switch (state->CurrentState()) {
        case GameStateHook::kWorld:
            ok = Callback<>(&ResSubstituteHandler::WorldConfirm);
            break;
        case GameStateHook::kLogin:
            ok = Callback<>(&ResSubstituteHandler::LoginConfirm);
            break;
        default:
            return;
    }
    auto box = Require<MessageBoxHook>();
    if (!box) return;
    box->ShowMessage(kTitleKey, kTextKey, true, kLoginOkButton, ok, Callback<>(), "", "");
}

void ResSubstituteHandler::WorldConfirm() {
    auto hooks =
        RequireHooks<LoadingTipHook, PlayerHook, BattleHook, GameStateHook>("ResSubstituteHandler world confirmation");
    if (!hooks) return;
    auto& [tips, player, battle, state] = *hooks;
    tips->BeginLoading(kLoadingSeconds);
    // Battle and replay are left first, while the player and battle data that tell of them are
    // still there; the clearing and the reset come after the logout event.
    if (player->IsInBattle() || battle->IsReplay()) battle->ReturnToMenu();
    state->ChangeGameStateToLogin();
    KyrEventDispatch::BroardcastEvent(GameEventType::LoginOut);
    player->ClearInof();
    state->ResetSystem();
    state->UnloadUnusedAssets();
}

// At the login screen there is no world to leave or reset, so the event is enough.
void ResSubstituteHandler::LoginConfirm() { KyrEventDispatch::BroardcastEvent(GameEventType::LoginOut); }
