/*
 * Runs the seven-day sign-in form: it lays out one cell per day, animates the newest one, then
 * sends the sign request and shows the rewards. RefreshAward builds the cells and starts a timed
 * routine; the routine plays the animation on the cached cell and ends in ShowSignAwardFace.
 * Closing has no effect until that last step has set `hasGetAward`, so the sequence is not cut
 * short by the close event.
 */
#include "rewards/signin/UISignControlForm.h"

#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "config/tables/TaskTables.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/Networker.h"
#include "net/hooks/MessageBoxHook.h"
#include "protocol/signin/SigninMessages.h"
#include "rewards/signin/SignRound.h"
#include "rewards/signin/UISignItemForm.h"
#include "rewards/signin/UISignWeekRewardForm.h"
#include "rewards/welfare/WelfareLayout.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace uisigncontrolform_detail {

// Indices 0 to 3 go into the upper group, the rest into the lower one.
constexpr std::int32_t kUpperRowDays = 4;
constexpr float kBeforeAnimationSeconds = 1.0f;
// Time left for the cell's animation before the reward step; with the wait before it, that step
// comes about 2.2 seconds after the refresh.
constexpr float kAnimationSeconds = 1.2f;

}  // namespace uisigncontrolform_detail

void UISignControlForm::RefreshAward() {
    using namespace uisigncontrolform_detail;
    const std::int32_t round = signround::SignRounds();
    const std::int32_t signedDays = signround::SignTimes();
    if (!itemTemplate_) itemTemplate_ = CustomResources::GetTemplateByName(UISignItemForm::kTemplate);
    // Each round has its own title key: the round goes into the key before the lookup.
    welfarelayout::SetText(TitleText,
                           LanguageTool::GetTextByKey("brul_第" + std::to_string(round) + "轮七日签到标题"));
    const auto row = signround::Row(round);
    // Without a row only the title is set: no cells are made and the timed routine does not start.
    if (!row) return;
    const auto& entries = row->RewardList();
    // With 3 days signed this is index 2: cells 0 and 1 are drawn as signed, and cell 2 is the one
    // to animate. With 0 or 1 it is index 0, the clamp keeping it from going negative.
    const std::int32_t animated = signedDays - 1 > 0 ? signedDays - 1 : 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        UISignItemForm* cell = welfarelayout::CreateUnderWith<UISignItemForm>(
            itemTemplate_, index < kUpperRowDays ? UpGroupTran : DownGroupTran,
            "UISignControlForm: the day cell template is missing");
        if (cell == nullptr) return;
        // The day signed last is drawn open, to be animated.
        const bool isSigned = index < signedDays - 1;
        // The cell takes a 1-based day number, while the entries are counted from 0.
        cell->Resfresh(entries[i], index + 1, isSigned ? SignOutBgSprite : NoSignOutBgSprite,
                       isSigned ? SignInBgSprite : NoSignInBgSprite, isSigned);
        if (index == animated) SignItemCache = cell;
        cell->Owner()->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
    }
    StartRoutine(ShowAwarDialog());
    RegisterClose();
}

void UISignControlForm::RegisterClose() {
    UITool::RegisterCurrentForm(Callback<>(engine::Ref<UISignControlForm>(this), &UISignControlForm::OnClose));
    // Remembered so that OnDestroyed only removes a handler that was really registered.
    closeRegistered_ = true;
}

engine::Routine UISignControlForm::ShowAwarDialog() {
    using namespace uisigncontrolform_detail;
    co_await engine::Seconds{kBeforeAnimationSeconds};
    // The cell is looked up again after the wait, since it may have been destroyed meanwhile; the
    // animation is then skipped but the sequence goes on.
    if (UISignItemForm* cell = SignItemCache.TryGet()) cell->PlayGetAward(SignOutBgSprite, SignInBgSprite);
    co_await engine::Seconds{kAnimationSeconds};
    ShowSignAwardFace();
}

void UISignControlForm::ShowSignAwardFace() {
    RegisterClose();
    ReqDealSignMessage request;
    Networker::Instance().SendMessage(request, ReqDealSignMessage::ID);
    // From here on the close event may destroy the form.
    hasGetAward = true;
    GameMainSystem* system = GameCenter::gameMainSystem.get();
    // The popup uses the sign info already held by the main system and does not wait for an answer
    // to the request just sent.
    if (system != nullptr && system->signInfo) {
        if (auto boxes = Hook<MessageBoxHook>::Get()) {
            boxes->ShowReward(system->signInfo->Rewards(), {LanguageTool::GetTextByKey("brul_恭喜你获得签到奖励")}, {},
                              true);
        }
        // Dropped after use, so the same rewards are not shown a second time.
        system->signInfo.reset();
    }
}

void UISignControlForm::OnClose() {
    // The one-second delay keeps the form in place briefly after the close.
    if (hasGetAward) engine::SceneObject::Destroy(Owner(), 1.0f);
}

void UISignControlForm::WeekDayButton() {
    UITool::CreateObject(CustomResources::GetTemplateByName(UISignWeekRewardForm::kTemplate));
}

void UISignControlForm::OnDestroyed() {
    // During shutdown the event manager may already be gone; asking first avoids using it then.
    if (!closeRegistered_ || !EventManager::HasInstance()) return;
    // The callback is built again from the same object and method as in RegisterClose; the two
    // must stay alike for the handler to be found.
    EventManager::Instance().UnRegisterEventHandle(
        UIEventDefine::CloseCurrentForm, Callback<>(engine::Ref<UISignControlForm>(this), &UISignControlForm::OnClose));
}

void RegisterUISignControlFormType() { SCREEN_TYPE(UISignControlForm); }
