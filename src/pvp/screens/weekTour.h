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
class T_weekMatchRewardBean;

// The weekly match's answers on the older link, one enumeration value each.
enum class WeeklyMatchResult : std::int32_t {
    None = 0,
    Success = 1,
    Timeout = 2,
    InvalidDeck = 3,
    AlreadyMatching = 4,
    NotOpen = 5,
    Ended = 6,
    NotYetOpen = 7,
    EnteredMatching = 8,
    ServerError = 9,
    Cancelled = 10,
    RaceUnavailable = 11,
    TwoRacesRequired = 12,
};

// The weekly-match panel: open state and countdown, the weekly open hours, the week's wins, one mark per
// race (grey while eliminated), the reward table, the deck rows and the challenge button; after a weekly
// battle it plays the outcome as a chain of tips, each waiting for the previous window to close.
// One at a time, reached through `me`. Main thread only.
class RankTourItem;
struct LeaderboardUnit;

class weekTour : public engine::Script {
public:
    static constexpr std::string_view kFormName = "weekTour";
    static constexpr std::string_view kTypeName = "weekTour";
    static constexpr const char* kTemplate = "Templates/UI/PVP/UIPVPWeekForm";
    static constexpr const char* kDeckTemplate = "UI/PVP/PvpBattleDeck";
    // Race marks cover the races 0 to 6.
    static constexpr std::int32_t kRaceCount = 7;

    static inline engine::Ref<weekTour> me;
    static inline bool RewardClaimed = true;
    static inline bool IsOpen = false;
    static inline bool ShowLeaderboard = false;
    static void ResetStatics() {
        me = {};
        RewardClaimed = true;
        IsOpen = false;
        ShowLeaderboard = false;
    }

    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame(float delta) override;
    void OnDestroyed() override;

    void Open();
    void RefreshView();
    void RefreshAvailableRaceFlags();
    void RefreshOpenTimeHint();
    void RefreshDeck();
    void InitRankRewards();
    void StartChallenge();
    void CancelMatch_OnClick();
    void ShowDeckList();
    void OpenLadder();
    void OpenTourBonus();
    void CloseTourBonus();
    void OpenRuleObj();
    void CloseRuleObj();
    void CloseBonusFace();

    // After a weekly battle, in this order.
    static void ReturnToEventView();
    static void SettleWeeklyBattle();

    // Older-link records, decoded; not registered with the link's dispatcher.
    void OnWeeklyMatchResult(std::int32_t value);
    void OnWeeklyBattleResult(const MsgWeeklyMatchBattleResult& record);
    void OnWeeklyRankReward(const MsgWeeklyMatchRankReward& record);
    // The weekly ranking, one row per entry (at most RankTourItem::kMaxRows); during the match's opening
    // hours only the hint.
    void ShowWeeklyLeaderboard(const std::vector<std::shared_ptr<LeaderboardUnit>>& entries);
    void GrantWeeklyRewards();

    // The countdown's two lines as the panel shows them, from the remaining seconds.
    static std::string CountdownText(bool open, float seconds);
    // The same, written over `out` (whose storage is kept from frame to frame).
    static void CountdownText(bool open, float seconds, std::string& out);
    // The open hours, grouped by day in order of first appearance, in UTC hours.
    static std::string OpenHoursText();
    // The text key of an older-link weekly answer.
    static std::string MatchResultKey(std::int32_t value);

