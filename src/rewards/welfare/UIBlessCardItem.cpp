/*
 * Implements two card cells that share their creation code: one for the cards of a reward tier,
 * the other for a plain list of cards. On creation a cell gets its card face and connects the
 * pointer relay on its own object to ClickCard; ShowCard then fills it for a given card. The tier
 * cell compares the card with the server's claim records and shows it as chosen, collected or
 * neither, and its tap is broadcast to the screens. The plain cell marks collected cards only, and
 * its tap opens the card detail.
 */
#include "rewards/welfare/UIBlessCardItem.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/hooks/AppHook.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "config/DBtools.h"
#include "config/SrcFactory.h"
#include "config/dCard.h"
#include "engine/json/BoundedJson.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "rewards/RewardsServices.h"
#include "rewards/welfare/WelfareLayout.h"
#include "ui/framework/CustomResources.h"
#include "ui/hooks/CardUiHooks.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"
#include "ui/widgets/UIOnDragAndClick.h"

namespace uiblesscarditem_detail {

// The t_global row whose string cell holds a JSON array of dust amounts, one per rarity.
constexpr std::int32_t kDustRow = 13;

engine::SceneObject* MakeCardView(const engine::Ref<engine::SceneObject>& parent) {
    return welfarelayout::CardViewUnder(parent, "UIBlessCardItem: the card view template is missing");
}

// Hands the relay the scroll view around the cell. ShowCard passes it on each call, and a cell
// without a relay is left alone.
void Relay(const engine::Ref<UIOnDragAndClick>& relay, engine::ScrollView* scrollView) {
    if (UIOnDragAndClick* r = relay.TryGet()) r->scrollView = scrollView;
}

// A single owned copy is enough; holding the maximum is not required.
bool Collected(std::int32_t cardId) { return Player::OwnsCard(cardId) > 0; }

// Either cell's creation: its card face and its tap, through the relay on the cell's own object.
template <class Cell>
void Create(Cell* cell) {
    // Both references are filled only when empty, so one that is already set is kept. The listener
    // below is added on every call, so this should run once per cell, or one tap would be handled
    // twice.
    if (!cell->mCard) cell->mCard = MakeCardView(cell->cardTran);
    if (!cell->uiOnClick) cell->uiOnClick = cell->Owner()->template GetComponent<UIOnDragAndClick>();
    if (UIOnDragAndClick* relay = cell->uiOnClick.TryGet()) {
        relay->PointerUp.AddListener(Callback<>(engine::Ref<Cell>(cell), &Cell::ClickCard)).Release();
    }
}

}  // namespace uiblesscarditem_detail

void UIBlessCardItem::OnCreated() { uiblesscarditem_detail::Create(this); }

// The page is matched against the Index of the claim records. The first record that fits decides,
// and without one the tier counts as unclaimed, so only ownership matters.
void UIBlessCardItem::ShowCard(std::int32_t cardID, std::int32_t index, std::int32_t page, engine::ScrollView* scrollView) {
    using namespace uiblesscarditem_detail;
    mCardID = cardID;
    CardIndex = index;
    Relay(uiOnClick, scrollView);
    welfarelayout::ShowCardIn(mCard, cardID);

    bool chosen = false;
    if (const auto info = AppHook<RewardsServices>::Current().SumInfo()) {
        for (const auto& record : info->RewardIndex()) {
            if (!record || record->Index() != page) continue;
            // A claimed tier's card view no longer reacts.
            if (engine::SceneObject* view = mCard.TryGet()) {
                // Applies to every card of a claimed tier, not just to the chosen one.
                if (auto* button = view->GetComponentInChildren<engine::Button>()) button->onClick.RemoveAllListeners();
            }
            const auto& cards = record->CardIndex();
            chosen = std::find(cards.begin(), cards.end(), cardID) != cards.end();
            break;
        }
    }
    if (chosen) {
        // Being chosen takes precedence over being collected: the reward mark and background show,
        // and the text and dust left from an earlier ShowCard are cleared.
        welfarelayout::Show(rewardOobj, true);
        welfarelayout::SetText(IsHave, "");
        welfarelayout::SetText(DustNum, "");
        welfarelayout::Show(DustObj, false);
        welfarelayout::Show(Bg, true);
        return;
    }
    welfarelayout::Show(rewardOobj, false);
    const bool collected = Collected(cardID);
    if (collected) {
        // A card missing from the table is treated as rarity 0, so the label still gets a number.
        const auto card = DBtools::GetCardMod(cardID);
        welfarelayout::SetText(IsHave, LanguageTool::GetTextByKey("brul_已集齐"));
        welfarelayout::SetText(DustNum, std::to_string(GetDustNum(card ? static_cast<std::int32_t>(card->Rarity) : 0)));
    } else {
        welfarelayout::SetText(IsHave, "");
    }
    welfarelayout::Show(DustObj, collected);
    welfarelayout::Show(Bg, collected);
}

