/*
 * Registers five groups of card panel types together, taking a registered CardRecommendControl as
 * the sign that this was already done.
 */
#include "cards/ui/CardPanels.h"

#include "cards/ui/UIBuildDeckForm.h"
#include "cards/ui/UIRecommendContent.h"
#include "engine/runtime/TypeRegistry.h"

void RegisterCardPanelTypes() {
    auto& types = engine::TypeRegistry::Current();
    if (types.Find<CardRecommendControl>()) return;
    RegisterRecommendPageTypes();
    RegisterRecommendTipTypes();
    RegisterBuildDeckFormTypes();
    RegisterRecommendContentTypes();
    RegisterCardDemonstrationType();
}
