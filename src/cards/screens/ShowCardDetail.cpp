/*
 * Shows one card in detail and turns its recommended configuration into a new deck. A show
 * requests the card's statistics, fetches the configuration from the card's table row, expands it
 * into TmpDeck and the counted cells, then draws them; the statistics are written when their event
 * arrives. Building a deck only sends a request, and TmpDeck is copied into the deck when the card
 * info event comes back, so it must stay untouched until then. Closing merely hides the mask, and
 * the same view serves the next show.
 */
#include "cards/screens/ShowCardDetail.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/PveHooks.h"
#include "app/hooks/ShopHooks.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "cards/decks/CardControlTool.h"
#include "cards/model/CardScreens.h"
#include "cards/model/CardSystem.h"
#include "cards/screens/CardControl.h"
#include "cards/screens/UICardCommonForm.h"
#include "config/tables/CardDisplayTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Text.h"
#include "foundation/EventListen.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "protocol/cards/CardMessages.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace showcarddetail {

using Self = engine::Ref<ShowCardDetail>;

// Without a main system the page reads None, which hides the create button and skips the pack exit
// in OnOneKeyGroupCard.
PreCardDetailPage PreCardPage() {
    return GameCenter::gameMainSystem ? GameCenter::gameMainSystem->PreCardPage : PreCardDetailPage::None;
}

// Matches the exact id, so owning 1001 does not count as owning its twinkle copy. Before the
// player data exists nothing is owned.
bool HasId(std::int32_t id) {
    const auto& data = Player::PlayerData;
    if (!data) return false;
    return std::find(data->HaveCardList.begin(), data->HaveCardList.end(), id) != data->HaveCardList.end();
}

// Folds a twinkle id onto its normal card: with a TwinkleIDMin of 100000, 101001 gives 1001 and
// 1001 stays 1001.
std::int32_t Base(std::int32_t id) { return id % CardSystem::TwinkleIDMin; }

}  // namespace showcarddetail

// The detail's handlers of the card screens' events, added or removed.
void ShowCardDetail::Listen(bool on) {
    const showcarddetail::Self self(this);
    // Adding and removing run through this one list, so a handler entered here is also taken off
    // again in OnDestroyed.
    ListenEvents(on, [&self](const auto& handle) {
        handle(UIEventDefine::UICardStatistics_Refresh,
               Callback<std::shared_ptr<CardStatisticsInfo>>(self, &ShowCardDetail::RefreshCardStatistics));
        handle(UIEventDefine::UICardInfoOpen, Callback<>(self, &ShowCardDetail::AddCardInfo));
        handle(UIEventDefine::UIOneKeyGroupCardSave, Callback<>(self, &ShowCardDetail::OnOneKeyGroupCard));
    });
}

void ShowCardDetail::OnCreated() { Create(); }

// Reached from OnCreated or from the first show, whichever comes first; created_ keeps the events
// from being registered twice. The template has to be loaded before MakeCells, which builds the
// card faces from it.
void ShowCardDetail::Create() {
    if (created_) return;
    created_ = true;
    Instance.Set(this);
    UICardCommon = CustomResources::GetTemplateByName(UICardCommonForm::kTemplate);
    Listen(true);
    carddetail::MakeCells(cells, UICardCommon, cardContent.TryGet(), cardNumInfo);
    if (engine::SceneObject* mask = MaskFace.TryGet()) {
        if (mask->GetComponent<UIManagement>() == nullptr) mask->AddComponent<UIManagement>();
    }
}

void ShowCardDetail::OnDestroyed() {
    if (!created_) return;
    Listen(false);
    EventManager::Instance().UnRegisterEventHandle(UIEventDefine::CloseCurrentForm,
                                                   Callback<>(showcarddetail::Self(this), &ShowCardDetail::CloseCardDetail));
}

