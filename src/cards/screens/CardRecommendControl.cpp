/*
 * Runs the page of recommended decks and the detail that opens from it. Choosing a tab gathers
 * that page's deck ids, sorts them by how many cards the player owns, and hands the grid a
 * callback that turns an id into its row when an entry is to be filled. Clicking an entry passes
 * its row to the detail, which keeps it in mRecomCfg for redraws and for the request that creates
 * the deck. Widgets and hooks may be absent, so each is checked at its use and a missing one skips
 * its own step.
 */
#include "cards/screens/CardRecommendControl.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/core/StoredPrefs.h"
#include "app/player/Player.h"
#include "cards/model/CardSystem.h"
#include "cards/screens/CardControl.h"
#include "cards/screens/ScreenParts.h"
#include "cards/screens/UIRecommendCardsTips.h"
#include "cards/screens/UIRecommendContent.h"
#include "config/tables/CardDisplayTables.h"
#include "engine/assets/AssetTypes.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "protocol/cards/CardMessages.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/hooks/AssetLoader.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tips/MessageTipControl.h"
#include "ui/tool/UITool.h"
#include "ui/widgets/InfinityGridLayoutGroup.h"

namespace recommendpage {

constexpr float kTabScale = 0.95f;
constexpr float kLineScale = 0.85f;
constexpr float kLoadingSeconds = 3.0f;

// Zero stands in while no player data is loaded, so the stored page is then looked up under id 0.
std::int64_t PlayerId() { return Player::PlayerData ? Player::PlayerData->PlayerId : 0; }

CardSystem* Cards() { return CardSystem::Current(); }

// The `T` of an object made from `from` under `parent` at `scale`; none when the template, the object or
// its `T` is missing.
template <class T>
T* MakePart(const std::shared_ptr<engine::Template>& from, engine::Transform* parent, float scale) {
    if (!from) return nullptr;
    engine::SceneObject* made = UITool::CreateObject(from, parent);
    if (made == nullptr) return nullptr;
    made->GetTransform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    return made->GetComponent<T>();
}

void BeginLoading() {
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->BeginLoading(static_cast<std::int32_t>(kLoadingSeconds));
}

void EndLoading() {
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->EndLoading();
}

// Points a grid at a new list. The pool is capped by the item count: a pool of 6 needs 4 entries
// for 4 items and stays at 6 for 20. SetAmount comes last, when the limits and the fill callback
// are already in place.
void SetGrid(InfinityGridLayoutGroup* grid, std::int32_t pool, std::size_t items, UpdateChildrenCallbackDelegate fill) {
    if (grid == nullptr) return;
    grid->minAmount = std::min(pool, static_cast<std::int32_t>(items));
    grid->trueNumber = static_cast<int>(items);
    grid->pullNum = 2.5f;
    grid->updateChildrenCallback = std::move(fill);
    grid->SetAmount(static_cast<int>(items));
}

std::string UnlockHint() {
    CardSystem* cards = Cards();
    // Asks for the limit with id 0, not a particular deck's; SetCard asks with the deck's own id.
    return LanguageTool::GetTextByKey("brul_卡组解锁提示", cards != nullptr ? cards->LockCardMax(0) : 0);
}

}  // namespace recommendpage

// ---- the order of a page ----

RecomSortFunc::RecomSortFunc(const std::vector<std::int32_t>& ids) {
    CardSystem* cards = recommendpage::Cards();
    for (std::int32_t id : ids) {
        // Keeps one entry per id, so a repeated id is counted once. The search is linear because
        // owned_ is not sorted until the loop ends.
        if (std::any_of(owned_.begin(), owned_.end(), [id](const auto& e) { return e.first == id; })) continue;
        owned_.emplace_back(id, cards != nullptr ? cards->CardPageNum(id) : 0);
    }
    // Owned searches by halving, so the pairs must be in id order before the first comparison.
    std::sort(owned_.begin(), owned_.end());
}

std::int32_t RecomSortFunc::Owned(std::int32_t id) const {
    // Pairing the id with the smallest count makes the search land on that id's entry whatever its
    // real count is. An id that was never listed counts as 0 owned.
    auto it = std::lower_bound(owned_.begin(), owned_.end(), std::make_pair(id, INT32_MIN));
    return it != owned_.end() && it->first == id ? it->second : 0;
}

// More owned cards come first, and equal counts fall back to the lower id. With 3 owned for deck 7
// and 5 for deck 9, Compare(7, 9) gives 1 and deck 9 leads. Zero is returned for equal ids only,
// so the order never depends on the input's.
std::int32_t RecomSortFunc::Compare(std::int32_t x, std::int32_t y) const {
    if (x == y) return 0;
    const std::int32_t ox = Owned(x);
    const std::int32_t oy = Owned(y);
    if (ox != oy) return ox > oy ? -1 : 1;
    return x < y ? -1 : 1;
}

