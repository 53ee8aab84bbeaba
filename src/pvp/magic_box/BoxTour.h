#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class BoxDeckbd;
class Reward;
class UIButtonCD;
class UICardCommonForm;
class UIManagement;

// One cost pair of the reward multiplier: a reward kind and its amount.
struct BoxReward {
    std::int32_t type = 0;
    std::int32_t num = 0;
};

// The older link's answers to a magic-box match request, with the words their message keys end in.
enum class LimitedMatchResult : std::int32_t {
    Success = 0,
    Timeout = 1,
    AlreadyMatching = 2,
    NotOpen = 3,
    EnteredMatching = 4,
    ServerError = 5,
    Cancelled = 6,
    RunLost = 7,
    BoxesLeft = 8,
    NewCardsLeft = 9,
    NotJoined = 10,
};

// The magic-box limited run's panel on the tournament screen: wins and lives with their two animations, the
// opening hours and countdowns, the sign-up with its cost panel and reward multiplier, the match button, the
// deck builder and the leaderboard; the chest rewards of a won-out run, the per-battle reward and failure tips
// and the older link's handlers (BoxTourRewards.cpp). The run is the magic-box system's. One panel, in `me`.
// Main thread.
class BoxTour : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "BoxTour";
    static constexpr std::int32_t kFunctionRow = 9;
    static constexpr std::int32_t kRunDeckSize = 20;
    // The box's lives animation counts from three, whatever the allowed losses.
    static constexpr std::int32_t kLifeStates = 3;
    static constexpr float kSnapNormalizedTime = 0.8f;
    static constexpr float kSignUpSeconds = 3.3f;
    static constexpr float kChestCloseSeconds = 2.5f;
    static constexpr std::int32_t kCancelLimitedMatchmaking = 50118;
    static constexpr const char* kCardViewTemplate = "UI/CardManager/UICardCommonForm";
    static constexpr const char* kDeckBuilderTemplate = "UI/PVP/MagicBox/BoxDeckbd";
    static constexpr const char* kBackground = "UI/Common/bg_rectangle";

    static inline engine::Ref<BoxTour> me;
    static void ResetStatics() { me = {}; }

    // ---- lifecycle ----
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnFrame(float delta) override;
    void OnDestroyed() override;

    // ---- the panel ----
    void Open();
    void CloseBoxTour();
    void RefreshIsOpen();
    void Refresh();
    void InitBoxOpenTime(bool isOpen);
    void ShowOpenPeriods();
    void SignUpLimitedMatch();
    void ConfirmSignUp();
    void JoinMagicBoxAniamtion();
    void MatchButtonClick();
    void ShowFail();
    void ShowRule();
    void OpenDeckBuilder();
    void CancelMatchClick();
    void CloseCanvas();
    void Back();
    // The name of a reward kind written as text: "brul_" + the RewardType member's name, translated.
    static std::string getAwardString(const std::string& kind);

    // ---- the chest and the older link (BoxTourRewards.cpp) ----
    void OnLimitedMatchChest(const std::vector<std::shared_ptr<Reward>>& rewards);
    void ShowAward();
    void ShowTempReward(const std::shared_ptr<Reward>& reward);
    void ClosePanel();
    void BoutEnded(const std::string& body);
    void OnBoutOpened(const std::string& body);
    void OnBattleResult(const std::string& body);
    void OnLimitedMatchmakingResult(const std::string& body);
    void HandleLimitedMatchEnd();
    // The key of a match result's message: "brul_匹配限制赛结果_" and the result's word, or its number.
    static std::string LimitedMatchResultKey(std::int32_t value);

    // ---- set in the template ----
    SCREEN_FIELDS(BoxTour,
        (engine::Ref<engine::SceneObject>, EventView)
        (engine::Ref<engine::SceneObject>, MagicBoxWholeView)
        (engine::Ref<BoxDeckbd>, DeckBuilder)
        (engine::Ref<engine::Text>, textPrompt)
        (engine::Ref<engine::Text>, Wins)
        (engine::Ref<engine::Text>, Losses)
        (engine::Ref<engine::Text>, VitalityCost)
        (engine::Ref<engine::Animator>, StarDialAnimation)
        (engine::Ref<engine::Animator>, MagicBoxAnimation)
        (engine::Ref<engine::Text>, Countdown)
        (engine::Ref<engine::Button>, StartMatchButton)
        (engine::Ref<engine::SceneObject>, MatchingInfoWindow)
        (engine::Ref<engine::Text>, MatchingInfo)
        (engine::Ref<engine::Text>, MatchCountdown)
        (engine::Ref<engine::Button>, SignUpButton)
        (engine::Ref<engine::SceneObject>, m_freeText)
        (engine::Ref<engine::Button>, ViewBoxButton)
        (engine::Ref<engine::SceneObject>, ruleObj)
        (engine::Ref<engine::Text>, BoxTourOpenTime)
        (engine::Ref<engine::SceneObject>, m_inputPowerPanel)
        (engine::Ref<engine::Button>, m_inputPowerBtn)
        (engine::Ref<engine::Toggle>, m_diamondTog)
        (engine::Ref<engine::Toggle>, m_goldTog)
        (engine::Ref<engine::Toggle>, m_CritTog)
        (engine::Ref<engine::Text>, m_CritDesText)
        (engine::Ref<engine::Button>, rankBtn)
        (engine::Ref<engine::Canvas>, canvas)
        (engine::Ref<engine::Image>, background)
        (engine::Ref<engine::SceneObject>, PerMatchRewardPanel)
        (engine::Ref<engine::Text>, PerMatchPrizeCount)
        (engine::Ref<engine::SceneObject>, TotalRewardPanel)
        (engine::Ref<engine::Text>, RewardText)
        (engine::Ref<engine::Text>, PrizeCount)
        (engine::Ref<engine::SceneObject>, GoldPrize)
        (engine::Ref<engine::SceneObject>, DustPrize)
        (engine::Ref<engine::SceneObject>, VitalityPrize)
        (engine::Ref<engine::SceneObject>, CardPrize)
        (engine::Ref<engine::SceneObject>, DiamondPrize)
        (engine::Ref<engine::Button>, CloseButton)
        (engine::Ref<engine::Text>, CloseButtonLabel)
        (engine::Ref<engine::Text>, NextDes)
        (engine::Ref<engine::SceneObject>, FailTip)
        (engine::Ref<engine::Text>, FailTipText))

    // ---- made by the panel ----
    engine::Ref<engine::Text> m_CritText;
    engine::Ref<UIButtonCD> StartMatchButtonCd;
    engine::Ref<UIManagement> uiment, Finishment, Everyment;
    engine::Ref<UICardCommonForm> RewardCard;
    bool isWaitSign = false;
    bool ChestOpening = false;
    bool Animating = false;
    bool AnimationNotInitialised = true;
    std::shared_ptr<Reward> TempReward;
    std::deque<std::shared_ptr<Reward>> _Results;
    // The next local opening, for the countdown.
    std::chrono::system_clock::time_point _dateTime{};
    std::int32_t NextOpenHour = 0;

private:
    engine::Routine WaitSignUpResponse();
    engine::Routine OpenChestRewardPanel();
    engine::Routine UpdateMatchTime();
    void WriteCritDescription();
    void WriteEntryLabels();
    std::int32_t Lives() const;
    bool registered_ = false;
    bool closeBound_ = false;
};

// Registers the panel with its template fields and methods. Idempotent.
void RegisterBoxTourType();
