#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "config/tables/TaskTables.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// A box's state on the liveness bar.
enum class BoxState : std::int32_t {
    NotClaimable = 0,
    Claimable = 1,
    Claimed = 2,
};

// One reward box on the task screen's liveness bar: its threshold, its closed or opened look, and a click
// that claims it, or explains it while it cannot be claimed. The server decides the claim. Main thread only.
class LivenessAwardItem : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "LivenessAwardItem";

    void OnCreated() override;

    void RefreshItem(std::int32_t id, const std::shared_ptr<T_activeResolve>& row, BoxState state);
    void UpdateBoxState(std::int32_t id, BoxState state);
    void GetLivenessReward(std::int32_t id);

    SCREEN_FIELDS(LivenessAwardItem,
        (engine::Ref<engine::Text>, rewardText)
        (engine::Ref<engine::Button>, boxButton)
        (engine::Ref<engine::SceneObject>, mask)
        (engine::Ref<engine::SceneObject>, planRect)
        (engine::Ref<engine::SceneObject>, openBox)
        (engine::Ref<engine::SceneObject>, unOpenBox))
    engine::Ref<engine::SkeletonUi> skeleton;
    std::int32_t dataCount = 0;
    BoxState state = BoxState::NotClaimable;
};

void RegisterLivenessAwardItemType();
