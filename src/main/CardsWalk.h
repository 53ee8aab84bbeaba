#pragma once

#include <memory>

#include "main/Walks.h"

namespace cardclient {

// From the started lobby: the card manager opens as the lobby's card manager button opens it and shows the
// recommendation page with one tile per deck; the create-deck tile makes a deck, a collection card is
// dropped on it, and the save button saves it (confirming the short-deck question).
std::unique_ptr<Walk> MakeCardsWalk(Walk::TraceFn trace);

}  // namespace cardclient
