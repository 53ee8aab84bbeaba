#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Bean.h"

// The records that show a player to others: the public face, the profile statistics, a leaderboard row,
// the honour values, and the integer pair that the fighter records use for their buffs. Text fields hold
// no none state: an absent text and the empty one are the same.

// A player's public face (name, flag, level, head, ladder grade, online state, guild), carried by most
// records that name a player.
class ShowInfo : public BeanOf<ShowInfo> {
public:
    const std::string& Name() const { return name; }
    void Name(std::string in) { name = std::move(in); }
    std::int32_t Country() const { return country; }
    void Country(std::int32_t in) { country = in; }
    std::int32_t Level() const { return level; }
    void Level(std::int32_t in) { level = in; }
    std::int32_t Head() const { return head; }
    void Head(std::int32_t in) { head = in; }
    std::int32_t DuanGrade() const { return duanGrade; }
    void DuanGrade(std::int32_t in) { duanGrade = in; }
    std::int32_t Online() const { return online; }
    void Online(std::int32_t in) { online = in; }
    std::int64_t GuildId() const { return guildId; }
    void GuildId(std::int64_t in) { guildId = in; }
    std::int32_t GuildIcon() const { return guildIcon; }
    void GuildIcon(std::int32_t in) { guildIcon = in; }
    std::int32_t GuildLevel() const { return guildLevel; }
    void GuildLevel(std::int32_t in) { guildLevel = in; }
    const std::string& GuildName() const { return guildName; }
    void GuildName(std::string in) { guildName = std::move(in); }
    const std::string& Extend() const { return extend; }
    void Extend(std::string in) { extend = std::move(in); }
    std::int64_t LastActiveTime() const { return lastActiveTime; }
    void LastActiveTime(std::int64_t in) { lastActiveTime = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.String("name", name);
        v.Int("country", country);
        v.Int("level", level);
        v.Int("head", head);
        v.Int("duanGrade", duanGrade);
        v.Int("online", online);
        v.Id("guildId", guildId);
        v.Int("guildIcon", guildIcon);
        v.Int("guildLevel", guildLevel);
        v.String("guildName", guildName);
        v.String("extend", extend);
        v.Long("lastActiveTime", lastActiveTime);
    }

    std::string name;
    std::int32_t country = 0;
    std::int32_t level = 0;
    std::int32_t head = 0;
    std::int32_t duanGrade = 0;
    std::int32_t online = 0;
    std::int64_t guildId = 0;
    std::int32_t guildIcon = 0;
    std::int32_t guildLevel = 0;
    std::string guildName;
    std::string extend;
    std::int64_t lastActiveTime = 0;
};

// A player's honour in one kind of competition: `type` counts from 1 (points, weekly, magic box,
// treasury) and is the entry's position + 1 in the player's own honour list.
class GuildHonorInfo : public BeanOf<GuildHonorInfo> {
public:
    std::int32_t Type() const { return type; }
    void Type(std::int32_t in) { type = in; }
    std::int32_t Value() const { return value; }
    void Value(std::int32_t in) { value = in; }
    std::int32_t Rank() const { return rank; }
    void Rank(std::int32_t in) { rank = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("type", type);
        v.Int("value", value);
        v.Int("rank", rank);
    }

    std::int32_t type = 0;
    std::int32_t value = 0;
    std::int32_t rank = 0;
};

