#pragma once

#include <memory>

#include "main/Walks.h"

namespace cardclient {

// From a fresh player's started lobby: the walk holds the intro comic and plays it through by taps on its
// pages and its page-turn button until its light effect closes it; then it plays the scripted first
// battle the guide entered, on the battle screen, as the player would: the guide's mask tapped whenever it
// waits for a tap, a payable card dropped on a cell the guide accepts and the strike button pressed each
// round, until the victory; the victory screen is closed and the walk ends back in the lobby.
std::unique_ptr<Walk> MakeTutorialWalk(Walk::TraceFn trace);

}  // namespace cardclient
