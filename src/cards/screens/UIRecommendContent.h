#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "cards/screens/UISplash.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"

class T_cardRecommendResolve;

// One page tab of the recommendation page. RaceIndex is a page of recommended decks (0 novice, 1 advanced,
// 2 ranking), not a race. Page 2 is never open; a later page opens once enough decks of the page before it
// are unlocked.
class UIRecSelectForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIRecSelectForm";
    static constexpr const char* kTemplate = "UI/CardManager/UIRecSelectForm";
    static constexpr std::int32_t kRankingPage = 2;

    SCREEN_FIELDS(UIRecSelectForm,
        (engine::Ref<engine::Image>, RaceIcon)
        (engine::Ref<engine::Image>, BgIcon)
        (engine::Ref<engine::Text>, RaceName)
        (engine::Ref<engine::Button>, RaceFilterBtn))
    Callback<std::int32_t> SelectRace;
    std::int32_t RaceIndex = 0;
    bool isSelected = false;

    void Refresh(std::int32_t page);
    void RefreshRace(std::int32_t selected);
    void RefreshLcok();
    void FilterCard();
    static std::string GetRecTitle(std::int32_t page);
    void CancelSelect() { isSelected = false; }

    // Whether `page` waits for more unlocked decks on the page before it (page 0 reads itself).
    static bool PageRuleLocked(std::int32_t page);

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void ShowUnlockHint() const;
    void SetHighlight(bool shown);
};

// One recommended-deck entry: name, style, picture, races, owned count, lock, and the new and complete
// badges whose states live in the preference store.
class UIRecommendContent : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIRecommendContent";
    static constexpr const char* kTemplate = "UI/CardManager/UIRecommendContent";
    // Owned-card thresholds of the collecting and the complete state; fixed, whatever the deck's total.
    static constexpr std::int32_t kCollecting = 20;
    static constexpr std::int32_t kComplete = 30;

    SCREEN_FIELDS(UIRecommendContent,
        (engine::Ref<engine::Image>, Collecting_BG)
        (engine::Ref<engine::Image>, Collecting_sign)
        (engine::Ref<engine::Text>, mName)
        (engine::Ref<engine::Text>, fightValue)
        (engine::Ref<engine::Image>, LockImage)
        (engine::Ref<engine::Text>, CardNum)
        (engine::Ref<engine::Image>, Race_1)
        (engine::Ref<engine::Image>, Race_2)
        (engine::Ref<engine::Image>, RecomBg)
        (engine::Ref<engine::Image>, RecomIcon)
        (engine::Ref<engine::Image>, RecomBGImage)
        (engine::Ref<engine::Image>, RecomFight)
        (engine::Ref<engine::Image>, RecomTips)
        (engine::Ref<engine::Image>, RecomTips2)
        (engine::Ref<engine::Button>, clickBtn)
        (engine::Ref<engine::Image>, NewImage)
        (engine::Ref<engine::Image>, CollectImage))
    std::shared_ptr<T_cardRecommendResolve> mcfg;
    std::unique_ptr<UISplash> UnLockSplash;
    std::unique_ptr<UISplash> CollectSplash;
    Callback<std::shared_ptr<T_cardRecommendResolve>> SelectRecom;

    void Refresh(const std::shared_ptr<T_cardRecommendResolve>& row);
    void RefreshRecom(std::shared_ptr<T_cardRecommendResolve> row);
    void RefreshLock();
    void RefreshImage(bool unlocked);
    void RreshNewImage(bool show);
    void FilterCard();
    // The button on RecomBg; the detail view disables it on its head entry.
    engine::Button* RecBtn() const;

    // Unlocked: listed in t_global row 61, or enough owned cards.
    static bool IsUnlocked(std::int32_t cfgId);

    void OnCreated() override;
    void OnFrame(float dt) override;
    void OnDestroyed() override;

private:
    static std::unique_ptr<UISplash> Pulse(engine::Image* badge);
};

void RegisterRecommendContentTypes();
