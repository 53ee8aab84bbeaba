/*
 * Lets a test run message handlers against fake hooks and then check which operations were called,
 * in what order and with which message. Constructing ModesFakes builds the fakes and installs them
 * in the hook slots, after which the handlers reach them through the hooks. The fakes all write to
 * the one call log, so order can be checked across hooks as well as within one. Operations that
 * take a message pass it on to be kept beside the log entry, while those that take a plain number
 * write the number into the entry itself.
 */
#pragma once

// Recording fakes of the hook operations that the vitality, task, campaign-progress, ladder, treasury,
// magic-box save and leaderboard handlers call, on the call log of economytest::EconomyFakes. Tests only.

#include <cstdint>
#include <memory>
#include <string>

#include "net/hooks/CampaignHook.h"
#include "net/hooks/MagicBoxHook.h"
#include "net/hooks/PlayerHook.h"
#include "net/hooks/PveHook.h"
#include "net/hooks/PvpHook.h"
#include "net/hooks/RankListHook.h"
#include "net/hooks/TaskHook.h"
#include "net/hooks/TreasuryHook.h"
#include "protocol/jifen/JifenMessages.h"
#include "protocol/jinku/JinkuMessages.h"
#include "protocol/mohe/MoheMessages.h"
#include "protocol/pve/PveMessages.h"
#include "protocol/rank/RankMessages.h"
#include "support/EconomyTestSupport.h"
#include "protocol/task/TaskMessages.h"
#include "protocol/vitality/VitalityMessages.h"

