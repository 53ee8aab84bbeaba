#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/Container.h"
#include "config/TableCells.h"

// The PvP ladder, match, treasury, weekly and magic-box tables. Columns in file order; every table keys by its
// int id. Reward entries are [RewardType value, count, ...], kept as plain integers.

// A ladder tier. Rows in file order are the tiers from the lowest up (a score's tier is found by adding max_exp
// along GetList), so the file order is the tier order.
class T_arenaRankBean : public TableRow<T_arenaRankBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("rank", rank);
        v.String("icon", icon);
        v.Int("exp", exp);
        v.Int("deduct", deduct);
        v.String("reward", reward);
        v.Int("max_exp", max_exp);
        v.Int("ranktype", ranktype);
        v.Int("star", star);
        v.Int("star_max", star_max);
        v.Int("expcharge", expcharge);
        v.Int("protect", protect);
        v.String("mailTitle", mailTitle);
        v.String("mailContent", mailContent);
        v.String("mailPeople", mailPeople);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Rank, rank)
    CFG_TEXT(Icon, icon)
    CFG_INT(Exp, exp)
    CFG_INT(Deduct, deduct)
    CFG_TEXT(Reward, reward)
    CFG_INT(Max_exp, max_exp)
    CFG_INT(Ranktype, ranktype)
    CFG_INT(Star, star)
    CFG_INT(Star_max, star_max)
    CFG_INT(Expcharge, expcharge)
    CFG_INT(Protect, protect)
    CFG_TEXT(MailTitle, mailTitle)
    CFG_TEXT(MailContent, mailContent)
    CFG_TEXT(MailPeople, mailPeople)
};

// A tier resolved: the 15 columns (reward left absent), then the types and counts of the reward entries; element
// i of both comes from entry i.
class T_arenaRankResolve : public ResolvedRow {
public:
    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("rank", rank);
        v.String("icon", icon);
        v.Int("exp", exp);
        v.Int("deduct", deduct);
        v.String("reward", reward);
        v.Int("max_exp", max_exp);
        v.Int("ranktype", ranktype);
        v.Int("star", star);
        v.Int("star_max", star_max);
        v.Int("expcharge", expcharge);
        v.Int("protect", protect);
        v.String("mailTitle", mailTitle);
        v.String("mailContent", mailContent);
        v.String("mailPeople", mailPeople);
        v.List("rewardType", rewardType);
        v.List("rewardNum", rewardNum);
    }

    static std::shared_ptr<T_arenaRankResolve> From(const T_arenaRankBean& row) { return Copied<T_arenaRankResolve>(row); }
    static void Take(T_arenaRankResolve& r, T_arenaRankBean& row);

    CFG_INT(Id, id)
    CFG_TEXT(Rank, rank)
    CFG_TEXT(Icon, icon)
    CFG_INT(Exp, exp)
    CFG_INT(Deduct, deduct)
    CFG_TEXT(Reward, reward)
    CFG_INT(Max_exp, max_exp)
    CFG_INT(Ranktype, ranktype)
    CFG_INT(Star, star)
    CFG_INT(Star_max, star_max)
    CFG_INT(Expcharge, expcharge)
    CFG_INT(Protect, protect)
    CFG_TEXT(MailTitle, mailTitle)
    CFG_TEXT(MailContent, mailContent)
    CFG_TEXT(MailPeople, mailPeople)
    CFG_LIST(std::vector<std::int32_t>, RewardType, rewardType)
    CFG_LIST(std::vector<std::int32_t>, RewardNum, rewardNum)
};

class T_arenaRankContainer : public ResolvedTableContainer<T_arenaRankBean, T_arenaRankResolve> {};

