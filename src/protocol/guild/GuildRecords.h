#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Bean.h"
#include "protocol/records/PlayerRecords.h"

// The records of the guild module; the honour values (GuildHonorInfo) are shared with the player record.
// A fresh record holds empty lists and no nested records.

// A guild's summary: `joinMethod` 0 free, 1 an administrator or the leader approves, 2 the leader approves.
class GuildBriefInfo : public BeanOf<GuildBriefInfo> {
public:
    std::int64_t GuildId() const { return guildId; }
    void GuildId(std::int64_t in) { guildId = in; }
    const std::string& GuildName() const { return guildName; }
    void GuildName(std::string in) { guildName = std::move(in); }
    std::int32_t Icon() const { return icon; }
    void Icon(std::int32_t in) { icon = in; }
    std::int32_t Active() const { return active; }
    void Active(std::int32_t in) { active = in; }
    std::int64_t BossId() const { return bossId; }
    void BossId(std::int64_t in) { bossId = in; }
    const std::shared_ptr<::ShowInfo>& ShowInfo() const { return showInfo; }
    void ShowInfo(std::shared_ptr<::ShowInfo> in) { showInfo = std::move(in); }
    std::int32_t GuildLevel() const { return guildLevel; }
    void GuildLevel(std::int32_t in) { guildLevel = in; }
    std::int32_t MemberLimit() const { return memberLimit; }
    void MemberLimit(std::int32_t in) { memberLimit = in; }
    std::int32_t MemberNum() const { return memberNum; }
    void MemberNum(std::int32_t in) { memberNum = in; }
    std::int32_t Honour() const { return honour; }
    void Honour(std::int32_t in) { honour = in; }
    std::int32_t JoinMethod() const { return joinMethod; }
    void JoinMethod(std::int32_t in) { joinMethod = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("guildId", guildId);
        v.String("guildName", guildName);
        v.Int("icon", icon);
        v.Int("active", active);
        v.Id("bossId", bossId);
        v.Bean("showInfo", showInfo);
        v.Int("guildLevel", guildLevel);
        v.Int("memberLimit", memberLimit);
        v.Int("memberNum", memberNum);
        v.Int("honour", honour);
        v.Int("joinMethod", joinMethod);
    }

    std::int64_t guildId = 0;
    std::string guildName;
    std::int32_t icon = 0;
    std::int32_t active = 0;
    std::int64_t bossId = 0;
    std::shared_ptr<::ShowInfo> showInfo;
    std::int32_t guildLevel = 0;
    std::int32_t memberLimit = 0;
    std::int32_t memberNum = 0;
    std::int32_t honour = 0;
    std::int32_t joinMethod = 0;
};

// One guild record and the member who holds it.
class GuildHonourRecordInfo : public BeanOf<GuildHonourRecordInfo> {
public:
    const std::string& Player() const { return player; }
    void Player(std::string in) { player = std::move(in); }
    std::int32_t Value() const { return value; }
    void Value(std::int32_t in) { value = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.String("player", player);
        v.Int("value", value);
    }

    std::string player;
    std::int32_t value = 0;
};

// One honour a member earned for the guild, with its claimable gift; `canGetTimes` -1 means once, by
// `got` alone; `time` in milliseconds since 1970.
class GuildAchievementInfo : public BeanOf<GuildAchievementInfo> {
public:
    std::int64_t Id() const { return id; }
    void Id(std::int64_t in) { id = in; }
    std::int64_t PlayerId() const { return playerId; }
    void PlayerId(std::int64_t in) { playerId = in; }
    const std::shared_ptr<::ShowInfo>& ShowInfo() const { return showInfo; }
    void ShowInfo(std::shared_ptr<::ShowInfo> in) { showInfo = std::move(in); }
    std::int32_t Achievement() const { return achievement; }
    void Achievement(std::int32_t in) { achievement = in; }
    std::int32_t CanGetTimes() const { return canGetTimes; }
    void CanGetTimes(std::int32_t in) { canGetTimes = in; }
    std::int32_t GotTimes() const { return gotTimes; }
    void GotTimes(std::int32_t in) { gotTimes = in; }
    std::int32_t Got() const { return got; }
    void Got(std::int32_t in) { got = in; }
    const std::string& Extend() const { return extend; }
    void Extend(std::string in) { extend = std::move(in); }
    std::int64_t Time() const { return time; }
    void Time(std::int64_t in) { time = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("id", id);
        v.Id("playerId", playerId);
        v.Bean("showInfo", showInfo);
        v.Int("achievement", achievement);
        v.Int("canGetTimes", canGetTimes);
        v.Int("gotTimes", gotTimes);
        v.Int("got", got);
        v.String("extend", extend);
        v.Long("time", time);
    }

