#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// The lobby's reward form for binding the game account to Facebook, Google or VK: the binding reward from
// t_global row 25, the three channel buttons while the platform has not reported a binding, and the claim
// button once it has. The lobby makes it once and shows it again later; closing only hides it. Main
// thread only.
class UIEnAccountRewardForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIEnAccountRewardForm";
    static constexpr const char* kTemplate = "EN/UIEnAccountRewardForm";
    static constexpr const char* kRewardItemTemplate = "UI/QQ/UIRewardItemForm";
    // The t_global row that holds the reward list: a JSON array of [type, amount] pairs.
    static constexpr std::int32_t kRewardRow = 25;

    void goFb();
    void goGp();
    void goVk();
    // Claims the reward of a bound account from the server.
    void GetAward();
    // The lobby refreshes its account status, then the form hides.
    void Close();

    void OnCreated() override;
    void OnStarted() override;

    // Set in the template.
    SCREEN_FIELDS(UIEnAccountRewardForm,
        (engine::Ref<engine::Text>, TitleText)
        (engine::Ref<engine::Text>, DescHeadText)
        (engine::Ref<engine::Button>, CloseBtn)
        (engine::Ref<engine::Transform>, ItemGroupTran)
        (engine::Ref<engine::Button>, FbBtn)
        (engine::Ref<engine::Button>, GpBtn)
        (engine::Ref<engine::Button>, VkBtn)
        (engine::Ref<engine::Transform>, BtnGroup)
        (engine::Ref<engine::Button>, GetBtn))

    std::shared_ptr<engine::Template> RewardItem;
    nlohmann::json arr = nlohmann::json::array();
    // The reward cells shown, in the reward list's order.
    std::vector<engine::Ref<engine::SceneObject>> rewardItems;

private:
    void Bind(const engine::Ref<engine::Button>& button, void (UIEnAccountRewardForm::*action)());
    void ShowRewards();
};

// Registers the form's type and its template fields.
void RegisterUIEnAccountRewardFormType();
