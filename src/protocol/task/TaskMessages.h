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
RECORD_MESSAGE(ResDeleteTaskMessage, 107104, (Int, std::int32_t, taskId, TaskId));

// The whole task state and the race that the race-bound task names.
RECORD_MESSAGE(ResTaskInfoMessage, 107101,
    (List, std::vector<std::shared_ptr<::TaskInfo>>, tasks, Tasks)
    (Int, std::int32_t, taskRace, TaskRace));

// One task's new progress.
RECORD_MESSAGE(ResTaskChangeMessage, 107102, (Bean, std::shared_ptr<::TaskInfo>, task, Task));

// A tier claim's answer: the task after it, `result` 0 or the refusal, and what it gave.
RECORD_MESSAGE(ResTaskRewardMessage, 107103,
    (Bean, std::shared_ptr<::TaskInfo>, task, Task)
    (Int, std::int32_t, result, Result)
    (List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards));

// The liveness points of the day (not read) and the week, with the boxes' claimed flags.
RECORD_MESSAGE(ResLivenessMessage, 107105,
    (Int, std::int32_t, dayLiveness, DayLiveness)
    (Int, std::int32_t, weekLiveness, WeekLiveness)
    (List, std::vector<std::shared_ptr<::LivenessRewardInfo>>, rewards, Rewards));

// A box claim's answer: `result` 0 claimed, 1 not enough liveness, 2 already claimed; `rewardId` is
// not read.
RECORD_MESSAGE(ResLivenessRewardMessage, 107106,
    (Int, std::int32_t, rewardId, RewardId)
    (Int, std::int32_t, result, Result)
    (List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards));

// The week's liveness grew by `num`.
RECORD_MESSAGE(ResLivenessChangeMessage, 107107, (Int, std::int32_t, num, Num));

// Claims the next tier of a task (its `t_task` row).
RECORD_MESSAGE(ReqTaskRewardMessage, 107201, (Int, std::int32_t, taskId, TaskId));

// Asks for the liveness state.
class ReqLivenessMessage : public EmptyMessageOf<ReqLivenessMessage, 107202> {};

// Claims a liveness box (its `t_active` row).
RECORD_MESSAGE(ReqLivenessRewardMessage, 107203, (Int, std::int32_t, rewardId, RewardId));

// Registers 107101 to 107107 with their handlers and the requests of this file.
void RegisterTaskMessages(MessageCatalogue& catalogue);
