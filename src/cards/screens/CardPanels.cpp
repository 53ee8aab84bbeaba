/*
 * Registers the embedded panels' types in one call; finding CardRecommendControl in the current
 * registry means the set is there, so a repeat does nothing.
 */
#include "cards/screens/CardPanels.h"

#include "cards/screens/UIBuildDeckForm.h"
#include "cards/screens/UIRecommendContent.h"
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
