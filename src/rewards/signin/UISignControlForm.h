#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class UISignItemForm;

// The lobby's pop-up seven-day sign-in form: draws the current round in two rows of day cells, animates
// the day signed last, sends the sign-in, shows the held reply's rewards and forgets the reply. It closes
// only once its reward was shown. Main thread only.
class UISignControlForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UISignControlForm";

    void RefreshAward();
    void OnClose();
    void WeekDayButton();
    void RefeshSignInfo() {}

    void OnDestroyed() override;

    // Set in the template.
    SCREEN_FIELDS(UISignControlForm,
        (std::shared_ptr<engine::Sprite>, SignInBgSprite)
        (std::shared_ptr<engine::Sprite>, SignOutBgSprite)
        (std::shared_ptr<engine::Sprite>, NoSignInBgSprite)
        (std::shared_ptr<engine::Sprite>, NoSignOutBgSprite)
        (engine::Ref<engine::SceneObject>, UpGroupTran)
        (engine::Ref<engine::SceneObject>, DownGroupTran)
        (engine::Ref<engine::Text>, TitleText))

    engine::Ref<UISignItemForm> SignItemCache;
    bool hasGetAward = false;

private:
    engine::Routine ShowAwarDialog();
    void ShowSignAwardFace();
    void RegisterClose();

    std::shared_ptr<engine::Template> itemTemplate_;
    bool closeRegistered_ = false;
};

void RegisterUISignControlFormType();
