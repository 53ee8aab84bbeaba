/*
 * Stands in for the systems that handle network replies by writing a fixed "System.Method" text to
 * the call log, so a test can check which system was called and in what order. Messages are
 * dropped unread; a few methods add a number or a flag to their line, two pass the call on to the
 * app's own hooks, and the queries answer that there is nothing. InstallRecordingNetHooks puts one
 * object into each slot that is still empty. The log texts are what tests compare, so changing one
 * changes what those tests must expect.
 */
#pragma once

// The link's and the protocol's hooks of the later layers as call lines (CallLog), for app tests that run
// the app without those layers. Only tests install them, after InstallAppHooks(); a hook already installed
// stays.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/GuildHooks.h"
#include "app/hooks/SdkHooks.h"
#include "net/hooks/BookHook.h"
#include "net/hooks/BuffHook.h"
#include "net/hooks/CampaignHook.h"
#include "net/hooks/CardHook.h"
#include "net/hooks/EmailHook.h"
#include "net/hooks/GuildHook.h"
#include "net/hooks/IntegralHook.h"
#include "net/hooks/LampHook.h"
#include "net/hooks/MagicBoxHook.h"
#include "net/hooks/OceanStarHook.h"
#include "net/hooks/PackShopHook.h"
#include "net/hooks/PopupTipsHook.h"
#include "net/hooks/PurchaseHook.h"
#include "net/hooks/PveHook.h"
#include "net/hooks/PvpHook.h"
#include "net/hooks/RankListHook.h"
#include "net/hooks/ReplayHook.h"
#include "net/hooks/SdkHook.h"
#include "net/hooks/SignHook.h"
#include "net/hooks/SocialHook.h"
#include "net/hooks/TaskHook.h"
#include "net/hooks/TournamentHook.h"
#include "net/hooks/TreasuryHook.h"
#include "net/hooks/WeekMatchHook.h"
#include "support/NetHookDoubles.h"

