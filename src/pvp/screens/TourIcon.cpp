#include "pvp/screens/TourIcon.h"

#include <string>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/lobby/LobbyView.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "ui/framework/CustomResources.h"

void TourIcon::RefreshCard(std::int32_t card) {
    card_id = card;
    engine::Image* image = imageIcon.TryGet();
    if (image == nullptr) return;
    // The name is the id's digits, so the catalogue never sees a climbing path from here.
    image->SetSprite(CustomResources::GetSpriteByName(std::to_string(card)));
    image->SetNativeSize();
}

void TourIcon::IconOnClick() {
    if (GameCenter::gameMainSystem) GameCenter::gameMainSystem->PreCardPage = PreCardDetailPage::None;
    if (LobbyView* lobby = LobbyView::Current()) lobby->ShowCardDetail(card_id, Owner()->GetTransform()->Position());
}
