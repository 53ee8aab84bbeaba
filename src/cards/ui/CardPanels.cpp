#include "cards/ui/CardPanels.h"

#include <string>

#include "engine/runtime/TypeRegistry.h"
#include "engine/ui/Selectable.h"
#include "engine/templates/TemplateTypes.h"

void RegisterCardPanelTypes() {
    auto& types = engine::TypeRegistry::Current();
    if (types.Find<CardRecommendControl>()) return;
    types.Register<CardRecommendControl>(std::string(CardRecommendControl::kTypeName));
    engine::TemplateTypes::Of<CardRecommendControl>().Field("BackBtn", &CardRecommendControl::BackBtn);
    types.Register<UIRecommendCardsTips>(std::string(UIRecommendCardsTips::kTypeName));
    types.Register<UICardDemonstration>(std::string(UICardDemonstration::kTypeName));
}
