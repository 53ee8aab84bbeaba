#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/TaskTables.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "protocol/records/RewardRecords.h"
#include "protocol/task/TaskMessages.h"
#include "protocol/task/TaskRecords.h"
#include "rewards/tasks/TaskEnums.h"

class AchievementItem;
class UIManagement;

// The achievement screen: the achievements of one of the four categories at a time as rows, the
// completion rate of each category and of all, a red dot per category with a claimable tier, the info
// panel of a row and the award panel after a claim. The campaign-battle achievements (tasks 6 to 13) are
// left out. One at a time, reached through Instance; hidden, not destroyed, when closed. Main thread only.
class AchievementControl : public engine::Script {
public:
    static constexpr std::string_view kFormName = "AchievementControl";
    static constexpr std::string_view kTypeName = "AchievementControl";
    static constexpr const char* kTemplate = "Templates/SceneAchievement";
    static constexpr const char* kCardViewTemplate = "UI/CardManager/UICardCommonForm";
    // The pool's size while the store holds no achievement.
    static constexpr std::int32_t kDefaultPool = 20;

    static inline engine::Ref<AchievementControl> Instance;

    // Tasks 6 to 13, which the campaign screens show.
    static bool IsCampaignBattle(std::int32_t task) { return task >= 6 && task <= 13; }

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    void Show();
    void ShowAchievement(std::int32_t index);
    void RefreshAllItem(const std::vector<TaskSubdivideType>* list);
    void CalcAchievementCompletion(std::int32_t category, const std::vector<TaskSubdivideType>& list);
    void CalcTotalCompletion();
    void ComputeRedDots(std::int32_t category);
    void ShowAward(std::int32_t taskID, std::int32_t stage, const std::shared_ptr<Reward>& reward, bool IsShow = true);
    void UnlockCampaign();
    void ShowInfo(const std::shared_ptr<T_taskBean>& task, std::int32_t stage);
    void GoToShop();
    void CloseAchievement();
    void CloseAward();
    void ShareFB();
    void ShareQQ() {}

    // UI events.
    void RefreshAfterReconnect();
    void AchievementRefreshCallback(std::shared_ptr<TaskInfo> taskInfo);
    void AchievementDelectCallback();
    void AchievementRewardCallback(std::shared_ptr<const ResTaskRewardMessage> msg);

    // The row order: claimable first, then in progress, then finished, each by the table's index.
    int AchievementSortFunc(TaskSubdivideType x, TaskSubdivideType y) const;

    // Set in the template.
    SCREEN_FIELDS(AchievementControl,
        (engine::Ref<engine::SceneObject>, AchievementCanvas)
        (engine::Ref<engine::SceneObject>, ContentTran)
        (std::vector<engine::Ref<engine::Image>>, btnImageList)
        (std::vector<std::string>, SpriteBtnUp)
        (std::vector<std::string>, SpriteBtnDown)
        (std::vector<engine::Ref<engine::Text>>, finishRateList)
        (std::vector<engine::Ref<engine::Image>>, TipImage)
        (engine::Ref<engine::SceneObject>, InfoFace)
        (engine::Ref<engine::Image>, InfoImage)
        (engine::Ref<engine::Image>, InfoFrame)
        (engine::Ref<engine::Text>, InfoText)
        (engine::Ref<engine::SceneObject>, AwardFace)
        (engine::Ref<engine::Image>, AwardImage)
        (engine::Ref<engine::Text>, AwardTitle)
        (engine::Ref<engine::Text>, AwardNum)
        (engine::Ref<engine::Text>, AwardDesc)
        (engine::Ref<engine::SceneObject>, OtherFace)
        (engine::Ref<engine::SceneObject>, CardFace)
        (engine::Ref<engine::Text>, CardDesc)
        (engine::Ref<engine::Text>, quitBtnText)
        (engine::Ref<engine::Image>, quitBtnImage)
        (engine::Ref<engine::SceneObject>, AwardQuitBtn)
        (engine::Ref<engine::SceneObject>, GoToShopButton)
        (engine::Ref<engine::Text>, TutorialHintText)
        (engine::Ref<engine::SceneObject>, ShareQQTextBtn)
        (engine::Ref<engine::SceneObject>, ShareFbBtn))
    engine::Ref<engine::SceneObject> AchievementItemObject;

    engine::Ref<engine::SceneObject> _UICardCommonForm;
    std::vector<engine::Ref<AchievementItem>> ItemList;
    std::int32_t ItemCountMax = 0;
    std::map<TaskSubdivideType, engine::Ref<AchievementItem>> CurrentAchievementItems;
    std::int32_t preIndex = 0;
    std::int32_t lastFace = 0;
    std::array<float, 4> finishValue{};
    bool isTip = false;
    std::int32_t TemptaskID = 0;
    std::int32_t AchievementStage = 0;
    std::shared_ptr<Reward> PendingClaimResult;
    engine::Ref<UIManagement> uiment;

private:
    const std::vector<TaskSubdivideType>* CategoryList(std::int32_t category) const;
    void FillRows(const std::vector<TaskSubdivideType>& ids);
    void SelectTabSprite(std::int32_t index, bool selected);
    bool registered_ = false;
};

// Registers the screen's type and template fields.
void RegisterAchievementControlType();
