#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/RewardRecords.h"
#include "protocol/task/TaskRecords.h"

// The task module (107): the tasks and achievements with their progress and claims, and the liveness
// (activity points) boxes.

// A task or achievement to drop from the lists.
class ResDeleteTaskMessage : public MessageOf<ResDeleteTaskMessage, 107104> {
public:
    std::int32_t TaskId() const { return taskId; }
    void TaskId(std::int32_t in) { taskId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("taskId", taskId);
    }

    std::int32_t taskId = 0;
};

// The whole task state and the race that the race-bound task names.
class ResTaskInfoMessage : public MessageOf<ResTaskInfoMessage, 107101> {
public:
    const std::vector<std::shared_ptr<::TaskInfo>>& Tasks() const { return tasks; }
    std::vector<std::shared_ptr<::TaskInfo>>& Tasks() { return tasks; }
    void Tasks(std::vector<std::shared_ptr<::TaskInfo>> in) { tasks = std::move(in); }
    std::int32_t TaskRace() const { return taskRace; }
    void TaskRace(std::int32_t in) { taskRace = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("tasks", tasks);
        v.Int("taskRace", taskRace);
    }

    std::vector<std::shared_ptr<::TaskInfo>> tasks;
    std::int32_t taskRace = 0;
};

// One task's new progress.
class ResTaskChangeMessage : public MessageOf<ResTaskChangeMessage, 107102> {
public:
    const std::shared_ptr<::TaskInfo>& Task() const { return task; }
    void Task(std::shared_ptr<::TaskInfo> in) { task = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Bean("task", task);
    }

    std::shared_ptr<::TaskInfo> task;
};

// A tier claim's answer: the task after it, `result` 0 or the refusal, and what it gave.
class ResTaskRewardMessage : public MessageOf<ResTaskRewardMessage, 107103> {
public:
    const std::shared_ptr<::TaskInfo>& Task() const { return task; }
    void Task(std::shared_ptr<::TaskInfo> in) { task = std::move(in); }
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }
    const std::vector<std::shared_ptr<::Reward>>& Rewards() const { return rewards; }
    std::vector<std::shared_ptr<::Reward>>& Rewards() { return rewards; }
    void Rewards(std::vector<std::shared_ptr<::Reward>> in) { rewards = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Bean("task", task);
        v.Int("result", result);
        v.List("rewards", rewards);
    }

    std::shared_ptr<::TaskInfo> task;
    std::int32_t result = 0;
    std::vector<std::shared_ptr<::Reward>> rewards;
};

// The liveness points of the day (not read) and the week, with the boxes' claimed flags.
class ResLivenessMessage : public MessageOf<ResLivenessMessage, 107105> {
public:
    std::int32_t DayLiveness() const { return dayLiveness; }
    void DayLiveness(std::int32_t in) { dayLiveness = in; }
    std::int32_t WeekLiveness() const { return weekLiveness; }
    void WeekLiveness(std::int32_t in) { weekLiveness = in; }
    const std::vector<std::shared_ptr<::LivenessRewardInfo>>& Rewards() const { return rewards; }
    std::vector<std::shared_ptr<::LivenessRewardInfo>>& Rewards() { return rewards; }
    void Rewards(std::vector<std::shared_ptr<::LivenessRewardInfo>> in) { rewards = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("dayLiveness", dayLiveness);
        v.Int("weekLiveness", weekLiveness);
        v.List("rewards", rewards);
    }

    std::int32_t dayLiveness = 0;
    std::int32_t weekLiveness = 0;
    std::vector<std::shared_ptr<::LivenessRewardInfo>> rewards;
};

// A box claim's answer: `result` 0 claimed, 1 not enough liveness, 2 already claimed; `rewardId` is
// not read.
class ResLivenessRewardMessage : public MessageOf<ResLivenessRewardMessage, 107106> {
public:
    std::int32_t RewardId() const { return rewardId; }
    void RewardId(std::int32_t in) { rewardId = in; }
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }
    const std::vector<std::shared_ptr<::Reward>>& Rewards() const { return rewards; }
    std::vector<std::shared_ptr<::Reward>>& Rewards() { return rewards; }
    void Rewards(std::vector<std::shared_ptr<::Reward>> in) { rewards = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("rewardId", rewardId);
        v.Int("result", result);
        v.List("rewards", rewards);
    }

    std::int32_t rewardId = 0;
    std::int32_t result = 0;
    std::vector<std::shared_ptr<::Reward>> rewards;
};

// The week's liveness grew by `num`.
class ResLivenessChangeMessage : public MessageOf<ResLivenessChangeMessage, 107107> {
public:
    std::int32_t Num() const { return num; }
    void Num(std::int32_t in) { num = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("num", num);
    }

    std::int32_t num = 0;
};

// Claims the next tier of a task (its `t_task` row).
class ReqTaskRewardMessage : public MessageOf<ReqTaskRewardMessage, 107201> {
public:
    std::int32_t TaskId() const { return taskId; }
    void TaskId(std::int32_t in) { taskId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("taskId", taskId);
    }

    std::int32_t taskId = 0;
};

// Asks for the liveness state.
class ReqLivenessMessage : public MessageOf<ReqLivenessMessage, 107202> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// Claims a liveness box (its `t_active` row).
class ReqLivenessRewardMessage : public MessageOf<ReqLivenessRewardMessage, 107203> {
public:
    std::int32_t RewardId() const { return rewardId; }
    void RewardId(std::int32_t in) { rewardId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("rewardId", rewardId);
    }

    std::int32_t rewardId = 0;
};

// Registers 107101 to 107107 with their handlers and the requests of this file.
void RegisterTaskMessages(MessageCatalogue& catalogue);
