#include "rewards/RewardsSetup.h"

#include <memory>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/TaskHooks.h"
#include "app/lobby/LobbyNeighbours.h"
#include "engine/runtime/StaticResets.h"
#include "net/Hooks.h"
#include "rewards/tasks/TaskSystem.h"

namespace rewardssetup_detail {

void ResetRewardsStatics() { TaskSystem::ResetStatics(); }

// The main link's task replies go to whichever store the hub holds now (it is made anew on a reset).
class TaskReplies : public TaskHook {
public:
    template <class M, class F>
    static void To(std::shared_ptr<const M> message, F method) {
        if (TaskSystem* system = CurrentTaskSystem()) (system->*method)(std::move(message));
    }
    void DeleteTask(std::shared_ptr<const ResDeleteTaskMessage> m) override { To(m, &TaskSystem::DeleteTask); }
    void SetTaskInfo(std::shared_ptr<const ResTaskInfoMessage> m) override { To(m, &TaskSystem::SetTaskInfo); }
    void TaskChange(std::shared_ptr<const ResTaskChangeMessage> m) override { To(m, &TaskSystem::TaskChange); }
    void TaskRewardMessage(std::shared_ptr<const ResTaskRewardMessage> m) override {
        To(m, &TaskSystem::TaskRewardMessage);
    }
    void LivenessInfoRefresh(std::shared_ptr<const ResLivenessMessage> m) override {
        To(m, &TaskSystem::LivenessInfoRefresh);
    }
    void GetLivenessRewardCallBack(std::shared_ptr<const ResLivenessRewardMessage> m) override {
        To(m, &TaskSystem::GetLivenessRewardCallBack);
    }
};

// The lobby's start-up reads of the task and achievement red dots.
class RewardsNeighbours : public LobbyNeighbours {
public:
    bool HasAvailableTask() override {
        TaskSystem* system = CurrentTaskSystem();
        return system != nullptr && (!system->AvailableTask.empty() || !system->WeekAvailableTask.empty());
    }
    void ShowAchievementTip() override {
        if (TaskSystem* system = CurrentTaskSystem()) system->ShowAchievementTip();
    }
};

// The launcher's call after the tables are loaded; the screens stay the lobby's until this layer's land.
class RewardsTaskHooks : public TaskHooks {
public:
    void InitTaskInfoList() override {
        TaskHooks::InitTaskInfoList();
        if (TaskSystem* system = CurrentTaskSystem()) system->InitTaskInfoList();
    }
};

}  // namespace rewardssetup_detail

TaskSystem* CurrentTaskSystem() { return GameCenter::System<TaskSystem>(GameCenter::taskSystem); }

void RegisterRewardsStatics() {
    if (!engine::StaticResets::IsRegistered("rewards")) {
        engine::StaticResets::Register("rewards", &rewardssetup_detail::ResetRewardsStatics);
    }
}

void InstallRewards() {
    RegisterRewardsStatics();
    GameCenter::RegisterSystemFactory("taskSystem", [] { return std::make_unique<TaskSystem>(); });
    Hook<TaskHook>::Set(std::make_shared<rewardssetup_detail::TaskReplies>());
    AppHook<TaskHooks>::Set(std::make_shared<rewardssetup_detail::RewardsTaskHooks>());
    AppHook<LobbyNeighbours>::Set(std::make_shared<rewardssetup_detail::RewardsNeighbours>());
}