void RecomSortFunc::Sort(std::vector<std::int32_t>& ids) {
    // The counts are taken once before sorting starts, so they cannot shift between two
    // comparisons.
    const RecomSortFunc order(ids);
    std::stable_sort(ids.begin(), ids.end(), order);
}

// ---- the page ----

std::string CardRecommendControl::GetRecTitle(std::int32_t index) {
    static constexpr const char* kKeys[] = {"brul_新手卡组", "brul_进阶卡组", "brul_排行卡组"};
    // The bounds match the three keys above; any other index must not reach the array.
    if (index < 0 || index > 2) return LanguageTool::GetTextByKey("");
    return LanguageTool::GetTextByKey(kKeys[index]);
}

void CardRecommendControl::OnCreated() {
    using namespace recommendpage;
    // A template that is already set is kept; the default is looked up only for an empty one.
    if (!RecSelectTemplate) RecSelectTemplate = CustomResources::GetTemplateByName(UIRecSelectForm::kTemplate);
    if (!RecommendContentTemplate) RecommendContentTemplate = CustomResources::GetTemplateByName(UIRecommendContent::kTemplate);
    if (CardSystem* cards = Cards()) {
        for (std::int32_t page : cards->cardRecList) {
            auto* tab = MakePart<UIRecSelectForm>(RecSelectTemplate, m_BtnTran.TryGet(), kTabScale);
            if (tab == nullptr) continue;
            // RefreshRaceList goes through this list later, so a tab that could not be made is
            // left out of it instead of being stored as null.
            ListRec.emplace_back(tab);
            tab->Refresh(page);
            tab->SelectRace = Callback<std::int32_t>(this, &CardRecommendControl::SelectRaceOnClick);
        }
    }
    // These entries are made once and serve every page: the grid's callback fills them with
    // whichever decks are to be shown, and clicks on them lead to SelectRecomClick.
    for (std::int32_t i = 0; i < minCount; ++i) {
        auto* entry = MakePart<UIRecommendContent>(RecommendContentTemplate, m_ListCardTran.TryGet(), kTabScale);
        if (entry == nullptr) continue;
        mListRecCon.emplace_back(entry);
        entry->SelectRecom =
            Callback<std::shared_ptr<T_cardRecommendResolve>>(this, &CardRecommendControl::SelectRecomClick);
    }
    if (InfinityGridLayoutGroup* grid = mGroup.TryGet()) grid->SetEnabled(false);
    cardscreenparts::LoadBackground(this, kBackground);
}

// The mask goes up on every call, but the stored page is selected only while isShowCardDeck is
// unset. That flag lives on CardSystem, so later calls keep the list as it stands until something
// clears it.
void CardRecommendControl::ShowRace() {
    if (engine::SceneObject* mask = Mask.TryGet()) mask->SetActive(true);
    const std::int32_t stored = StoredPrefs::RecRace(recommendpage::PlayerId()).Get();
    CardSystem* cards = recommendpage::Cards();
    if (cards == nullptr || cards->isShowCardDeck) return;
    SelectRaceOnClick(stored);
    RefreshRaceList();
    cards->isShowCardDeck = true;
}

void CardRecommendControl::CloseRace() {
    if (engine::SceneObject* mask = Mask.TryGet()) mask->SetActive(false);
}

// Brings the page back as it was left, without selecting a tab or touching the flag that ShowRace
// uses.
void CardRecommendControl::BackShowRace() {
    if (engine::SceneObject* mask = Mask.TryGet()) mask->SetActive(true);
}

void CardRecommendControl::RefreshRaceList() {
    // The stored page is read once and given to every tab, so they all redraw against the same
    // choice.
    const std::int32_t stored = StoredPrefs::RecRace(recommendpage::PlayerId()).Get();
    for (const auto& ref : ListRec) {
        if (UIRecSelectForm* tab = ref.TryGet()) {
            tab->RefreshLcok();
            tab->RefreshRace(stored);
        }
    }
}

