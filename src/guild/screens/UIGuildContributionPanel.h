#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/SkeletonView.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Script.h"
#include "engine/objects/Transform.h"
#include "engine/templates/TemplateFields.h"
#include "engine/tween/TweenComponents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/Callback.h"
#include "guild/screens/GuildFormBase.h"
#include "protocol/guild/GuildRecords.h"
#include "ui/tool/ChildComponent.h"

class ResGuildHonourRewardsMessage;

// One honour reward: who earned it and how, the reward, the claims left, the time left and the claim
// button. Its elements are found under the row by name when the row is made.
class UIGuildRewardItem : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIGuildRewardItem";
    static constexpr std::int32_t kBoxKind = 37;
    enum class BoxState : std::int32_t { NotClaimable = 0, Claimable = 1, Claimed = 2 };

    void OnCreated() override;
    void OnFrame(float) override;

    void RefreshInfo(const std::shared_ptr<GuildAchievementInfo>& info);
    void RefreshInfo(std::int64_t infoPlayId, std::int64_t honorID);
    void RewardOnclick();
    void ClickTip();
    void HeadOnclick();
    bool CanGetRewardFlag() const;
    std::string localTime(std::int64_t second) const;
    void UpdateBoxImage(BoxState state);

    SCREEN_PARTS(
        (engine::Image, headImage, "headImage")
        (engine::Button, headBtn, "headImage")
        (engine::Text, RewardDes, "RewardDes")
        (engine::Text, RewardTip, "RewardTip")
        (engine::Text, RewardTime, "RewardTime")
        (engine::Button, RewardTipBtn, "Reward/RewardIcon1")
        (engine::SceneObject, BtnObj, "RewardBtn")
        (engine::Button, RewardBtn, "RewardBtn")
        (engine::Image, BtnImage, "RewardBtn")
        (engine::Text, Btntext, "RewardBtn/Btntext")
        (engine::Text, RewardBtnName, "RewardBtn/RewardBtnName")
        (engine::SceneObject, HaveRewardDes, "HaveRewardDes")
        (engine::SceneObject, HaveRewardNum, "HaveRewardNum")
        (engine::Text, LeaveNum, "LeaveNum")
        (engine::SceneObject, openBox, "Box/openBox")
        (engine::SceneObject, unOpenBox, "Box/unOpenBox")
        (engine::SkeletonView, boxSkeleton, "Box/BoxSkeleton"))
    // The two reward icons with their texts, "Reward/RewardIcon1" and "Reward/RewardIcon2".
    std::array<engine::Ref<engine::Image>, 2> RewardIcon;
    std::array<engine::Ref<engine::Text>, 2> RewardText;
    // The row's own scale tween.
    engine::Ref<engine::ScaleTweener> mscale;
    std::shared_ptr<GuildAchievementInfo> mInfo;
    bool Updateflag = false;
    std::int64_t sendTime = 0;

private:
    void Bind();
    void ShowClaims(std::int32_t honorTimes);
    void ShowLeaveNum(std::int32_t honorTimes);
    bool bound_ = false;
};

// The honour rewards of the guild that have not expired, unclaimed first, rebuilt from each reply. Open
// while its mask is active.
class UIGuildContributionPanel : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIGuildContributionPanel";
    static constexpr const char* kTemplate = "UI/UIGuild/UIContributionPanel";
    static constexpr const char* kItemTemplate = "UI/UIGuild/GuildRewardItem";

    void OnCreated() override;
    void OnDestroyed() override;

    void ShowGuildConPanel(const std::shared_ptr<ResGuildHonourRewardsMessage>& msg);
    void RefreshInfo(std::int64_t playerID, std::int64_t honorID);
    void CloseOnClick();
    void TipOnClick();
    void CloseTipOnClick();
    bool IsOpen() const;
    std::string RuleText() const;

    SCREEN_FIELDS(UIGuildContributionPanel,
        (engine::Ref<engine::SceneObject>, MaskPanel)
        (engine::Ref<engine::Text>, NeedConValue)
        (engine::Ref<engine::Text>, AddConValue)
        (engine::Ref<engine::Transform>, ContriTran)
        (engine::Ref<engine::SceneObject>, NullCon)
        (engine::Ref<engine::Button>, CloseBtn)
        (engine::Ref<engine::Button>, TipBtn)
        (engine::Ref<engine::Button>, CloseTipBtn)
        (engine::Ref<engine::SceneObject>, TipsObject)
        (engine::Ref<engine::Text>, RuleDes)
        (engine::Ref<engine::SceneObject>, mGuildRewardItem))
    std::vector<engine::Ref<UIGuildRewardItem>> ListReward;
    std::vector<engine::Ref<engine::SceneObject>> Objs;
    std::int32_t g90 = 0;
    std::int32_t g91 = 0;

private:
    void Create();
    bool created_ = false;
    bool emptied_ = false;
    guildforms::FormEvents events_;
};

// Registers the contribution panel and its reward rows with the template fields it binds; the guild start-up calls it.
void RegisterUIGuildContributionPanelTypes();