    SCREEN_FIELDS(weekTour,
        (engine::Ref<engine::Canvas>, gameCanvas)
        (engine::Ref<engine::SceneObject>, WeeklyMatchView)
        (engine::Ref<engine::Text>, Countdown)
        (engine::Ref<engine::Text>, OpenTimeText)
        (engine::Ref<engine::Text>, WinCountText)
        (engine::Ref<engine::Button>, ChallengeButton)
        (std::vector<engine::Ref<engine::Image>>, RaceMarks)
        (engine::Ref<engine::Animator>, OpenAnimator)
        (engine::Ref<engine::Text>, DescriptionText)
        (engine::Ref<engine::Image>, Icon)
        (engine::Ref<engine::SceneObject>, RewardCanvas)
        (engine::Ref<engine::Text>, LeaderboardHint)
        (engine::Ref<engine::Button>, m_closeBtn)
        (engine::Ref<engine::SceneObject>, RewardWindow)
        (engine::Ref<engine::Text>, RewardDescription)
        (engine::Ref<engine::Image>, DustRewardIcon)
        (engine::Ref<engine::Image>, GoldRewardIcon)
        (engine::Ref<engine::Text>, PrizeCount)
        (engine::Ref<engine::Image>, RevivedRace)
        (engine::Ref<engine::Image>, EliminatedRace1)
        (engine::Ref<engine::Image>, EliminatedRace2)
        (engine::Ref<engine::TweenComponent>, WinCountAnimation)
        (engine::Ref<engine::SceneObject>, WinDisplay)
        (engine::Ref<engine::Text>, WinGoldText)
        (engine::Ref<engine::Text>, MedalCount)
        (engine::Ref<engine::SceneObject>, MatchingInfoWindow)
        (engine::Ref<engine::Text>, MatchingInfo)
        (engine::Ref<engine::Text>, MatchCountdown)
        (engine::Ref<engine::SceneObject>, DeckSelectContent)
        (engine::Ref<engine::SceneObject>, AwardContent)
        (engine::Ref<engine::SceneObject>, TemplateAwardItem)
        (engine::Ref<engine::SceneObject>, RankContent)
        (engine::Ref<engine::SceneObject>, TemplateRankItem)
        (engine::Ref<engine::Button>, OpenTourBonusBtn)
        (engine::Ref<engine::Button>, RuleObjBtn)
        (engine::Ref<engine::SceneObject>, UIWeekTourBonusObj)
        (engine::Ref<engine::SceneObject>, UIRuleObj))
    std::optional<MsgWeeklyMatchRankReward> PendingRankReward;
    std::vector<engine::Ref<RankTourItem>> RankList;
    std::vector<engine::Ref<BattleDeck>> DeckList;
    std::shared_ptr<engine::Template> TemplateBattleDeck;
    // The card view (the card face template) of a card prize.
    engine::Ref<engine::SceneObject> CardReward;
    std::optional<MsgWeeklyMatchBattleResult> PendingBattleResult;
    std::vector<engine::Ref<engine::SceneObject>> tempObjs;

private:
    engine::Routine MatchCountdownRoutine();
    engine::Routine WinTip(std::int32_t ticket);
    engine::Routine EliminatedTip(std::int32_t ticket, std::vector<std::int32_t> races);
    engine::Routine RevivedTip(std::int32_t ticket, std::int32_t race);
    engine::Routine RankRewardTip(std::int32_t ticket, MsgWeeklyMatchRankReward reward);
    engine::Until TipTurn(std::int32_t ticket);
    engine::Until TipClosed();
    void PrepareTipWindow();
    void Settle();
    bool TipWindowShown() const;
    bool started_ = false;
    bool registered_ = false;
    std::string countdownLine_;
    // Tips open in the order they were started: the next ticket to hand out and the one whose turn it is.
    std::int32_t tipTicket_ = 0;
    std::int32_t tipTurn_ = 0;
};

// One row of the weekly reward table: the place or the range of places, gold, dust and an optional card prize.
class weekAwardItem : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "weekAwardItem";

    void Refresh(std::shared_ptr<T_weekMatchRewardBean> row, std::shared_ptr<T_weekMatchRewardBean> previous);
    void CardBtn();

    SCREEN_FIELDS(weekAwardItem,
        (engine::Ref<engine::Image>, Icon)
        (engine::Ref<engine::Text>, IconText)
        (engine::Ref<engine::Text>, RankText)
        (engine::Ref<engine::Text>, GoldText)
        (engine::Ref<engine::Text>, DustText)
        (engine::Ref<engine::Image>, CardImage)
        (engine::Ref<engine::Text>, CardCountText))
    std::int32_t RewardKind = 0;
};

// Registers weekTour and weekAwardItem with their fields and template-bound methods. Idempotent.
void RegisterweekTourType();