void CardRecommendControl::SelectRaceOnClick(std::int32_t raceIndex) {
    using namespace recommendpage;
    CardSystem* cards = Cards();
    if (cards == nullptr) return;
    BeginLoading();
    std::vector<std::shared_ptr<T_cardRecommendResolve>> rows;
    // An unknown page leaves rows empty. The grid and the title then keep what they showed, while
    // the broadcast and the end of the loading overlay further down still happen.
    cards->dicMapRecommend.TryGetValue(raceIndex, rows);
    RecommendIDs = cards->SetCardIDList(rows);
    RecomSortFunc::Sort(RecommendIDs);
    // A locked page (only through a stale stored page) leaves the list as it was; the overlay times out.
    if (raceIndex > 0 && UIRecSelectForm::PageRuleLocked(raceIndex)) return;
    if (!rows.empty()) {
        // RecommendIDs is already sorted at this point, and the callback reads it by index, so the
        // list must not be filled after the grid is set.
        SetGrid(mGroup.TryGet(), minCount, RecommendIDs.size(),
                UpdateChildrenCallbackDelegate(this, &CardRecommendControl::UpdateAllChildrenCallback));
        if (engine::Text* title = m_title.TryGet()) title->SetText(GetRecTitle(raceIndex));
    }
    EventManager::Instance().Broadcast(UIEventDefine::UIRefreshRec, raceIndex);
    EndLoading();
}

void CardRecommendControl::UpdateAllChildrenCallback(int index, engine::Transform* item) {
    // Indexes come from the grid and are checked against the current list, which may be shorter
    // than the one before. The test for negatives comes first, as a cast to an unsigned type would
    // turn them into huge values.
    if (item == nullptr || index < 0 || static_cast<std::size_t>(index) >= RecommendIDs.size()) return;
    auto* entry = item->Owner()->GetComponent<UIRecommendContent>();
    if (entry == nullptr) return;
    if (auto row = CardSystem::RecommendRow(RecommendIDs[static_cast<std::size_t>(index)])) entry->Refresh(row);
}

void CardRecommendControl::SelectRecomClick(std::shared_ptr<T_cardRecommendResolve> cfg) {
    // The detail is filled first and the event follows, so listeners run with the chosen deck
    // already on display. The event goes out even when no detail exists.
    if (CardRecomDetail* detail = CardRecomDetail::Instance()) detail->showRecomDetail(cfg);
    EventManager::Instance().Broadcast(UIEventDefine::UIRefreshRecCard, cfg);
}

// ---- the detail ----

void CardRecomDetail::OnCreated() {
    using namespace recommendpage;
    auto entryTemplate = CustomResources::GetTemplateByName(UIRecommendContent::kTemplate);
    if (!mUIRecomCardTemplate) mUIRecomCardTemplate = CustomResources::GetTemplateByName(kCardLineTemplate);
    // From here on Instance finds this object, which is how a click on the page reaches it.
    _instance.Set(this);
    for (std::int32_t i = 0; i < MinCount; ++i) {
        if (auto* line = MakePart<UIRecomCard>(mUIRecomCardTemplate, cardListTran.TryGet(), kLineScale)) {
            UIListRecomCard.emplace_back(line);
        }
    }
    // The detail's heading is one more list entry, made at its normal scale and placed by hand, so
    // it is created directly and not through MakePart.
    if (engine::SceneObject* head = entryTemplate ? UITool::CreateObject(entryTemplate, cardRecom.TryGet()) : nullptr) {
        if (engine::UiRect* rect = head->GetTransform()->AsUiRect()) rect->SetAnchoredPosition(engine::Vector2(-28, 311));
        CardRercom = head->GetComponent<UIRecommendContent>();
    }
    if (engine::SceneObject* root = mask.TryGet()) {
        // A component already on the root is reused, and one is added only when there is none, so
        // the root does not end up with two.
        UIManagement* management = root->GetComponent<UIManagement>();
        if (management == nullptr) management = root->AddComponent<UIManagement>();
        uiment = management;
    }
}

