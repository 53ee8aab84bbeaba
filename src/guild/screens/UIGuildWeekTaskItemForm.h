#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/GuildTables.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/tween/TweenComponents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/Callback.h"
#include "guild/screens/GuildFormBase.h"
#include "ui/framework/UIBase.h"
#include "ui/tool/ChildComponent.h"

class GuildTaskInfo;
class GuildTaskContributeInfo;
class UIGuildWeekTaskForm;

// One week-task slot: locked by level, open without a task, or a task with its progress, its reward and
// its claim, go-to or claimed state. Made by the week-task screen, which keeps five of them.
class UIGuildWeekTaskItemForm : public guildforms::GuildForm<UIGuildWeekTaskItemForm> {
public:
    static constexpr std::string_view kFormName = "UIGuildWeekTaskItemForm";
    static constexpr const char* kTemplate = "UI/UIGuildWeekTaskItemForm";
    // The reward kind of a treasure box, whose value is a t_boxTreasure row.
    static constexpr std::int32_t kBoxKind = 37;

    void InitEntity() override;
    void OnInit() override;
    void OnShow() override;
    void OnDestroy() override;

    void Refresh(const std::shared_ptr<GuildTaskInfo>& info, bool b);
    void Deblock();
    void UnLock(std::int32_t level);
    // Locked without a level that opens the slot.
    void UnLockUnknown();
    bool CanGetRewardFlag() const;

    // ---- buttons and the claim's follow-up ----
    void GetReward();
    void AfterGetReward();
    void GoToTarget();
    void GoToTask();
    void BoxTip();
    void ShowContributeInfo();

    // The steps of "go to": the lobby's openers, the shop's tab and the campaign map.
    enum class GoStep { ShowPVP, EnterTourments, EnterShop, EnterDiamondShop, ShopShow, EnterDeckManager, EnterPVE,
                        ShowWarMap, EnterHonorForm, ShowSocialUI };
    struct GoCall {
        GoStep step;
        std::int64_t arg = 0;
        bool operator==(const GoCall&) const = default;
    };
    // What a goface opens, in order; nothing for an unknown one.
    static std::vector<GoCall> GoFaceCalls(std::int32_t goface);
    // Runs one step; the lobby's unless a test records them.
    static void Open(const GoCall& call);
    static inline std::function<void(const GoCall&)> OpenHook;
    // The reward list the slot shows: the extra reward when over-fulfilled, else the base one.
    RewardPair ShownReward() const;

    // ---- state (named as the game names it) ----
    std::vector<std::shared_ptr<GuildTaskContributeInfo>>* players = nullptr;
    std::shared_ptr<T_unionWeekTaskResolve> resolve;
    std::int32_t needWeekValue = 0;
    std::shared_ptr<GuildTaskInfo> mInfo;
    bool isOverValue = false;
    // The week-task screen that made the slot.
    engine::Ref<UIGuildWeekTaskForm> owner;

    // ---- elements ----
    SCREEN_PARTS(
        (engine::SceneObject, Bg, "Bg")
        (engine::Image, BgImage, "Bg")
        (engine::Button, BgBtn, "Bg")
        (engine::SceneObject, OverFlowIcon, "Bg/OverFlowIcon")
        (engine::Text, taskDesc, "Bg/taskDesc")
        (engine::Slider, TaskSlider, "Bg/TaskSlider")
        (engine::Text, ProgressText, "Bg/TaskSlider/ProgressText")
        (engine::Image, Reward1, "Bg/Reward/Reward1")
        (engine::Button, Reward1Btn, "Bg/Reward/Reward1")
        (engine::ScaleTweener, Reward1Scale, "Bg/Reward/Reward1")
        (engine::Text, rewardNum, "Bg/Reward/Reward1/rewardNum")
        (engine::SceneObject, Reward2, "Bg/Reward/Reward2")
        (engine::Text, activteNum, "Bg/Reward/Reward2/activteNum")
        (engine::SceneObject, GetRewardObj, "Bg/GetReward")
        (engine::Button, GetRewardBtn, "Bg/GetReward")
        (engine::Image, GetRewardImage, "Bg/GetReward")
        (engine::SceneObject, GoToObj, "Bg/GoTo")
        (engine::Button, GoToBtn, "Bg/GoTo")
        (engine::SceneObject, HasGot, "Bg/HasGot")
        (engine::SceneObject, TaskMask, "TaskMask")
        (engine::SceneObject, LockCondition, "TaskMask/TaskMask/LockCondition")
        (engine::SceneObject, DeblockTime, "TaskMask/TaskMask/DeblockTime"))

private:
    void ShowClaimed();
    // A task not open yet: the mask over it, with `line` (the unlock-time or the condition line, or none)
    // showing `text` and the other line hidden.
    void ShowLocked(const engine::Ref<engine::SceneObject>* line, const std::string& text);
    void ReadNeedWeekValue();
    void SetBoxPicture(bool open);
    Callback<> awardHandler_;
    bool awaitingAward_ = false;
};
