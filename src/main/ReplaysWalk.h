#pragma once

#include <memory>

#include "main/Walks.h"

namespace cardclient {

// From the started lobby: the replay list opens on its first tab and asks the server for the recorded
// battles, the first row's play button fetches that recording, the lobby enters the battle screen with it,
// and the walk waits until the replay has played to its last round.
std::unique_ptr<Walk> MakeReplaysWalk(Walk::TraceFn trace);

}  // namespace cardclient
