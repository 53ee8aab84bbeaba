#pragma once

#include <memory>

#include "main/Walks.h"

namespace cardclient {

// From the started lobby: the function-unlock search presents the button that has just unlocked, its box
// is confirmed and the walk waits for the button's grow to end; then the national flag chooser opens, a
// flag other than the player's is picked and confirmed, and the player's country must be the pick.
std::unique_ptr<Walk> MakeLobbyWalk(Walk::TraceFn trace);

}  // namespace cardclient