    std::int64_t id = 0;
    std::int64_t playerId = 0;
    std::shared_ptr<::ShowInfo> showInfo;
    std::int32_t achievement = 0;
    std::int32_t canGetTimes = 0;
    std::int32_t gotTimes = 0;
    std::int32_t got = 0;
    std::string extend;
    std::int64_t time = 0;
};

// A guild's detail; `guildRankHighest` 999 means no ranking yet.
class GuildInfo : public BeanOf<GuildInfo> {
public:
    std::int64_t GuildId() const { return guildId; }
    void GuildId(std::int64_t in) { guildId = in; }
    const std::shared_ptr<::GuildBriefInfo>& GuildBriefInfo() const { return guildBriefInfo; }
    void GuildBriefInfo(std::shared_ptr<::GuildBriefInfo> in) { guildBriefInfo = std::move(in); }
    const std::string& Notice() const { return notice; }
    void Notice(std::string in) { notice = std::move(in); }
    const std::string& Introduce() const { return introduce; }
    void Introduce(std::string in) { introduce = std::move(in); }
    std::int32_t ContributeLimit() const { return contributeLimit; }
    void ContributeLimit(std::int32_t in) { contributeLimit = in; }
    std::int32_t TodayContribute() const { return todayContribute; }
    void TodayContribute(std::int32_t in) { todayContribute = in; }
    std::int32_t Contribute() const { return contribute; }
    void Contribute(std::int32_t in) { contribute = in; }
    const std::shared_ptr<::GuildHonourRecordInfo>& MoheAllWinMost() const { return moheAllWinMost; }
    void MoheAllWinMost(std::shared_ptr<::GuildHonourRecordInfo> in) { moheAllWinMost = std::move(in); }
    const std::shared_ptr<::GuildHonourRecordInfo>& ZhousaiMostVictory() const { return zhousaiMostVictory; }
    void ZhousaiMostVictory(std::shared_ptr<::GuildHonourRecordInfo> in) { zhousaiMostVictory = std::move(in); }
    const std::shared_ptr<::GuildHonourRecordInfo>& JinkuMostGold() const { return jinkuMostGold; }
    void JinkuMostGold(std::shared_ptr<::GuildHonourRecordInfo> in) { jinkuMostGold = std::move(in); }
    const std::shared_ptr<::GuildHonourRecordInfo>& MoheWinRateHighest() const { return moheWinRateHighest; }
    void MoheWinRateHighest(std::shared_ptr<::GuildHonourRecordInfo> in) { moheWinRateHighest = std::move(in); }
    const std::shared_ptr<::GuildHonourRecordInfo>& JifenRankHighest() const { return jifenRankHighest; }
    void JifenRankHighest(std::shared_ptr<::GuildHonourRecordInfo> in) { jifenRankHighest = std::move(in); }
    const std::shared_ptr<::GuildHonourRecordInfo>& ContriHighest() const { return contriHighest; }
    void ContriHighest(std::shared_ptr<::GuildHonourRecordInfo> in) { contriHighest = std::move(in); }
    std::int32_t GuildRankHighest() const { return guildRankHighest; }
    void GuildRankHighest(std::int32_t in) { guildRankHighest = in; }
    std::int32_t HonourGiftTimes() const { return honourGiftTimes; }
    void HonourGiftTimes(std::int32_t in) { honourGiftTimes = in; }
    std::int32_t JinkuTotalGold() const { return jinkuTotalGold; }
    void JinkuTotalGold(std::int32_t in) { jinkuTotalGold = in; }
    std::int32_t MoheTotalVictory() const { return moheTotalVictory; }
    void MoheTotalVictory(std::int32_t in) { moheTotalVictory = in; }
    std::int32_t ZhousaiTotalVictory() const { return zhousaiTotalVictory; }
    void ZhousaiTotalVictory(std::int32_t in) { zhousaiTotalVictory = in; }
    const std::vector<std::shared_ptr<::GuildAchievementInfo>>& Achievements() const { return achievements; }
    std::vector<std::shared_ptr<::GuildAchievementInfo>>& Achievements() { return achievements; }
    void Achievements(std::vector<std::shared_ptr<::GuildAchievementInfo>> in) { achievements = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("guildId", guildId);
        v.Bean("guildBriefInfo", guildBriefInfo);
        v.String("notice", notice);
        v.String("introduce", introduce);
        v.Int("contributeLimit", contributeLimit);
        v.Int("todayContribute", todayContribute);
        v.Int("contribute", contribute);
        v.Bean("moheAllWinMost", moheAllWinMost);
        v.Bean("zhousaiMostVictory", zhousaiMostVictory);
        v.Bean("jinkuMostGold", jinkuMostGold);
        v.Bean("moheWinRateHighest", moheWinRateHighest);
        v.Bean("jifenRankHighest", jifenRankHighest);
        v.Bean("contriHighest", contriHighest);
        v.Int("guildRankHighest", guildRankHighest);
        v.Int("honourGiftTimes", honourGiftTimes);
        v.Int("jinkuTotalGold", jinkuTotalGold);
        v.Int("moheTotalVictory", moheTotalVictory);
        v.Int("zhousaiTotalVictory", zhousaiTotalVictory);
        v.List("achievements", achievements);
    }