// Match settings of one mode; the id is the mode's FightType value.
class T_matchBean : public TableRow<T_matchBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.Int("limit", limit);
        v.Int("winLimit", winLimit);
        v.Int("failLimit", failLimit);
        v.Int("waitTime_1", waitTime_1);
        v.Int("waitTime_2", waitTime_2);
        v.Int("waitTime_3", waitTime_3);
        v.Int("waitTime_4", waitTime_4);
        v.Int("matchingTime", matchingTime);
        v.Int("matchingSpace", matchingSpace);
        v.Int("matchingSpace_1", matchingSpace_1);
        v.Int("matchingNum", matchingNum);
        v.Int("matchingNum_1", matchingNum_1);
        v.String("rewardType", rewardType);
        v.Int("rewardLimit", rewardLimit);
        v.String("winReward", winReward);
        v.String("failReward", failReward);
        v.Int("aiTime", aiTime);
        v.String("aiMatching", aiMatching);
    }

    CFG_INT(Id, id)
    CFG_INT(Limit, limit)
    CFG_INT(WinLimit, winLimit)
    CFG_INT(FailLimit, failLimit)
    CFG_INT(WaitTime_1, waitTime_1)
    CFG_INT(WaitTime_2, waitTime_2)
    CFG_INT(WaitTime_3, waitTime_3)
    CFG_INT(WaitTime_4, waitTime_4)
    CFG_INT(MatchingTime, matchingTime)
    CFG_INT(MatchingSpace, matchingSpace)
    CFG_INT(MatchingSpace_1, matchingSpace_1)
    CFG_INT(MatchingNum, matchingNum)
    CFG_INT(MatchingNum_1, matchingNum_1)
    CFG_TEXT(RewardType, rewardType)
    CFG_INT(RewardLimit, rewardLimit)
    CFG_TEXT(WinReward, winReward)
    CFG_TEXT(FailReward, failReward)
    CFG_INT(AiTime, aiTime)
    CFG_TEXT(AiMatching, aiMatching)
};

class T_matchContainer : public TableContainer<T_matchBean> {};

// A fun-match level. Rows in file order are the levels from the first up.
class T_funMatchBean : public TableRow<T_funMatchBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("name", name);
        v.Int("picture", picture);
        v.Int("fighting", fighting);
        v.Int("upgrade", upgrade);
        v.String("reward", reward);
        v.String("aiLV", aiLV);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Name, name)
    CFG_INT(Picture, picture)
    CFG_INT(Fighting, fighting)
    CFG_INT(Upgrade, upgrade)
    CFG_TEXT(Reward, reward)
    CFG_TEXT(AiLV, aiLV)
};

// A level resolved: the 7 columns (reward left absent), then the level-up rewards [type, count, card id].
class T_funMatchResolve : public ResolvedRow {
public:
    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("name", name);
        v.Int("picture", picture);
        v.Int("fighting", fighting);
        v.Int("upgrade", upgrade);
        v.String("reward", reward);
        v.String("aiLV", aiLV);
        NestedField(v, "rewardLists", rewardLists);
    }

    static std::shared_ptr<T_funMatchResolve> From(const T_funMatchBean& row) { return Copied<T_funMatchResolve>(row); }
    static void Take(T_funMatchResolve& r, T_funMatchBean& row);

    CFG_INT(Id, id)
    CFG_TEXT(Name, name)
    CFG_INT(Picture, picture)
    CFG_INT(Fighting, fighting)
    CFG_INT(Upgrade, upgrade)
    CFG_TEXT(Reward, reward)
    CFG_TEXT(AiLV, aiLV)
    CFG_LIST(IntLists, RewardLists, rewardLists)
};

class T_funMatchContainer : public ResolvedTableContainer<T_funMatchBean, T_funMatchResolve> {};

// Treasury match settings (loaded; no reader in the client).
class T_goldMatchRaceBean : public TableRow<T_goldMatchRaceBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("reward", reward);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Reward, reward)
};

class T_goldMatchRaceContainer : public TableContainer<T_goldMatchRaceBean> {};

// The treasury match's reward of the id-th win of a run; both reward cells are parsed at read time too.
class T_goldMatchRewardBean : public TableRow<T_goldMatchRewardBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("reward", reward);
        v.String("addition", addition);
        v.String("times", times);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Reward, reward)
    CFG_TEXT(Addition, addition)
    CFG_TEXT(Times, times)
    CFG_LIST(IntLists, RewardList, rewardList)
    CFG_LIST(IntLists, AdditionList, additionList)