namespace modestest {

using economytest::KeepingFake;
using economytest::Kept;
using prototest::Calls;

// The player record's writers, as "Operation value"; `hasData` false stands for the time before login.
class ModesPlayer : public economytest::EconomyPlayer {
public:
    using economytest::EconomyPlayer::EconomyPlayer;
    void SetTodayBuyEnergyCount(std::int32_t v) override { Num("SetTodayBuyEnergyCount", v); }
    // Answers from the flag without logging, so a handler's check for player data adds no entry
    // that a test would have to expect.
    bool HasPlayerData() override { return hasData; }
    void SetPVP_DanIntegral(std::int32_t v) override { Num("SetPVP_DanIntegral", v); }
    void SetPVP_DanBest(std::int32_t v) override { Num("SetPVP_DanBest", v); }
    // Starts true, so a test of the state without player data has to clear it before the message
    // is handled.
    bool hasData = true;

private:
    // Joins name and value with one space: SetPVP_DanBest(12) logs "SetPVP_DanBest 12".
    // Expectations have to match that text exactly.
    void Num(const char* what, std::int32_t v) { calls.push_back(std::string(what) + " " + std::to_string(v)); }
};

// Extends the economy tests' PvE fake with the stamina and battle-purchase answers. The inherited
// constructor takes the call log, and the name given to Hold is the operation's own name.
class ModesPve : public economytest::RecordingPve {
public:
    using economytest::RecordingPve::RecordingPve;
    void InitStamina(std::shared_ptr<const ResVitalityMessage> m) override { Hold("InitStamina", m); }
    void OnChangeStaminaResult(std::shared_ptr<const ResVitalityChangeMessage> m) override {
        Hold("OnChangeStaminaResult", m);
    }
    void OnReqBalloon(std::shared_ptr<const ResVitalityBalloonMessage> m) override { Hold("OnReqBalloon", m); }
    void PayBattleCallBack(std::shared_ptr<const ResBuyBattleMessage> m) override { Hold("PayBattleCallBack", m); }
    void ResBuyChallengeTimesResult(std::shared_ptr<const ResBuyChallengeTimesResultMessage> m) override {
        Hold("ResBuyChallengeTimesResult", m);
    }
};

// Combines the hook interface with KeepingFake directly, as there is no economy fake of this hook
// to extend. KeepingFake supplies both the constructor that takes the log and Hold.
class RecordingCampaign : public CampaignHook, public KeepingFake {
public:
    using KeepingFake::KeepingFake;
    void OnResBattles(std::shared_ptr<const ResBattlesMessage> m) override { Hold("OnResBattles", m); }
};

// Covers both task and liveness answers, since one hook receives the two groups.
class ModesTask : public economytest::RecordingTask {
public:
    using economytest::RecordingTask::RecordingTask;
    void SetTaskInfo(std::shared_ptr<const ResTaskInfoMessage> m) override { Hold("SetTaskInfo", m); }
    void TaskChange(std::shared_ptr<const ResTaskChangeMessage> m) override { Hold("TaskChange", m); }
    void TaskRewardMessage(std::shared_ptr<const ResTaskRewardMessage> m) override { Hold("TaskRewardMessage", m); }
    void LivenessInfoRefresh(std::shared_ptr<const ResLivenessMessage> m) override { Hold("LivenessInfoRefresh", m); }
    void GetLivenessRewardCallBack(std::shared_ptr<const ResLivenessRewardMessage> m) override {
        Hold("GetLivenessRewardCallBack", m);
    }
};

// Records through its own Keep instead of the Hold used by the other fakes here.
class ModesPvp : public economytest::EconomyPvp {
public:
    using economytest::EconomyPvp::EconomyPvp;
    void onResJifenScoreHandler(std::shared_ptr<const ResJifenScoreMessage> m) override {
        Keep("onResJifenScoreHandler", m);
    }
    void OnRewardMessage(std::shared_ptr<const ResJifenRewardMessage> m) override { Keep("OnRewardMessage", m); }
    void OnScoreRewardInfoMessage(std::shared_ptr<const ResJifenScoreRewardInfoMessage> m) override {
        Keep("OnScoreRewardInfoMessage", m);
    }
    void OnScoreRewardMessage(std::shared_ptr<const ResJifenScoreRewardMessage> m) override {
        Keep("OnScoreRewardMessage", m);
    }
    void OnResJifenRace(std::shared_ptr<const ResJifenInfoMessage> m) override { Keep("OnResJifenRace", m); }
    // The log entry repeats the hook operation's spelling, so expectations must use it too.
    void GetBuyPvpTimesReslut(std::shared_ptr<const ResBuyJifenFightTimesResultMessage> m) override {
        Keep("GetBuyPvpTimesReslut", m);
    }
    // Logs the count as text and keeps no message, so calls and kept can differ in length.
    // OnRewardMessage, SetBuyInfo(3) and OnResJifenRace add three entries to calls but only two to
    // kept.
    void SetBuyInfo(std::int32_t buyTimes) override { calls.push_back("SetBuyInfo " + std::to_string(buyTimes)); }

private:
    // The message is shared, not copied, and stays alive as long as the fake keeps it. It is
    // stored as the base Message, so a test has to cast it back to its own class to read the
    // fields.
    void Keep(const char* what, std::shared_ptr<const Message> m) {
        calls.push_back(what);
        kept.push_back(std::move(m));
    }
};

class ModesTreasury : public economytest::RecordingTreasury {
public:
    using economytest::RecordingTreasury::RecordingTreasury;
    void onResJinkuWinTimesHandler(std::shared_ptr<const ResJinkuWinTimesMessage> m) override {
        Hold("onResJinkuWinTimesHandler", m);
    }
    void onResJinkuRewardHandler(std::shared_ptr<const ResJinkuRewardMessage> m) override {
        Hold("onResJinkuRewardHandler", m);
    }
    void onResJinkuCompleteVictoryRewardHandler(
        std::shared_ptr<const ResJinkuCompleteVictoryRewardMessage> m) override {
        Hold("onResJinkuCompleteVictoryRewardHandler", m);
    }
    void onResJinkuTurnTimesResultHandler(std::shared_ptr<const ResJinkuTurnTimesResultMessage> m) override {
        Hold("onResJinkuTurnTimesResultHandler", m);
    }
    void onResJinkuGetGoldResultHandler(std::shared_ptr<const ResJinkuGetGoldResultMessage> m) override {
        Hold("onResJinkuGetGoldResultHandler", m);
    }
};

// Only the failed save is overridden here; everything else comes from the economy tests' fake.
class ModesMagicBox : public economytest::RecordingMagicBox {
public:
    using economytest::RecordingMagicBox::RecordingMagicBox;
    void onResSaveMoheFailHandler(std::shared_ptr<const ResSaveMoheFailMessage> m) override {
        Hold("onResSaveMoheFailHandler", m);
    }
};

// Built like RecordingCampaign, from the hook interface and KeepingFake, and takes the two
// leaderboard answers: ranks and records.
class RecordingRankList : public RankListHook, public KeepingFake {
public:
    using KeepingFake::KeepingFake;
    void RefreshRank(std::shared_ptr<const ResRanksMessage> m) override { Hold("RefreshRank", m); }
    void RefreshRecordList(std::shared_ptr<const ResRecordsMessage> m) override { Hold("RefreshRecordList", m); }
};

// economytest::EconomyFakes with the fakes above in place of its player, PvE, task, PvP, treasury and
// magic-box fakes, and the campaign and leaderboard hooks.
struct ModesFakes : economytest::EconomyFakes {
    // The base constructor and the member initializers below have run by the time this body
    // starts. The fakes therefore exist when they are installed, and they take the place of those
    // the base put in the same slots.
    ModesFakes() {
        Hook<PlayerHook>::Set(modesPlayer);
        Hook<PveHook>::Set(stamina);
        Hook<CampaignHook>::Set(campaign);
        Hook<TaskHook>::Set(tasks);
        Hook<PvpHook>::Set(ladder);
        Hook<TreasuryHook>::Set(treasuryRun);
        Hook<MagicBoxHook>::Set(boxSave);
        Hook<RankListHook>::Set(ranks);
    }

    // The log comes from the base struct, which is constructed before these members, so it is
    // ready to be passed to each fake. Tests should inspect these members rather than the base's
    // counterparts, because these are the ones installed. The concrete types give access to extras
    // such as hasData.
    std::shared_ptr<ModesPlayer> modesPlayer = std::make_shared<ModesPlayer>(calls);
    std::shared_ptr<ModesPve> stamina = std::make_shared<ModesPve>(calls);
    std::shared_ptr<RecordingCampaign> campaign = std::make_shared<RecordingCampaign>(calls);
    std::shared_ptr<ModesTask> tasks = std::make_shared<ModesTask>(calls);
    std::shared_ptr<ModesPvp> ladder = std::make_shared<ModesPvp>(calls);
    std::shared_ptr<ModesTreasury> treasuryRun = std::make_shared<ModesTreasury>(calls);
    std::shared_ptr<ModesMagicBox> boxSave = std::make_shared<ModesMagicBox>(calls);
    std::shared_ptr<RecordingRankList> ranks = std::make_shared<RecordingRankList>(calls);
};

}  // namespace modestest