// The statistics page of a player's profile.
class PlayerBriefInfo : public BeanOf<PlayerBriefInfo> {
public:
    std::int64_t PlayerId() const { return playerId; }
    void PlayerId(std::int64_t in) { playerId = in; }
    std::int32_t ServerKey() const { return serverKey; }
    void ServerKey(std::int32_t in) { serverKey = in; }
    const std::shared_ptr<::ShowInfo>& ShowInfo() const { return showInfo; }
    void ShowInfo(std::shared_ptr<::ShowInfo> in) { showInfo = std::move(in); }
    std::int32_t JifenMax() const { return jifenMax; }
    void JifenMax(std::int32_t in) { jifenMax = in; }
    std::int32_t JifenNum() const { return jifenNum; }
    void JifenNum(std::int32_t in) { jifenNum = in; }
    std::int32_t ZhousaiBest() const { return zhousaiBest; }
    void ZhousaiBest(std::int32_t in) { zhousaiBest = in; }
    std::int32_t ZhousaiNum() const { return zhousaiNum; }
    void ZhousaiNum(std::int32_t in) { zhousaiNum = in; }
    std::int32_t CardPackageNum() const { return cardPackageNum; }
    void CardPackageNum(std::int32_t in) { cardPackageNum = in; }
    std::int32_t CardsNum() const { return cardsNum; }
    void CardsNum(std::int32_t in) { cardsNum = in; }
    std::int32_t GoldPer() const { return goldPer; }
    void GoldPer(std::int32_t in) { goldPer = in; }
    std::int32_t DustPer() const { return dustPer; }
    void DustPer(std::int32_t in) { dustPer = in; }
    std::int32_t Battle() const { return battle; }
    void Battle(std::int32_t in) { battle = in; }
    std::int32_t Lilian() const { return lilian; }
    void Lilian(std::int32_t in) { lilian = in; }
    std::int32_t Xinghai1() const { return xinghai1; }
    void Xinghai1(std::int32_t in) { xinghai1 = in; }
    std::int32_t Xinghai2() const { return xinghai2; }
    void Xinghai2(std::int32_t in) { xinghai2 = in; }
    std::int32_t Xinghai3() const { return xinghai3; }
    void Xinghai3(std::int32_t in) { xinghai3 = in; }
    std::int32_t XinghaiDust() const { return xinghaiDust; }
    void XinghaiDust(std::int32_t in) { xinghaiDust = in; }
    std::int32_t JinkuMaxGold() const { return jinkuMaxGold; }
    void JinkuMaxGold(std::int32_t in) { jinkuMaxGold = in; }
    std::int32_t JinkuGold() const { return jinkuGold; }
    void JinkuGold(std::int32_t in) { jinkuGold = in; }
    std::int32_t MoheMaxRate() const { return moheMaxRate; }
    void MoheMaxRate(std::int32_t in) { moheMaxRate = in; }
    std::int32_t MoheFinishNum() const { return moheFinishNum; }
    void MoheFinishNum(std::int32_t in) { moheFinishNum = in; }
    std::int32_t MoheNum() const { return moheNum; }
    void MoheNum(std::int32_t in) { moheNum = in; }
    const std::vector<std::int32_t>& UnlockRate() const { return unlockRate; }
    std::vector<std::int32_t>& UnlockRate() { return unlockRate; }
    void UnlockRate(std::vector<std::int32_t> in) { unlockRate = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("playerId", playerId);
        v.Int("serverKey", serverKey);
        v.Bean("showInfo", showInfo);
        v.Int("jifenMax", jifenMax);
        v.Int("jifenNum", jifenNum);
        v.Int("zhousaiBest", zhousaiBest);
        v.Int("zhousaiNum", zhousaiNum);
        v.Int("cardPackageNum", cardPackageNum);
        v.Int("cardsNum", cardsNum);
        v.Int("goldPer", goldPer);
        v.Int("dustPer", dustPer);
        v.Int("battle", battle);
        v.Int("lilian", lilian);
        v.Int("xinghai1", xinghai1);
        v.Int("xinghai2", xinghai2);
        v.Int("xinghai3", xinghai3);
        v.Int("xinghaiDust", xinghaiDust);
        v.Int("jinkuMaxGold", jinkuMaxGold);
        v.Int("jinkuGold", jinkuGold);
        v.Int("moheMaxRate", moheMaxRate);
        v.Int("moheFinishNum", moheFinishNum);
        v.Int("moheNum", moheNum);
        v.List("unlockRate", unlockRate);
    }

    std::int64_t playerId = 0;
    std::int32_t serverKey = 0;
    std::shared_ptr<::ShowInfo> showInfo;
    std::int32_t jifenMax = 0;
    std::int32_t jifenNum = 0;
    std::int32_t zhousaiBest = 0;
    std::int32_t zhousaiNum = 0;
    std::int32_t cardPackageNum = 0;
    std::int32_t cardsNum = 0;
    std::int32_t goldPer = 0;
    std::int32_t dustPer = 0;
    std::int32_t battle = 0;
    std::int32_t lilian = 0;
    std::int32_t xinghai1 = 0;
    std::int32_t xinghai2 = 0;
    std::int32_t xinghai3 = 0;
    std::int32_t xinghaiDust = 0;
    std::int32_t jinkuMaxGold = 0;
    std::int32_t jinkuGold = 0;
    std::int32_t moheMaxRate = 0;
    std::int32_t moheFinishNum = 0;
    std::int32_t moheNum = 0;
    std::vector<std::int32_t> unlockRate;
};

// One row of a leaderboard; the meaning of the parameters depends on the board.
class RankInfo : public BeanOf<RankInfo> {
public:
    std::int64_t PlayerId() const { return playerId; }
    void PlayerId(std::int64_t in) { playerId = in; }
    const std::shared_ptr<::ShowInfo>& ShowInfo() const { return showInfo; }
    void ShowInfo(std::shared_ptr<::ShowInfo> in) { showInfo = std::move(in); }
    std::int64_t Parameter1() const { return parameter1; }
    void Parameter1(std::int64_t in) { parameter1 = in; }
    std::int64_t Parameter2() const { return parameter2; }
    void Parameter2(std::int64_t in) { parameter2 = in; }
    std::int64_t Parameter3() const { return parameter3; }
    void Parameter3(std::int64_t in) { parameter3 = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("playerId", playerId);
        v.Bean("showInfo", showInfo);
        v.Long("parameter1", parameter1);
        v.Long("parameter2", parameter2);
        v.Long("parameter3", parameter3);
    }

