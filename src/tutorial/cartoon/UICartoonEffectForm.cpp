/*
 * Runs the comic from its start through its pages to the change into the world state. Show opens
 * page 0, OnFrame drives the timed advances, and the pages answer through two broadcast events:
 * one clears the timer, the other brings up the turn button or, on the last page, the light
 * effect. PageNum is the shared position, which OnFlip moves forward and OnClose returns to 0.
 * OnStarted has to run before Show, or the form misses those broadcasts.
 */
#include "tutorial/cartoon/UICartoonEffectForm.h"

#include <string>

#include "app/core/GameCaseManager.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/tween/TweenComponents.h"
#include "engine/ui/Image.h"
#include "foundation/Callback.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/SdkHook.h"
#include "ui/widgets/UIChangeScale.h"

namespace cartoon_detail {

void LogMark(std::int32_t mark) {
    if (auto sdk = Hook<SdkHook>::Require("UICartoonEffectForm")) sdk->LogMark(mark, "");
}

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.TryGet()) o->SetActive(shown);
}

bool IsShown(const engine::Ref<engine::SceneObject>& object) {
    const engine::SceneObject* o = object.TryGet();
    return o != nullptr && o->ActiveSelf();
}

}  // namespace cartoon_detail

UICartoonControl* UICartoonEffectForm::Page(std::int32_t i) const {
    if (i < 0 || i >= PageCount()) return nullptr;
    return PageObj[static_cast<std::size_t>(i)].TryGet();
}

// Scaling does not touch the page's active flag, so a hidden page is not switched off by it.
void UICartoonEffectForm::ShowPage(UICartoonControl* page, bool shown) {
    if (page == nullptr) return;
    const float s = shown ? 1.0f : 0.0f;
    page->Owner()->GetTransform()->SetLocalScale({s, s, s});
}

void UICartoonEffectForm::OnStarted() {
    EventManager& events = EventManager::Instance();
    events.RegisterEventHandle(UIEventDefine::UIPlayFinished, Callback<>(this, &UICartoonEffectForm::OnPlayFinished));
    events.RegisterEventHandle(UIEventDefine::UIResetTime, Callback<>(this, &UICartoonEffectForm::OnResetTime));
    registered_ = true;
    if (engine::SceneObject* light = LightEffect.TryGet()) {
        if (UIChangeScale* grow = light->GetComponent<UIChangeScale>()) {
            grow->OnTweenCallback(Callback<>(this, &UICartoonEffectForm::OnClose));
        }
    }
    ResetAudio();
    AppHook<AssetsHooks>::Current().PlayMusic(kMusic, true);
}

void UICartoonEffectForm::OnDestroyed() {
    // registered_ becomes true only in OnStarted, so a form destroyed before its start has nothing
    // to take out.
    if (!registered_) return;
    EventManager& events = EventManager::Instance();
    events.UnRegisterEventHandle(UIEventDefine::UIPlayFinished, Callback<>(this, &UICartoonEffectForm::OnPlayFinished));
    events.UnRegisterEventHandle(UIEventDefine::UIResetTime, Callback<>(this, &UICartoonEffectForm::OnResetTime));
    registered_ = false;
}

void UICartoonEffectForm::ResetAudio() {
    AssetsHooks& audio = AppHook<AssetsHooks>::Current();
    audio.Switches().MusicOpen = true;
    audio.Switches().MusicValue = 1.0f;
    audio.SetVolume(AudioTypeCode::Music, 1.0f);
    audio.Switches().SoundOpen = true;
    audio.Switches().SoundValue = 1.0f;
    audio.SetVolume(AudioTypeCode::UI, 1.0f);
    audio.Switches().SpeechOpen = true;
    audio.Switches().SpeechValue = 1.0f;
    audio.SetVolume(AudioTypeCode::Speech, 1.0f);
    engine::Prefs::SetFloat("volume", 1.0f);
    // Stored as 1 together with MusicOpen = true, so 1 goes with an open channel here, as it does
    // for `sound` and `speech`.
    engine::Prefs::SetInt("mute", 1);
    engine::Prefs::SetInt("sound", 1);
    engine::Prefs::SetFloat("soundvalue", 1.0f);
    engine::Prefs::SetInt("speech", 1);
    engine::Prefs::SetFloat("speechvalue", 1.0f);
    engine::Prefs::Save();
}

