#pragma once

#include <memory>

#include "main/Walks.h"

namespace cardclient {

// From the started lobby, through the control channel's commands (`wait tappable`, `tap`, `key back`: a
// finger at each control's screen point, once nothing covers it): every lobby button that opens a screen
// is tapped, the real form of that screen must show, and its own close or back button (the back key where
// the screen has none) takes it away again; then the same on the campaign map of campaign 1, entered from
// the world map's first land. The last line is "tour: N buttons, M screens opened"; a button after whose
// tap no screen shows ends the walk, named. The list of buttons, the form each must show and its way out
// stay here: a walk script has no loop over them and no count.
std::unique_ptr<Walk> MakeTourWalk(Walk::TraceFn trace);

}  // namespace cardclient
