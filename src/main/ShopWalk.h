#pragma once

#include <memory>

#include "main/Walks.h"

namespace cardclient {

// From the started lobby, tapping as a player's finger would (at the controls' screen points, once nothing
// covers them): the lobby's shop button opens the hub on the card-pack store, whose counts request (106202)
// the server answers; once the pack list stands, a tap on pack 1's gold button sends the purchase request
// (106201); then the diamond section opens and a plain diamond goods, once its store price has
// arrived, is tapped, which starts the platform payment.
std::unique_ptr<Walk> MakeShopWalk(Walk::TraceFn trace);

}  // namespace cardclient
