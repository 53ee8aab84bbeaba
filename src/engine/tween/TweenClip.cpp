/*
 * Builds a library tween from a component's fields, controls it, and registers the component for
 * templates. OnStarted, Play and Restart go through Ensure, which reuses a live tween and makes a
 * new one when there is none or it was killed. Pause, Rewind and Kill act only on a live tween and
 * never make one. Completion comes back through a Ref to the clip, which then fires onComplete.
 */
#include "engine/tween/TweenClip.h"

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace engine {

// An auto-killed tween leaves its handle in tween_, so a handle that is set does not prove that
// the tween still runs.
TweenPtr TweenClip::GetTween() const { return tween_ && tween_->IsActive() ? tween_ : nullptr; }

void TweenClip::OnStarted() { Ensure(); }

// The library keeps the tween alive by itself, so dropping the handle would not stop it. Kill
// without complete ends it where it is, and onComplete does not fire.
void TweenClip::OnDestroyed() {
    if (tween_) tween_->Kill();
    tween_.reset();
}

TweenPtr TweenClip::Ensure() {
    if (!GetTween()) tween_ = Make();
    return tween_;
}

TweenPtr TweenClip::Make() {
    Transform* t = GetTransform();
    if (!t || !IsAlive()) return nullptr;
    // Null for a plain Transform; AnchorPos and SizeDelta then make nothing and end at the warning
    // below.
    auto* rect = dynamic_cast<UiRect*>(t);
    TweenPtr made;
    switch (kind) {
        case Kind::Move: made = Tweens::Move(t, endValueV3, duration); break;
        case Kind::LocalMove: made = Tweens::LocalMove(t, endValueV3, duration); break;
        case Kind::Scale: made = Tweens::Scale(t, endValueV3, duration); break;
        case Kind::LocalRotate: made = Tweens::LocalRotate(t, endValueV3, duration); break;
        case Kind::AnchorPos:
            if (rect) made = Tweens::AnchorPos(rect, endValueV2, duration);
            break;
        case Kind::SizeDelta:
            if (rect) made = Tweens::SizeDelta(rect, endValueV2, duration);
            break;
        case Kind::Fade:
        case Kind::Color: {
            Ref<Graphic> g(GetComponent<Graphic>());
            if (!g) break;
            if (kind == Kind::Fade) {
                // Both lambdas hold a Ref and test it at each call, since the graphic may be
                // destroyed while the tween runs. The setter reads the colour afresh and replaces
                // only the alpha, so changes made meanwhile to the other channels survive.
                made = Tweens::To<float>([g] { return g ? g->GetColor().a : 0.0f; },
                                         [g](float a) {
                                             if (!g) return;
                                             engine::Color c = g->GetColor();
                                             c.a = a;
                                             g->SetColor(c);
                                         },
                                         endValueFloat, duration);
            } else {
                made = Tweens::To<engine::Color>([g] { return g ? g->GetColor() : engine::Color::white; },
                                                 [g](engine::Color c) {
                                                     if (g) g->SetColor(c);
                                                 },
                                                 endValueColor, duration);
            }
            made->SetTarget(g);
            break;
        }
    }
    if (!made) {
        Console::Warning("TweenClip at " + (Owner() ? Owner()->Path() : std::string()) +
                         ": nothing on the object for that kind of tween");
        // Ensure stores this null, so a later Play or Restart tries again.
        return nullptr;
    }
    made->SetEase(ease).SetLoops(loops, loopType).SetDelay(delay).SetAutoKill(autoKill).SetRelative(isRelative);
    if (!id.empty()) made->SetId(id);
    Ref<TweenClip> self(this);
    made->OnComplete([self] {
        if (TweenClip* c = self.TryGet()) c->onComplete.Invoke();
    });
    // A new tween plays by itself, so a waiting clip is paused in the same call that made it.
    if (!autoPlay) made->Pause();
    return made;
}

void TweenClip::Play() {
    if (auto t = Ensure()) t->Play();
}

void TweenClip::Pause() {
    if (auto t = GetTween()) t->Pause();
}

// A live tween goes back to its captured start, but a killed one is replaced by a tween that
// starts from the present value. With isRelative and an end value of 4 on x, a LocalMove that ran
// from 0 to 4 and was killed next runs from 4 to 8.
void TweenClip::Restart() {
    if (auto t = Ensure()) t->Restart();
}

void TweenClip::Rewind() {
    if (auto t = GetTween()) t->Rewind();
}

void TweenClip::Kill() {
    if (auto t = GetTween()) t->Kill();
    tween_.reset();
}

void RegisterTweenClipTypes() {
    TypeRegistry::Current().Register<TweenClip>("TweenClip", "Engine.TweenClip");
    TemplateTypes::Enum<TweenClip::Kind>("TweenClipKind", {{"Move", TweenClip::Kind::Move},
                                                           {"LocalMove", TweenClip::Kind::LocalMove},
                                                           {"Scale", TweenClip::Kind::Scale},
                                                           {"LocalRotate", TweenClip::Kind::LocalRotate},
                                                           {"AnchorPos", TweenClip::Kind::AnchorPos},
                                                           {"SizeDelta", TweenClip::Kind::SizeDelta},
                                                           {"Fade", TweenClip::Kind::Fade},
                                                           {"Color", TweenClip::Kind::Color}});
    std::vector<std::pair<std::string, Ease>> eases;
    // Relies on the Ease values running from 0 to kEaseCount - 1 without gaps.
    for (int i = 0; i < kEaseCount; ++i) eases.emplace_back(ToString(static_cast<Ease>(i)), static_cast<Ease>(i));
    TemplateTypes::Enum<Ease>("Ease", std::move(eases));
    TemplateTypes::Enum<LoopType>("LoopType", {{"Restart", LoopType::Restart},
                                               {"Yoyo", LoopType::Yoyo},
                                               {"Incremental", LoopType::Incremental}});
    TEMPLATE_FIELDS(TemplateTypes::Of<TweenClip>(), TweenClip, kind, endValueV3, endValueV2, endValueFloat,
                    endValueColor, duration, ease, loops, loopType, delay, isRelative, autoPlay, autoKill, id)
        .Event("onComplete", &TweenClip::onComplete);
}

}  // namespace engine