    std::int64_t playerId = 0;
    std::shared_ptr<::ShowInfo> showInfo;
    std::int64_t parameter1 = 0;
    std::int64_t parameter2 = 0;
    std::int64_t parameter3 = 0;
};

// A pair of integers; in a fighter's buffs the buff id and how often it lies on the unit.
class HashMapBean : public BeanOf<HashMapBean> {
public:
    std::int32_t Key() const { return key; }
    void Key(std::int32_t in) { key = in; }
    std::int32_t Value() const { return value; }
    void Value(std::int32_t in) { value = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("key", key);
        v.Int("value", value);
    }

    std::int32_t key = 0;
    std::int32_t value = 0;
};

// A player id with the player's face. No message carries it.
class PlayerShowInfo : public BeanOf<PlayerShowInfo> {
public:
    std::int64_t PlayerId() const { return playerId; }
    void PlayerId(std::int64_t in) { playerId = in; }
    const std::shared_ptr<::ShowInfo>& ShowInfo() const { return showInfo; }
    void ShowInfo(std::shared_ptr<::ShowInfo> in) { showInfo = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("playerId", playerId);
        v.Bean("showInfo", showInfo);
    }

    std::int64_t playerId = 0;
    std::shared_ptr<::ShowInfo> showInfo;
};

// A player's honour counters. No message carries it.
class PlayerHonor : public BeanOf<PlayerHonor> {
public:
    std::int32_t ZhousaiBest() const { return zhousaiBest; }
    void ZhousaiBest(std::int32_t in) { zhousaiBest = in; }
    std::int32_t ZhousaiChampion() const { return zhousaiChampion; }
    void ZhousaiChampion(std::int32_t in) { zhousaiChampion = in; }
    std::int32_t ZhousaiSecond() const { return zhousaiSecond; }
    void ZhousaiSecond(std::int32_t in) { zhousaiSecond = in; }
    std::int32_t ZhousaiThird() const { return zhousaiThird; }
    void ZhousaiThird(std::int32_t in) { zhousaiThird = in; }
    std::int32_t JifenWin() const { return jifenWin; }
    void JifenWin(std::int32_t in) { jifenWin = in; }
    std::int32_t YuleWin() const { return yuleWin; }
    void YuleWin(std::int32_t in) { yuleWin = in; }
    std::int32_t JinkuCompleteWin() const { return jinkuCompleteWin; }
    void JinkuCompleteWin(std::int32_t in) { jinkuCompleteWin = in; }
    std::int32_t MoheCompleteWin() const { return moheCompleteWin; }
    void MoheCompleteWin(std::int32_t in) { moheCompleteWin = in; }
    std::int32_t Battle() const { return battle; }
    void Battle(std::int32_t in) { battle = in; }
    std::int32_t XinghaiNormalCompleteTimes() const { return xinghaiNormalCompleteTimes; }
    void XinghaiNormalCompleteTimes(std::int32_t in) { xinghaiNormalCompleteTimes = in; }
    std::int32_t XinghaiNightmareCompleteTimes() const { return xinghaiNightmareCompleteTimes; }
    void XinghaiNightmareCompleteTimes(std::int32_t in) { xinghaiNightmareCompleteTimes = in; }
    std::int32_t XinghaiHellCompleteTimes() const { return xinghaiHellCompleteTimes; }
    void XinghaiHellCompleteTimes(std::int32_t in) { xinghaiHellCompleteTimes = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("zhousaiBest", zhousaiBest);
        v.Int("zhousaiChampion", zhousaiChampion);
        v.Int("zhousaiSecond", zhousaiSecond);
        v.Int("zhousaiThird", zhousaiThird);
        v.Int("jifenWin", jifenWin);
        v.Int("yuleWin", yuleWin);
        v.Int("jinkuCompleteWin", jinkuCompleteWin);
        v.Int("moheCompleteWin", moheCompleteWin);
        v.Int("battle", battle);
        v.Int("xinghaiNormalCompleteTimes", xinghaiNormalCompleteTimes);
        v.Int("xinghaiNightmareCompleteTimes", xinghaiNightmareCompleteTimes);
        v.Int("xinghaiHellCompleteTimes", xinghaiHellCompleteTimes);
    }

    std::int32_t zhousaiBest = 0;
    std::int32_t zhousaiChampion = 0;
    std::int32_t zhousaiSecond = 0;
    std::int32_t zhousaiThird = 0;
    std::int32_t jifenWin = 0;
    std::int32_t yuleWin = 0;
    std::int32_t jinkuCompleteWin = 0;
    std::int32_t moheCompleteWin = 0;
    std::int32_t battle = 0;
    std::int32_t xinghaiNormalCompleteTimes = 0;
    std::int32_t xinghaiNightmareCompleteTimes = 0;
    std::int32_t xinghaiHellCompleteTimes = 0;
};
