#pragma once

#include "cards/screens/CardRecommendControl.h"
#include "cards/screens/UICardDemonstration.h"
#include "cards/screens/UIRecommendCardsTips.h"

// Registers the panels the card manager embeds: the recommendation page and its detail, the tip, the
// build-by-race form and the optimisation demonstration.
void RegisterCardPanelTypes();
