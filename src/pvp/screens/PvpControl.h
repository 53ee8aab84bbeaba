#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "net/older/OlderLinkRecords.h"

class BattleDeck;
class PvpResult;
class Reward;

// The PvP lobby: the world-league, weekly and training-ground entrances with their unlock conditions and
// countdowns, the player's head and ladder standing, and the training-ground panel with its decks, match
// button and level-up rewards. One at a time, reached through Instance; the lobby shows and hides it.
// Main thread only.
class PvpControl : public engine::Script {
public:
    static constexpr std::string_view kFormName = "PvpControl";
    static constexpr std::string_view kTypeName = "PvpControl";
    static constexpr const char* kTemplate = "Templates/UI/UIPVPForm";

    enum class PVP_Match_State : std::int32_t {
        WaitingForDeck = 0,
        Matching = 1,
        NoOpponentFound = 2,
        WaitingForOpponentReady = 3,
        OpponentReadyTimeout = 4,
    };

    // The entrance arguments of OnClick.
    static constexpr std::string_view kWorld = "世界联赛";
    static constexpr std::string_view kWeek = "冠军周赛";
    static constexpr std::string_view kTraining = "历练之地";
    // t_function rows of the three entrances.
    static constexpr std::int32_t kWorldRow = 8;
    static constexpr std::int32_t kWeekRow = 25;
    static constexpr std::int32_t kTrainingRow = 34;
    static constexpr std::int32_t kTopFunLevel = 30;
    // The bar's full width and its least width.
    static constexpr std::int32_t kBarWidth = 342;
    static constexpr std::int32_t kBarBase = 18;
    // The shortest pause between two accepted match requests, in seconds.
    static constexpr double kMatchGuard = 2.0;

    static inline engine::Ref<PvpControl> Instance;
    static inline bool InPvp = false;
    static void ResetStatics() {
        Instance = {};
        InPvp = false;
    }

    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnFrame(float delta) override;
    void OnDestroyed() override;

    // ---- main view ----
    void Refresh();
    void OnClick(std::string which);
    void OnBackClicked();
    void OpenPage();
    void ClosePage();
    void BeforeEnterBattle();
    void ShowWeekOpenTime();
    void RefreshOpenTimeHint();
    void RefreshPlayerRank();
    void ShowFunMatch();
    void refreshStar(std::int32_t tier);
    void showAwardPanel(bool show);
    void updateRankAward(std::int32_t tier);
    void getRankAward();
    bool canGetAward() const;
    void ShowPvpResult(std::int32_t value);

    // ---- training ground ----
    void OpenInfo();
    void RefrushInfo();
    void RefreshDeckCard();
    void StartMatch_OnClick();
    void AbandonPvp_OnClick();
    void OnExperienceRewardResult(std::int32_t level, std::vector<std::shared_ptr<Reward>> rewards);
    void SelectDeck(std::int32_t index);
    void selectPVPType(std::int32_t kind);
    void showCardUI();
    void hideCardUI();
    void ShowCard();
    void ShowCard(std::int32_t index);
    void LvUpReWardsCard(std::int32_t cardId, const std::string& levelText);
    void FunlvUpShowBonus(std::int32_t type, std::int32_t count, const std::string& title, const std::string& message);
    void ShowDoubleBouns(std::int32_t type, std::int32_t count, std::int32_t type1, std::int32_t count1,
                         const std::string& title);
    void ShowBonus(std::int32_t type, std::int32_t count, const std::string& title, const std::string& message);
    static std::string AddBuffNumber(std::int32_t type, std::int32_t count);

