#pragma once

#include "cards/ui/CardRecommendControl.h"
#include "cards/ui/UICardDemonstration.h"
#include "cards/ui/UIRecommendCardsTips.h"

// Registers the panels the card manager embeds: the recommendation page and its detail, the tip, the
// build-by-race form and the optimisation demonstration.
void RegisterCardPanelTypes();