protected:
    void AfterRead() override;
};

// A win's reward resolved: id, times and the two lists the row parsed from its cells; the cells stay absent.
class T_goldMatchRewardResolve : public ResolvedRow {
public:
    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("reward", reward);
        v.String("addition", addition);
        NestedField(v, "rewardList", rewardList);
        NestedField(v, "additionList", additionList);
        v.String("times", times);
    }

    static std::shared_ptr<T_goldMatchRewardResolve> From(const T_goldMatchRewardBean& row) { return Copied<T_goldMatchRewardResolve>(row); }
    static void Take(T_goldMatchRewardResolve& r, T_goldMatchRewardBean& row);

    CFG_INT(Id, id)
    CFG_TEXT(Reward, reward)
    CFG_TEXT(Addition, addition)
    CFG_LIST(IntLists, RewardList, rewardList)
    CFG_LIST(IntLists, AdditionList, additionList)
    CFG_TEXT(Times, times)
};

class T_goldMatchRewardContainer : public ResolvedTableContainer<T_goldMatchRewardBean, T_goldMatchRewardResolve> {};

// The weekly match's rewards of a band of places, from the previous row's rank plus 1 to this rank; reward is
// parsed at read time into listReward.
class T_weekMatchRewardBean : public TableRow<T_weekMatchRewardBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.Int("rank", rank);
        v.String("reward", reward);
        v.String("mailTitle", mailTitle);
        v.String("mailContent", mailContent);
        v.String("mailPeople", mailPeople);
    }

    CFG_INT(Id, id)
    CFG_INT(Rank, rank)
    CFG_TEXT(Reward, reward)
    CFG_TEXT(MailTitle, mailTitle)
    CFG_TEXT(MailContent, mailContent)
    CFG_TEXT(MailPeople, mailPeople)
    CFG_LIST(IntLists, ListReward, listReward)

protected:
    void AfterRead() override;
};

class T_weekMatchRewardContainer : public TableContainer<T_weekMatchRewardBean> {};

// The magic-box limited run; the client reads the two entry fees of row 1.
class T_boxMatchBean : public TableRow<T_boxMatchBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("enter1", enter1);
        v.String("enter2", enter2);
        v.Int("fail", fail);
        v.Int("win", win);
        v.String("noCard", noCard);
        v.String("punish", punish);
        v.Int("allCardPack", allCardPack);
        v.String("cardRate", cardRate);
        v.Int("maxCard", maxCard);
        v.Int("purpuleCard", purpuleCard);
        v.String("boxReward", boxReward);
        v.String("aiNoCard", aiNoCard);
        v.String("win_1", win_1);
        v.String("race_1", race_1);
        v.String("card_1", card_1);
        v.Int("purpule_1", purpule_1);
        v.String("win_2", win_2);
        v.String("race_2", race_2);
        v.String("card_2", card_2);
        v.Int("purpule_2", purpule_2);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Enter1, enter1)
    CFG_TEXT(Enter2, enter2)
    CFG_INT(Fail, fail)
    CFG_INT(Win, win)
    CFG_TEXT(NoCard, noCard)
    CFG_TEXT(Punish, punish)
    CFG_INT(AllCardPack, allCardPack)
    CFG_TEXT(CardRate, cardRate)
    CFG_INT(MaxCard, maxCard)
    CFG_INT(PurpuleCard, purpuleCard)
    CFG_TEXT(BoxReward, boxReward)
    CFG_TEXT(AiNoCard, aiNoCard)
    CFG_TEXT(Win_1, win_1)
    CFG_TEXT(Race_1, race_1)
    CFG_TEXT(Card_1, card_1)
    CFG_INT(Purpule_1, purpule_1)
    CFG_TEXT(Win_2, win_2)
    CFG_TEXT(Race_2, race_2)
    CFG_TEXT(Card_2, card_2)
    CFG_INT(Purpule_2, purpule_2)
};

