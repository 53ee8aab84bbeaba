#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/LogicSystem.h"
#include "foundation/Callback.h"
#include "hashmap/Map.h"
#include "pve/CampaignRecords.h"

class T_pveBean;
struct PlayerStageRecord;
class ResChallengeBattleResultMessage;
class ResDungeonFailTimesMessage;
class ResVitalityMessage;
class ResVitalityChangeMessage;
class ResVitalityBalloonMessage;
class ResBuyBattleMessage;
class ResBuyChallengeTimesResultMessage;

// The player's PvE state as the server reports it: vitality and its recovery countdown, the vitality
// balloons and their countdown, the dungeon failures per portal stage, the dungeon-try purchases, the
// campaign purchase answer and the outcome of each stage battle (records, rewards to show, the portal's
// failures, the tutorial's callbacks, the statistics marks). Times are seconds of the server clock. Main
// thread only.
class PVESystem : public LogicSystem {
public:
    // A vitality point arrives this long after LastVitalityTime.
    static constexpr std::int32_t kVitalityInterval = 2700;
    // The t_global rows of the daily dungeon-try limit and of the price table.
    static constexpr std::int32_t kBuyLimitRow = 28;
    static constexpr std::int32_t kPriceRow = 32;
    // The vitality change reason that is not announced (besides the reasons below 1).
    static constexpr std::int32_t kSilentReason = 49;
    // The tutorial step reported once the battle scene has been left, and the guide steps that wait for it.
    static constexpr std::int32_t kGuideExitBattle = 18;
    static constexpr std::int32_t kFirstExitGuide = 27;
    static constexpr std::int32_t kLastExitGuide = 29;
    static constexpr std::int32_t kWarMapGuideFrom = 40;
    // The statistics marks sent at 3, 4, 5 and 7 total campaign wins.
    struct WinMark {
        std::int32_t wins;
        std::int32_t mark;
    };
    static constexpr std::array<WinMark, 4> kWinMarks = {{{3, 6}, {4, 0}, {5, 7}, {7, 8}}};
    // A dungeon-try purchase answer: its code and message ("" for success, handled apart).
    struct CodeText {
        std::int32_t code;
        std::string_view title;
        std::string_view text;
    };
    static constexpr std::array<CodeText, 4> kBuyTriesRefusals = {{
        {1, "brul_提示", "brul_副本关卡购买失败_没有该配置"},
        {2, "brul_提示", "brul_副本关卡购买失败_前后端购买次数不一致"},
        {3, "brul_提示", "brul_副本关卡购买失败_超过每天购买上限"},
        {4, "brul_提示", "brul_副本关卡购买失败_消耗不足"},
    }};
    // The box of a lost stage battle's result code; none for a code outside the table.
    static const CodeText* LossBox(std::int32_t result);

    PVESystem();

    // ---- lifecycle: the frame's step reads the engine's frame time ----
    using LogicSystem::Update;
    void Update() override;

    // ---- answers ----
    void InitStamina(const ResVitalityMessage& message);
    void OnChangeStaminaResult(const ResVitalityChangeMessage& message);
    void OnReqBalloon(const ResVitalityBalloonMessage& message);
    void RefreshFailTimes(const ResDungeonFailTimesMessage& message);
    void ResBuyChallengeTimesResult(const ResBuyChallengeTimesResultMessage& message);
    void PayBattleCallBack(std::shared_ptr<const ResBuyBattleMessage> message);
    void OnChallengeBattleResult(const ResChallengeBattleResultMessage& message);

    // ---- queries of the screens ----
    std::string GetBalloonRefreshCountdown();
    std::string GetStaminaRecoverTime();
    float GetRecoverBallonTime() const;
    float GetVitalityTime() const;
    // Rebuilds dicChallengeItem from the price row; a missing or bad row leaves it empty.
    void PveTimes();
    std::int32_t ResBuyChallengeMaxTimes() const;
    // The portal stage and the dungeon map of a stage: the first dungeon page of the campaign listing it;
    // "" and 0 without one.
    static std::string GetCampaignmapRelationID(std::int32_t campaignId, const std::string& stageId);
    static std::int32_t GetCampaignmapID(std::int32_t campaignId, const std::string& stageId);
    // The numbers of a JSON array text; empty for an absent or bad text.
    static std::vector<std::int32_t> StringToList(const std::string& text);
    void UpdateAddStaminaTime() { LastVitalityTime += 1800; }

    std::int32_t ChallengeTimesBuyTimes() const { return challengeTimesBuyTimes; }
    Map<std::int32_t, PveChallengeItem>& DicChallengeItem() { return dicChallengeItem; }

    // ---- state ----
    bool BattleResult = false;
    std::int32_t LastVitalityTime = 0;
    std::int32_t BalloonNum = 0;
    std::int32_t RecoverBalloonTime = 0;
    std::int32_t challengeTimesBuyTimes = 0;
    Map<std::int32_t, PveChallengeItem> dicChallengeItem;
    float showRecoverBoonTime = 0;
    float lastRecoverTime = 0;
    float lastTime = 0;
    float showVitalityTime = 0;
    // None until a first or second win sets it.
    std::shared_ptr<std::vector<std::int32_t>> CardRewards;
    std::int32_t GoldReward = 0;
    std::int32_t CampaignRewardType = 0;
    std::vector<std::int32_t> DustConvertedAmounts;
    std::vector<std::int32_t> DustConvertedCards;
    bool isCompleted = false;
    std::int32_t LastPveNum = 0;

private:
    void OnLoss(const ResChallengeBattleResultMessage& message, const T_pveBean& row, const std::string& portal);
    void OnWin(const ResChallengeBattleResultMessage& message, const T_pveBean& row, PlayerStageRecord& record);
    void RegisterGuideCallbacks();

    // Made once and handed to the lobby on every guided loss.
    Callback<> exitBattleGuide_;
    Callback<> warMapGuide_;
};

// The hub's PvE system when it is this layer's; none before the hub made it.
PVESystem* CurrentPveSystem();