    std::int64_t guildId = 0;
    std::shared_ptr<::GuildBriefInfo> guildBriefInfo;
    std::string notice;
    std::string introduce;
    std::int32_t contributeLimit = 0;
    std::int32_t todayContribute = 0;
    std::int32_t contribute = 0;
    std::shared_ptr<::GuildHonourRecordInfo> moheAllWinMost;
    std::shared_ptr<::GuildHonourRecordInfo> zhousaiMostVictory;
    std::shared_ptr<::GuildHonourRecordInfo> jinkuMostGold;
    std::shared_ptr<::GuildHonourRecordInfo> moheWinRateHighest;
    std::shared_ptr<::GuildHonourRecordInfo> jifenRankHighest;
    std::shared_ptr<::GuildHonourRecordInfo> contriHighest;
    std::int32_t guildRankHighest = 0;
    std::int32_t honourGiftTimes = 0;
    std::int32_t jinkuTotalGold = 0;
    std::int32_t moheTotalVictory = 0;
    std::int32_t zhousaiTotalVictory = 0;
    std::vector<std::shared_ptr<::GuildAchievementInfo>> achievements;
};

// One member: `job` 1 member, 2 administrator, 3 leader. Most statistics are carried, not read.
class GuildMemberInfo : public BeanOf<GuildMemberInfo> {
public:
    std::int64_t PlayerId() const { return playerId; }
    void PlayerId(std::int64_t in) { playerId = in; }
    const std::shared_ptr<::ShowInfo>& Info() const { return info; }
    void Info(std::shared_ptr<::ShowInfo> in) { info = std::move(in); }
    std::int32_t Job() const { return job; }
    void Job(std::int32_t in) { job = in; }
    std::int32_t TodayContribute() const { return todayContribute; }
    void TodayContribute(std::int32_t in) { todayContribute = in; }
    std::int32_t WeekContribute() const { return weekContribute; }
    void WeekContribute(std::int32_t in) { weekContribute = in; }
    std::int32_t TotalContribute() const { return totalContribute; }
    void TotalContribute(std::int32_t in) { totalContribute = in; }
    std::int32_t MoheAllWin() const { return moheAllWin; }
    void MoheAllWin(std::int32_t in) { moheAllWin = in; }
    std::int32_t ZhousaiWin() const { return zhousaiWin; }
    void ZhousaiWin(std::int32_t in) { zhousaiWin = in; }
    std::int32_t JinkuGold() const { return jinkuGold; }
    void JinkuGold(std::int32_t in) { jinkuGold = in; }
    std::int32_t MoheWinRate() const { return moheWinRate; }
    void MoheWinRate(std::int32_t in) { moheWinRate = in; }
    std::int32_t JifenScore() const { return jifenScore; }
    void JifenScore(std::int32_t in) { jifenScore = in; }
    std::int32_t JinkuTotalGold() const { return jinkuTotalGold; }
    void JinkuTotalGold(std::int32_t in) { jinkuTotalGold = in; }
    std::int32_t MoheTotalWin() const { return moheTotalWin; }
    void MoheTotalWin(std::int32_t in) { moheTotalWin = in; }
    std::int32_t ZhousaiTotalWin() const { return zhousaiTotalWin; }
    void ZhousaiTotalWin(std::int32_t in) { zhousaiTotalWin = in; }
    const std::vector<std::shared_ptr<::GuildHonorInfo>>& Honor() const { return honor; }
    std::vector<std::shared_ptr<::GuildHonorInfo>>& Honor() { return honor; }
    void Honor(std::vector<std::shared_ptr<::GuildHonorInfo>> in) { honor = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("playerId", playerId);
        v.Bean("info", info);
        v.Int("job", job);
        v.Int("todayContribute", todayContribute);
        v.Int("weekContribute", weekContribute);
        v.Int("totalContribute", totalContribute);
        v.Int("moheAllWin", moheAllWin);
        v.Int("zhousaiWin", zhousaiWin);
        v.Int("jinkuGold", jinkuGold);
        v.Int("moheWinRate", moheWinRate);
        v.Int("jifenScore", jifenScore);
        v.Int("jinkuTotalGold", jinkuTotalGold);
        v.Int("moheTotalWin", moheTotalWin);
        v.Int("zhousaiTotalWin", zhousaiTotalWin);
        v.List("honor", honor);
    }

