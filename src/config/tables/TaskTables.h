#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/Container.h"
#include "config/TableCells.h"

// Tasks and achievements, the daily activity boxes, sign-in, local push notifications and the timer
// table. Columns in file order.

// A daily task, weekly task or achievement. Its stages are the targets of taskTimes.
#define T_taskBean_COLUMNS(F)                                           \
    F(Int, Id, id)                                                      \
    F(Int, TaskType, taskType)                                          \
    F(Text, TaskDec, taskDec)                                           \
    F(Text, TaskTimes, taskTimes)                                       \
    F(Text, TaskReward, taskReward)                                     \
    F(Int, SkipInterface, skipInterface)                                \
    F(Int, Index, index)                                                \
    F(IntAs, Delete, delete_, "delete")                                 \
    F(Int, AutoClaim, autoClaim)                                        \
    F(Int, Active, active)                                              \
    F(Int, Library, library)                                            \
    F(Int, Weight, weight)                                              \
    F(Text, Unlock, unlock)                                             \
    F(Value, TaskTimesList, taskTimesList, std::vector<std::int32_t>)   \
    F(Value, TaskRewardList, taskRewardList, std::vector<std::int32_t>)
class T_taskBean : public TableRow<T_taskBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    // The t_taskreward id that stage k pays. A task may name fewer reward ids than it has stages: the
    // stages past the last id pay the last one. None for k < 0 or when the task names no reward.
    std::optional<std::int32_t> StageRewardId(std::int32_t k) const;

    TABLE_COLUMNS(T_taskBean_COLUMNS)

protected:
    void AfterRead() override;
};
#undef T_taskBean_COLUMNS

class T_taskContainer : public TableContainer<T_taskBean> {};

// The reward list of a task stage: entries [reward type, amount] or [reward type, amount, card id].
#define T_taskrewardBean_COLUMNS(F)                      \
    F(Int, Id, id)                                       \
    F(Text, TaskReward, taskReward)                      \
    F(Text, RandomReward, randomReward)                  \
    F(Value, TaskRewardLists, taskRewardLists, IntLists)
class T_taskrewardBean : public TableRow<T_taskrewardBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    TABLE_COLUMNS(T_taskrewardBean_COLUMNS)

protected:
    void AfterRead() override;
};
#undef T_taskrewardBean_COLUMNS

class T_taskrewardContainer : public TableContainer<T_taskrewardBean> {};

// A box of the daily activity bar; ids run 1 to the row count.
#define T_activeBean_COLUMNS(F) \
    F(Int, Id, id)              \
    F(Int, ModelID, modelID)    \
    F(Int, Num, num)            \
    F(Text, Reward, reward)
TABLE_ROW(T_activeBean, std::int32_t, id);
#undef T_activeBean_COLUMNS

// t_active resolved: reward's pairs split into two lists of equal length. The property RewardType shares
// its name with the enumeration, which this class therefore never names.
#define T_activeResolve_COLUMNS(F)                                   \
    F(Int, Id, id)                                                   \
    F(Int, ModelID, modelID)                                         \
    F(Int, Num, num)                                                 \
    F(Value_List, RewardType, rewardType, std::vector<std::int32_t>) \
    F(Value_List, RewardNum, rewardNum, std::vector<std::int32_t>)
class T_activeResolve : public ResolvedRow {
public:
    static std::shared_ptr<T_activeResolve> From(const T_activeBean& row) { return Copied<T_activeResolve>(row); }
    static void Take(T_activeResolve& r, const T_activeBean& row);

    TABLE_COLUMNS(T_activeResolve_COLUMNS)
    TABLE_TAKES(T_activeResolve_COLUMNS)
};
#undef T_activeResolve_COLUMNS

class T_activeContainer : public ResolvedTableContainer<T_activeBean, T_activeResolve> {};

// The rewards of one sign-in cycle (from 0): entry d - 1 of rewardList is day d's.
#define T_signinBean_COLUMNS(F)                \
    F(Int, Id, id)                             \
    F(Text, Reward, reward)                    \
    F(Value, RewardList, rewardList, IntLists)
class T_signinBean : public TableRow<T_signinBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    TABLE_COLUMNS(T_signinBean_COLUMNS)

protected:
    void AfterRead() override;
};
#undef T_signinBean_COLUMNS

class T_signinContainer : public TableContainer<T_signinBean> {};

// A local push notification the player can switch. The week and hour cells are parsed by the scheduler.
#define T_localPushBean_COLUMNS(F)      \
    F(Int, Id, id)                      \
    F(Text, Name, name)                 \
    F(Text, Cn_week, cn_week)           \
    F(Text, Cn_time, cn_time)           \
    F(Text, En_week, en_week)           \
    F(Text, En_time, en_time)           \
    F(Text, Push_title, push_title)     \
    F(Text, Push_content, push_content) \
    F(Int, Open, open)                  \
    F(IntAs, Delete, delete_, "delete") \
    F(Int, Open_time, open_time)
TABLE_ROW(T_localPushBean, std::int32_t, id);
#undef T_localPushBean_COLUMNS

class T_localPushContainer : public TableContainer<T_localPushBean> {};

// The timer table: the classes exist, but the table is not loaded (no SrcFactory line).
#define T_timerBean_COLUMNS(F) \
    F(Int, Id, id)             \
    F(Int, Timerid, timerid)   \
    F(Text, Name, name)        \
    F(Text, Timer, timer)
TABLE_ROW(T_timerBean, std::int32_t, id);
#undef T_timerBean_COLUMNS

class T_timerContainer : public TableContainer<T_timerBean> {};