// The run resolved: all 21 columns (the fee texts kept, as sign-up parses them again), then the fees, each taken
// from element 0 of its cell: [[[type, count], ...]].
class T_boxMatchResolve : public ResolvedRow {
public:
    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("enter1", enter1);
        v.String("enter2", enter2);
        v.Int("fail", fail);
        v.Int("win", win);
        v.String("noCard", noCard);
        v.String("punish", punish);
        v.Int("allCardPack", allCardPack);
        v.String("cardRate", cardRate);
        v.Int("maxCard", maxCard);
        v.Int("purpuleCard", purpuleCard);
        v.String("boxReward", boxReward);
        v.String("aiNoCard", aiNoCard);
        v.String("win_1", win_1);
        v.String("race_1", race_1);
        v.String("card_1", card_1);
        v.Int("purpule_1", purpule_1);
        v.String("win_2", win_2);
        v.String("race_2", race_2);
        v.String("card_2", card_2);
        v.Int("purpule_2", purpule_2);
        NestedField(v, "enter1List", enter1List);
        NestedField(v, "enter2List", enter2List);
    }

    static std::shared_ptr<T_boxMatchResolve> From(const T_boxMatchBean& row) { return Copied<T_boxMatchResolve>(row); }
    static void Take(T_boxMatchResolve& r, T_boxMatchBean& row);
    // A fee cell, [[[type, count], ...]]: the entries of element 0 (the elements after it are not read);
    // an element 0 that is not an array gives no fee and a warning. ParseFeeWithLibrary reads the same
    // through the JSON library's tree alone.
    static IntLists ParseFee(const std::string& text, const CellSite& site);
    static IntLists ParseFeeWithLibrary(const std::string& text, const CellSite& site);

    CFG_INT(Id, id)
    CFG_TEXT(Enter1, enter1)
    CFG_TEXT(Enter2, enter2)
    CFG_INT(Fail, fail)
    CFG_INT(Win, win)
    CFG_TEXT(NoCard, noCard)
    CFG_TEXT(Punish, punish)
    CFG_INT(AllCardPack, allCardPack)
    CFG_TEXT(CardRate, cardRate)
    CFG_INT(MaxCard, maxCard)
    CFG_INT(PurpuleCard, purpuleCard)
    CFG_TEXT(BoxReward, boxReward)
    CFG_TEXT(AiNoCard, aiNoCard)
    CFG_TEXT(Win_1, win_1)
    CFG_TEXT(Race_1, race_1)
    CFG_TEXT(Card_1, card_1)
    CFG_INT(Purpule_1, purpule_1)
    CFG_TEXT(Win_2, win_2)
    CFG_TEXT(Race_2, race_2)
    CFG_TEXT(Card_2, card_2)
    CFG_INT(Purpule_2, purpule_2)
    CFG_LIST(IntLists, Enter1List, enter1List)
    CFG_LIST(IntLists, Enter2List, enter2List)
};

class T_boxMatchContainer : public ResolvedTableContainer<T_boxMatchBean, T_boxMatchResolve> {};

// Magic-box costs (loaded; no reader in the client).
class T_boxcostBean : public TableRow<T_boxcostBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("cost", cost);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Cost, cost)
};

// Costs resolved: cost left absent, costList parsed from it.
class T_boxcostResolve : public ResolvedRow {
public:
    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("cost", cost);
        NestedField(v, "costList", costList);
    }

    static std::shared_ptr<T_boxcostResolve> From(const T_boxcostBean& row) { return Copied<T_boxcostResolve>(row); }
    static void Take(T_boxcostResolve& r, const T_boxcostBean& row);

    CFG_INT(Id, id)
    CFG_TEXT(Cost, cost)
    CFG_LIST(IntLists, CostList, costList)
};

class T_boxcostContainer : public ResolvedTableContainer<T_boxcostBean, T_boxcostResolve> {};
