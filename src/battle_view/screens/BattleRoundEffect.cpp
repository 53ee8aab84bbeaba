/*
 * Both banners run through one chain of callbacks: an event handler plays the sound and scales the
 * root up, the end of that tween attaches the skeleton listeners and starts "in", and the end of
 * "in" starts "out". The skeleton event "attack_tx" starts the shrink and the fades, and the end
 * of the shrink plays "idle". Each closure carries the `Which` value that picks the Banner, so the
 * two runs share their code but not their tweens or subscriptions. The event handlers are added on
 * creation and taken back once on disabling.
 */
#include "battle_view/screens/BattleRoundEffect.h"

#include <utility>

#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "engine/animation/SkeletonUi.h"
#include "engine/math/Color.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/templates/TemplateFields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Callback.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/LanguageText.h"
#include "foundation/UIEventDefine.h"

namespace battle_round_effect_local {

// Setup pose, empty tracks, then `name` once on track 0; false without a skeleton or the animation.
bool PlayOnce(engine::SkeletonUi* animation, const char* name) {
    // The callers here ignore the result, so a failed start leaves the chain standing where it is;
    // an exception is logged and goes no further than this function.
    if (animation == nullptr) return false;
    engine::SkeletonState* state = animation->AnimationState();
    if (state == nullptr) return false;
    if (engine::Skeleton* skeleton = animation->skeleton()) skeleton->SetToSetupPose();
    state->ClearTracks();
    try {
        return state->SetAnimation(0, name, false) != nullptr;
    } catch (const std::exception& e) {
        FLogger::LogError(std::string("BattleRoundEffect: ") + e.what());
        return false;
    }
}

// A banner's scale tween is made once and kept: a live one starts over, else a new one scales the root to
// `to` and then calls `done`.
void ScaleOrRestart(engine::TweenPtr& tween, engine::SceneObject& root, float to, float seconds,
                    engine::Tween::Callback done) {
    // A restarted tween keeps its first target, duration and callback, and the arguments of this
    // call are dropped. That holds because each kept tween is given the same values every time.
    if (tween && tween->IsActive()) {
        tween->Restart();
        return;
    }
    // SetAutoKill(false) keeps the finished tween active, which the test above relies on; without
    // it each run would build a new tween.
    auto made = engine::Tweens::Scale(root.GetTransform(), to, seconds);
    made->SetEase(engine::Ease::OutExpo).SetUpdate(true).SetAutoKill(false).OnComplete(std::move(done));
    tween = made;
    tween->Play();
}

}  // namespace battle_round_effect_local

namespace roundfx = battle_round_effect_local;


void BattleRoundEffect::OnCreated() {
    EventManager& events = EventManager::Instance();
    const engine::Ref<BattleRoundEffect> self(this);
    events.RegisterEventHandle(UIEventDefine::UIBattleRoundStart,
                               Callback<std::int32_t>(self, &BattleRoundEffect::OnRoundStart));
    events.RegisterEventHandle(UIEventDefine::UIBattleStart, Callback<>(self, &BattleRoundEffect::OnBattleStart));
    registered_ = true;
}

void BattleRoundEffect::OnDisabled() { Unregister(); }

void BattleRoundEffect::Unregister() {
    if (!registered_) return;
    // Cleared before the removal, so a second call returns at once. The callbacks below are built
    // afresh and must match the registered ones by target and method.
    registered_ = false;
    EventManager& events = EventManager::Instance();
    const engine::Ref<BattleRoundEffect> self(this);
    events.UnRegisterEventHandle(UIEventDefine::UIBattleRoundStart,
                                 Callback<std::int32_t>(self, &BattleRoundEffect::OnRoundStart));
    events.UnRegisterEventHandle(UIEventDefine::UIBattleStart, Callback<>(self, &BattleRoundEffect::OnBattleStart));
}

void BattleRoundEffect::OnRoundStart(std::int32_t round) {
    if (engine::Text* text = RoundNum.TryGet()) text->SetText(LanguageText(kRoundTextKey, round));
    Play(Which::Round, kRoundSound);
}

void BattleRoundEffect::OnBattleStart() { Play(Which::Battle, kBattleSound); }

