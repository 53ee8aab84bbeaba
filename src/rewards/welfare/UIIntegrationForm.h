#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class T_integralResolve;

// The points-exchange page of the welfare hub: one `t_integral` milestone per page, with the player's
// points, the page's condition and progress, the reward and the claim button. Created once by the hub and
// shown each time the hub opens it. Main thread only.
class UIIntegrationForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIIntegrationForm";
    static constexpr const char* kPickerTemplate = "UI/UISignWeekRewardForm";

    // The page created last; empty once it is destroyed.
    static inline engine::Ref<UIIntegrationForm> Instance;
    static void ResetStatics();

    void ShowUIIntegration();
    void UpdatePage();
    void InstanceCard(const std::shared_ptr<T_integralResolve>& integral);
    void UpdateClaimState();

    void SlideRight();
    void SlideLeft();
    void ClaimPoints();
    // Opens the card picker on the page's card-choice (or random card) reward.
    void ShowCardList();
    // The option chosen on the page; a card box calls it on Instance with its index.
    void UpdateToogle(std::int32_t index) { ToggleIndex = index; }
    // The earn-points button: to the card shop when the lobby is shown.
    void GetPoints();
    bool IsCanOpen(std::int32_t) { return false; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

    std::int32_t pageIndex = -1;
    std::int32_t maxpage = 0;
    std::int32_t ToggleIndex = -1;
    bool isReach = false;
    std::vector<std::int32_t> cardList;

    // Set in the template.
    SCREEN_FIELDS(UIIntegrationForm,
        (engine::Ref<engine::SceneObject>, LeftBtn)
        (engine::Ref<engine::SceneObject>, RightBtn)
        (engine::Ref<engine::Text>, mPlayerCurrentPoints)
        (engine::Ref<engine::Text>, mPageCurrentPoints)
        (engine::Ref<engine::Slider>, progressSlider)
        (engine::Ref<engine::Text>, progressText)
        (engine::Ref<engine::SceneObject>, Claimed)
        (engine::Ref<engine::SceneObject>, ClaimButton)
        (engine::Ref<engine::SceneObject>, receiveBtn)
        (engine::Ref<engine::Image>, rewardBG)
        (engine::Ref<engine::Text>, rewardText)
        (engine::Ref<engine::SceneObject>, lanka)
        (engine::Ref<engine::SceneObject>, zika)
        (engine::Ref<engine::SceneObject>, chengka)
        (engine::Ref<engine::SceneObject>, singleCardLis)
        (engine::Ref<engine::SceneObject>, oneCardObg)
        (engine::Ref<engine::Image>, oneCardIcon)
        (engine::Ref<engine::Text>, oneText)
        (engine::Ref<engine::Button>, oneBtn)
        (engine::Ref<engine::SceneObject>, twoCardObg)
        (engine::Ref<engine::Image>, twoCardIcon)
        (engine::Ref<engine::Text>, twoText)
        (engine::Ref<engine::Button>, twoBtn)
        (engine::Ref<engine::SceneObject>, cardReward))

private:
    // The row shown on `pageIndex`; none outside the table.
    std::shared_ptr<T_integralResolve> PageRow() const;
    void ShowFixedCard(const std::vector<std::int32_t>& entry, const engine::Ref<engine::Image>& icon,
                       const engine::Ref<engine::Text>& count, const engine::Ref<engine::Button>& button);
};

// Registers the page's type and template fields.
void RegisterUIIntegrationFormType();