    std::int64_t playerId = 0;
    std::shared_ptr<::ShowInfo> info;
    std::int32_t job = 0;
    std::int32_t todayContribute = 0;
    std::int32_t weekContribute = 0;
    std::int32_t totalContribute = 0;
    std::int32_t moheAllWin = 0;
    std::int32_t zhousaiWin = 0;
    std::int32_t jinkuGold = 0;
    std::int32_t moheWinRate = 0;
    std::int32_t jifenScore = 0;
    std::int32_t jinkuTotalGold = 0;
    std::int32_t moheTotalWin = 0;
    std::int32_t zhousaiTotalWin = 0;
    std::vector<std::shared_ptr<::GuildHonorInfo>> honor;
};

// One application to join the guild.
class GuildApplicationInfo : public BeanOf<GuildApplicationInfo> {
public:
    std::int64_t PlayerId() const { return playerId; }
    void PlayerId(std::int64_t in) { playerId = in; }
    const std::shared_ptr<::ShowInfo>& Info() const { return info; }
    void Info(std::shared_ptr<::ShowInfo> in) { info = std::move(in); }
    std::int64_t Time() const { return time; }
    void Time(std::int64_t in) { time = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("playerId", playerId);
        v.Bean("info", info);
        v.Long("time", time);
    }

    std::int64_t playerId = 0;
    std::shared_ptr<::ShowInfo> info;
    std::int64_t time = 0;
};

// One invitation of the player into a guild; decoded, not read.
class GuildInvitationInfo : public BeanOf<GuildInvitationInfo> {
public:
    std::int64_t PlayerId() const { return playerId; }
    void PlayerId(std::int64_t in) { playerId = in; }
    const std::shared_ptr<::ShowInfo>& Info() const { return info; }
    void Info(std::shared_ptr<::ShowInfo> in) { info = std::move(in); }
    const std::shared_ptr<::GuildBriefInfo>& GuildInfo() const { return guildInfo; }
    void GuildInfo(std::shared_ptr<::GuildBriefInfo> in) { guildInfo = std::move(in); }
    std::int64_t Time() const { return time; }
    void Time(std::int64_t in) { time = in; }
    std::int32_t Type() const { return type; }
    void Type(std::int32_t in) { type = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("playerId", playerId);
        v.Bean("info", info);
        v.Bean("guildInfo", guildInfo);
        v.Long("time", time);
        v.Int("type", type);
    }

    std::int64_t playerId = 0;
    std::shared_ptr<::ShowInfo> info;
    std::shared_ptr<::GuildBriefInfo> guildInfo;
    std::int64_t time = 0;
    std::int32_t type = 0;
};

// One entry of a guild list: `type` 0 an inviting or recommended guild, else a search hit.
class GuildSearchResultInfo : public BeanOf<GuildSearchResultInfo> {
public:
    std::int32_t Type() const { return type; }
    void Type(std::int32_t in) { type = in; }
    const std::shared_ptr<::GuildBriefInfo>& GuildBriefInfo() const { return guildBriefInfo; }
    void GuildBriefInfo(std::shared_ptr<::GuildBriefInfo> in) { guildBriefInfo = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("type", type);
        v.Bean("guildBriefInfo", guildBriefInfo);
    }

    std::int32_t type = 0;
    std::shared_ptr<::GuildBriefInfo> guildBriefInfo;
};

