/*
 * Drives the tabs and the deck entries of the recommended-deck page. A tab click is checked
 * against the unlock rule, stored as the player's page and handed to the owner through SelectRace;
 * a UIRefreshRec broadcast updates the highlights. A deck entry takes a table row in Refresh,
 * which compares owned cards with fixed thresholds and sets the count text, lock, pictures and
 * badges. Badge states persist in StoredPrefs and are raised through CardControl, so the order of
 * reads and writes inside Refresh decides what shows on which display.
 */
#include "cards/screens/UIRecommendContent.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/core/StoredPrefs.h"
#include "app/player/Player.h"
#include "cards/model/CardSystem.h"
#include "cards/screens/CardControl.h"
#include "cards/screens/UIRecommendCardsTips.h"
#include "config/tables/CardDisplayTables.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/MessageBoxHook.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace recommendcontent {

// A pulse rises from 0 to 1 in about 0.67 s (1 / 1.5), holds for 0.3 s and falls to 0.1 in 0.6 s;
// later rounds start near 0.1 and take roughly 1.5 s.
constexpr float kPulseSpeed = 1.5f;
constexpr float kPulseHold = 0.3f;
constexpr const char* kRaceImage = "UI/Common/btn_race_img";

std::int64_t PlayerId() { return Player::PlayerData ? Player::PlayerData->PlayerId : 0; }

CardSystem* Cards() { return CardSystem::Current(); }

CardControl* Manager() { return CardControl::Instance.Get(); }

void Box(const std::string& text) {
    if (auto box = Hook<MessageBoxHook>::Require("the recommended decks")) {
        box->ShowMessage("brul_提示", text, false, 1, {}, {}, "", "");
    }
}

void Scale(engine::Image* image, float s) {
    if (image != nullptr) image->Owner()->GetTransform()->SetLocalScale(engine::Vector3(s, s, s));
}

void Grey(engine::Image* image, bool grey) {
    if (image != nullptr) image->material = grey ? UITool::DisColor() : nullptr;
}

}  // namespace recommendcontent

// ---- a page tab ----

std::string UIRecSelectForm::GetRecTitle(std::int32_t page) {
    static constexpr const char* kKeys[] = {"brul_新手", "brul_进阶", "brul_排行"};
    // Pages above 2 have no title; a negative page is clamped to 0 and gets the first one.
    if (page > 2) return "";
    return LanguageTool::GetTextByKey(kKeys[std::max(page, 0)]);
}

bool UIRecSelectForm::PageRuleLocked(std::int32_t page) {
    CardSystem* cards = recommendcontent::Cards();
    // Counts the unlocked decks of the previous page: if page 1 needs 3, then 2 < 3 keeps it
    // locked and 3 opens it. Without a card system nothing counts as locked.
    return cards != nullptr && cards->UnLockRaceNum(page - 1) < cards->LockRaceMax(page);
}

void UIRecSelectForm::OnCreated() {
    if (engine::Button* button = RaceFilterBtn.TryGet()) {
        Own(button->onClick.AddListener(engine::Delegate<void()>(engine::Ref<UIRecSelectForm>(this), &UIRecSelectForm::FilterCard)));
    }
    SetHighlight(false);
}

void UIRecSelectForm::OnStarted() {
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIRefreshRec, Callback<std::int32_t>(this, &UIRecSelectForm::RefreshRace));
}

void UIRecSelectForm::OnDestroyed() {
    EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UIRefreshRec,
                                                   Callback<std::int32_t>(this, &UIRecSelectForm::RefreshRace));
}

void UIRecSelectForm::SetHighlight(bool shown) {
    if (engine::Image* highlight = BgIcon.TryGet()) highlight->color.a = shown ? 1.0f : 0.0f;
}

void UIRecSelectForm::Refresh(std::int32_t page) {
    RaceIndex = page;
    // RaceIndex has to be set first: RefreshRace compares it with 0, which makes the first page
    // the selected one by default.
    if (page == 0) RefreshRace(0);
    if (engine::Image* icon = RaceIcon.TryGet()) {
        icon->SetSprite(UITool::GetRecommendDeckIcon(page));
        icon->SetNativeSize();
    }
    RefreshLcok();
    if (engine::Text* title = RaceName.TryGet()) title->SetText(GetRecTitle(page));
}

