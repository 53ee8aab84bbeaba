#pragma once

#include <memory>

#include "main/Walks.h"

namespace cardclient {

// The steps of the walk scripts that no control of the client takes: screens the lobby opens only from a
// call no button, event or screen of the client makes. Each opens its screen once the lobby is there and
// ends; the walk's script goes on from the open screen with the finger.

// The lobby's settings screen (GameMain::ShowSetUI): the lobby has no button for it.
std::unique_ptr<Walk> MakeSettingsOpener(Walk::TraceFn trace);

// The player's own honour screen (GameMain::EnterHonorForm with the player's id): the lobby has no honour
// button, and the task whose "go" button opens it is not among the sample server's tasks.
std::unique_ptr<Walk> MakeOwnHonourOpener(Walk::TraceFn trace);

}  // namespace cardclient
