#pragma once

#include <memory>

#include "main/Walks.h"

namespace cardclient {

// From the started lobby, as a player's finger would (at each control's screen point, once nothing covers
// it): every lobby button that opens a screen is tapped, the real form of that screen must show, and its own
// close or back button (the back key where the screen has none) takes it away again; then the same on the
// campaign map of campaign 1, entered from the world map's first land. The last line is "tour: N buttons,
// M screens opened"; a button after whose tap no screen shows ends the walk, named.
std::unique_ptr<Walk> MakeTourWalk(Walk::TraceFn trace);

}  // namespace cardclient