void UIRecSelectForm::RefreshLcok() {
    const bool grey = RaceIndex == kRankingPage || (RaceIndex > 0 && PageRuleLocked(RaceIndex));
    recommendcontent::Grey(RaceIcon.TryGet(), grey);
}

// For tab 1 the message carries LockRaceMax(1) and the title of page 0, since that is where the
// missing decks have to be unlocked.
void UIRecSelectForm::ShowUnlockHint() const {
    CardSystem* cards = recommendcontent::Cards();
    const std::int32_t need = cards != nullptr ? cards->LockRaceMax(RaceIndex) : 0;
    recommendcontent::Box(LanguageTool::GetTextByKey("brul_卡组分页签解锁提示", need, GetRecTitle(std::max(RaceIndex - 1, 0))));
}

void UIRecSelectForm::RefreshRace(std::int32_t selected) {
    if (RaceIndex == kRankingPage) return;
    // Selecting page 0 skips the lock test, so going back to it clears the highlight of a locked
    // tab without raising a hint.
    if (selected != 0 && PageRuleLocked(RaceIndex)) {
        ShowUnlockHint();
        return;
    }
    isSelected = selected == RaceIndex;
    SetHighlight(isSelected);
}

void UIRecSelectForm::FilterCard() {
    if (RaceIndex == kRankingPage) {
        recommendcontent::Box("brul_暂未开放敬请期待");
        return;
    }
    if (RaceIndex > 0 && PageRuleLocked(RaceIndex)) {
        ShowUnlockHint();
        return;
    }
    if (isSelected) return;
    isSelected = true;
    // Stored before SelectRace runs, so a callback that reads the preference finds the new page.
    StoredPrefs::RecRace(recommendcontent::PlayerId()).Set(RaceIndex);
    if (SelectRace) SelectRace(RaceIndex);
    SetHighlight(true);
}

// ---- a deck entry ----

bool UIRecommendContent::IsUnlocked(std::int32_t cfgId) {
    CardSystem* cards = recommendcontent::Cards();
    if (cards == nullptr) return false;
    const auto listed = cards->UnLcokRecomIDs();
    // Either condition is enough: a listed deck is open with no cards owned, and another opens
    // when its owned count reaches the limit, so with a limit of 20 it is locked at 19.
    return std::find(listed.begin(), listed.end(), cfgId) != listed.end() || cards->CardPageNum(cfgId) >= cards->LockCardMax(cfgId);
}

void UIRecommendContent::OnCreated() {
    if (engine::Button* button = clickBtn.TryGet()) {
        Own(button->onClick.AddListener(
            engine::Delegate<void()>(engine::Ref<UIRecommendContent>(this), &UIRecommendContent::FilterCard)));
    }
    recommendcontent::Scale(Collecting_BG.TryGet(), 0);
    recommendcontent::Scale(Collecting_sign.TryGet(), 0);
    EventManager::Instance().RegisterEventHandle(
        UIEventDefine::UIRefreshRecCard, Callback<std::shared_ptr<T_cardRecommendResolve>>(this, &UIRecommendContent::RefreshRecom));
}

void UIRecommendContent::OnDestroyed() {
    EventManager::Instance().UnRegisterEventHandle(
        UIEventDefine::UIRefreshRecCard, Callback<std::shared_ptr<T_cardRecommendResolve>>(this, &UIRecommendContent::RefreshRecom));
}

// The faders have no frame callback of their own; a pulse stands still unless it is stepped here.
void UIRecommendContent::OnFrame(float dt) {
    if (UnLockSplash) UnLockSplash->Step(dt);
    if (CollectSplash) CollectSplash->Step(dt);
}

// Builds a looping fader in appear mode, so the badge drops to opacity 0 at once and then rises. A
// missing badge gives null, which callers store as no pulse.
std::unique_ptr<UISplash> UIRecommendContent::Pulse(engine::Image* badge) {
    if (badge == nullptr) return nullptr;
    auto pulse = std::make_unique<UISplash>(badge->Owner(), true, true);
    pulse->StartSplash(recommendcontent::kPulseSpeed, recommendcontent::kPulseHold, {}, {}, {}, {});
    return pulse;
}

