#pragma once

#include <cstdint>
#include <memory>

#include "net/hooks/Hook.h"

// The game's states and systems hub.
class GameStateHook {
public:
    virtual ~GameStateHook() = default;
    // Resets every logic system of the game (GameCenter.ResetSystem).
    virtual void ResetSystem() = 0;
    // Moves the game to the login state.
    virtual void ChangeGameStateToLogin() = 0;

    // The game states by id (GameCaseManager).
    static constexpr std::int32_t kLogin = 0;
    static constexpr std::int32_t kCreate = 1;
    static constexpr std::int32_t kWorld = 2;
    // Switches to the state of `stateId`; nothing when it is the current one.
    virtual void ChangeGameState(std::int32_t) = 0;
    // The id of the current state, -1 for any state other than login, create and world.
    virtual std::int32_t CurrentState() = 0;
    // Unloads the assets nothing uses any more.
    virtual void UnloadUnusedAssets() = 0;
};