void ShowCardDetail::ShowCardInfo(std::int32_t Card, engine::Vector3) {
    Create();
    carddetail::ResetList(cardContent.TryGet());
    carddetail::SetShown(CreateBtn, showcarddetail::PreCardPage() != PreCardDetailPage::None);
    ReqCardStatisticsMessage request;
    request.CardId(Card);
    CardSystem::Send(request);
    // The big card is made on the first show and reused afterwards; later shows only refresh it
    // with the new id.
    if (!cardFace && UICardCommon) {
        if (engine::SceneObject* face = UITool::CreateObject(UICardCommon, CardTran.TryGet())) {
            face->GetTransform()->SetLocalScale(engine::Vector3(1.3f, 1.3f, 1.3f));
            cardFace = face->GetComponent<UICardCommonForm>();
        }
    }
    CardId = Card;
    if (engine::UiRect* face = FaceTran.TryGet()) {
        face->Owner()->SetActive(true);
        face->SetLocalPosition(engine::Vector3(-540, -20, 0));
    }
    if (engine::Transform* holder = CardTran.TryGet()) {
        holder->Owner()->SetActive(true);
        holder->SetLocalPosition(engine::Vector3(-320, 135, 0));
    }
    // The list belongs to the table row or to noRow_, so it is read here at once and not kept.
    BuildCells(*Configuration(Card));
    DrawCells();
    carddetail::DrawRarity(Card, CardRarity, CardAttackValue, false);
    carddetail::SetShown(MaskFace, true);
    if (UICardCommonForm* face = cardFace.TryGet()) face->Refresh(Card, 0);
    UITool::RegisterCurrentForm(Callback<>(showcarddetail::Self(this), &ShowCardDetail::CloseCardDetail));
}

std::vector<std::vector<std::int32_t>>* ShowCardDetail::Configuration(std::int32_t Card) {
    noRow_.clear();
    // Rows are looked up by base id, so 101001 shows the configuration of 1001.
    const auto row = carddetail::ShowRow(showcarddetail::Base(Card));
    carddetail::ShowOrHide(CardInfo, row && !row->Cardinfo().empty() ? std::optional<std::string>(row->Cardinfo())
                                                                      : std::nullopt);
    if (row && !row->Typename().empty()) {
        carddetail::ShowOrHide(RecommendText, LanguageTool::GetTextByKey("brul_推荐配置") +
                                                  LanguageTool::GetTextByKey("brul_" + row->Typename()));
    } else {
        carddetail::ShowOrHide(RecommendText, std::nullopt);
    }
    // A card without a row shows an empty configuration without a name or description.
    if (!row) return &noRow_;
    auto& list = row->TypecardList();
    // Both sides are compared by base id: for 101001 an entry [1001,1] already counts as listed
    // and nothing is inserted. Entries that ReadEntry rejects are passed over.
    const bool listed = std::any_of(list.begin(), list.end(), [Card](const std::vector<std::int32_t>& entry) {
        const auto e = carddetail::ReadEntry(entry);
        return e && showcarddetail::Base(e->card) == showcarddetail::Base(Card);
    });
    // The entry stays in the shared row, so later shows and the store panel see it.
    if (!listed && !list.empty()) list.insert(list.begin(), {Card, carddetail::OwnedCopies(Card).value_or(1)});
    return &list;
}

// Expands every entry copy by copy. TmpDeck receives the copies that could be added, while the
// cells also count those that could not; both start empty so that nothing of the last card
// remains.
void ShowCardDetail::BuildCells(const std::vector<std::vector<std::int32_t>>& list) {
    TmpDeck.clear();
    shownCells.clear();
    for (const auto& raw : list) {
        const auto entry = carddetail::ReadEntry(raw);
        if (!entry) continue;
        const std::int32_t c = entry->card;
        for (std::int32_t n = 0; n < entry->count; ++n) {
            // AddCard picks the copy itself and returns 0 when one went in. With 1001 and 101001
            // owned, [1001,2] puts 101001 and then 1001 into TmpDeck. It refuses a card that is
            // not owned, and also once the deck is full at 30.
            const std::int32_t added = CardControlTool::AddCard(&TmpDeck, c);
            auto found = std::find_if(shownCells.begin(), shownCells.end(), [c](const CreateCardInfo& cell) {
                return showcarddetail::Base(cell.ID) == showcarddetail::Base(c);
            });
            if (found != shownCells.end()) {
                ++found->AllCount;
            } else {
                shownCells.push_back(CreateCardInfo{c, 0, 1});
                // push_back may move the cells, so the iterator is taken anew before it is used
                // below.
                found = shownCells.end() - 1;
            }
            // An owned twinkle copy gives the cell its look. Later copies still find the cell,
            // because the search above goes by base id.
            if (showcarddetail::HasId(c + CardSystem::TwinkleIDMin)) found->ID = c + CardSystem::TwinkleIDMin;
            if (added == 0) ++found->Count;
        }
    }
}