// The colours go back to opaque white first, because AnimationEvent leaves both parts at alpha 0
// and the next run would otherwise be invisible.
void BattleRoundEffect::Play(Which which, const char* sound) {
    Banner& banner = Of(which);
    // The last fade-out is undone.
    if (engine::SkeletonUi* animation = banner.animation->TryGet()) animation->SetColor(engine::Color::white);
    if (engine::Image* image = banner.image->TryGet()) image->SetColor(engine::Color::white);
    // The sound comes before the root check, so a banner without a root is still heard.
    AppHook<AssetsHooks>::Current().PlayUI(sound);
    engine::SceneObject* root = banner.root->TryGet();
    if (root == nullptr) return;
    const engine::Ref<BattleRoundEffect> self(this);
    // The closure holds a Ref, not `this`, so a tween that ends after the effect is gone does
    // nothing.
    roundfx::ScaleOrRestart(*banner.startTween, *root, 1.0f, banner.seconds, [self, which] {
        if (BattleRoundEffect* effect = self.TryGet()) effect->ScaledIn(which);
    });
}

// The listeners are attached before "in" starts, so neither its end nor an early "attack_tx" is
// missed. Only that event starts the shrink: without a skeleton the chain stops here with the root
// at full size.
void BattleRoundEffect::ScaledIn(Which which) {
    Banner& banner = Of(which);
    engine::SkeletonUi* animation = banner.animation->TryGet();
    if (animation == nullptr) return;
    animation->SetEnabled(true);
    engine::SkeletonState* state = animation->AnimationState();
    if (state == nullptr) return;
    const engine::Ref<BattleRoundEffect> self(this);
    banner.complete = state->Complete.AddListener(
        Callback<engine::TrackEntry&>::FromClosure(self, [self, which](engine::TrackEntry& entry) {
            if (BattleRoundEffect* effect = self.TryGet()) effect->InDone(which, entry);
        }));
    banner.event = state->Event.AddListener(Callback<engine::TrackEntry&, const engine::SkeletonEvent&>::FromClosure(
        self, [self, which](engine::TrackEntry&, const engine::SkeletonEvent& e) {
            if (BattleRoundEffect* effect = self.TryGet()) effect->AnimationEvent(which, e);
        }));
    roundfx::PlayOnce(animation, "in");
}

void BattleRoundEffect::InDone(Which which, engine::TrackEntry& entry) {
    if (entry.AnimationName() != "in") return;
    Banner& banner = Of(which);
    // Dropped before "out" starts, so the end of "out" does not come back here.
    banner.complete.Unsubscribe();
    roundfx::PlayOnce(banner.animation->TryGet(), "out");
}

void BattleRoundEffect::AnimationEvent(Which which, const engine::SkeletonEvent& e) {
    if (e.name != "attack_tx") return;
    Banner& banner = Of(which);
    // Unsubscribed first, so a second "attack_tx" in the same run cannot start the shrink and
    // fades again.
    banner.event.Unsubscribe();
    if (engine::SceneObject* root = banner.root->TryGet()) {
        const engine::Ref<BattleRoundEffect> self(this);
        roundfx::ScaleOrRestart(*banner.endTween, *root, 0.0f, banner.seconds, [self, which] {
            if (BattleRoundEffect* effect = self.TryGet()) effect->ScaledOut(which);
        });
    }
    // White with alpha 0: against the white set in Play only the alpha moves.
    const engine::Color clear(1, 1, 1, 0);
    if (engine::SkeletonUi* animation = banner.animation->TryGet()) {
        engine::Tweens::ColorTo(animation, clear, banner.seconds)->SetEase(engine::Ease::OutExpo);
    }
    if (engine::Image* image = banner.image->TryGet()) {
        engine::Tweens::ColorTo(image, clear, banner.seconds)->SetEase(engine::Ease::OutExpo);
    }
}

// The root has reached scale 0 by now, so the change of pose is not seen.
void BattleRoundEffect::ScaledOut(Which which) { roundfx::PlayOnce(Of(which).animation->TryGet(), "idle"); }

void RegisterBattleRoundEffectType() { SCREEN_TYPE(BattleRoundEffect); }
