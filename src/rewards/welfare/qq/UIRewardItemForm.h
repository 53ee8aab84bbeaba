#pragma once

#include <cstdint>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// One reward cell of the member and account-binding reward forms: an icon and amount for gold, dust and
// diamonds, a card view and amount for a card. Main thread only.
class UIRewardItemForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIRewardItemForm";
    static constexpr const char* kTemplate = "UI/QQ/UIRewardItemForm";

    void Refresh(std::int32_t rewardType, std::int32_t Num, std::int32_t id);

    // Set in the template.
    SCREEN_FIELDS(UIRewardItemForm,
        (engine::Ref<engine::Image>, RewardIcon)
        (engine::Ref<engine::Text>, RewardNumText)
        (engine::Ref<engine::SceneObject>, CardTran)
        (engine::Ref<engine::Text>, CardNumText))

    engine::Ref<engine::SceneObject> CardCommon;
};

void RegisterUIRewardItemFormType();
