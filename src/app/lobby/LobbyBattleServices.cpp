/*
 * Passes the battle's transitions to whichever GameMain is live at the moment of the call, and the
 * replay question to the current BattleViewHooks, holding no state of its own.
 */
#include "app/lobby/LobbyBattleServices.h"

#include <memory>

#include "app/hooks/AppHook.h"
#include "app/hooks/BattleViewHooks.h"
#include "app/lobby/GameMain.h"
#include "foundation/FLogger.h"

void LobbyBattleServices::EnterBattlefield() {
    if (GameMain* lobby = GameMain::Instance.TryGet()) {
        lobby->EnterBattlefield();
        // Leaves before the warning, which is for a missing lobby only.
        return;
    }
    FLogger::LogWarning("EnterBattlefield without a lobby");
}

void LobbyBattleServices::ExitBattle() {
    if (GameMain* lobby = GameMain::Instance.TryGet()) {
        lobby->ExitBattle();
        return;
    }
    FLogger::LogWarning("ExitBattle without a lobby");
}

bool LobbyBattleServices::IsWatchingReplay() const { return AppHook<BattleViewHooks>::Current().IsWatchingReplay(); }

void InstallLobbyBattleServices() { BattleServices::Register(std::make_shared<LobbyBattleServices>()); }
