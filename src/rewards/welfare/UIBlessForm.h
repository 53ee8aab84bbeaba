#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class T_sumRechargeResolve;
class UIManagement;

// The cumulative-recharge reward form: one `t_sumRecharge` tier at a time, with the player's progress
// toward it, its reward, and a button that claims it or leads to the diamond shop. The lobby opens it once
// through UIManager on the plain layer and shows it again later; closing only deactivates it. Buttons and
// arrows are shown and hidden by scale. Main thread only.
class UIBlessForm : public engine::Script {
public:
    static constexpr std::string_view kFormName = "UIBlessForm";
    static constexpr std::string_view kTypeName = "UIBlessForm";
    static constexpr const char* kTemplate = "Templates/UI/UIBlessForm";

    void OnShow();
    void InitInfo();
    // Shows the tier; a missing row changes nothing.
    void RefreshInfo(const std::shared_ptr<T_sumRechargeResolve>& row);
    void OnPageLeft();
    void OnPageRight();
    void OnClickBuy();
    void OnClickSwitched();
    // 0 opens the help panel, any other value closes it; the help text is refreshed either way.
    void ShowHelp(std::int32_t index);
    void OnClose();
    // UIRefreshBless: the tier `index` was claimed.
    void RefreshBless(std::int32_t index);

    void OnCreated() override;
    void OnDestroyed() override;

    // Set in the template.
    SCREEN_FIELDS(UIBlessForm,
        (engine::Ref<engine::Slider>, blessSlider)
        (engine::Ref<engine::Text>, blessLv)
        (engine::Ref<engine::Text>, blessText)
        (engine::Ref<engine::Text>, rewardNum)
        (engine::Ref<engine::Text>, rewardCradNum)
        (engine::Ref<engine::Image>, rewardBack)
        (engine::Ref<engine::Image>, rewardIcon)
        (engine::Ref<engine::SceneObject>, resReward)
        (engine::Ref<engine::SceneObject>, cradReward)
        (engine::Ref<engine::SceneObject>, zika)
        (engine::Ref<engine::SceneObject>, chengka)
        (engine::Ref<engine::SceneObject>, LeftBtn)
        (engine::Ref<engine::SceneObject>, RightBtn)
        (engine::Ref<engine::SceneObject>, BuyBtn)
        (engine::Ref<engine::SceneObject>, GoBtn)
        (engine::Ref<engine::SceneObject>, helpObj)
        (engine::Ref<engine::Text>, helpText)
        (engine::Ref<engine::Text>, receiveTip)
        (engine::Ref<engine::Text>, countdown))

    std::int32_t pageIndex = 1;
    bool isReach = false;
    engine::Ref<UIManagement> uiment;
    engine::Ref<UIManagement> uimentHelpObj;

private:
    void ShowPage();
};

// Registers the form's type and template fields.
void RegisterUIBlessFormType();