    SCREEN_FIELDS(PvpControl,
        // ---- main view (set in the template) ----
        (engine::Ref<engine::SceneObject>, Main)
        (engine::Ref<engine::Button>, LLZDBtn)
        (engine::Ref<engine::Button>, PVPWorldBtn)
        (engine::Ref<engine::Button>, PVPWeekBtn)
        (engine::Ref<engine::SkeletonUi>, LLZDSG)
        (engine::Ref<engine::SkeletonUi>, PVPWorldSG)
        (engine::Ref<engine::SkeletonUi>, PVPWeekSG)
        (engine::Ref<engine::Text>, LilianLvTxt)
        (engine::Ref<engine::Text>, PointsMatchCountdownTitle)
        (engine::Ref<engine::Text>, PVPWeekLvText)
        (engine::Ref<engine::Text>, NameTxt)
        (engine::Ref<engine::Image>, playerPVPHead)
        (engine::Ref<engine::Button>, BackBtn)
        (engine::Ref<engine::SceneObject>, GoPvp)
        (engine::Ref<engine::SceneObject>, Info)
        // ---- ladder standing (optional in the template) ----
        (engine::Ref<engine::Text>, FunMatchWins)
        (engine::Ref<engine::Text>, TotalWins)
        (engine::Ref<engine::Text>, HistoryBest)
        (engine::Ref<engine::Text>, TextPlayerRankStar)
        (engine::Ref<engine::Text>, TextPlayerRank)
        (engine::Ref<engine::Text>, TextRankScore)
        (engine::Ref<engine::Image>, ImageRankScoreProgress)
        (engine::Ref<engine::Image>, RankTierIcon)
        (engine::Ref<engine::Image>, m_awardIcon1)
        (engine::Ref<engine::Image>, m_awardIcon2)
        (engine::Ref<engine::Text>, m_awardName1)
        (engine::Ref<engine::Text>, m_awardName2)
        (engine::Ref<engine::SceneObject>, m_starPanel1)
        (engine::Ref<engine::SceneObject>, m_starPanel2)
        (engine::Ref<engine::SceneObject>, m_awardPanel)
        (engine::Ref<engine::SceneObject>, m_getAwardItem1)
        (engine::Ref<engine::SceneObject>, m_getAwardItem2)
        (engine::Ref<engine::Text>, FunMatchCountdownTitle)
        (engine::Ref<::PvpResult>, PvpResult)
        // ---- training ground (set in the template) ----
        (engine::Ref<engine::Text>, WinCountTxt)
        (engine::Ref<engine::Text>, LLLvTxt)
        (engine::Ref<engine::Text>, MatchFightMaxTxt)
        (engine::Ref<engine::Image>, TitleImg)
        (engine::Ref<engine::Slider>, LLSld)
        (engine::Ref<engine::Text>, LLProgressTxt)
        (engine::Ref<engine::Image>, LLLvUpAwardImg)
        (engine::Ref<engine::Text>, LLLvUpAwardTxt)
        (engine::Ref<engine::Text>, LLLvUpUnlockTxt)
        (engine::Ref<engine::SceneObject>, rewardBG)
        (engine::Ref<engine::SceneObject>, rewardBG1)
        (engine::Ref<engine::Image>, rewardImage)
        (engine::Ref<engine::Image>, rewardImage1)
        (engine::Ref<engine::Text>, rewardText)
        (engine::Ref<engine::Text>, rewardText1)
        (engine::Ref<engine::SceneObject>, AdvanceRewardBg)
        (engine::Ref<engine::SceneObject>, GroupDeckContent)
        (engine::Ref<engine::SceneObject>, TemplatePvpDeck)
        (engine::Ref<engine::Button>, matching)
        (engine::Ref<engine::Button>, cancelMatching)
        (engine::Ref<engine::SceneObject>, GoMatch)
        (engine::Ref<engine::Text>, TextPvp2)
        (engine::Ref<engine::SceneObject>, CardInfoWindow)
        (engine::Ref<engine::SceneObject>, cardCon)
        (engine::Ref<engine::Text>, cardWindowText)
        (engine::Ref<engine::SceneObject>, lvUpWindow)
        (engine::Ref<engine::Text>, lvUpWindowText)
        (engine::Ref<engine::SceneObject>, one)
        (engine::Ref<engine::SceneObject>, two)
        (engine::Ref<engine::SceneObject>, three)
        (engine::Ref<engine::SceneObject>, goBonus)
        (engine::Ref<engine::Image>, bonusImage)
        (engine::Ref<engine::Text>, bonusText)
        (engine::Ref<engine::SceneObject>, funLvUpBonus)
        (engine::Ref<engine::Image>, funLvUpBonusImage)
        (engine::Ref<engine::Text>, funLvUpBonusText)
        (engine::Ref<engine::SceneObject>, goBonusDouble)
        (engine::Ref<engine::Image>, bonusDoubleImage)
        (engine::Ref<engine::Image>, bonusDoubleImage1)
        (engine::Ref<engine::Text>, bonusDoubleText)
        (engine::Ref<engine::Text>, bonusDoubleText1)
        (engine::Ref<engine::TweenComponent>, posAnima)
        (engine::Ref<engine::Text>, m_selectPVPName))
    bool isUnlockWorld = false;
    bool isUnlockWeek = false;
    bool isUnlockLLZD = false;
    bool isShowNotWeekTime = false;

    std::int32_t ClaimPeriod = 0;
    std::int32_t CurrentPeriod = 0;

    std::int32_t curWinCount = 0;
    std::vector<engine::Ref<BattleDeck>> DeckList;
    engine::Ref<engine::SceneObject> card, card2;
    engine::Ref<engine::SceneObject> lvUpcard1;
    MatchTypeEnum CurrentWindow = MatchTypeEnum::PointsMatch;
    // Nothing provides the points match's open times, so the points match is always selectable.
    std::optional<bool> PointsMatchOpenTime;
    PVP_Match_State pvp_state = PVP_Match_State::Matching;
    // The engine's monotonic seconds of the last accepted match request; none before the first.
    std::optional<double> dtLastMatchTime;
    // The matching countdown: its deadline in the engine's monotonic seconds and the whole seconds left.
    double _dtMatchTime = 0;
    std::int32_t MatchCountdown = 0;
    // Runs once a second while matching: the seconds left, then the time-out text.
    engine::Routine UpdateMatchTime();

private:
    void RefreshEntrances();
    void RefreshHead();
    void ShowLevelReward(const std::vector<std::vector<std::int32_t>>& rewards);
    void PlainReward(const std::vector<std::int32_t>& entry, engine::Image* icon, engine::Text* text);
    void CardReward(const std::vector<std::int32_t>& entry, engine::Image* icon, engine::Text* text);
    engine::SceneObject* NewCardView(engine::SceneObject* parent, std::int32_t cardId);
    std::string NameOfCardView(engine::SceneObject* view) const;
    bool registered_ = false;
    bool started_ = false;
    // The two countdown lines rewritten every frame, built in kept storage so a frame allocates nothing.
    std::string pointsLine_;
    std::string weekLine_;
};

// Registers PvpControl with its fields and template-bound methods. Idempotent.
void RegisterPvpControlType();
