#pragma once

#include <cstdint>
#include <istream>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"
#include "foundation/EngineSingleton.h"

class UIManagement;

// The welfare hub: two groups of tab buttons (with and without the weekly sign-in tab), one page per tab
// (week card, weekly sign-in, points exchange, month card), the red dots on the buttons, and on closing
// the lobby's own dots and animation handed back. One instance while the lobby lives. Main thread only.
class UIBoonForm : public EngineSingleton<UIBoonForm> {
public:
    static constexpr std::string_view kTypeName = "UIBoonForm";
    static constexpr std::string_view kFormName = "UIBoonForm";
    static constexpr const char* kTemplate = "Templates/UI/UIBoonForm";
    static constexpr const char* kPointsTemplate = "UI/UIIntegrationForm";
    static constexpr std::int32_t kSignInPage = 1;
    static constexpr std::int32_t kPointsPage = 2;

    // The live hub; none when no hub exists (never makes one).
    static UIBoonForm* Current() { return live.TryGet(); }
    static void ResetStatics() { live = {}; }

    void Show(std::int32_t id);
    void Hide();
    bool IsShowWeekSign() const;
    void IsShowSign(bool show);
    void ShowBtn(std::int32_t index);
    void OnBtnChange();
    void OnBtnChange_1();
    void ShowBoonTip();
    void ShowSignTip(bool show);
    void ShowMonthCardTip();
    void ShowWeekCardTip();
    void RrefreshCardTip(std::int32_t giftId);
    void ShowPointsClaimGift(bool show);
    void NotifyNewPointsGiftAvailable(std::istream& body);
    void OnClick();

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    // Set in the template.
    SCREEN_FIELDS(UIBoonForm,
        (engine::Ref<engine::SceneObject>, InfoFaceTran)
        (engine::Ref<engine::SceneObject>, ToggleBtn_3)
        (engine::Ref<engine::SceneObject>, ToggleBtn_2)
        (std::vector<engine::Ref<engine::Toggle>>, _Toggles)
        (std::vector<engine::Ref<engine::Image>>, _ToggleIcons)
        (std::vector<engine::Ref<engine::Toggle>>, _Toggles_2)
        (std::vector<engine::Ref<engine::Image>>, _ToggleIcons_2)
        (std::vector<engine::Ref<engine::SceneObject>>, _BoonFace)
        (engine::Ref<engine::SceneObject>, BoonMainFace)
        (engine::Ref<engine::SceneObject>, IntegrationTip)
        (engine::Ref<engine::SceneObject>, MonthCardTip)
        (engine::Ref<engine::SceneObject>, WeekCardTip)
        (engine::Ref<engine::SceneObject>, SignInOfWeekTip)
        (engine::Ref<engine::SceneObject>, IntegrationTip_2)
        (engine::Ref<engine::SceneObject>, MonthCardTip_2))

    engine::Ref<UIManagement> uiment;

private:
    // The hub's handlers of the tips on its tabs, registered as it starts and unregistered as it goes.
    void Listen(bool on);
    void ApplyToggles(const std::vector<engine::Ref<engine::Toggle>>& toggles,
                      const std::vector<engine::Ref<engine::Image>>& icons);
    void OnIntegralRefresh() { ShowBoonTip(); }
    void OnSignInTip() { ShowBoonTip(); }

    static inline engine::Ref<UIBoonForm> live;
    Callback<std::istream&> pointsGiftHandler_;
    bool registered_ = false;
};

void RegisterUIBoonFormType();
