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
#define T_arenaRankBean_COLUMNS(F)    \
    F(Int, Id, id)                    \
    F(Text, Rank, rank)               \
    F(Text, Icon, icon)               \
    F(Int, Exp, exp)                  \
    F(Int, Deduct, deduct)            \
    F(Text, Reward, reward)           \
    F(Int, Max_exp, max_exp)          \
    F(Int, Ranktype, ranktype)        \
    F(Int, Star, star)                \
    F(Int, Star_max, star_max)        \
    F(Int, Expcharge, expcharge)      \
    F(Int, Protect, protect)          \
    F(Text, MailTitle, mailTitle)     \
    F(Text, MailContent, mailContent) \
    F(Text, MailPeople, mailPeople)
TABLE_ROW(T_arenaRankBean, std::int32_t, id);

// A tier resolved: the 15 columns (reward left absent), then the types and counts of the reward entries; element
// i of both comes from entry i.
#define T_arenaRankResolve_COLUMNS(F)                               \
    T_arenaRankBean_COLUMNS(F)                                      \
    F(Edit_List, RewardType, rewardType, std::vector<std::int32_t>) \
    F(Edit_List, RewardNum, rewardNum, std::vector<std::int32_t>)
RESOLVED_TABLE_ROW(T_arenaRankResolve, T_arenaRankBean);
#undef T_arenaRankResolve_COLUMNS
#undef T_arenaRankBean_COLUMNS

class T_arenaRankContainer : public ResolvedTableContainer<T_arenaRankBean, T_arenaRankResolve> {};

// Match settings of one mode; the id is the mode's FightType value.
#define T_matchBean_COLUMNS(F)               \
    F(Int, Id, id)                           \
    F(Int, Limit, limit)                     \
    F(Int, WinLimit, winLimit)               \
    F(Int, FailLimit, failLimit)             \
    F(Int, WaitTime_1, waitTime_1)           \
    F(Int, WaitTime_2, waitTime_2)           \
    F(Int, WaitTime_3, waitTime_3)           \
    F(Int, WaitTime_4, waitTime_4)           \
    F(Int, MatchingTime, matchingTime)       \
    F(Int, MatchingSpace, matchingSpace)     \
    F(Int, MatchingSpace_1, matchingSpace_1) \
    F(Int, MatchingNum, matchingNum)         \
    F(Int, MatchingNum_1, matchingNum_1)     \
    F(Text, RewardType, rewardType)          \
    F(Int, RewardLimit, rewardLimit)         \
    F(Text, WinReward, winReward)            \
    F(Text, FailReward, failReward)          \
    F(Int, AiTime, aiTime)                   \
    F(Text, AiMatching, aiMatching)
TABLE_ROW(T_matchBean, std::int32_t, id);
#undef T_matchBean_COLUMNS

class T_matchContainer : public TableContainer<T_matchBean> {};

// A fun-match level. Rows in file order are the levels from the first up.
#define T_funMatchBean_COLUMNS(F) \
    F(Int, Id, id)                \
    F(Text, Name, name)           \
    F(Int, Picture, picture)      \
    F(Int, Fighting, fighting)    \
    F(Int, Upgrade, upgrade)      \
    F(Text, Reward, reward)       \
    F(Text, AiLV, aiLV)
TABLE_ROW(T_funMatchBean, std::int32_t, id);

// A level resolved: the 7 columns (reward left absent), then the level-up rewards [type, count, card id].
#define T_funMatchResolve_COLUMNS(F)                   \
    T_funMatchBean_COLUMNS(F)                          \
    F(Edit_Nested, RewardLists, rewardLists, IntLists)
RESOLVED_TABLE_ROW(T_funMatchResolve, T_funMatchBean);
#undef T_funMatchResolve_COLUMNS
#undef T_funMatchBean_COLUMNS

class T_funMatchContainer : public ResolvedTableContainer<T_funMatchBean, T_funMatchResolve> {};

// Treasury match settings (loaded; no reader in the client).
#define T_goldMatchRaceBean_COLUMNS(F) \
    F(Int, Id, id)                     \
    F(Text, Reward, reward)
TABLE_ROW(T_goldMatchRaceBean, std::int32_t, id);
#undef T_goldMatchRaceBean_COLUMNS

class T_goldMatchRaceContainer : public TableContainer<T_goldMatchRaceBean> {};

// The treasury match's reward of the id-th win of a run; both reward cells are parsed at read time too.
#define T_goldMatchRewardBean_COLUMNS(F)          \
    F(Int, Id, id)                                \
    F(Text, Reward, reward)                       \
    F(Text, Addition, addition)                   \
    F(Text, Times, times)                         \
    F(Edit, RewardList, rewardList, IntLists)     \
    F(Edit, AdditionList, additionList, IntLists)
class T_goldMatchRewardBean : public TableRow<T_goldMatchRewardBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    TABLE_COLUMNS(T_goldMatchRewardBean_COLUMNS)

protected:
    void AfterRead() override;
};
#undef T_goldMatchRewardBean_COLUMNS

