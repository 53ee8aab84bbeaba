#pragma once

#include <memory>

#include "main/Walks.h"

namespace cardclient {

// From the started lobby: the player panel opens the avatar form, an owned avatar other than the one shown
// (else the one shown) is chosen and used, the server's answer must show it, and then the own honour
// screen opens and must be filled from the server's honour answer.
std::unique_ptr<Walk> MakeProfileWalk(Walk::TraceFn trace);

}  // namespace cardclient
