#pragma once

#include <memory>

#include "net/hooks/Hook.h"

// The tournament scene (SceneTournament).
class TournamentHook {
public:
    virtual ~TournamentHook() = default;
    // Enters the star sea; false (and nothing done) when no tournament scene exists.
    virtual bool SendEnterStarSea() = 0;
};
