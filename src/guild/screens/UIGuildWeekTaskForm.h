#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/objects/InstanceSlot.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Script.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/Callback.h"
#include "guild/screens/GuildFormBase.h"
#include "ui/tool/ChildComponent.h"

class GuildTaskContributeInfo;
class ResGuildTaskRewardMessage;
class UIGuildWeekTaskItemForm;
class UIGuildTaskRankForm;
class UIGuildWeekTaskRewardForm;
class UIManagement;

// The guild's week tasks: the top texts (level, members, the two bonuses, the player's week contribution),
// five task slots, the countdown to the weekly reset and the rule panel. A component of its own template,
// made once by the guild home screen under its week-task holder and shown and hidden from then on; the
// guild system reaches it through `Instance`, which reads as empty once the screen is destroyed.
class UIGuildWeekTaskForm : public engine::Script {
public:
    static constexpr std::string_view kFormName = "UIGuildWeekTaskForm";
    static constexpr const char* kTemplate = "UI/UIGuildWeekTaskForm";
    static constexpr const char* kRankTemplate = "UI/UIGuildTaskRankForm";
    static constexpr const char* kRewardTemplate = "UI/UIGuildWeekTaskRewardForm";
    static constexpr int kSlotCount = 5;
    static constexpr std::int64_t kDay = 86'400;

    UIGuildWeekTaskForm();
    ~UIGuildWeekTaskForm() override;

    // The first enabling initialises the screen; every later one is a show.
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    virtual void RefreshTime();
    virtual void RefreshTaskItem();
    void RefreshTaskInfo();
    // Server seconds of the next weekly reset (Monday 00:00 UTC, never the current instant).
    std::int64_t WeekDateTime() const;
    static std::int64_t NextWeeklyReset(std::int64_t now);
    void ShowRuleObj();
    void CloseRuleObj();
    void OpenOrCreateTaskRank(std::vector<std::shared_ptr<GuildTaskContributeInfo>>* players);
    void ShowTaskReward(std::shared_ptr<ResGuildTaskRewardMessage> msg);
    // Hides the screen (the mask, the close button and the back key).
    void Hide();
    // Whether the screen is showing.
    bool IsShow() const;

    // ---- state (named as the game names it) ----
    std::vector<std::shared_ptr<UIGuildWeekTaskItemForm>> taskItems;
    std::shared_ptr<UIGuildTaskRankForm> GuildTaskRankForm;
    std::shared_ptr<UIGuildWeekTaskRewardForm> GuildTaskRewardForm;
    std::int64_t weeklocalTime = 0;
    std::int32_t needWeekValue = 0;
    engine::Ref<UIManagement> ment;

    // ---- elements ----
    SCREEN_PARTS(
        (engine::Button, Mask, "Mask")
        (engine::Text, needValue, "WeekTaskBg/TopInfo/needValue")
        (engine::Text, GuildlevelValue, "WeekTaskBg/TopInfo/GuildlevelValue")
        (engine::Text, GuildMembersNum, "WeekTaskBg/TopInfo/GuildMembersNum")
        (engine::Text, LevelBuffValue, "WeekTaskBg/TopInfo/LevelBuffValue")
        (engine::Text, MembersBuffValue, "WeekTaskBg/TopInfo/MembersBuffValue")
        (engine::SceneObject, Content, "WeekTaskBg/Bottom/Scroll View/Viewport/Content")
        (engine::Button, RuleBtn, "WeekTaskBg/RuleBtn")
        (engine::Button, CloseBtn, "WeekTaskBg/CloseBtn")
        (engine::Text, time, "WeekTaskBg/TimeObj/refreshTime/time")
        (engine::SceneObject, RuleObj, "RuleObj")
        (engine::Button, RuleMask, "RuleObj/RuleMask")
        (engine::Text, RuleDesc, "RuleObj/Bg/Scroll View/Viewport/RuleDesc")
        (engine::Button, Confirm, "RuleObj/Bg/Confirm")
        (engine::SceneObject, ContibuteRankContent, "ContibuteRankContent")
        (engine::SceneObject, RewardContent, "RewardContent"))

    static inline engine::InstanceSlot<UIGuildWeekTaskForm> Instance;

private:
    void Initialise();
    void BindButtons();
    void OnShow();
    guildforms::FormEvents events_;
    bool initialised_ = false;
};

// Registers the week-task screen with the template fields it binds; the guild start-up calls it.
void RegisterUIGuildWeekTaskFormTypes();
