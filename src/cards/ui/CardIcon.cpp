/*
 * Shows a card's sprite on an image found from the owning object, and registers the component type
 * once per runtime.
 */
#include "cards/ui/CardIcon.h"

#include <string>

#include "config/DBtools.h"
#include "config/dCard.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "ui/framework/CustomResources.h"

void CardIcon::Refresh(std::int32_t id) {
    cardId = id;
    auto* image = Owner()->GetComponentInChildren<engine::Image>(true);
    // cardId is already stored, even when there is no image to draw on.
    if (image == nullptr) return;
    const auto card = DBtools::GetCardMod(id);
    // Without a card record the id itself, such as "1001", serves as the sprite name.
    image->SetSprite(CustomResources::GetSpriteByName(card ? card->SpriteName() : std::to_string(id)));
}

void RegisterCardIconTypes() {
    auto& types = engine::TypeRegistry::Current();
    if (!types.Find<CardIcon>()) types.Register<CardIcon>(std::string(CardIcon::kTypeName));
}