engine::Button* UIRecommendContent::RecBtn() const {
    engine::Image* bg = RecomBg.TryGet();
    return bg != nullptr ? bg->Owner()->GetComponent<engine::Button>() : nullptr;
}

// Runs again on the same entry for new rows and changed counts. Without a row or a card system it
// changes nothing and the entry keeps its previous deck.
void UIRecommendContent::Refresh(const std::shared_ptr<T_cardRecommendResolve>& row) {
    using namespace recommendcontent;
    CardSystem* cards = Cards();
    CardControl* manager = Manager();
    if (!row || cards == nullptr) return;
    // RefreshLock and RreshNewImage read the deck from here, so it is set before they run.
    mcfg = row;
    const std::int32_t id = row->Id();
    if (engine::Text* name = mName.TryGet()) name->SetText(LanguageTool::GetTextByKey("brul_" + row->Name()));
    if (engine::Image* bg = RecomBg.TryGet()) bg->SetSprite(UIRecommendCardsTips::GetRecomBg(row->Type()));
    if (engine::Image* tip = RecomTips.TryGet()) tip->SetSprite(UIRecommendCardsTips::GetRecomTipBg(row->Type()));
    Scale(Collecting_BG.TryGet(), 0);
    Scale(Collecting_sign.TryGet(), 0);

    const std::int32_t owned = cards->CardPageNum(id);
    const std::int32_t total = cards->GetcardRecomNum(id);
    const std::string ownedText = std::to_string(owned);
    const std::string totalText = std::to_string(total);
    bool completeShown = false;
    std::string count;
    // The owned count of an open deck falls into three bands: 0 to 19 yellow, 20 to 29 green with
    // the collecting background, 30 and up fully green with the sign as well. A locked deck is red
    // whatever it owns.
    if (IsUnlocked(id)) {
        if (engine::Image* badge = CollectImage.TryGet()) badge->Owner()->SetActive(false);
        if (owned < kCollecting) {
            count = UITool::AddColor("FFFB65FF", ownedText) + "/" + totalText;
            // Falling short of 30 clears the stored state, so the complete badge can show again
            // once the deck is filled anew.
            StoredPrefs::Collect(PlayerId(), id).Set(0);
        } else if (owned < kComplete) {
            count = UITool::AddColor("00FF00FF", ownedText + "/") + totalText;
            Scale(Collecting_BG.TryGet(), 1);
            StoredPrefs::Collect(PlayerId(), id).Set(0);
        } else {
            count = UITool::AddColor("00FF00FF", ownedText + "/" + totalText);
            Scale(Collecting_BG.TryGet(), 1);
            Scale(Collecting_sign.TryGet(), 1);
            // Has to come before the state is read: a deck that has just reached 30 then shows its
            // badge on this same display.
            if (manager != nullptr) manager->SetInitCollect(id);
            if (manager != nullptr && manager->GetCollectCardState(id)) {
                if (engine::Image* badge = NewImage.TryGet()) badge->Owner()->SetActive(false);
                if (engine::Image* badge = CollectImage.TryGet()) badge->Owner()->SetActive(true);
                // Kept across refreshes; building it again would restart the badge from opacity 0.
                if (!CollectSplash) CollectSplash = Pulse(CollectImage.TryGet());
                if (UnLockSplash) UnLockSplash->StopSplash();
                completeShown = true;
            }
        }
    } else {
        count = UITool::AddColor("FF0000FF", ownedText) + "/" + totalText;
    }
    if (engine::Text* text = CardNum.TryGet()) text->SetText(count);
    // Tested before RefreshLock raises the state, so a newly unlocked deck pulses from its next display.
    if (!completeShown && manager != nullptr && manager->GetRecCardState(id) && !UnLockSplash) {
        UnLockSplash = Pulse(NewImage.TryGet());
    }
    // Runs before the final RreshNewImage because it raises the state of a newly unlocked deck;
    // the new badge then shows on the first display, though its pulse waits.
    RefreshLock();
    // Race 2 gives the sprite name UI/Common/btn_race_img2_L. One race hides the second picture;
    // two switch it back on in case an earlier row hid it. Races past the second are not shown,
    // and an empty list leaves both pictures as they were.
    const auto& races = row->RaceList();
    if (races.size() == 1) {
        if (engine::Image* race = Race_1.TryGet()) race->SetSprite(CustomResources::GetSpriteByName(kRaceImage + std::to_string(races[0]) + "_L"));
        if (engine::Image* race = Race_2.TryGet()) race->Owner()->SetActive(false);
    } else if (races.size() >= 2) {
        if (engine::Image* race = Race_2.TryGet()) race->Owner()->SetActive(true);
        if (engine::Image* race = Race_1.TryGet()) race->SetSprite(CustomResources::GetSpriteByName(kRaceImage + std::to_string(races[0]) + "_L"));
        if (engine::Image* race = Race_2.TryGet()) race->SetSprite(CustomResources::GetSpriteByName(kRaceImage + std::to_string(races[1]) + "_L"));
    }
    if (engine::Image* icon = RecomIcon.TryGet()) {
        // A table's picture name is only ever a logical name; the resources refuse one that is a path.
        icon->SetSprite(CustomResources::GetSpriteByName(row->Pic()));
        icon->SetNativeSize();
    }
    RreshNewImage(manager != nullptr && manager->GetRecCardState(id));
}

