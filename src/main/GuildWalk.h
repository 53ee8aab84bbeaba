#pragma once

#include <memory>

#include "main/Walks.h"

namespace cardclient {

// From the started lobby of a guild member: the lobby's guild button opens the guild home screen, a guild
// chat line is typed and sent and must come back into the chat list, the member button opens the member
// list with the server's members, and a guild challenge is posted through the deck picker, must come back
// as the player's own notice, and is withdrawn from it.
std::unique_ptr<Walk> MakeGuildWalk(Walk::TraceFn trace);

}  // namespace cardclient
