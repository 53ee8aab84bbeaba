/*
 * Drives a loading screen whose bar counts frames instead of following real progress. OnInit
 * subscribes to the progress event and requests the background; OnShow resets the bar, picks a
 * hint and starts two routines on the root's runner, one for the dots and one for the bar. The bar
 * routine looks at the stored progress only as it starts, and hides the form when it is through.
 * Both routines hold the form weakly while suspended, so neither keeps a closed form alive.
 */
#include "ui/dialogs/UILoadingForm.h"

#include <algorithm>

#include "engine/assets/AssetTypes.h"
#include "engine/console/Console.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/Root.h"
#include "foundation/UIEventDefine.h"
#include "ui/hooks/AssetLoader.h"
#include "ui/hooks/AppUiHooks.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/ChildComponent.h"

namespace {

constexpr float kDotInterval = 0.3f;
// Counting down from 100, the bar reaches this after 97 steps, when d is 3.
constexpr float kBarEnd = 0.03f;
// Stored progress from here up ends the bar routine before its first step, so the bar stays full
// and the form is not hidden by it.
constexpr float kFullFrom = 0.9f;

template <class T>
T* Element(engine::SceneObject* root, const char* path) {
    return uiparts::ChildComponent<T>(root, path);
}

// Scale 0 makes the image vanish while its object stays active; OnShow has to set it back to 1.
void SetScale(engine::Image* image, float s) {
    if (image) image->GetTransform()->SetLocalScale(engine::Vector3(s, s, s));
}

}  // namespace

UILoadingForm::~UILoadingForm() { Unregister(); }

// Reached from OnInit, OnDestroy and the destructor. Clearing the handler makes a repeated call do
// nothing, and HasInstance covers a manager that is already gone.
void UILoadingForm::Unregister() {
    if (valueHandler_ && EventManager::HasInstance()) {
        EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UILOADINGFORM_UPDATEVALUE, valueHandler_);
    }
    valueHandler_ = nullptr;
}

// Only stores the value: 1.5 becomes 1 and -2 becomes 0. A bar that is already running is not
// affected.
void UILoadingForm::SetValue(float value) {
    // NaN counts as no progress.
    progrees = value >= 0 ? std::min(value, 1.0f) : 0.0f;
}

void UILoadingForm::InitEntity() {
    engine::SceneObject* root = CurrentEntity();
    backImage_ = Element<engine::Image>(root, "goLoading");
    progressSlider_ = Element<engine::Slider>(root, "Progress");
    forgroundImage_ = Element<engine::Image>(root, "Progress/Forground");
    lightImage_ = Element<engine::Image>(root, "Progress/light");
    loadingTextText_ = Element<engine::Text>(root, "Progress/loadingText");
}

void UILoadingForm::OnInit() {
    maxnum = 3;
    if (engine::UiRect* rect = CurrentEntity()->GetTransform()->AsUiRect()) rect->SetSizeDelta(engine::Vector2(0, 0));
    // Held weakly: the handler must do nothing once the registry has dropped the form.
    auto self = std::static_pointer_cast<UILoadingForm>(weak_from_this().lock());
    if (self) {
        // Drops an earlier handler first, so running OnInit again does not leave two registered.
        Unregister();
        valueHandler_ = Callback<float>(std::weak_ptr<UILoadingForm>(self), &UILoadingForm::SetValue);
        EventManager::Instance().RegisterEventHandle(UIEventDefine::UILOADINGFORM_UPDATEVALUE, valueHandler_);
    }
    std::weak_ptr<UILoadingForm> weak = self;
    AssetLoader::LoadAsync<engine::Sprite>(
        kBackSprite,
        [weak](bool ok, std::shared_ptr<engine::Sprite> sprite) {
            auto form = weak.lock();
            if (!ok || !sprite || !form || !form->CurrentEntity()) return;
            if (engine::Image* back = form->BackImage()) {
                // Switched on only together with its sprite; after a failed load the image stays
                // as it was.
                back->SetEnabled(true);
                back->SetSprite(std::move(sprite));
            }
        },
        ResourceLoadFlag::Reference);
}

