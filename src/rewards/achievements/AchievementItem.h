#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/TaskTables.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "protocol/task/TaskRecords.h"

// One row of the achievement screen: an achievement's current tier with its progress and reward, and one
// button that claims the tier or leads to where the achievement is earned. Some tiers also show what they
// unlock (an activity, a race campaign). The screen keeps a pool of rows and refreshes them. Main thread
// only.
class AchievementItem : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "AchievementItem";
    static constexpr const char* kBlueSprite = "UI/CardControl/card_button";
    static constexpr const char* kGreenSprite = "UI/Common/button_green_2";
    // The reward type that unlocks a campaign.
    static constexpr std::int32_t kUnlockCampaign = 11;

    // The campaign-map unlocked by a race achievement (tasks 101 to 107) and the race of its picture.
    struct RaceUnlock {
        std::int32_t task;
        std::int32_t race;
        std::int32_t campaign;
    };
    static const RaceUnlock* RaceUnlockOf(std::int32_t task);

    void Refresh(std::shared_ptr<T_taskBean> task, std::shared_ptr<TaskInfo> taskInfo);
    void AchievementBtnOnClick();
    void ShowInfo();
    void ShowCardType(std::int32_t rarity);
    void ShowCard(std::int32_t rewardType);
    void HideAchievement();
    static bool HasCampaign(const std::vector<std::int32_t>& types);
    void ShowUnlockCampaign(const std::string& name);

    void OnCreated() override;

    // Set in the template.
    SCREEN_FIELDS(AchievementItem,
        (engine::Ref<engine::Button>, taskBtn)
        (engine::Ref<engine::Image>, buttonImage)
        (engine::Ref<engine::Text>, GoText)
        (engine::Ref<engine::Text>, GetText)
        (engine::Ref<engine::Text>, FinishText)
        (engine::Ref<engine::Slider>, taskSlider)
        (engine::Ref<engine::Text>, progressText)
        (engine::Ref<engine::Text>, taskDesc)
        (engine::Ref<engine::Text>, taskDescUnLock)
        (engine::Ref<engine::Image>, Icon)
        (engine::Ref<engine::Button>, IconBtn)
        (engine::Ref<engine::Text>, rewardNumText)
        (engine::Ref<engine::SceneObject>, UnlockIcon)
        (engine::Ref<engine::Image>, UnlockImage))

    std::shared_ptr<T_taskBean> _mAchievementInfo;
    std::shared_ptr<TaskInfo> _taskInfo;
    std::int32_t TaskIndex = 0;
    bool isGetReward = false;
    bool _isFinish = false;
    float CurrentProgress = 0;
    std::shared_ptr<engine::Sprite> mBlueSprite;
    std::shared_ptr<engine::Sprite> mGreenSprite;

private:
    void PlainLayout();
    void UnlockLayout(const std::string& picture);
    void GoTo(std::int32_t skip);
};

// The chain of gold and dust rewards of a popup, shown one at a time by its button.
class ActiveReward : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "ActiveReward";

    void ShowRerward();
    void ShowReward(std::int32_t type, std::int32_t num, bool isShow);

    // Set in the template.
    SCREEN_FIELDS(ActiveReward,
        (engine::Ref<engine::Image>, AwardIcon)
        (engine::Ref<engine::Text>, AwardText)
        (std::vector<std::int32_t>, rewardType)
        (std::vector<std::int32_t>, rewardNum))

    bool IsContinue = true;
    std::int32_t rewardIndex = 0;
};

// Registers both types and their template fields.
void RegisterAchievementItemTypes();