void CardRecomDetail::showRecomDetail(std::shared_ptr<T_cardRecommendResolve> cfg) {
    using namespace recommendpage;
    CardSystem* cards = Cards();
    // Without a row or the card system nothing is changed, not even the mask, so a detail already
    // open keeps its deck.
    if (!cfg || cards == nullptr) return;
    if (engine::SceneObject* root = mask.TryGet()) root->SetActive(true);
    if (UIRecommendContent* head = CardRercom.TryGet()) {
        // As a heading the entry is for display, so its own button is switched off.
        if (engine::Button* button = head->RecBtn()) button->SetEnabled(false);
    }
    // The row and its card list are stored before the grid is set, because the fill callback reads
    // both.
    mRecomCfg = cfg;
    cardList = cfg->ContentList();
    const std::int32_t id = cfg->Id();
    if (engine::Text* power = fightvalue.TryGet()) power->SetText(std::to_string(cards->GetFightValue(id)));
    SetGrid(mGroup.TryGet(), MinCount, cardList.size(),
            UpdateChildrenCallbackDelegate(this, &CardRecomDetail::UpdateAllChildrenCallback));
    const std::string* tips[] = {&cfg->Tip1(), &cfg->Tip2(), &cfg->Tip3()};
    // Each tip controls its own holder. With tips 1 and 3 filled and tip 2 empty, holders 0 and 2
    // show and holder 1 hides. The size checks allow for a template that binds fewer than three.
    for (std::size_t i = 0; i < 3; ++i) {
        engine::SceneObject* holder = i < TipsObj.size() ? TipsObj[i].TryGet() : nullptr;
        const bool shown = !tips[i]->empty();
        if (shown && i < TipsText.size()) {
            if (engine::Text* text = TipsText[i].TryGet()) text->SetText(LanguageTool::GetTextByKey("brul_" + *tips[i]));
        }
        if (holder != nullptr) holder->SetActive(shown);
    }
    CardControl* manager = CardControl::Instance.Get();
    // A deck whose owned count reaches kComplete is reported to the manager as collected before
    // the heading is redrawn.
    if (cards->CardPageNum(id) >= UIRecommendContent::kComplete && manager != nullptr) manager->SetCollectCardState(id);
    RefreshDetail();
    RefreshImage(UIRecommendContent::IsUnlocked(id));
    if (manager != nullptr) manager->SetRecomCardState(id);
    // Runs after RefreshDetail has redrawn the heading, so that redraw cannot undo the state set
    // here.
    if (UIRecommendContent* head = CardRercom.TryGet()) head->RreshNewImage(false);
}

// Works from the row kept by showRecomDetail, so it can be called again without passing a deck;
// before the first one it does nothing.
void CardRecomDetail::RefreshDetail() {
    if (!mRecomCfg) return;
    if (UIRecommendContent* head = CardRercom.TryGet()) head->Refresh(mRecomCfg);
    if (engine::Text* info = cardRecomInfo.TryGet()) info->SetText(LanguageTool::GetTextByKey("brul_" + mRecomCfg->Disc()));
}

// The button and the hint exclude each other: unlocked shows the button, locked shows the hint.
// The hint's text is built only when it will be seen.
void CardRecomDetail::RefreshImage(bool unlocked) {
    if (engine::Image* button = btnImage.TryGet()) button->Owner()->SetActive(unlocked);
    if (engine::Text* hint = cardtext.TryGet()) {
        hint->Owner()->SetActive(!unlocked);
        if (!unlocked) hint->SetText(recommendpage::UnlockHint());
    }
}

void CardRecomDetail::UpdateAllChildrenCallback(int index, engine::Transform* item) {
    // The grid's index is checked against this deck's list, which can differ in length from the
    // deck shown before.
    if (item == nullptr || index < 0 || static_cast<std::size_t>(index) >= cardList.size()) return;
    if (auto* line = item->Owner()->GetComponent<UIRecomCard>()) line->RefreshShow(cardList[static_cast<std::size_t>(index)], mRecomCfg);
}

void CardRecomDetail::CloseRecomDetail() {
    if (engine::SceneObject* root = mask.TryGet()) root->SetActive(false);
}

// The checks run from the deck to the player: no deck chosen, deck still locked, then room for
// another. With a limit of 10, nine decks send the request and ten bring up the message box.
// Nothing is created here; the request carries just the recommended id, and the deck follows from
// the server's reply.
void CardRecomDetail::SetCard() {
    if (!mRecomCfg) return;
    if (!UIRecommendContent::IsUnlocked(mRecomCfg->Id())) {
        CardSystem* cards = recommendpage::Cards();
        MessageTipControl::ShowMessage("brul_卡组解锁提示", cards != nullptr ? cards->LockCardMax(mRecomCfg->Id()) : 0);
        return;
    }
    if (static_cast<std::int32_t>(CardSystem::PlayerDeckList().size()) < CardSystem::DeckLimit()) {
        // The overlay goes up before the request leaves, so it already covers the wait for the
        // answer.
        recommendpage::BeginLoading();
        ReqCreateCardGroupMessage request;
        request.RecommedId(mRecomCfg->Id());
        CardSystem::Send(request);
        return;
    }
    if (auto box = Hook<MessageBoxHook>::Require("the recommended deck detail")) {
        box->ShowMessage("brul_提示", "brul_新建套牌失败", true, 1, {}, {}, "", "");
    }
}

// RegisterCardPanelTypes takes CardRecommendControl as the sign that its whole set is registered,
// so calling this alone beforehand makes it skip the other panels. Close and create are listed as
// methods of the detail's type.
void RegisterRecommendPageTypes() {
    SCREEN_TYPE(CardRecommendControl);
    SCREEN_TYPE(CardRecomDetail)
        SCREEN_METHODS(CardRecomDetail, CloseRecomDetail, SetCard);
}
