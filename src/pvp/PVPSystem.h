#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/LogicSystem.h"
#include "engine/objects/Ref.h"
#include "foundation/Callback.h"
#include "protocol/fight/FightType.h"
#include "pvp/PvpBuyInfo.h"

class MessageBoxTime;
class Reward;
class ResEnterPvpMessage;
class ResMatchPvpMessage;
class ResMatchMessage;
class ResMatchFailedMessage;
class ResBuyJifenFightTimesResultMessage;
class ResJifenScoreMessage;
class ResJifenRewardMessage;
class ResJifenScoreRewardMessage;
class ResJifenScoreRewardInfoMessage;
class ResJifenInfoMessage;
class ResYuleRewardMessage;
class ResYuleLevelRewardMessage;

// The logic system through which every PvP mode is entered and matched: the modes' open state and
// countdowns, the match request with its searching box, the matchmaking answers, the return page of a found
// match, the ladder fight purchases, the ladder standing and results and the training ground's results.
// The server decides everything; this keeps its copy and shows it. Main thread only.
class PVPSystem : public LogicSystem {
public:
    using Rewards = std::vector<std::shared_ptr<Reward>>;

    // The highest ladder tier; the ladder result panel shows tier progress only below it.
    static inline std::int32_t PlayerMaxPVPLevel = 39;
    static void ResetStatics() { PlayerMaxPVPLevel = 39; }

    // One matchmaking refusal: the answer code and the language key of its message.
    struct MatchRefusal {
        std::int32_t code;
        std::string_view key;
    };
    // Every refusal code with its own message (0, searching, and 13, the allowance, are handled apart).
    static constexpr std::array<MatchRefusal, 10> kMatchRefusals = {{
        {1, "brul_状态错误"},
        {2, "brul_抱歉，活动未开放"},
        {3, "brul_抱歉，未解锁该功能"},
        {10, "brul_抱歉，没有该卡组信息"},
        {11, "brul_抱歉，卡组不能使用"},
        {12, "brul_卡组战斗力不够"},
        {15, "brul_胜利次数已达上线"},
        {16, "brul_失败次数已达上线"},
        {21, "brul_卡组必须使用两个种族"},
        {22, "brul_该卡组的种族不能使用"},
    }};
    static constexpr std::string_view kMatchFailedKey = "brul_匹配失败";
    static constexpr std::int32_t kAllowanceUsedUp = 13;
    // The key of a refusal code; kMatchFailedKey for a code outside the table.
    static std::string_view RefusalKey(std::int32_t code);
    // The count-down argument handed to the searching box for a fight type (it bounds nothing).
    static float SearchCountDown(std::int32_t fightType);

    // The ladder and training-ground rows of t_match (their RewardLimit).
    static constexpr std::int32_t kLadderMatchRow = 5;
    static constexpr std::int32_t kFunMatchRow = 6;
    // The t_global row of the fight-purchase offers.
    static constexpr std::int32_t kOfferRow = 50;
    // The statistics marks of training-ground levels 2, 3 and 5.
    static constexpr std::int32_t kFunLevel2 = 9;
    static constexpr std::int32_t kFunLevel3 = 10;
    static constexpr std::int32_t kFunLevel5 = 11;
    // The tutorial step reported once the battle scene has been left.
    static constexpr std::int32_t kGuideExitBattle = 18;
    // The request-wait id of the ladder standing.
    static constexpr std::int32_t kJifenScoreWait = 121201;

    PVPSystem();

    // ---- lifecycle ----
    void Initialization() override;
    void Update(float delta) override;
    void UnInitialization() override;

    // ---- requests ----
    void EnterPVP(FightType type);
    void MatchPvp(FightType type, std::int64_t DeckId);
    void CancelMatch();
    void GoBuy();
    void GoShop();
    void SelectDeck(std::int32_t index);
    void RequestJiFenScore();
    void OpenWin();
    void RequestYuLeWinTimes();

    // ---- answers ----
    void ResEnterPVP(const ResEnterPvpMessage& message);
    void ResMatchPVP(const ResMatchPvpMessage& message);
    void onResMatchHandler(const ResMatchMessage& message);
    void onResMatchFailedHandler(const ResMatchFailedMessage& message);
    void GetBuyPvpTimesReslut(const ResBuyJifenFightTimesResultMessage& message);
    void SetBuyInfo(std::int32_t index);
    void onResJifenScoreHandler(const ResJifenScoreMessage& message);
    void OnRewardMessage(const ResJifenRewardMessage& message);
    void OnScoreRewardMessage(const ResJifenScoreRewardMessage& message);
    void OnScoreRewardInfoMessage(const ResJifenScoreRewardInfoMessage& message);
    void OnResJifenRace(const ResJifenInfoMessage& message);
    void RaceRefresh();
    void onResYuleRewardHandler(const ResYuleRewardMessage& message);
    void onResYuleLevelRewardHandler(const ResYuleLevelRewardMessage& message);

    // The wins needed to pass every training-ground level from 1 to `level` (0 below 1).
    std::int32_t getYuLeTotalUpgroundCount(std::int32_t level) const;

    // The searching box is alive and open.
    bool IsSearching() const;
    // The offer at PvpBuyTimes; none while the count is outside the list (not reported yet, or used up).
    const PvpBuyInfo* CurrentOffer() const;

    // ---- state ----
    float RankOpenTime = 0;
    float NewbieOpenTime = 0;
    float WeekOpenTime = 0;
    bool isOpenRank = false;
    bool isOpenNewbie = false;
    bool isOpenWeek = false;
    engine::Ref<MessageBoxTime> m_messageboxTime;
    std::vector<PvpBuyInfo> PvpInfo;
    std::int32_t PvpBuyTimes = -1;

    float SeasonTime = 0;
    std::int32_t ContinuousWinTimes = 0;
    std::int32_t JiFenRewardTimes = 0;
    std::int32_t AddPVPJiFenScroe = 0;
    std::int32_t AddPVPJiFenRace = -1;
    std::int32_t PvpLuckyRace_1 = -1;
    std::int32_t PvpLuckyRace_2 = -1;
    std::int32_t YuLeRewardTimes = 0;
    Rewards YuLeReward;
    std::vector<std::string> YuLeString;

private:
    void CloseSearchingBox();
    void ShowLadderOffer(const PvpBuyInfo& offer);
    static void ShowRefusal(std::string_view key);

    // Reports the tutorial's exit-battle step; made once and handed to the lobby on every guided loss.
    Callback<> exitBattleGuide_;
};

// The hub's PvP system when it is this layer's; none before the hub made it.
PVPSystem* CurrentPvpSystem();
