#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/Container.h"
#include "config/TableCells.h"

// The guild tables. Columns in file order. In their reward cells an entry is [reward type, amount]; type
// 37 names a treasure box, the amount then being a t_boxTreasure id.

// A guild level (ids 1 to the row count).
#define T_unionBean_COLUMNS(F)                 \
    F(Int, Id, id)                             \
    F(Int, Num, num)                           \
    F(Int, Level_up, level_up)                 \
    F(Int, Contribute_limit, contribute_limit) \
    F(Int, Week_task_reward, week_task_reward) \
    F(Int, Honor_reward, honor_reward)         \
    F(Int, Week_task_num, week_task_num)       \
    F(Int, Week_task_1, week_task_1)           \
    F(Int, Week_task_2, week_task_2)           \
    F(Int, Week_task_3, week_task_3)           \
    F(Int, Week_task_4, week_task_4)           \
    F(Int, Active, active)                     \
    F(Text, Pic_1, pic_1)                      \
    F(Text, Pic_2, pic_2)
TABLE_ROW(T_unionBean, std::int32_t, id);
#undef T_unionBean_COLUMNS

class T_unionContainer : public TableContainer<T_unionBean> {};

// A way of contributing to the guild.
#define T_unionDevoteNumBean_COLUMNS(F) \
    F(Int, Id, id)                      \
    F(Text, Content, content)           \
    F(Int, Content_num, content_num)    \
    F(Int, Num, num)                    \
    F(Int, Times, times)
TABLE_ROW(T_unionDevoteNumBean, std::int32_t, id);
#undef T_unionDevoteNumBean_COLUMNS

class T_unionDevoteNumContainer : public TableContainer<T_unionDevoteNumBean> {};

// A guild icon.
#define T_unionPicBean_COLUMNS(F) \
    F(Int, Id, id)                \
    F(Text, Pic_1, pic_1)
TABLE_ROW(T_unionPicBean, std::int32_t, id);
#undef T_unionPicBean_COLUMNS

class T_unionPicContainer : public TableContainer<T_unionPicBean> {};

// Honour values of a guild rank band; range's first and last elements bound the band.
#define T_unionRankBean_COLUMNS(F)                          \
    F(Int, Id, id)                                          \
    F(Text, Range, range)                                   \
    F(Int, Ladder_match, ladder_match)                      \
    F(Int, Week_match, week_match)                          \
    F(Int, Box_match, box_match)                            \
    F(Int, Gold_match, gold_match)                          \
    F(Value, RankList, rankList, std::vector<std::int32_t>)
class T_unionRankBean : public TableRow<T_unionRankBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    TABLE_COLUMNS(T_unionRankBean_COLUMNS)

protected:
    void AfterRead() override;
};
#undef T_unionRankBean_COLUMNS

class T_unionRankContainer : public TableContainer<T_unionRankBean> {};

// The columns both rows of t_unionWeekTask start with.
#define T_unionWeekTask_COLUMNS(F)      \
    F(Int, Id, id)                      \
    F(Int, Task_id, task_id)            \
    F(Text, Task_content, task_content) \
    F(Int, Quality, quality)            \
    F(Int, Times, times)                \
    F(Int, Floor_times, floor_times)

// A guild weekly task.
#define T_unionWeekTaskBean_COLUMNS(F)  \
    T_unionWeekTask_COLUMNS(F)          \
    F(Text, Base_reward, base_reward)   \
    F(Text, Extra_reward, extra_reward) \
    F(Int, Goface, goface)              \
    F(Int, Lock_lv, lock_lv)
TABLE_ROW(T_unionWeekTaskBean, std::int32_t, id);
#undef T_unionWeekTaskBean_COLUMNS

// [reward type, amount] of a reward cell's first entry.
using RewardPair = std::array<std::int32_t, 2>;

// t_unionWeekTask resolved: the first entry of each reward cell; lock_lv is dropped.
#define T_unionWeekTaskResolve_COLUMNS(F)                 \
    T_unionWeekTask_COLUMNS(F)                            \
    F(Value_Pair, Base_reward, base_reward, RewardPair)   \
    F(Value_Pair, Extra_reward, extra_reward, RewardPair) \
    F(Int, Goface, goface)
class T_unionWeekTaskResolve : public ResolvedRow {
public:
    // Fails (engine::FormatError) on a reward cell that is not JSON, whose top level is not an array, or
    // whose first entry is not an array; the container catches it.
    static std::shared_ptr<T_unionWeekTaskResolve> From(const T_unionWeekTaskBean& row) { return Copied<T_unionWeekTaskResolve>(row); }
    static void Take(T_unionWeekTaskResolve& r, const T_unionWeekTaskBean& row);

    TABLE_COLUMNS(T_unionWeekTaskResolve_COLUMNS)
    TABLE_TAKES(T_unionWeekTaskResolve_COLUMNS)

private:
    // The field kit has no fixed-size arrays: a pair is visited as a two-element list and written back.
    template <class V>
    static void PairField(V& v, std::string_view name, RewardPair& pair) {
        std::vector<std::int32_t> list(pair.begin(), pair.end());
        v.List(name, list);
        for (std::size_t i = 0; i < pair.size(); ++i) pair[i] = i < list.size() ? list[i] : 0;
    }
};
#undef T_unionWeekTaskResolve_COLUMNS
#undef T_unionWeekTask_COLUMNS

// Resolving stops at the first row whose reward cell fails: the error is logged, the rows before it stay,
// and the load of the table does not fail.
class T_unionWeekTaskContainer : public ResolvedTableContainer<T_unionWeekTaskBean, T_unionWeekTaskResolve> {
public:
    void Init() override;

protected:
    // Its Init reads the raw rows.
    bool ResolvesWhileReading() const override { return false; }
};

// A guild honour; honorRewardList is parsed from honor_reward at read time.
#define T_honorShowBean_COLUMNS(F)                       \
    F(Int, Id, id)                                       \
    F(Text, Key, key)                                    \
    F(Text, Discribe, discribe)                          \
    F(Int, Whether_active, whether_active)               \
    F(Int, Whether_lamp, whether_lamp)                   \
    F(Int, Delay, delay)                                 \
    F(Int, Whether_honor, whether_honor)                 \
    F(Text, Honor_reward, honor_reward)                  \
    F(Int, Honor_times, honor_times)                     \
    F(Value, HonorRewardList, honorRewardList, IntLists)
class T_honorShowBean : public TableRow<T_honorShowBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    TABLE_COLUMNS(T_honorShowBean_COLUMNS)

protected:
    void AfterRead() override;
};
#undef T_honorShowBean_COLUMNS

class T_honorShowContainer : public TableContainer<T_honorShowBean> {};
