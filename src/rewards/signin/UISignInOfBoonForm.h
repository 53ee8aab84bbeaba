#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class ResGetStayRewardResultMessage;
class ResSigninRewardMessage;
class Reward;
class UISignItemForm;
class UISignSelectForm;

// The welfare hub's weekly sign-in page: the day cells of the current round, the sign button (or the card
// choice on a choice day), the claim animation and reward popup, the other days' explanations, and the
// stay panel (the first week's stamina gift, then the countdown to the 30-day legendary card and its
// claim). Main thread only.
class UISignInOfBoonForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UISignInOfBoonForm";

    void RefreshAward();
    void RefreshStayDay();
    void ShowSignState(std::int32_t done);
    void FreshClickBtn();
    void SendSignMsg();
    void AddItemClick(std::int32_t index);
    void ShowSignReward(std::shared_ptr<const ResSigninRewardMessage> reply);
    void GetStayDayReward(std::shared_ptr<const ResGetStayRewardResultMessage> reply);
    void SetTime(std::int32_t storedTime);
    void Show() {}
    void FirstWeekSignPowerReward() {}
    void ShowTips();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

    // Set in the template.
    SCREEN_FIELDS(UISignInOfBoonForm,
        (engine::Ref<engine::SceneObject>, GroupTran)
        (std::shared_ptr<engine::Sprite>, SignInBgSprite)
        (std::shared_ptr<engine::Sprite>, SignOutBgSprite)
        (std::shared_ptr<engine::Sprite>, NoSignInBgSprite)
        (std::shared_ptr<engine::Sprite>, NoSignOutBgSprite)
        (std::shared_ptr<engine::Material>, DiscolorMaterial)
        (engine::Ref<engine::Image>, SignBtnImg)
        (engine::Ref<engine::Text>, SignText)
        (engine::Ref<engine::Button>, SignBtn)
        (engine::Ref<UISignSelectForm>, selectForm)
        (engine::Ref<engine::AlphaTweener>, tipImage)
        (engine::Ref<engine::AlphaTweener>, tipDes)
        (engine::Ref<engine::Text>, StayAwardTip)
        (engine::Ref<engine::Text>, stayText)
        (engine::Ref<engine::Image>, stayBG)
        (engine::Ref<engine::Button>, stayButton)
        (engine::Ref<engine::SceneObject>, stayMessageBox))

    std::vector<engine::Ref<UISignItemForm>> SignItemList;
    std::int32_t Index = 0;
    std::int32_t Day = 0;
    std::int32_t SignOpenTime = 0;

private:
    engine::Routine ShowAwarDialog(std::shared_ptr<const ResSigninRewardMessage> reply);
    // Signs today (or opens the card choice); false when the current round has no row.
    void SignToday();
    void SetStayAction(void (UISignInOfBoonForm::*action)());
    void OpenStayMessage();
    void ClaimStayReward();
    void SetStayPower(engine::SceneObject* button);

    std::shared_ptr<engine::Template> itemTemplate_;
    bool registered_ = false;
};

void RegisterUISignInOfBoonFormType();
