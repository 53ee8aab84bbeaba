#pragma once

#include <string_view>
#include <vector>

#include "app/player/SaveRecords.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// The fragments popup: one row per card shard a claim gave, then back to the card-pack store.
class UIGetFragmentForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIGetFragmentForm";
    static constexpr const char* kTemplate = "UIGetFragmentForm";
    static constexpr std::int32_t kShardClaim = 2;
    static constexpr float kRowScale = 1.3f;

    SCREEN_FIELDS(UIGetFragmentForm,
        // The row template: a card view with a child text "Text".
        (engine::Ref<engine::SceneObject>, m_cardItem)
        (engine::Ref<engine::Transform>, m_itemParent))

    void Show(const std::vector<ClaimResult>& rewardList);
    void CloseFragment();
};

void RegisterUIGetFragmentFormType();
