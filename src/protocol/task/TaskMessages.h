#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/RewardRecords.h"
#include "protocol/task/TaskRecords.h"

// The task module (107): the tasks and achievements with their progress and claims, and the liveness
// (activity points) boxes.

// A task or achievement to drop from the lists.
#define ResDeleteTaskMessage_FIELDS(F)   \
    F(Int, std::int32_t, taskId, TaskId)
class ResDeleteTaskMessage : public MessageOf<ResDeleteTaskMessage, 107104> {
    RECORD_FIELDS(ResDeleteTaskMessage_FIELDS)
};
#undef ResDeleteTaskMessage_FIELDS

// The whole task state and the race that the race-bound task names.
#define ResTaskInfoMessage_FIELDS(F)                                \
    F(List, std::vector<std::shared_ptr<::TaskInfo>>, tasks, Tasks) \
    F(Int, std::int32_t, taskRace, TaskRace)
class ResTaskInfoMessage : public MessageOf<ResTaskInfoMessage, 107101> {
    RECORD_FIELDS(ResTaskInfoMessage_FIELDS)
};
#undef ResTaskInfoMessage_FIELDS

// One task's new progress.
#define ResTaskChangeMessage_FIELDS(F)               \
    F(Bean, std::shared_ptr<::TaskInfo>, task, Task)
class ResTaskChangeMessage : public MessageOf<ResTaskChangeMessage, 107102> {
    RECORD_FIELDS(ResTaskChangeMessage_FIELDS)
};
#undef ResTaskChangeMessage_FIELDS

// A tier claim's answer: the task after it, `result` 0 or the refusal, and what it gave.
#define ResTaskRewardMessage_FIELDS(F)                                \
    F(Bean, std::shared_ptr<::TaskInfo>, task, Task)                  \
    F(Int, std::int32_t, result, Result)                              \
    F(List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards)
class ResTaskRewardMessage : public MessageOf<ResTaskRewardMessage, 107103> {
    RECORD_FIELDS(ResTaskRewardMessage_FIELDS)
};
#undef ResTaskRewardMessage_FIELDS

// The liveness points of the day (not read) and the week, with the boxes' claimed flags.
#define ResLivenessMessage_FIELDS(F)                                              \
    F(Int, std::int32_t, dayLiveness, DayLiveness)                                \
    F(Int, std::int32_t, weekLiveness, WeekLiveness)                              \
    F(List, std::vector<std::shared_ptr<::LivenessRewardInfo>>, rewards, Rewards)
class ResLivenessMessage : public MessageOf<ResLivenessMessage, 107105> {
    RECORD_FIELDS(ResLivenessMessage_FIELDS)
};
#undef ResLivenessMessage_FIELDS

// A box claim's answer: `result` 0 claimed, 1 not enough liveness, 2 already claimed; `rewardId` is
// not read.
#define ResLivenessRewardMessage_FIELDS(F)                            \
    F(Int, std::int32_t, rewardId, RewardId)                          \
    F(Int, std::int32_t, result, Result)                              \
    F(List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards)
class ResLivenessRewardMessage : public MessageOf<ResLivenessRewardMessage, 107106> {
    RECORD_FIELDS(ResLivenessRewardMessage_FIELDS)
};
#undef ResLivenessRewardMessage_FIELDS

// The week's liveness grew by `num`.
#define ResLivenessChangeMessage_FIELDS(F) \
    F(Int, std::int32_t, num, Num)
class ResLivenessChangeMessage : public MessageOf<ResLivenessChangeMessage, 107107> {
    RECORD_FIELDS(ResLivenessChangeMessage_FIELDS)
};
#undef ResLivenessChangeMessage_FIELDS

// Claims the next tier of a task (its `t_task` row).
#define ReqTaskRewardMessage_FIELDS(F)   \
    F(Int, std::int32_t, taskId, TaskId)
class ReqTaskRewardMessage : public MessageOf<ReqTaskRewardMessage, 107201> {
    RECORD_FIELDS(ReqTaskRewardMessage_FIELDS)
};
#undef ReqTaskRewardMessage_FIELDS

// Asks for the liveness state.
class ReqLivenessMessage : public EmptyMessageOf<ReqLivenessMessage, 107202> {};

// Claims a liveness box (its `t_active` row).
#define ReqLivenessRewardMessage_FIELDS(F)   \
    F(Int, std::int32_t, rewardId, RewardId)
class ReqLivenessRewardMessage : public MessageOf<ReqLivenessRewardMessage, 107203> {
    RECORD_FIELDS(ReqLivenessRewardMessage_FIELDS)
};
#undef ReqLivenessRewardMessage_FIELDS

// Registers 107101 to 107107 with their handlers and the requests of this file.
void RegisterTaskMessages(MessageCatalogue& catalogue);
