#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class UIRewardItemForm;

// The QQ super member's reward form: the reward of the current stage (the first reward, then the weekly
// one), the member and claim state, and the claim or the way to membership. Shown by activating its
// object. Main thread only.
class UIQQRewardForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIQQRewardForm";

    void RefreshTextInfo();
    void RefreshReward();
    void GetVipReward();
    void AfterGetReward();
    void Close();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

    // Set in the template.
    SCREEN_FIELDS(UIQQRewardForm,
        (engine::Ref<engine::Text>, TitleText)
        (engine::Ref<engine::Text>, DescHeadText)
        (engine::Ref<engine::Text>, DescBottomText)
        (engine::Ref<engine::Text>, BtnText)
        (engine::Ref<engine::Button>, GetBtn)
        (engine::Ref<engine::Button>, CloseBtn)
        (engine::Ref<engine::SceneObject>, ItemGroupTran))

    std::shared_ptr<engine::Template> RewardItem;
    std::vector<engine::Ref<UIRewardItemForm>> rewardItemList;
};

void RegisterUIQQRewardFormType();