namespace apptest {

// The PvP, guild, SDK and replay systems as call lines, for app tests run without those layers.
class RecordingPvpHook : public PvpHookDouble {
public:
    // The message has no parameter name because it is never read: a null pointer or a full message
    // gives the same line.
    void ResMatchPVP(std::shared_ptr<ResMatchPvpMessage>) override { CallLog::Add("PVPSystem.ResMatchPVP"); }
    // The failed match and the successful one below have separate lines, so a test can tell them
    // apart without seeing the message.
    void onResMatchFailedHandler(std::shared_ptr<ResMatchFailedMessage>) override {
        CallLog::Add("PVPSystem.onResMatchFailedHandler");
    }
    void onResMatchHandler(std::shared_ptr<ResMatchMessage>) override { CallLog::Add("PVPSystem.onResMatchHandler"); }
    void RequestYuLeWinTimes() override { CallLog::Add("PVPSystem.RequestYuLeWinTimes"); }
    // Logged under TreasuryPVPSystem although it is a method of the PvP hook, so an expected line
    // needs that prefix and not PVPSystem.
    void RequestWinTimes() override { CallLog::Add("TreasuryPVPSystem.RequestWinTimes"); }
    // the modes' open state and the fun match
    void ResEnterPVP(std::shared_ptr<const ResEnterPvpMessage>) override { CallLog::Add("PVPSystem.ResEnterPVP"); }
    // The labels repeat the method names, not the message types; this one and the level reward
    // below differ only by the word Level.
    void onResYuleRewardHandler(std::shared_ptr<const ResYuleRewardMessage>) override {
        CallLog::Add("PVPSystem.onResYuleRewardHandler");
    }
    void onResYuleLevelRewardHandler(std::shared_ptr<const ResYuleLevelRewardMessage>) override {
        CallLog::Add("PVPSystem.onResYuleLevelRewardHandler");
    }
    // the ladder
    void onResJifenScoreHandler(std::shared_ptr<const ResJifenScoreMessage>) override {
        CallLog::Add("PVPSystem.onResJifenScoreHandler");
    }
    void OnRewardMessage(std::shared_ptr<const ResJifenRewardMessage>) override {
        CallLog::Add("PVPSystem.OnRewardMessage");
    }
    // Three score lines lie close together: the reward info here, the reward itself below, and the
    // score handler above. Compare whole lines and not parts of them.
    void OnScoreRewardInfoMessage(std::shared_ptr<const ResJifenScoreRewardInfoMessage>) override {
        CallLog::Add("PVPSystem.OnScoreRewardInfoMessage");
    }
    void OnScoreRewardMessage(std::shared_ptr<const ResJifenScoreRewardMessage>) override {
        CallLog::Add("PVPSystem.OnScoreRewardMessage");
    }
    void OnResJifenRace(std::shared_ptr<const ResJifenInfoMessage>) override {
        CallLog::Add("PVPSystem.OnResJifenRace");
    }
    // The label copies the method's spelling letter for letter, so an expected line has to be
    // written GetBuyPvpTimesReslut.
    void GetBuyPvpTimesReslut(std::shared_ptr<const ResBuyJifenFightTimesResultMessage>) override {
        CallLog::Add("PVPSystem.GetBuyPvpTimesReslut");
    }
    // The only PvP line with a value in it: a count of 3 gives "PVPSystem.SetBuyInfo 3", so a test
    // can check the number as well as the call.
    void SetBuyInfo(std::int32_t buyTimes) override {
        CallLog::Add("PVPSystem.SetBuyInfo " + std::to_string(buyTimes));
    }
};

// Half recorder and half bridge: one method goes on to the app's guild hooks, the other only
// leaves a line.
class AppPopupTipsHook : public PopupTipsHookDouble {
public:
    // Adds no line of its own; what the log shows depends on the guild hooks in use. They are
    // looked up on each call, so hooks replaced between two calls are respected.
    void IsShowTip(bool show) override { AppHook<GuildHooks>::Current().IsShowTip(show); }
    void SetTipsList(std::shared_ptr<GuildActionInfo>) override { CallLog::Add("PopupTipsSystem.SetTipsList"); }
};

// Uses two prefixes, StatisticsQuorVan for the marks and two of the click events and SdkSystem for
// the rest, so the class name does not tell which one a line has.
class RecordingSdkHook : public SdkHookDouble {
public:
    void LogMark(std::int32_t mark, const std::string&) override {
        // Asks first whether the log is on, so the text is not built when it is off. The second
        // argument is left out: mark 12 gives "StatisticsQuorVan.LogMark 12" whatever the string
        // says.
        if (CallLog::Enabled()) CallLog::Add("StatisticsQuorVan.LogMark " + std::to_string(mark));
    }
    void Area(const std::string& area) override {
        // Logged before the call goes on, so lines that the app's SDK hooks may add come after
        // this one. The area text itself is not part of the line; a test that needs it has to look
        // at what SetArea received.
        CallLog::Add("SdkSystem.Area");
        AppHook<SdkHooks>::Current().SetArea(area);
    }
    void DealThird(const std::string&) override { CallLog::Add("SdkSystem.DealThird"); }
    void LoginEventOnClick() override { CallLog::Add("StatisticsQuorVan.LoginEventOnClick"); }
    void GoQQVipWay() override { CallLog::Add("StatisticsQuorVan.GoQQVipWay"); }
    void isBindChannel(bool bound) override {
        // The std::string is needed: adding two plain character pointers does not compile. The
        // flag is written as a word, so true gives "SdkSystem.isBindChannel true".
        CallLog::Add(std::string("SdkSystem.isBindChannel ") + (bound ? "true" : "false"));
    }
    void ChangeQQStaus() override { CallLog::Add("SdkSystem.ChangeQQStaus"); }
    // The QQ member state and reward and the adverts.
    void RefreshQQInfo(std::shared_ptr<ResQQInfoMessage>) override { CallLog::Add("SdkSystem.RefreshQQInfo"); }
    void GetVipReward(std::shared_ptr<ResQQVipAwardResultMessage>) override { CallLog::Add("SdkSystem.GetVipReward"); }
    // Position first, then pack, with one space between: position 2 and pack 15 give
    // "SdkSystem.RefreshAdvertisementPos 2 15". Swapped arguments therefore show up in the log.
    void RefreshAdvertisementPos(std::int32_t pos, std::int32_t packId) override {
        CallLog::Add("SdkSystem.RefreshAdvertisementPos " + std::to_string(pos) + " " + std::to_string(packId));
    }
    // The result is written as it comes, sign included: -1 gives "SdkSystem.ReportAdsError -1".
    void ReportAdsError(std::int32_t result) override {
        CallLog::Add("SdkSystem.ReportAdsError " + std::to_string(result));
    }
    // Has the same two numbers in the same order as RefreshAdvertisementPos, so only the method
    // name tells the two lines apart.
    void SetNowAds(std::int32_t pos, std::int32_t packId) override {
        CallLog::Add("SdkSystem.SetNowAds " + std::to_string(pos) + " " + std::to_string(packId));
    }
};

// Derives from the hook itself and not from a double. It is created by InstallRecordingNetHooks,
// so it has to override whatever the hook leaves pure, or the build stops.
class RecordingReplayHook : public ReplayHook {
public:
    void OnFightRecord(std::shared_ptr<ResFightRecordMessage>) override {
        CallLog::Add("BattleVideoSystem.OnFightRecord");
    }
    // The single record and the list have separate lines, but the list's length is not logged: an
    // empty list looks like a full one.
    void OnFightRecordList(std::shared_ptr<ResFightRecordListMessage>) override {
        CallLog::Add("BattleVideoSystem.OnFightRecordList");
    }
};

// Call lines of the social, guild, card, card-pack and card-point systems.
class RecordingSocialHook : public SocialHookDouble {
public:
    void OnChallengeRequest(std::shared_ptr<ResChallengeMessage>) override {
        CallLog::Add("SocialSystem.OnChallengeRequest");
    }
    void OnChallengeError(std::shared_ptr<ResChallengeErrorMessage>) override {
        CallLog::Add("SocialSystem.OnChallengeError");
    }
    // The line says only that the reply arrived here. The message's content is not read, so it
    // appears for whatever result the message carries.
    void OnChallengeAccept(std::shared_ptr<ResChallengeResultMessage>) override {
        CallLog::Add("SocialSystem.OnChallengeAccept");
    }
    // Running out of time, refusal and cancelling each have their own line, so a test can see in
    // which way a challenge ended.
    void OnChallengeTimeOut(std::shared_ptr<ResChallengeOverdueMessage>) override {
        CallLog::Add("SocialSystem.OnChallengeTimeOut");
    }
    void OnChallengeFightResult(std::shared_ptr<ResChallengeFightResultMessage>) override {
        CallLog::Add("SocialSystem.OnChallengeFightResult");
    }
    void OnDelFriend(std::shared_ptr<ResDelFriendMessage>) override { CallLog::Add("SocialSystem.OnDelFriend"); }
    // One line for each call, without the text or the sender: three chat messages give three equal
    // lines, and a test can count them but not tell them apart.
    void OnReceiveChatMsg(std::shared_ptr<ResChatMessage>) override { CallLog::Add("SocialSystem.OnReceiveChatMsg"); }
    void OnFriendChatHistory(std::shared_ptr<ResChatsMessage>) override {
        CallLog::Add("SocialSystem.OnFriendChatHistory");
    }
    // Friends, older chat lines and the duel replies.
    void OnFriendInfo(std::shared_ptr<ResFriendsMessage>) override { CallLog::Add("SocialSystem.OnFriendInfo"); }
    // The result in the message is not looked at, so success and failure leave the same line.
    void OnAddFriendResult(std::shared_ptr<ResAddFriendMessage>) override {
        CallLog::Add("SocialSystem.OnAddFriendResult");
    }
    void OnFriendInfoChange(std::shared_ptr<ResFriendInfoMessage>) override {
        CallLog::Add("SocialSystem.OnFriendInfoChange");
    }
    void OnReadMoreChatMsg(std::shared_ptr<ResReadMoreChatsMessage>) override {
        CallLog::Add("SocialSystem.OnReadMoreChatMsg");
    }
    // This is the error for answering a challenge; OnChallengeError above has its own line, and
    // the two are easily confused when reading a log.
    void OnRespondsChallengeError(std::shared_ptr<ResRespondsChallengeErrorMessage>) override {
        CallLog::Add("SocialSystem.OnRespondsChallengeError");
    }
    void OnChallengeRefuse(std::shared_ptr<ResRefuseChallengeMessage>) override {
        CallLog::Add("SocialSystem.OnChallengeRefuse");
    }
    void OnChallengeCancel(std::shared_ptr<ResCancelChallengeMessage>) override {
        CallLog::Add("SocialSystem.OnChallengeCancel");
    }
};

// Its lines use the prefix LabourUnionSystem and not the word guild. Two methods return a value,
// and their answers are fixed, so no call made earlier changes them.
class RecordingGuildHook : public GuildHookDouble {
public:
    void ClearContributeRefresh(std::shared_ptr<ResContributeRefreshMessage>) override {
        CallLog::Add("LabourUnionSystem.ClearContributeRefresh");
    }
    // Answers that there is no guild name and adds no line, so code may ask as often as it likes
    // without disturbing the order a test checks.
    std::optional<std::string> NowGuildName() override { return std::nullopt; }
    bool LeaveGuild() override {
        CallLog::Add("LabourUnionSystem.LeaveGuild");
        // The answer is false on each call, so a test follows only the path a caller takes after
        // false. The line before it shows that leaving was asked for.
        return false;
    }
    // The guild replies and notices.
    void GetGuildUpdatingsMessage(std::shared_ptr<ResGuildUpdatingsMessage>) override {
        CallLog::Add("LabourUnionSystem.GetGuildUpdatingsMessage");
    }
    void ResGuildsMsg(std::shared_ptr<ResGuildsMessage>) override { CallLog::Add("LabourUnionSystem.ResGuildsMsg"); }
    void ResGuildsOperationResult(std::shared_ptr<ResGuildsOperationResultMessage>) override {
        CallLog::Add("LabourUnionSystem.ResGuildsOperationResult");
    }
    void GetGuildInfo(std::shared_ptr<ResGuildInfoMessage>) override { CallLog::Add("LabourUnionSystem.GetGuildInfo"); }
    // The list is taken by value and dropped, so the line does not show how many applications
    // there were; an empty list is logged too.
    void RefreshJoinGuild(std::vector<std::shared_ptr<GuildApplicationInfo>>) override {
        CallLog::Add("LabourUnionSystem.RefreshJoinGuild");
    }
    // The label keeps the method's spelling, RefresJobChanged, and an expected line must do the
    // same.
    void RefresJobChanged(std::shared_ptr<ResJobChangedMessage>) override {
        CallLog::Add("LabourUnionSystem.RefresJobChanged");
    }
    void ResKickedMess(std::shared_ptr<ResKickedMessage>) override { CallLog::Add("LabourUnionSystem.ResKickedMess"); }
    void GetPlayerGuildInfo(std::shared_ptr<ResPlayerGuildInfoMessage>) override {
        CallLog::Add("LabourUnionSystem.GetPlayerGuildInfo");
    }
    void RefreshMembers(std::vector<std::shared_ptr<GuildMemberInfo>>) override {
        CallLog::Add("LabourUnionSystem.RefreshMembers");
    }
    // The id is not written, so joining guild 5 and joining guild 6 leave the same line. The same
    // holds for the ids of the two methods below.
    void JoinGuild(std::int64_t) override { CallLog::Add("LabourUnionSystem.JoinGuild"); }
    void SetAppliedIds(std::vector<std::int64_t>) override { CallLog::Add("LabourUnionSystem.SetAppliedIds"); }
    void RejectApply(std::int64_t) override { CallLog::Add("LabourUnionSystem.RejectApply"); }
    void RefreshWeekTask(std::shared_ptr<ResGuildTasksMessage>) override {
        CallLog::Add("LabourUnionSystem.RefreshWeekTask");
    }
    void GetGuildTaskReward(std::shared_ptr<ResGuildTaskRewardMessage>) override {
        CallLog::Add("LabourUnionSystem.GetGuildTaskReward");
    }
    void GetGuildHonorList(std::shared_ptr<ResGuildHonourRewardsMessage>) override {
        CallLog::Add("LabourUnionSystem.GetGuildHonorList");
    }
    // Getting the list of honour rewards and getting one reward are separate calls with separate
    // lines; this is the one for the reward.
    void GetGuildHonorReward(std::shared_ptr<ResGetHonourRewardMessage>) override {
        CallLog::Add("LabourUnionSystem.GetGuildHonorReward");
    }
    void ResGuildLvChangeMsg(std::shared_ptr<ResGuildLevelChangeMessage>) override {
        CallLog::Add("LabourUnionSystem.ResGuildLvChangeMsg");
    }
    // Spelled RefreshContibute in the log as in the method, which matters when searching the log
    // for it.
    void RefreshContibute(std::shared_ptr<ResPlayerContributeChangeMessage>) override {
        CallLog::Add("LabourUnionSystem.RefreshContibute");
    }
    // One letter apart from its neighbour in meaning: this line is for a single notice, while
    // GetGuildUpdatingsMessage is for the message with the plural name.
    void GuildUpdatingMessage(std::shared_ptr<ResGuildUpdatingMessage>) override {
        CallLog::Add("LabourUnionSystem.GuildUpdatingMessage");
    }
    void GetGuildRedPoint(std::shared_ptr<ResGuildRedPointMessage>) override {
        CallLog::Add("LabourUnionSystem.GetGuildRedPoint");
    }
    void RefreshHonor(std::shared_ptr<GuildHonorInfo>) override { CallLog::Add("LabourUnionSystem.RefreshHonor"); }
};

// Call lines of the economy, campaign, star-sea and PvP-mode systems. The tournament scene and its ticket
// panel answer that they do not exist.
class RecordingTaskHook : public TaskHookDouble {
public:
    // Messages reach this hook as pointers to const, so an override that drops the const would no
    // longer match the base, and the override keyword would stop the build.
    void DeleteTask(std::shared_ptr<const ResDeleteTaskMessage>) override { CallLog::Add("TaskSystem.DeleteTask"); }
    // tasks and liveness
    void SetTaskInfo(std::shared_ptr<const ResTaskInfoMessage>) override { CallLog::Add("TaskSystem.SetTaskInfo"); }
    void TaskChange(std::shared_ptr<const ResTaskChangeMessage>) override { CallLog::Add("TaskSystem.TaskChange"); }
    // The reward reply is separate from TaskChange: a caller that reports both leaves two lines,
    // in the order of the calls.
    void TaskRewardMessage(std::shared_ptr<const ResTaskRewardMessage>) override {
        CallLog::Add("TaskSystem.TaskRewardMessage");
    }
    void LivenessInfoRefresh(std::shared_ptr<const ResLivenessMessage>) override {
        CallLog::Add("TaskSystem.LivenessInfoRefresh");
    }
    // The reply to a claimed liveness reward; the refresh above has its own line, so a test can
    // check that a claim is followed by a refresh or not.
    void GetLivenessRewardCallBack(std::shared_ptr<const ResLivenessRewardMessage>) override {
        CallLog::Add("TaskSystem.GetLivenessRewardCallBack");
    }
};

class RecordingBuffHook : public BuffHookDouble {
public:
    // The id is part of the line: removing buff 7 gives "BuffSystem.RemoveBuff 7", which lets a
    // test see that the right buff was removed.
    void RemoveBuff(std::int32_t buffId) override { CallLog::Add("BuffSystem.RemoveBuff " + std::to_string(buffId)); }
    // Unlike RemoveBuff, this line carries no id, so a test learns that a buff arrived but not
    // which one.
    void GetBuffSystem(std::shared_ptr<BuffInfo>) override { CallLog::Add("BuffSystem.GetBuffSystem"); }
};

// Its messages are not kept, so the lines show that a reply was handed over but not the stamina or
// the number of tries in it.
class RecordingPveHook : public PveHookDouble {
public:
    void OnChallengeBattleResult(std::shared_ptr<const ResChallengeBattleResultMessage>) override {
        CallLog::Add("PVESystem.OnChallengeBattleResult");
    }
    void RefreshFailTimes(std::shared_ptr<const ResDungeonFailTimesMessage>) override {
        CallLog::Add("PVESystem.RefreshFailTimes");
    }
    // vitality and the campaign purchases
    void InitStamina(std::shared_ptr<const ResVitalityMessage>) override { CallLog::Add("PVESystem.InitStamina"); }
    // The change of stamina and its first setting in InitStamina are separate lines, so a test can
    // tell a later change from the initial value.
    void OnChangeStaminaResult(std::shared_ptr<const ResVitalityChangeMessage>) override {
        CallLog::Add("PVESystem.OnChangeStaminaResult");
    }
    void OnReqBalloon(std::shared_ptr<const ResVitalityBalloonMessage>) override {
        CallLog::Add("PVESystem.OnReqBalloon");
    }
    // Buying a battle and buying challenge tries, below, are two purchases with two replies;
    // neither line tells whether the purchase worked.
    void PayBattleCallBack(std::shared_ptr<const ResBuyBattleMessage>) override {
        CallLog::Add("PVESystem.PayBattleCallBack");
    }
    void ResBuyChallengeTimesResult(std::shared_ptr<const ResBuyChallengeTimesResultMessage>) override {
        CallLog::Add("PVESystem.ResBuyChallengeTimesResult");
    }
};

// Covers the campaign hook without a double below it, so a new pure method in CampaignHook has to
// be added here before the tests build again.
class RecordingCampaignHook : public CampaignHook {
public:
    void OnResBattles(std::shared_ptr<const ResBattlesMessage>) override {
        CallLog::Add("CampaignSystem.OnResBattles");
    }
};

class RecordingTreasuryHook : public TreasuryHookDouble {
public:
    // The week match and magic box hooks have a method of the same name and with the same message.
    // Only the prefix, here TreasuryPVPSystem, tells which mode the reply was given to.
    void onResEnterPvpHandler(std::shared_ptr<const ResEnterPvpMessage>) override {
        CallLog::Add("TreasuryPVPSystem.onResEnterPvpHandler");
    }
    // the treasury run
    void onResJinkuWinTimesHandler(std::shared_ptr<const ResJinkuWinTimesMessage>) override {
        CallLog::Add("TreasuryPVPSystem.onResJinkuWinTimesHandler");
    }
    void onResJinkuRewardHandler(std::shared_ptr<const ResJinkuRewardMessage>) override {
        CallLog::Add("TreasuryPVPSystem.onResJinkuRewardHandler");
    }
    // Logged apart from the normal reward above, so a test can check that a complete victory went
    // to its own handler.
    void onResJinkuCompleteVictoryRewardHandler(std::shared_ptr<const ResJinkuCompleteVictoryRewardMessage>) override {
        CallLog::Add("TreasuryPVPSystem.onResJinkuCompleteVictoryRewardHandler");
    }
    void onResJinkuTurnTimesResultHandler(std::shared_ptr<const ResJinkuTurnTimesResultMessage>) override {
        CallLog::Add("TreasuryPVPSystem.onResJinkuTurnTimesResultHandler");
    }
    // The gold amount is not in the line; only the arrival of the reply can be checked.
    void onResJinkuGetGoldResultHandler(std::shared_ptr<const ResJinkuGetGoldResultMessage>) override {
        CallLog::Add("TreasuryPVPSystem.onResJinkuGetGoldResultHandler");
    }
};

// Needs its own class although it looks like the treasury recorder, since each hook type has its
// own slot and its own prefix, here WeekPVPSystem.
class RecordingWeekMatchHook : public WeekMatchHook {
public:
    void onResEnterPvpHandler(std::shared_ptr<const ResEnterPvpMessage>) override {
        CallLog::Add("WeekPVPSystem.onResEnterPvpHandler");
    }
    void onResZhousaiWinTimesHandler(std::shared_ptr<const ResZhousaiWinTimesMessage>) override {
        CallLog::Add("WeekPVPSystem.onResZhousaiWinTimesHandler");
    }
    void onResZhousaiRewardHandler(std::shared_ptr<const ResZhousaiRewardMessage>) override {
        CallLog::Add("WeekPVPSystem.onResZhousaiRewardHandler");
    }
};

// Records the magic box replies, with failures to open, draw and save on lines of their own, so a
// test can tell at which of these steps the failure was reported.
class RecordingMagicBoxHook : public MagicBoxHookDouble {
public:
    void onResEnterPvpHandler(std::shared_ptr<const ResEnterPvpMessage>) override {
        CallLog::Add("MagicBoxPVPSystem.onResEnterPvpHandler");
    }
    void onResMoheWinTimesHandler(std::shared_ptr<const ResMoheWinTimesMessage>) override {
        CallLog::Add("MagicBoxPVPSystem.onResMoheWinTimesHandler");
    }
    void onResMoheRewardHandler(std::shared_ptr<const ResMoheRewardMessage>) override {
        CallLog::Add("MagicBoxPVPSystem.onResMoheRewardHandler");
    }
    void onResMoheCompleteVictoryRewardHandler(std::shared_ptr<const ResMoheCompleteVictoryRewardMessage>) override {
        CallLog::Add("MagicBoxPVPSystem.onResMoheCompleteVictoryRewardHandler");
    }
    // This label ends in Message, while the two failures below end in Handler; an expected line
    // has to follow the method's own name.
    void onResOpenMoheFailMessage(std::shared_ptr<const ResOpenMoheFailMessage>) override {
        CallLog::Add("MagicBoxPVPSystem.onResOpenMoheFailMessage");
    }
    void onResDrawMoheFailHandler(std::shared_ptr<const ResDrawMoheFailMessage>) override {
        CallLog::Add("MagicBoxPVPSystem.onResDrawMoheFailHandler");
    }
    void onResSaveMoheFailHandler(std::shared_ptr<const ResSaveMoheFailMessage>) override {
        CallLog::Add("MagicBoxPVPSystem.onResSaveMoheFailHandler");
    }
};

class RecordingOceanStarHook : public OceanStarHook {
public:
    void onResXinghaiBarriersHandler(std::shared_ptr<const ResXinghaiBarriersMessage>) override {
        CallLog::Add("OceanStarSystem.onResXinghaiBarriersHandler");
    }
    // The beginning of this label is shared with the result handler below, so a search for
    // "onResChallengeXinghaiBarrier" finds both; match up to the end of the line.
    void onResChallengeXinghaiBarrierHandler(std::shared_ptr<const ResChallengeXinghaiBarrierMessage>) override {
        CallLog::Add("OceanStarSystem.onResChallengeXinghaiBarrierHandler");
    }
    void onResChallengeXinghaiBarrierResultHandler(
        std::shared_ptr<const ResChallengeXinghaiBarrierResultMessage>) override {
        CallLog::Add("OceanStarSystem.onResChallengeXinghaiBarrierResultHandler");
    }
};

class RecordingTournamentHook : public TournamentHook {
public:
    // The line is added although the answer is false, so a test can see that entering was tried
    // even when nothing follows.
    bool SendEnterStarSea() override {
        CallLog::Add("SceneTournament.SendEnterStarSea");
        return false;
    }
};

// Card ids, deck ids and names are all left out of these lines. A test can check the order of deck
// operations with them, but not which deck or card was meant.
class RecordingCardHook : public CardHookDouble {
public:
    void OnCardGroupInfo(std::shared_ptr<ResCardGroupInfoMessage>) override {
        CallLog::Add("CardSystem.OnCardGroupInfo");
    }
    void OnCardLibInfo(std::shared_ptr<ResCardLibInfoMessage>) override { CallLog::Add("CardSystem.OnCardLibInfo"); }
    void OnNewCards(std::vector<std::int32_t>) override { CallLog::Add("CardSystem.OnNewCards"); }
    // The arrival of the create reply and its handling in OnResCreateCardGroup are two calls with
    // two lines, so a test can check which came first.
    void OnCreateReplyArrived(std::int32_t) override { CallLog::Add("CardSystem.OnCreateReplyArrived"); }
    void OnResCreateCardGroup(std::shared_ptr<ResCreateCardGroupResultMessage>) override {
        CallLog::Add("CardSystem.OnResCreateCardGroup");
    }
    void OnResRemoveDeckCallback(std::int64_t) override { CallLog::Add("CardSystem.OnResRemoveDeckCallback"); }
    void OnReqCopyDeckCallback(std::shared_ptr<ResCopyCardGroupInfoMessage>) override {
        CallLog::Add("CardSystem.OnReqCopyDeckCallback");
    }
    // Both numbers are dropped, so adding one card or several gives one line for each call and not
    // for each card.
    void OnAddCard(std::int32_t, std::int32_t) override { CallLog::Add("CardSystem.OnAddCard"); }
    void OnReqChangeDeckNameCallback(std::shared_ptr<const ResSetCardGroupNameResultMessage>) override {
        CallLog::Add("CardSystem.OnReqChangeDeckNameCallback");
    }
    void OnReqSaveDeckCallback() override { CallLog::Add("CardSystem.OnReqSaveDeckCallback"); }
    // The flag is not logged: switching saving on and then off gives the same line twice. A test
    // can count the switches but cannot read the state from them.
    void SetIsSaving(bool) override { CallLog::Add("CardSystem.SetIsSaving"); }
};

class RecordingIntegralHook : public IntegralHook {
public:
    // Setting the list of rewards and receiving the reply for one, below, are logged apart. The
    // list may be empty and still gives a line.
    void SetIntegralRewards(std::vector<std::shared_ptr<CardPointRewardInfo>>) override {
        CallLog::Add("IntegralSystem.SetIntegralRewards");
    }
    void ResIntegralRewards(std::shared_ptr<ResCardPointRewardMessage>) override {
        CallLog::Add("IntegralSystem.ResIntegralRewards");
    }
};

class RecordingPurchaseHook : public PurchaseHook {
public:
    // The prefix is Purchase alone, without the System that many other labels have.
    void SetPurchaseInfo(std::shared_ptr<const ResXinghaiEnterInfoMessage>) override {
        CallLog::Add("Purchase.SetPurchaseInfo");
    }
    // Answers that no currency is known and leaves no line, so a caller has to cope with the empty
    // value when this recorder is installed.
    std::optional<std::int32_t> CurrencyType() override { return std::nullopt; }
};

// Call lines of the sign-in and hall-of-fame systems.
class RecordingSignHook : public SignHook {
public:
    void GetSignInfo(std::shared_ptr<const ResSigninInfoMessage>) override { CallLog::Add("SignSystem.GetSignInfo"); }
    // The reward reply gets its own line after the sign-in data, so a test can check that claiming
    // does not depend on a second GetSignInfo call.
    void ResSignReward(std::shared_ptr<const ResSigninRewardMessage>) override {
        CallLog::Add("SignSystem.ResSignReward");
    }
};

class RecordingBookHook : public BookHook {
public:
    void ResBooksInfo(std::shared_ptr<const ResBooksMessage>) override { CallLog::Add("BookSystem.ResBooksInfo"); }
};

// The leaderboards' call lines.
class RecordingRankListHook : public RankListHook {
public:
    // Ranks and records, below, are separate replies; neither line says which board the message
    // was for.
    void RefreshRank(std::shared_ptr<const ResRanksMessage>) override { CallLog::Add("RankListSystem.RefreshRank"); }
    void RefreshRecordList(std::shared_ptr<const ResRecordsMessage>) override {
        CallLog::Add("RankListSystem.RefreshRecordList");
    }
};

// Call lines of the mail, marquee and pack-store systems. No mail is known, so the attachment results mark
// nothing.
class RecordingEmailHook : public EmailHook {
public:
    // Two overloads share one name, so the word at the end of the line tells them apart: "list"
    // for the whole mailbox and "mail" for a single one.
    void SetEmailInfo(std::shared_ptr<ResMailsMessage>) override { CallLog::Add("EmailSystem.SetEmailInfo list"); }
    void SetEmailInfo(std::shared_ptr<MailInfo>) override { CallLog::Add("EmailSystem.SetEmailInfo mail"); }
    // Gives null for each id and adds no line, even for a mail handed to SetEmailInfo before,
    // because nothing is stored.
    std::shared_ptr<MailInfo> FindMail(std::int64_t) override { return nullptr; }
    void RemoveEmail(std::int64_t) override { CallLog::Add("EmailSystem.RemoveEmail"); }
};

class RecordingLampHook : public LampHook {
public:
    void SetLampMessageInfo(std::shared_ptr<ResLampMessage>) override {
        // The label is spelled LampMessagelSystem, and a test has to use exactly that text.
        CallLog::Add("LampMessagelSystem.SetLampMessageInfo");
    }
};

class RecordingPackShopHook : public PackShopHook {
public:
    // Writes the pack's id after the name: pack 30 gives "PackShop.RefreshAdSaleDiscount 30".
    void RefreshAdSaleDiscount(std::int32_t packId) override {
        CallLog::Add("PackShop.RefreshAdSaleDiscount " + std::to_string(packId));
    }
};

// H names the slot and Impl the class to put there. Both must be given in the call, as there is no
// argument to deduce them from, and Impl must derive from H and have a default constructor.
template <class H, class Impl>
inline void SetUnlessRegistered() {
    // The object is made only when the slot is empty. A hook set earlier is therefore kept, and a
    // second call changes nothing.
    if (!Hook<H>::Get()) Hook<H>::Set(std::make_shared<Impl>());
}

// Installs the call-line hooks in every slot no layer filled.
inline void InstallRecordingNetHooks() {
    // Each call below fills a different slot, so their order has no effect. A new recorder class
    // does nothing until it gets a call here.
    SetUnlessRegistered<PvpHook, RecordingPvpHook>();
    SetUnlessRegistered<PopupTipsHook, AppPopupTipsHook>();
    SetUnlessRegistered<SdkHook, RecordingSdkHook>();
    SetUnlessRegistered<ReplayHook, RecordingReplayHook>();
    // Social, guild, card and card-point systems.
    SetUnlessRegistered<SocialHook, RecordingSocialHook>();
    SetUnlessRegistered<GuildHook, RecordingGuildHook>();
    SetUnlessRegistered<CardHook, RecordingCardHook>();
    SetUnlessRegistered<IntegralHook, RecordingIntegralHook>();
    // the economy, campaign, star-sea and PvP-mode systems
    SetUnlessRegistered<TaskHook, RecordingTaskHook>();
    SetUnlessRegistered<BuffHook, RecordingBuffHook>();
    // If a real layer has already filled one of these slots, its calls go to that layer and the
    // matching recorder's lines are missing from the log.
    SetUnlessRegistered<PveHook, RecordingPveHook>();
    SetUnlessRegistered<TreasuryHook, RecordingTreasuryHook>();
    SetUnlessRegistered<WeekMatchHook, RecordingWeekMatchHook>();
    SetUnlessRegistered<MagicBoxHook, RecordingMagicBoxHook>();
    SetUnlessRegistered<OceanStarHook, RecordingOceanStarHook>();
    SetUnlessRegistered<TournamentHook, RecordingTournamentHook>();
    SetUnlessRegistered<PurchaseHook, RecordingPurchaseHook>();
    // the sign-in and hall-of-fame systems
    SetUnlessRegistered<SignHook, RecordingSignHook>();
    SetUnlessRegistered<BookHook, RecordingBookHook>();
    // the campaign progress and the leaderboards
    SetUnlessRegistered<CampaignHook, RecordingCampaignHook>();
    SetUnlessRegistered<RankListHook, RecordingRankListHook>();
    // the mail, marquee and pack-store systems
    SetUnlessRegistered<EmailHook, RecordingEmailHook>();
    SetUnlessRegistered<LampHook, RecordingLampHook>();
    SetUnlessRegistered<PackShopHook, RecordingPackShopHook>();
}

}  // namespace apptest