// Reads one element of the dust array: with a cell of [0, 5, 20, 100], rarity 2 gives 20 and
// rarity 4 gives 0. A missing table or row, a negative rarity, a cell that is not an array and an
// element that is not an integer, such as 20.5, all give 0 as well.
std::int32_t UIBlessCardItem::GetDustNum(std::int32_t rarity) {
    const auto& table = SrcFactory::t_globalContainer;
    const auto row = table ? table->GetBean(uiblesscarditem_detail::kDustRow) : nullptr;
    if (!row || rarity < 0) return 0;
    const auto parsed = engine::safejson::Read(row->StringValue(), "bless card dust cell");
    if (!parsed.is_array() || static_cast<std::size_t>(rarity) >= parsed.size()) return 0;
    const auto& element = parsed[static_cast<std::size_t>(rarity)];
    if (element.is_number_integer()) {
        const auto value = element.get<std::int64_t>();
        // Checked before narrowing: 3000000000 gives 0 instead of a wrapped negative amount.
        return value >= INT32_MIN && value <= INT32_MAX ? static_cast<std::int32_t>(value) : 0;
    }
    return 0;
}

// Both events carry the cell's object, not the card id, so a listener has to get the card from the
// cell.
void UIBlessCardItem::ClickCard() {
    EventManager& bus = EventManager::Instance();
    bus.Broadcast(UIEventDefine::UIRefreshBlessCard, Owner());
    bus.Broadcast(UIEventDefine::UIRefreshPointCard, Owner());
}

void UIBlessCardPackItem::OnCreated() { uiblesscarditem_detail::Create(this); }

// Has no tier and so never reads the claim records; ownership alone decides the label and the
// background.
void UIBlessCardPackItem::ShowCard(std::int32_t cardID, engine::ScrollView* scrollView) {
    using namespace uiblesscarditem_detail;
    mCardID = cardID;
    Relay(uiOnClick, scrollView);
    welfarelayout::ShowCardIn(mCard, cardID);
    const bool collected = Collected(cardID);
    welfarelayout::SetText(IsHave, collected ? LanguageTool::GetTextByKey("brul_已集齐") : std::string());
    welfarelayout::Show(Bg, collected);
}

void UIBlessCardPackItem::ClickCard() {
    // Set before the detail opens, so that no earlier page is still stored there when it appears.
    if (GameCenter::gameMainSystem) GameCenter::gameMainSystem->PreCardPage = PreCardDetailPage::None;
    // Without a current lobby the tap opens nothing. The cell's position goes along with the card
    // id.
    if (LobbyView* lobby = LobbyView::Current()) lobby->ShowCardDetail(mCardID, Owner()->GetTransform()->Position());
}

void RegisterUIBlessCardItemTypes() {
    SCREEN_TYPE(UIBlessCardItem);
    SCREEN_TYPE(UIBlessCardPackItem);
}