void UILoadingForm::OnShow() {
    // Undoes what a finished run leaves behind: the bar at 0.03 and both images at scale 0.
    if (engine::Slider* slider = ProgressSlider()) slider->SetValue(1);
    SetScale(ForgroundImage(), 1);
    SetScale(LightImage(), 1);

    const int n = engine::Random::Range(0, kHintCount);
    st = LanguageTool::GetTextByKey("brul_TextAni" + std::to_string(n));
    if (engine::Text* label = LoadingTextText()) label->SetText(st);

    RootRoutineScript* coro = Root::Coro();
    auto self = std::static_pointer_cast<UILoadingForm>(weak_from_this().lock());
    if (coro == nullptr || !self) {
        engine::Console::Warning("UILoadingForm shown without the root's routine runner");
        return;
    }
    // After a hide and show within one frame the old bar routine has not yet seen IsShow turn
    // false. Left running, it would write to the same slider as the new one.
    if (TextRoutine.IsRunning()) coro->StopRoutine(TextRoutine);
    if (routine.IsRunning()) coro->StopRoutine(routine);
    TextRoutine = coro->StartRoutine(StartTextEffect(self));
    routine = coro->StartRoutine(StartLoading(self));
}

// Stops only the dots. The bar routine may itself be the caller, through Hide, and otherwise ends
// at its next step when IsShow is false.
void UILoadingForm::OnHide() {
    if (TextRoutine.IsValid()) {
        if (RootRoutineScript* coro = Root::Coro()) coro->StopRoutine(TextRoutine);
    }
    HookSlot<AppUiHooks>::Current().StartTips();
}

void UILoadingForm::OnDestroy() { Unregister(); }

engine::Routine UILoadingForm::StartTextEffect(std::weak_ptr<UILoadingForm> weak) {
    for (;;) {
        // Starts from 0 each time, so any overshoot is dropped: with frames of 0.2 s the dots
        // change every 0.4 s.
        float waited = 0;
        while (waited < kDotInterval) {
            co_await engine::NextFrame{};
            waited += engine::Time::Delta();
        }
        auto form = weak.lock();
        if (!form || !form->CurrentEntity()) co_return;
        // With maxnum 3 the count goes 1, 2, 3, and 4 wraps to 0, which shows the bare hint. num
        // is not reset by OnShow, so a new showing goes on from the last count.
        form->num += 1;
        if (form->num > form->maxnum) form->num = 0;
        const auto shown = static_cast<std::size_t>(std::clamp(form->num, 0, static_cast<int>(form->ed.size())));
        if (engine::Text* label = form->LoadingTextText()) label->SetText(form->st + form->ed.substr(0, shown));
    }
}

// Takes one hundredth off per frame whatever the frame time, so a full run lasts about 3.2 s at 30
// frames per second.
engine::Routine UILoadingForm::StartLoading(std::weak_ptr<UILoadingForm> weak) {
    int d = 100;
    {
        auto form = weak.lock();
        if (!form) co_return;
        if (form->progrees >= kFullFrom) co_return;
        // With no progress stored the first step waits a frame; with 0.5, say, the bar already
        // stands at 0.99 when OnShow returns.
        if (form->progrees == 0) {
            form.reset();
            co_await engine::NextFrame{};
        }
    }
    for (;;) {
        auto form = weak.lock();
        // Closed early (a battle began): the bar stops with it, so the screen is not hidden a second time.
        if (!form || !form->CurrentEntity() || !form->IsShow()) co_return;
        engine::Slider* slider = form->ProgressSlider();
        d -= 1;
        if (slider) slider->SetValue(static_cast<float>(d) / 100.0f);
        // Falls back to the counter when there is no slider, so the form still hides after the
        // same 97 steps.
        const float shown = slider ? slider->GetValue() : static_cast<float>(d) / 100.0f;
        if (shown <= kBarEnd) {
            SetScale(form->ForgroundImage(), 0);
            SetScale(form->LightImage(), 0);
            form->Hide();
            co_return;
        }
        // Released before suspending, or the routine would own the form until the next frame.
        form.reset();
        co_await engine::NextFrame{};
    }
}
