/*
 * Ties the lobby's static state to the engine's reset list at program start, so GameMain's statics
 * and the neighbour hook are restored together.
 */
#include "app/lobby/LobbyStatics.h"

#include "app/hooks/AppHook.h"
#include "app/lobby/GameMain.h"
#include "app/lobby/LobbyNeighbours.h"
#include "engine/runtime/StaticResets.h"

namespace {
[[maybe_unused]] const bool kLobbyStaticsRegistered = RegisterLobbyStatics();
}  // namespace

void ResetLobbyStatics() {
    GameMain::ResetStatics();
    AppHook<LobbyNeighbours>::Reset();
}

bool RegisterLobbyStatics() {
    // A function-local static is set up on first use, so the initialiser above can call in during
    // start-up.
    static const bool once = [] {
        engine::StaticResets::Register("app.lobby", &ResetLobbyStatics);
        return true;
    }();
    return once;
}