// A win's reward resolved: id, times and the two lists the row parsed from its cells; the cells stay absent.
#define T_goldMatchRewardResolve_COLUMNS(F)              \
    F(Int, Id, id)                                       \
    F(Text, Reward, reward)                              \
    F(Text, Addition, addition)                          \
    F(Edit_Nested, RewardList, rewardList, IntLists)     \
    F(Edit_Nested, AdditionList, additionList, IntLists) \
    F(Text, Times, times)
RESOLVED_TABLE_ROW(T_goldMatchRewardResolve, T_goldMatchRewardBean);
#undef T_goldMatchRewardResolve_COLUMNS

class T_goldMatchRewardContainer : public ResolvedTableContainer<T_goldMatchRewardBean, T_goldMatchRewardResolve> {};

// The weekly match's rewards of a band of places, from the previous row's rank plus 1 to this rank; reward is
// parsed at read time into listReward.
#define T_weekMatchRewardBean_COLUMNS(F)      \
    F(Int, Id, id)                            \
    F(Int, Rank, rank)                        \
    F(Text, Reward, reward)                   \
    F(Text, MailTitle, mailTitle)             \
    F(Text, MailContent, mailContent)         \
    F(Text, MailPeople, mailPeople)           \
    F(Edit, ListReward, listReward, IntLists)
class T_weekMatchRewardBean : public TableRow<T_weekMatchRewardBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    TABLE_COLUMNS(T_weekMatchRewardBean_COLUMNS)

protected:
    void AfterRead() override;
};
#undef T_weekMatchRewardBean_COLUMNS

class T_weekMatchRewardContainer : public TableContainer<T_weekMatchRewardBean> {};

// The magic-box limited run; the client reads the two entry fees of row 1.
#define T_boxMatchBean_COLUMNS(F)    \
    F(Int, Id, id)                   \
    F(Text, Enter1, enter1)          \
    F(Text, Enter2, enter2)          \
    F(Int, Fail, fail)               \
    F(Int, Win, win)                 \
    F(Text, NoCard, noCard)          \
    F(Text, Punish, punish)          \
    F(Int, AllCardPack, allCardPack) \
    F(Text, CardRate, cardRate)      \
    F(Int, MaxCard, maxCard)         \
    F(Int, PurpuleCard, purpuleCard) \
    F(Text, BoxReward, boxReward)    \
    F(Text, AiNoCard, aiNoCard)      \
    F(Text, Win_1, win_1)            \
    F(Text, Race_1, race_1)          \
    F(Text, Card_1, card_1)          \
    F(Int, Purpule_1, purpule_1)     \
    F(Text, Win_2, win_2)            \
    F(Text, Race_2, race_2)          \
    F(Text, Card_2, card_2)          \
    F(Int, Purpule_2, purpule_2)
TABLE_ROW(T_boxMatchBean, std::int32_t, id);

// The run resolved: all 21 columns (the fee texts kept, as sign-up parses them again), then the fees, each taken
// from element 0 of its cell: [[[type, count], ...]].
#define T_boxMatchResolve_COLUMNS(F)                 \
    T_boxMatchBean_COLUMNS(F)                        \
    F(Edit_Nested, Enter1List, enter1List, IntLists) \
    F(Edit_Nested, Enter2List, enter2List, IntLists)
class T_boxMatchResolve : public ResolvedRow {
public:
    static std::shared_ptr<T_boxMatchResolve> From(const T_boxMatchBean& row) { return Copied<T_boxMatchResolve>(row); }
    static void Take(T_boxMatchResolve& r, T_boxMatchBean& row);
    // A fee cell, [[[type, count], ...]]: the entries of element 0 (the elements after it are not read);
    // an element 0 that is not an array gives no fee and a warning. ParseFeeWithLibrary reads the same
    // through the JSON library's tree alone.
    static IntLists ParseFee(const std::string& text, const CellSite& site);
    static IntLists ParseFeeWithLibrary(const std::string& text, const CellSite& site);

    TABLE_COLUMNS(T_boxMatchResolve_COLUMNS)
    TABLE_TAKES(T_boxMatchResolve_COLUMNS)
};
#undef T_boxMatchResolve_COLUMNS
#undef T_boxMatchBean_COLUMNS

class T_boxMatchContainer : public ResolvedTableContainer<T_boxMatchBean, T_boxMatchResolve> {};

// Magic-box costs (loaded; no reader in the client).
#define T_boxcostBean_COLUMNS(F) \
    F(Int, Id, id)               \
    F(Text, Cost, cost)
TABLE_ROW(T_boxcostBean, std::int32_t, id);

// Costs resolved: cost left absent, costList parsed from it.
#define T_boxcostResolve_COLUMNS(F)              \
    T_boxcostBean_COLUMNS(F)                     \
    F(Edit_Nested, CostList, costList, IntLists)
class T_boxcostResolve : public ResolvedRow {
public:
    static std::shared_ptr<T_boxcostResolve> From(const T_boxcostBean& row) { return Copied<T_boxcostResolve>(row); }
    static void Take(T_boxcostResolve& r, const T_boxcostBean& row);

    TABLE_COLUMNS(T_boxcostResolve_COLUMNS)
};
#undef T_boxcostResolve_COLUMNS
#undef T_boxcostBean_COLUMNS

class T_boxcostContainer : public ResolvedTableContainer<T_boxcostBean, T_boxcostResolve> {};
