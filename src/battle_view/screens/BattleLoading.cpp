/*
 * Runs the loading splash from show to hide. Show binds the picture and the text, gets a fader
 * through the card hooks and hands it four callbacks. OnFrame then drives that fader, whose
 * callbacks toggle the text and end in Heid, which hides the splash and broadcasts UIBattleEntry.
 */
#include "battle_view/screens/BattleLoading.h"

#include "app/hooks/AppHook.h"
#include "app/hooks/CardHooks.h"
#include "battle_view/screens/BattleSessionSystem.h"
#include "battlesession/BattleScreenSession.h"
#include "battlesession/BattleSystem.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "foundation/Callback.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"

BattleLoading::BattleLoading() = default;
BattleLoading::~BattleLoading() = default;

void BattleLoading::InitSplash() {
    if (Loading.TryGet() == nullptr) {
        if (engine::Transform* image = GetTransform()->Find("Image")) Loading = image->Owner()->GetComponent<engine::Image>();
    }
    if (LoadingText.TryGet() == nullptr) {
        if (engine::Transform* text = GetTransform()->Find("textPos")) LoadingText = text->Owner();
    }
    // The fader is made once and kept, so a second Show starts the same one again.
    if (uiSplaah) return;
    engine::Image* image = Loading.TryGet();
    uiSplaah = AppHook<CardHooks>::Current().MakeUISplash(image ? image->Owner() : nullptr, true, false);
}

void BattleLoading::Show() {
    InitSplash();
    GetTransform()->SetLocalScale({1, 1, 1});
    if (!uiSplaah) return;
    BattleSystem* session = BattleSessionSystem::Current();
    const bool tutorial = session != nullptr && BattleScreenSession::IsTutorialBattle(*session);
    const engine::Ref<BattleLoading> self(this);
    running_ = true;
    // A wait of 1 holds the splash for one second in the tutorial battle; the negative value sets
    // no time, so the hold lasts until UISplashWaitEnd.
    uiSplaah->StartSplash(kFadeSpeed, tutorial ? 1.0f : -1.0f, Callback<>(self, &BattleLoading::OnSplashStart),
                          Callback<>(self, &BattleLoading::OnSplashWait), Callback<>(self, &BattleLoading::OnInSplashEnd),
                          Callback<>(self, &BattleLoading::Heid));
}

void BattleLoading::Heid() {
    running_ = false;
    if (uiSplaah) uiSplaah->StopSplash();
    // Zero scale hides the splash while its object stays active. The broadcast comes last, so its
    // handlers already see Running() as false.
    GetTransform()->SetLocalScale({0, 0, 0});
    EventManager::Instance().Broadcast(UIEventDefine::UIBattleEntry);
}

void BattleLoading::OnFrame(float) {
    if (uiSplaah) uiSplaah->Update();
}

void BattleLoading::OnSplashStart() { ShowText(false); }

void BattleLoading::OnSplashWait() {
    // This is the Image on the splash's own object, not the child picture that fades.
    if (auto* image = Owner()->GetComponent<engine::Image>()) image->SetEnabled(false);
    ShowText(true);
}

void BattleLoading::OnInSplashEnd() { ShowText(false); }

void BattleLoading::ShowText(bool shown) {
    if (engine::SceneObject* text = LoadingText.TryGet()) {
        const float s = shown ? 1.0f : 0.0f;
        text->GetTransform()->SetLocalScale({s, s, s});
    }
}

void RegisterBattleLoadingType() { SCREEN_TYPE(BattleLoading); }
