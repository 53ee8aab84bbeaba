/*
 * Fills one card cell of a gift pack. Creation hangs a common card view under cardTran and routes
 * its click to ClickCard; ShowCard then stores the card id, refreshes that view and shows the dust
 * parts for an owned card. ClickCard opens the detail page for the id ShowCard stored last, so a
 * cell that has shown nothing does not react.
 */
#include "shop/stores/UIGiftCardItem.h"

#include <climits>
#include <string>

#include <nlohmann/json.hpp>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "cards/screens/UICardCommonForm.h"
#include "config/DBtools.h"
#include "config/SrcFactory.h"
#include "config/dCard.h"
#include "engine/json/BoundedJson.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

void UIGiftCardItem::OnCreated() {
    engine::SceneObject* made = UITool::CreateObject(CustomResources::GetTemplateByName(UICardCommonForm::kTemplate), cardTran.TryGet());
    UICardCommonForm* view = made != nullptr ? made->GetComponent<UICardCommonForm>() : nullptr;
    // Leaving here keeps mCard empty; ShowCard then skips the card picture but still fills the
    // texts and markers.
    if (view == nullptr) {
        FLogger::LogWarning("the gift card cell has no card view");
        return;
    }
    mCard = engine::Ref<UICardCommonForm>(view);
    view->AddOnClick(Callback<>(engine::Ref<UIGiftCardItem>(this), &UIGiftCardItem::ClickCard));
}

void UIGiftCardItem::ShowCard(std::int32_t cardID) {
    mCardID = cardID;
    if (UICardCommonForm* view = mCard.TryGet()) view->Refresh(cardID, 0);
    const bool owned = Player::OwnsCard(cardID) > 0;
    if (engine::Text* have = IsHave.TryGet()) have->SetText(owned ? LanguageTool::GetTextByKey("brul_已集齐") : std::string());
    if (owned) {
        const auto card = DBtools::GetCardMod(cardID);
        if (engine::Text* dust = DustNum.TryGet()) {
            // An owned card without a config entry counts as rarity 0 and so shows the table's
            // first amount.
            dust->SetText(std::to_string(GetDustNum(card ? static_cast<std::int32_t>(card->Rarity) : 0)));
        }
    }
    if (engine::SceneObject* marker = DustObj.TryGet()) marker->SetActive(owned);
    if (engine::SceneObject* back = Bg.TryGet()) back->SetActive(owned);
}

std::int32_t UIGiftCardItem::GetDustNum(std::int32_t rarity) {
    const auto& table = SrcFactory::t_globalContainer;
    const auto row = table ? table->GetBean(kDustRow) : nullptr;
    // A negative rarity must be refused before the cast below, which would turn -1 into a huge
    // index.
    if (!row || rarity < 0) return 0;
    const auto parsed = engine::safejson::Read(row->StringValue(), "gift card cell");
    if (!parsed.is_array() || static_cast<std::size_t>(rarity) >= parsed.size()) return 0;
    const auto& entry = parsed[static_cast<std::size_t>(rarity)];
    if (!entry.is_number_integer()) return 0;
    const auto value = entry.get<std::int64_t>();
    // The entry is read as 64 bits first, so 3000000000 gives 0 instead of a wrapped amount.
    return value >= INT32_MIN && value <= INT32_MAX ? static_cast<std::int32_t>(value) : 0;
}

void UIGiftCardItem::ClickCard() {
    // The previous page is reset even when the cell holds no card.
    if (GameCenter::gameMainSystem) GameCenter::gameMainSystem->PreCardPage = PreCardDetailPage::None;
    if (mCardID < 1) return;
    if (LobbyView* lobby = LobbyView::Current()) lobby->ShowCardDetail(mCardID, GetTransform()->Position());
}

void RegisterUIGiftCardItemType() { SCREEN_TYPE(UIGiftCardItem); }
