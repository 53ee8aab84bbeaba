#pragma once

#include <cstdint>
#include <memory>

#include "net/hooks/Hook.h"

// The lobby screen.
class LobbyHook {
public:
    virtual ~LobbyHook() = default;
    // Whether the lobby screen exists.
    virtual bool Exists() = 0;
    // Asks the server for the gift list again after a day change.
    virtual void CrossDayMess() = 0;
    // GameMain.iNewPlayerStep, written by the player record's handler.
    virtual void iNewPlayerStep(std::int32_t) = 0;
    // Whether the lobby's treasury-match form exists and is shown.
    virtual bool isTreasuryPVPShow() = 0;
    // GameMain.RefreshAccountStatus: hides the bind-account button and reward form once bound.
    virtual void RefreshAccountStatus() = 0;
};
