#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class BattleDeck;
class T_goldMatchRewardResolve;
class UIManagement;
class UIRangeRandomGenerator;
class UITextChangeValue;

// The treasury match: the twelve-step track with each step's gold, the coin box and its collection, the
// player's decks, the day's lucky races, the lives left, the open-state countdown and the match request;
// after a win its win panel and the diamond re-roll of the reward addition (UITreasuryFormWin.cpp). The
// run is the treasury system's; the lobby opens and hides the form. Main thread.
class UITreasuryForm : public engine::Script {
public:
    static constexpr std::string_view kFormName = "UITreasuryForm";
    static constexpr std::string_view kTypeName = "UITreasuryForm";
    static constexpr const char* kTemplate = "Templates/UI/Treasury/UITreasuryForm";
    static constexpr const char* kAwardItemTemplate = "UI/Treasury/TreasuryAwardItem";
    static constexpr const char* kDeckTemplate = "UI/PVP/PvpBattleDeck";
    static constexpr const char* kWinPanelTemplate = "UI/Treasury/WinPanel";
    static constexpr const char* kBlessPanelTemplate = "UI/Treasury/BlessAddPanel";
    static constexpr double kMatchGuard = 2.0;
    static constexpr float kLifeFadeSeconds = 1.0f;
    static constexpr std::int32_t kTrackSteps = 12;
    static constexpr float kTrackMargin = 20.0f;

    // ---- lifecycle ----
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame(float delta) override;
    void OnDestroyed() override;

    // ---- the form ----
    void Refresh();
    void RefreshOpenState();
    void RefreshDeck();
    void RefreshWinCount();
    void RefreshGetCoinButton();
    void RefreshRewardItem();
    void FailAnimation();
    void Match();
    void GetWinCoin();
    void ShowCoinTips();
    void Close();
    void ShowRankUI();
    void OpenHelpTip();
    void CloseHelpTip();
    void OpenLucklyPanel();
    void CloseLucklyPanel();
    bool canGetCoin() const;
    // Gold of the steps not yet won at `percent` addition.
    std::int32_t getTotalLeaveCoin(std::int32_t percent) const;
    // The amount of the first pair of a JSON reward cell; 0 when it holds none.
    static std::int32_t getRewardCount(const std::string& cell);
    // The first countdown text of a showing: the day of the month and the hour of 1970-01-01 plus `seconds`.
    static std::string FirstCountdownText(std::int64_t seconds);

    // ---- the win panel and the re-roll (UITreasuryFormWin.cpp) ----
    void ShowWinReward();
    void CloseWinReward();
    void ShowBlessUI();
    void DaimondReward();
    void CancelDiamond();
    void RefreshDiamondState();
    void RefreshAdditon(std::int32_t oldPercent, std::int32_t newPercent, bool paid);

    // ---- set in the template ----
    SCREEN_FIELDS(UITreasuryForm,
        (engine::Ref<engine::Canvas>, canvas)
        (engine::Ref<engine::SceneObject>, GroupDeckContent)
        (engine::Ref<engine::Button>, m_matchBtn)
        (engine::Ref<engine::Button>, m_openBox)
        (engine::Ref<engine::Text>, NoticeText)
        (engine::Ref<engine::Text>, m_endTimeText)
        (engine::Ref<engine::Text>, m_countDownTitle)
        (engine::Ref<engine::Image>, m_luckRace)
        (engine::Ref<engine::Image>, m_luckRace_2)
        (engine::Ref<engine::Text>, m_leaveCoinText)
        (engine::Ref<engine::Text>, m_addPercentText)
        (engine::Ref<engine::Text>, m_haveCoinText)
        (engine::Ref<engine::Text>, m_historyCoinText)
        (engine::Ref<engine::Text>, m_lucklyPercentText)
        (engine::Ref<engine::SceneObject>, HelpTipObj)
        (engine::Ref<engine::Button>, m_closeBtn)
        (engine::Ref<engine::Button>, m_CoinIconBtn)
        (engine::Ref<engine::SceneObject>, m_awardPanel)
        (engine::Ref<engine::Image>, m_progressImage)
        (engine::Ref<engine::SceneObject>, m_lucklyPanel)
        (engine::Ref<engine::Text>, m_lucklyMessage1)
        (engine::Ref<engine::Text>, m_lucklyMessage2)
        (engine::Ref<engine::Text>, m_lucklyRaceText1)
        (engine::Ref<engine::Text>, m_lucklyRaceText2)
        (engine::Ref<engine::Image>, m_lucklyRace1)
        (engine::Ref<engine::Image>, m_lucklyRace2)
        (engine::Ref<engine::Button>, m_lucklyOkBtn)
        (engine::Ref<engine::Button>, m_lucklyBtn)
        (engine::Ref<engine::SceneObject>, m_lifePanel)
        (engine::Ref<engine::Text>, m_lastCount)
        (engine::Ref<UIRangeRandomGenerator>, winAnimation)
        (engine::Ref<UIRangeRandomGenerator>, diamondAnimation))

    // ---- made by the form ----
    std::shared_ptr<engine::Template> WinAwardItem, TemplateBattleDeck;
    std::vector<engine::Ref<BattleDeck>> DeckList;
    // Monotonic seconds of the last match request; none before the first.
    std::optional<double> dtLastMatchTime;
    engine::Ref<engine::SceneObject> m_blessPanel, m_winPanel;
    // Each step item with its table row, in creation order.
    std::vector<std::pair<engine::Ref<engine::SceneObject>, std::shared_ptr<T_goldMatchRewardResolve>>> m_awardMap;
    std::array<std::shared_ptr<engine::Tween>, 3> tween;
    engine::Ref<UIManagement> uiment;
    bool isShowWinAnimation = false;

private:
    void LoadWinAward();
    void refreshWinItem(engine::SceneObject* item, const T_goldMatchRewardResolve& row);
    void RollHaveCoin();
    bool registered_ = false;
};

// Registers the form with its template fields and methods. Idempotent.
void RegisterUITreasuryFormType();
