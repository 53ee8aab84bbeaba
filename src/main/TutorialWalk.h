#pragma once

#include <memory>

#include "main/Walks.h"

namespace cardclient {

// From a fresh player's started lobby: the walk holds the intro comic (nothing in the client opens it) and
// plays it through by the finger's taps on its pages and its page-turn button until its light effect
// closes it; then it plays the scripted first battle the guide entered, on the battle screen, as the player
// would: the guide's mask pressed whenever it waits for a tap, the cheapest payable card dragged onto a
// cell the guide accepts and the strike button tapped each round, until the victory; the victory screen is
// closed and the walk ends back in the lobby. Every tap, drag and press is a control channel command
// ("walk tutorial: {...}"); what to do when (the guide's holds, its deployment records, the round's cell)
// is read from the guide and the battle here, as a script has no loop or condition to say it with.
std::unique_ptr<Walk> MakeTutorialWalk(Walk::TraceFn trace);

}  // namespace cardclient
