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
class T_taskBean : public TableRow<T_taskBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.Int("taskType", taskType);
        v.String("taskDec", taskDec);
        v.String("taskTimes", taskTimes);
        v.String("taskReward", taskReward);
        v.Int("skipInterface", skipInterface);
        v.Int("index", index);
        v.Int("delete", delete_);
        v.Int("autoClaim", autoClaim);
        v.Int("active", active);
        v.Int("library", library);
        v.Int("weight", weight);
        v.String("unlock", unlock);
    }

    // The t_taskreward id that stage k pays. A task may name fewer reward ids than it has stages: the
    // stages past the last id pay the last one. None for k < 0 or when the task names no reward.
    std::optional<std::int32_t> StageRewardId(std::int32_t k) const;

    CFG_INT(Id, id)
    CFG_INT(TaskType, taskType)
    CFG_TEXT(TaskDec, taskDec)
    CFG_TEXT(TaskTimes, taskTimes)
    CFG_TEXT(TaskReward, taskReward)
    CFG_INT(SkipInterface, skipInterface)
    CFG_INT(Index, index)
    CFG_INT(Delete, delete_)
    CFG_INT(AutoClaim, autoClaim)
    CFG_INT(Active, active)
    CFG_INT(Library, library)
    CFG_INT(Weight, weight)
    CFG_TEXT(Unlock, unlock)
    CFG_VALUE(std::vector<std::int32_t>, TaskTimesList, taskTimesList)
    CFG_VALUE(std::vector<std::int32_t>, TaskRewardList, taskRewardList)

protected:
    void AfterRead() override;
};

class T_taskContainer : public TableContainer<T_taskBean> {};

// The reward list of a task stage: entries [reward type, amount] or [reward type, amount, card id].
class T_taskrewardBean : public TableRow<T_taskrewardBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("taskReward", taskReward);
        v.String("randomReward", randomReward);
    }

    CFG_INT(Id, id)
    CFG_TEXT(TaskReward, taskReward)
    CFG_TEXT(RandomReward, randomReward)
    CFG_VALUE(IntLists, TaskRewardLists, taskRewardLists)

protected:
    void AfterRead() override;
};

class T_taskrewardContainer : public TableContainer<T_taskrewardBean> {};

// A box of the daily activity bar; ids run 1 to the row count.
class T_activeBean : public TableRow<T_activeBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.Int("modelID", modelID);
        v.Int("num", num);
        v.String("reward", reward);
    }

    CFG_INT(Id, id)
    CFG_INT(ModelID, modelID)
    CFG_INT(Num, num)
    CFG_TEXT(Reward, reward)
};

// t_active resolved: reward's pairs split into two lists of equal length. The property RewardType shares
// its name with the enumeration, which this class therefore never names.
class T_activeResolve : public ResolvedRow {
public:
    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.Int("modelID", modelID);
        v.Int("num", num);
        v.List("rewardType", rewardType);
        v.List("rewardNum", rewardNum);
    }

    static std::shared_ptr<T_activeResolve> From(const T_activeBean& row) { return Copied<T_activeResolve>(row); }
    static void Take(T_activeResolve& r, const T_activeBean& row);

    CFG_INT(Id, id)
    CFG_INT(ModelID, modelID)
    CFG_INT(Num, num)
    CFG_VALUE(std::vector<std::int32_t>, RewardType, rewardType)
    CFG_VALUE(std::vector<std::int32_t>, RewardNum, rewardNum)
};

class T_activeContainer : public ResolvedTableContainer<T_activeBean, T_activeResolve> {};

// The rewards of one sign-in cycle (from 0): entry d - 1 of rewardList is day d's.
class T_signinBean : public TableRow<T_signinBean> {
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
    CFG_VALUE(IntLists, RewardList, rewardList)

protected:
    void AfterRead() override;
};

class T_signinContainer : public TableContainer<T_signinBean> {};

// A local push notification the player can switch. The week and hour cells are parsed by the scheduler.
class T_localPushBean : public TableRow<T_localPushBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("name", name);
        v.String("cn_week", cn_week);
        v.String("cn_time", cn_time);
        v.String("en_week", en_week);
        v.String("en_time", en_time);
        v.String("push_title", push_title);
        v.String("push_content", push_content);
        v.Int("open", open);
        v.Int("delete", delete_);
        v.Int("open_time", open_time);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Name, name)
    CFG_TEXT(Cn_week, cn_week)
    CFG_TEXT(Cn_time, cn_time)
    CFG_TEXT(En_week, en_week)
    CFG_TEXT(En_time, en_time)
    CFG_TEXT(Push_title, push_title)
    CFG_TEXT(Push_content, push_content)
    CFG_INT(Open, open)
    CFG_INT(Delete, delete_)
    CFG_INT(Open_time, open_time)
};

class T_localPushContainer : public TableContainer<T_localPushBean> {};

// The timer table: the classes exist, but the table is not loaded (no SrcFactory line).
class T_timerBean : public TableRow<T_timerBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.Int("timerid", timerid);
        v.String("name", name);
        v.String("timer", timer);
    }

    CFG_INT(Id, id)
    CFG_INT(Timerid, timerid)
    CFG_TEXT(Name, name)
    CFG_TEXT(Timer, timer)
};

class T_timerContainer : public TableContainer<T_timerBean> {};
