/*
 * Draws one card's art as an icon and opens that card's detail on a click. Refresh stores the id
 * that IconOnClick later passes on, so it has to run before a click can name a card.
 */
#include "cards/screens/CardIcon.h"

#include <string>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/lobby/LobbyView.h"
#include "config/DBtools.h"
#include "config/dCard.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "ui/framework/CustomResources.h"

void CardIcon::Refresh(std::int32_t CardId) {
    card_id = CardId;
    // Inactive children are searched too, and the image found is kept for later calls.
    if (!imageIcon) imageIcon = Owner()->GetComponentInChildren<engine::Image>(true);
    engine::Image* image = imageIcon.TryGet();
    const auto card = DBtools::GetCardMod(CardId);
    if (image == nullptr || !card) return;
    image->SetSprite(CustomResources::GetSpriteByName(card->SpriteName()));
    image->SetNativeSize();
    engine::Transform* t = image->Owner()->GetTransform();
    // IconScale is an addition to full size: 0.2 gives 1.2, and 0 leaves the art at its native
    // size.
    const float scale = 1 + card->IconScale;
    t->SetLocalScale(engine::Vector3(scale, scale, scale));
    t->SetLocalPosition(engine::Vector3(card->IconOffsetX, card->IconOffsetY, 0));
}

void CardIcon::IconOnClick() {
    if (GameCenter::gameMainSystem) GameCenter::gameMainSystem->PreCardPage = PreCardDetailPage::None;
    engine::Image* image = imageIcon.TryGet();
    // The detail receives the icon's world position, or a default vector when there is no image.
    const engine::Vector3 at = image != nullptr ? image->Owner()->GetTransform()->Position() : engine::Vector3();
    if (LobbyView* lobby = LobbyView::Current()) lobby->ShowCardDetail(card_id, at);
}

void RegisterCardIconTypes() { SCREEN_TYPE(CardIcon) SCREEN_METHODS(CardIcon, IconOnClick); }
