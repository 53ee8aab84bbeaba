#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "config/tables/TaskTables.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/ui/UiForward.h"
#include "ui/tool/ChildComponent.h"

// One row of the task screen: the task's description, its progress toward the current tier, up to two
// reward icons, and a button that claims a complete tier or takes the player to where the task is done.
// It keeps the store's claimable sets in step with what it shows. Main thread only.
class TaskDetail : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "TaskDetail";
    // The reward type of the weekly gift pack, shown for a tier whose reward row lists nothing.
    static constexpr std::int32_t kGiftPackType = 20;

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame(float delta) override;
    // A release that never came (the screen hidden mid-press) must not leave its anchor behind.
    void OnDisabled() override { OnUnPressMp(0); }

    void Refresh(std::shared_ptr<T_taskBean> row);
    void taskBtnOnClick();
    static void SetIcon(std::int32_t type, engine::Image* image);
    void OnPressMp(std::int32_t index);
    void OnUnPressMp(std::int32_t index);
    void SetImageIcon(std::int32_t index, engine::Image* image);

    std::shared_ptr<T_taskBean> mTaskInfo;
    bool isGetReward = false;
    std::int32_t finshCount = 0;
    std::int32_t taskNeedCount = 0;
    std::vector<std::int32_t> RewardTypeList;
    std::vector<std::int32_t> RewardAmountList;

    SCREEN_PARTS(
        (engine::Button, taskBtn, "Button")
        (engine::Image, buttonImage, "Button")
        (engine::Text, GoText, "Button/GoText")
        (engine::Text, GetText, "Button/GetText")
        (engine::SceneObject, tipScale, "Button/tip")
        (engine::Slider, taskSlider, "Slider")
        (engine::Text, progressText, "Slider/ProgressText")
        (engine::Text, taskDesc, "taskDesc")
        (engine::Image, Icon, "Reward/Reward1")
        (engine::Text, rewardNumText, "Reward/Reward1/rewardNum")
        (engine::Image, aciiveImage, "Reward/Reward2")
        (engine::Text, activeNumText, "Reward/Reward2/activteNum")
        (engine::SceneObject, raceInfoBtn, "RaceBtn"))

    bool isPressMp = false;
    float mpPressTime = 0;
    engine::Ref<engine::Transform> mTarget;
    engine::Ref<engine::SceneObject> tran;

private:
    void GoTo(std::int32_t skipInterface);
};

void RegisterTaskDetailType();