void UICartoonEffectForm::Show() {
    UICartoonControl* first = Page(0);
    // An empty list or a destroyed first page ends here, before the music and the entry mark.
    if (first == nullptr) {
        FLogger::LogWarning("UICartoonEffectForm: 漫画没有页面，不播放");
        return;
    }
    PageNum = 0;
    ShowPage(first, true);
    if (UICartoon* panel = first->Panel(0)) {
        // Leaves the page's index at 0, so when the fade outlasts ShowTime the first timed advance
        // lands on this same panel.
        panel->OnTweenAlphaStart();
    } else {
        // A page without panels has nothing to play.
        EventManager::Instance().Broadcast(UIEventDefine::UIPlayFinished);
    }
    AppHook<AssetsHooks>::Current().PlayMusic(kMusic, true);
    cartoon_detail::LogMark(EnterCartoon);
}

void UICartoonEffectForm::OnFrame(float dt) {
    if (PageNum >= PageCount()) return;
    fTime += dt;
    if (fTime >= ShowTime / 1000.0f) {
        if (UICartoonControl* page = Page(PageNum)) page->OnImmediatelyStop(fTime);
        // A successful advance has already cleared fTime through OnResetTime. This line serves the
        // page with no panel left, which then reports its end once per ShowTime instead of on
        // every frame.
        fTime = 0;
    }
}

// One press either completes a page or turns it. With three panels and index 1, the first press
// sets index to 3 and shows all three; the second hides the page and raises PageNum.
void UICartoonEffectForm::OnFlip() {
    UICartoonControl* page = Page(PageNum);
    if (page == nullptr) return;
    const bool last = PageNum + 1 >= PageCount();
    if (page->IsPlayFinished()) {
        if (last) return;
        UICartoonControl* next = Page(PageNum + 1);
        ShowPage(page, false);
        ShowPage(next, true);
        if (next != nullptr) {
            if (UICartoon* panel = next->Panel(0)) panel->OnImmediatelyStop();
        }
        // Read before PageNum rises: leaving page 0 sends 390, leaving a later page 400.
        cartoon_detail::LogMark(PageNum == 0 ? CartoonClick1Page : CartoonClick2Page);
        ++PageNum;
        return;
    }
    page->SetPlayFinished();
    for (std::int32_t i = 0; i < page->PanelCount(); ++i) {
        if (UICartoon* panel = page->Panel(i)) panel->OnImmediatelyStop();
    }
    // No event is sent here; the light effect follows when the timer next expires and the page
    // finds no panel left.
    if (last) cartoon_detail::SetShown(FlipButton, false);
}

// The page sends this event from ShowNext but not from a fade's end, so fTime keeps counting
// across fade-driven steps.
void UICartoonEffectForm::OnResetTime() {
    fTime = 0;
    if (!cartoon_detail::IsShown(FlipButton)) cartoon_detail::SetShown(FlipButton, true);
}

void UICartoonEffectForm::OnPlayFinished() {
    // The finished last page repeats its end at every timer expiry; once the light shows, the
    // repeats are dropped.
    if (cartoon_detail::IsShown(LightEffect)) return;
    if (PageNum + 1 < PageCount()) {
        if (!cartoon_detail::IsShown(FlipButton)) cartoon_detail::SetShown(FlipButton, true);
    } else {
        // The light grows and then calls OnClose.
        cartoon_detail::SetShown(LightEffect, true);
    }
}

void UICartoonEffectForm::OnClose() {
    PageNum = 0;
    cartoon_detail::LogMark(PassCartoon);
    GameCaseManager::Instance().ChangeGameState(GameStateId::World);
}

void RegisterCartoonTypes() {
    SCREEN_TYPE(UICartoon)
        SCREEN_METHODS(UICartoon, OnTweenAlphaStart, OnImmediatelyStop);
    // OnImmediatelyStop is overloaded, so the cast picks the tap version without arguments as the
    // one bound by name.
    SCREEN_TYPE(UICartoonControl)
        SCREEN_METHODS(UICartoonControl, OnTweenAlphaEnd)
        .Method("OnImmediatelyStop", static_cast<void (UICartoonControl::*)()>(&UICartoonControl::OnImmediatelyStop));
    SCREEN_TYPE(UICartoonEffectForm)
        SCREEN_METHODS(UICartoonEffectForm, Show, OnFlip, OnClose);
}
