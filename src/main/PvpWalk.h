#pragma once

#include <memory>

#include "main/Walks.h"

namespace cardclient {

// From the started lobby: the PvP lobby asks the ladder's state, the ladder's score request opens the ladder
// world form, its match button sends the ladder match request, its close button goes back to the PvP lobby,
// and the lobby's book button asks for the hall of fame, whose answer must open the history book.
std::unique_ptr<Walk> MakePvpWalk(Walk::TraceFn trace);

}  // namespace cardclient