void ShowCardDetail::DrawCells() {
    std::int32_t has = 0;
    std::int32_t all = 0;
    for (std::size_t j = 0; j < carddetail::kCellCount; ++j) {
        engine::SceneObject* view = cells.views[j].TryGet();
        // Cells left over from a longer configuration are hidden. The loop ends at kCellCount, so
        // entries beyond it are neither drawn nor added to the totals.
        if (j >= shownCells.size()) {
            if (view != nullptr) view->SetActive(false);
            continue;
        }
        const CreateCardInfo& cell = shownCells[j];
        if (view != nullptr) view->SetActive(true);
        if (UICardCommonForm* face = cells.faces[j].TryGet()) face->Refresh(cell.ID, 0);
        RefreshCardNumInfo(cells.badges[j].TryGet(), cell.ID, cell.Count, cell.AllCount);
        has += cell.Count;
        all += cell.AllCount;
    }
    // The total reads as a badge does.
    carddetail::SetText(CardNum, carddetail::CountText(has, all));
    carddetail::SetShown(isDoneImage, has >= all);
}

void ShowCardDetail::CloseCardDetail() { carddetail::SetShown(MaskFace, false); }

void ShowCardDetail::RefreshCardStatistics(std::shared_ptr<CardStatisticsInfo> info) {
    if (!info) return;
    // Every screen's statistics replies reach every listener: only the shown card's are written.
    if (CardId == 0 || showcarddetail::Base(info->CardId()) != showcarddetail::Base(CardId)) return;
    carddetail::SetText(CardBattleCount, std::to_string(info->FightTimes()));
    carddetail::SetText(CardHurt, std::to_string(info->DamageToBoxer()));
}

void ShowCardDetail::RefreshCardNumInfo(engine::SceneObject* badge, std::int32_t, std::int32_t hasNum,
                                        std::int32_t allNum) {
    carddetail::DrawBadge(badge, hasNum, allNum);
}

void ShowCardDetail::OpenDeck() {
    if (CardControl* manager = CardControl::Instance.Get()) manager->isClickSaveBtn = false;
    CardSystem* cards = CardSystem::Current();
    if (cards == nullptr) return;
    switch (cards->cardPage) {
        case CardSystem::CardPackagePage::CompleteMake:
            OnOneKeyGroupCard();
            break;
        case CardSystem::CardPackagePage::IsMaking:
            // The save's answer (200079) starts the creation.
            cards->OnReqDeckConfirmOkEvent();
            Owner()->SetActive(false);
            break;
    }
}

// Reached from OpenDeck and from the one-key save event. Missing player data counts as zero decks,
// while a missing card system gives the same warning as a full deck list. On a warning the view
// stays open.
void ShowCardDetail::OnOneKeyGroupCard() {
    CardSystem* cards = CardSystem::Current();
    const auto& data = Player::PlayerData;
    const auto decks = data ? static_cast<std::int32_t>(data->DeckList.size()) : 0;
    if (cards == nullptr || decks >= CardSystem::DeckLimit()) {
        carddetail::ShowWarning("brul_新建套牌失败");
        return;
    }
    if (showcarddetail::PreCardPage() == PreCardDetailPage::OpenCardPackage) {
        ShopHooks& shop = AppHook<ShopHooks>::Current();
        PveHooks& pve = AppHook<PveHooks>::Current();
        LobbyView* lobby = LobbyView::Current();
        // The pack, the campaign map and the shop are left before the deck request goes out; the
        // lobby steps are skipped when there is no lobby.
        shop.FinishOpenPack();
        if (lobby != nullptr) lobby->CheckWelfareRedDot();
        if (pve.WarMapActive()) {
            pve.BackHome();
            if (lobby != nullptr) lobby->ShowWorldMapUI(false);
        }
        shop.HideShopCanvas();
        shop.HideCardDesObj();
        if (lobby != nullptr) lobby->EnterDeckManager(lobby->GameMainCanvasObj.TryGet());
    }
    cards->QuickBuildDeck();
    Owner()->SetActive(false);
}

// Fills the open deck with a copy of TmpDeck. The card system is refreshed before the screens so
// that they draw the new content; without an open deck nothing happens.
void ShowCardDetail::AddCardInfo() {
    CardSystem* cards = CardSystem::Current();
    if (cards == nullptr || !cards->deckInfo) return;
    cards->deckInfo->Deck = TmpDeck;
    cards->RefreshCardInfo();
    AppHook<CardScreens>::Current().DeckDetailRefresh(cards->deckInfo);
    AppHook<CardScreens>::Current().RefreshCardAll(false);
}

void RegisterShowCardDetailType() {
    SCREEN_TYPE(ShowCardDetail)
        SCREEN_METHODS(ShowCardDetail, OpenDeck, CloseCardDetail);
}
