#pragma once

#include <array>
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
#include "rewards/tasks/LivenessAwardItem.h"

class UIManagement;

using BoxClaimState = BoxState;
enum class BoxSize : std::int32_t { SmallBox = 0, BigBox = 1 };

// The box description panel of the task screen: a plain text, or the rewards of a liveness box in two icon
// slots or one card view. Main thread only.
class TaskBoxDes : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "TaskBoxDes";
    // Shards of one random epic or legendary card: shown in the card view.
    static constexpr std::int32_t kEpicShards = 21;
    static constexpr std::int32_t kLegendShards = 22;

    void OnCreated() override;
    void OnEnabled() override;

    void Show(const std::string& text);
    void Show(const std::shared_ptr<T_activeResolve>& row);
    void CloseWindow();

    // Set in the template.
    SCREEN_FIELDS(TaskBoxDes,
        (std::vector<engine::Ref<engine::SceneObject>>, IconObj)
        (std::vector<engine::Ref<engine::Image>>, IconImage)
        (std::vector<engine::Ref<engine::Text>>, IconText)
        (engine::Ref<engine::Text>, DesContent)
        (engine::Ref<engine::Text>, DesContent_2)
        (engine::Ref<engine::SceneObject>, CardObj)
        (engine::Ref<engine::Image>, CardPng)
        (engine::Ref<engine::Text>, CardNum)
        (engine::Ref<engine::Text>, Title)
        (engine::Ref<engine::Text>, CardPiece))
    engine::Ref<UIManagement> uiment;

private:
    void HideViews();
};

// A liveness box with long-press tips: its threshold, its small or big look by state, a claim sent once
// per claimable state, and the tip bubble after a press of 0.1 s. Main thread only.
class TaskBoxItem : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "TaskBoxItem";

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame(float delta) override;
    void OnDestroyed() override { OnUnPressMp(0); }

    void UpdateState(BoxClaimState state);
    void DailyBoxButton(std::int32_t id);
    void OnPressMp(std::int32_t index);
    void OnUnPressMp(std::int32_t index);
    void ShowBoxRewards(const std::shared_ptr<T_activeResolve>& row);
    // "brul_" and the tip key of box `index` (1 to 7); "brul_" alone for any other.
    static std::string TipKey(std::int32_t index);

    // Set in the template.
    SCREEN_FIELDS(TaskBoxItem,
        (engine::Ref<engine::Text>, RewardAmount)
        (engine::Ref<engine::Image>, mboxPng)
        (std::vector<std::string>, BoxSprites)
        (engine::Ref<engine::SceneObject>, BoxEffect)
        (engine::Ref<engine::SceneObject>, Tipsbox)
        (engine::Ref<engine::SceneObject>, TipsObj)
        (BoxSize, CurrentType, BoxSize::SmallBox)
        (std::int32_t, mItemindex, 1))
    BoxClaimState CurrentState = BoxClaimState::NotClaimable;
    bool bSend = false;

    bool isPressMp = false;
    float mpPressTime = 0;
    engine::Ref<engine::Transform> mTarget;
    engine::Ref<engine::SceneObject> tran;
};

// Registers both types and their template fields.
void RegisterTaskBoxTypes();
