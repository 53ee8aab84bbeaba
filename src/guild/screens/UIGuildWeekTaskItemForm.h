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
    engine::Ref<engine::SceneObject> Bg;
    engine::Ref<engine::Image> BgImage;
    engine::Ref<engine::Button> BgBtn;
    engine::Ref<engine::SceneObject> OverFlowIcon;
    engine::Ref<engine::Text> taskDesc;
    engine::Ref<engine::Slider> TaskSlider;
    engine::Ref<engine::Text> ProgressText;
    engine::Ref<engine::Image> Reward1;
    engine::Ref<engine::Button> Reward1Btn;
    engine::Ref<engine::ScaleTweener> Reward1Scale;
    engine::Ref<engine::Text> rewardNum;
    engine::Ref<engine::SceneObject> Reward2;
    engine::Ref<engine::Text> activteNum;
    engine::Ref<engine::SceneObject> GetRewardObj;
    engine::Ref<engine::Button> GetRewardBtn;
    engine::Ref<engine::Image> GetRewardImage;
    engine::Ref<engine::SceneObject> GoToObj;
    engine::Ref<engine::Button> GoToBtn;
    engine::Ref<engine::SceneObject> HasGot;
    engine::Ref<engine::SceneObject> TaskMask;
    engine::Ref<engine::SceneObject> LockCondition;
    engine::Ref<engine::SceneObject> DeblockTime;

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
