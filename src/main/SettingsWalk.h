#pragma once

#include <memory>

#include "main/Walks.h"

namespace cardclient {

// From the started lobby: the settings screen opens, its notification page shows the push rows, the first
// row is switched off and back on (each switch tells the server), and the GM button is tapped, which with
// the console off must leave it folded and send nothing.
std::unique_ptr<Walk> MakeSettingsWalk(Walk::TraceFn trace);

}  // namespace cardclient