// One notice of a member's action: `type` 1 a contribution, 2 weekly-task progress, 3 an honour ranking.
class GuildActionInfo : public BeanOf<GuildActionInfo> {
public:
    std::int64_t PlayerId() const { return playerId; }
    void PlayerId(std::int64_t in) { playerId = in; }
    const std::shared_ptr<::ShowInfo>& Info() const { return info; }
    void Info(std::shared_ptr<::ShowInfo> in) { info = std::move(in); }
    std::int32_t Type() const { return type; }
    void Type(std::int32_t in) { type = in; }
    const std::vector<std::string>& ActionParams() const { return actionParams; }
    std::vector<std::string>& ActionParams() { return actionParams; }
    void ActionParams(std::vector<std::string> in) { actionParams = std::move(in); }
    std::int64_t Time() const { return time; }
    void Time(std::int64_t in) { time = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("playerId", playerId);
        v.Bean("info", info);
        v.Int("type", type);
        v.List("actionParams", actionParams);
        v.Long("time", time);
    }

    std::int64_t playerId = 0;
    std::shared_ptr<::ShowInfo> info;
    std::int32_t type = 0;
    std::vector<std::string> actionParams;
    std::int64_t time = 0;
};

// One member's share in a weekly task.
class GuildTaskContributeInfo : public BeanOf<GuildTaskContributeInfo> {
public:
    std::int64_t PlayerId() const { return playerId; }
    void PlayerId(std::int64_t in) { playerId = in; }
    const std::shared_ptr<::ShowInfo>& Info() const { return info; }
    void Info(std::shared_ptr<::ShowInfo> in) { info = std::move(in); }
    std::int32_t Contribute() const { return contribute; }
    void Contribute(std::int32_t in) { contribute = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("playerId", playerId);
        v.Bean("info", info);
        v.Int("contribute", contribute);
    }

    std::int64_t playerId = 0;
    std::shared_ptr<::ShowInfo> info;
    std::int32_t contribute = 0;
};

// One weekly guild task: claimable while `rewardGot` is 0 and `taskRare` reaches `taskQuest`.
class GuildTaskInfo : public BeanOf<GuildTaskInfo> {
public:
    const std::vector<std::shared_ptr<::GuildTaskContributeInfo>>& Players() const { return players; }
    std::vector<std::shared_ptr<::GuildTaskContributeInfo>>& Players() { return players; }
    void Players(std::vector<std::shared_ptr<::GuildTaskContributeInfo>> in) { players = std::move(in); }
    std::int32_t TaskId() const { return taskId; }
    void TaskId(std::int32_t in) { taskId = in; }
    std::int32_t OverValue() const { return overValue; }
    void OverValue(std::int32_t in) { overValue = in; }
    std::int32_t TaskRare() const { return taskRare; }
    void TaskRare(std::int32_t in) { taskRare = in; }
    std::int32_t TaskQuest() const { return taskQuest; }
    void TaskQuest(std::int32_t in) { taskQuest = in; }
    std::int32_t RewardGot() const { return rewardGot; }
    void RewardGot(std::int32_t in) { rewardGot = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("players", players);
        v.Int("taskId", taskId);
        v.Int("overValue", overValue);
        v.Int("taskRare", taskRare);
        v.Int("taskQuest", taskQuest);
        v.Int("rewardGot", rewardGot);
    }

    std::vector<std::shared_ptr<::GuildTaskContributeInfo>> players;
    std::int32_t taskId = 0;
    std::int32_t overValue = 0;
    std::int32_t taskRare = 0;
    std::int32_t taskQuest = 0;
    std::int32_t rewardGot = 0;
};

// A guild operation record that no message carries; only its codec exists.
class GuildOfflineOperationInfo : public BeanOf<GuildOfflineOperationInfo> {
public:
    std::int32_t Type() const { return type; }
    void Type(std::int32_t in) { type = in; }
    std::int64_t DoingId() const { return doingId; }
    void DoingId(std::int64_t in) { doingId = in; }
    std::int64_t DoneId() const { return doneId; }
    void DoneId(std::int64_t in) { doneId = in; }
    std::int64_t GuildId() const { return guildId; }
    void GuildId(std::int64_t in) { guildId = in; }
    const std::string& Extend() const { return extend; }
    void Extend(std::string in) { extend = std::move(in); }
    std::int64_t Time() const { return time; }
    void Time(std::int64_t in) { time = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("type", type);
        v.Id("doingId", doingId);
        v.Id("doneId", doneId);
        v.Id("guildId", guildId);
        v.String("extend", extend);
        v.Long("time", time);
    }

    std::int32_t type = 0;
    std::int64_t doingId = 0;
    std::int64_t doneId = 0;
    std::int64_t guildId = 0;
    std::string extend;
    std::int64_t time = 0;
};
