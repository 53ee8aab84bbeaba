#pragma once

#include "app/player/PlayerHooks.h"

// The app's battle services with the lobby's two transitions: the battle enters the battle view through
// the live lobby and comes back through it. Without a lobby both are logged and do nothing.
class LobbyBattleServices : public PlayerBattleServices {
public:
    void EnterBattlefield() override;
    void ExitBattle() override;
    // The replay layer's answer (BattleViewHooks).
    bool IsWatchingReplay() const override;
};

// Registers LobbyBattleServices as the battle services (replacing what was there).
void InstallLobbyBattleServices();