void UIRecommendContent::RefreshLock() {
    if (!mcfg) return;
    const bool unlocked = IsUnlocked(mcfg->Id());
    if (engine::Image* lock = LockImage.TryGet()) lock->Owner()->SetActive(!unlocked);
    RefreshImage(unlocked);
    if (unlocked) {
        if (CardControl* manager = recommendcontent::Manager()) manager->SetInitState(mcfg->Id());
    } else {
        // Clears the new-deck state while locked, so the badge can return after the next unlock.
        StoredPrefs::RecomCard(recommendcontent::PlayerId(), mcfg->Id()).Set(0);
    }
}

void UIRecommendContent::RefreshImage(bool unlocked) {
    const engine::Color grey = engine::Color(UITool::GreyWhiteFont);
    if (engine::Text* name = mName.TryGet()) name->color = unlocked ? engine::Color(1, 1, 1, 1) : grey;
    if (engine::Text* fight = fightValue.TryGet()) fight->color = unlocked ? engine::Color(engine::Color32{5, 255, 82, 255}) : grey;
    for (const auto* ref : {&Race_1, &Race_2, &RecomBg, &RecomIcon, &RecomBGImage, &RecomFight, &RecomTips, &RecomTips2}) {
        recommendcontent::Grey(ref->TryGet(), !unlocked);
    }
}

void UIRecommendContent::RreshNewImage(bool show) {
    engine::Image* badge = NewImage.TryGet();
    if (badge == nullptr) return;
    bool listed = false;
    // A deck on the open list gets no new badge, even when its stored state asks for one.
    if (CardSystem* cards = recommendcontent::Cards(); cards != nullptr && mcfg) {
        const auto ids = cards->UnLcokRecomIDs();
        listed = std::find(ids.begin(), ids.end(), mcfg->Id()) != ids.end();
    }
    // Keeps the new badge down while the complete badge has a fader at work; no fader at all
    // counts as idle.
    const bool collectIdle = !CollectSplash || CollectSplash->GetFadeStatus() == FadeStatus::Default;
    badge->Owner()->SetActive(show && !listed && collectIdle);
}

void UIRecommendContent::RefreshRecom(std::shared_ptr<T_cardRecommendResolve> row) {
    // Compares pointers, not ids: the badges go off only for the very row object this entry shows.
    if (!row || row != mcfg) return;
    if (engine::Image* badge = NewImage.TryGet()) badge->Owner()->SetActive(false);
    if (engine::Image* badge = CollectImage.TryGet()) badge->Owner()->SetActive(false);
}

void UIRecommendContent::FilterCard() {
    if (mcfg && SelectRecom) SelectRecom(mcfg);
}

void RegisterRecommendContentTypes() {
    SCREEN_TYPE(UIRecSelectForm) SCREEN_METHODS(UIRecSelectForm, FilterCard);
    SCREEN_TYPE(UIRecommendContent) SCREEN_METHODS(UIRecommendContent, FilterCard);
}
