/*
 * Drives two masks that go away by themselves, one hidden by a countdown and one destroyed by a
 * routine, and an icon pulse built once as a looping sequence.
 */
#include "ui/tips/OverlayMasks.h"

#include "engine/animation/Animator.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

void waitmask::OnEnabled() {
    if (!anim.TryGet()) anim = Owner()->GetComponent<engine::Animator>();
    // Refilled on each enable, so a mask shown again gets its full time.
    dt = kShowTime;
    if (engine::Animator* a = anim.TryGet()) a->Play("waitmask");
}

void waitmask::OnFrame(float frameTime) {
    dt -= frameTime;
    if (dt < 0) Owner()->SetActive(false);
}

void UIFadeMaskForm::OnStarted() { StartRoutine(RemoveLater()); }

engine::Routine UIFadeMaskForm::RemoveLater() {
    float waited = 0;
    while (waited < 1.0f) {
        co_await engine::NextFrame{};
        waited += engine::Time::Delta();
    }
    engine::SceneObject::Destroy(Owner());
}

void TipShow::OnStarted() {
    m_Image = Owner()->GetComponent<engine::Image>();
    sequence = engine::Tweens::Sequence();
    sequence->AppendInterval(0.5f);
    t = engine::Tweens::Scale(GetTransform(), engine::Vector3(1.8f, 1.8f, 1.0f), 0.3f);
    sequence->Append(t);
    t = engine::Tweens::Scale(GetTransform(), engine::Vector3(1.0f, 1.0f, 1.0f), 0.5f);
    // The sequence now holds both scalings; t keeps only the latter, the shrink.
    sequence->Append(t);
    sequence->AppendInterval(1.5f);
    sequence->SetLoops(-1, engine::LoopType::Restart);
    // Kept alive so that later enables can restart the same sequence.
    sequence->SetAutoKill(false);
    sequence->SetTarget(Owner());
    sequence->Restart();
}

void TipShow::OnEnabled() {
    // The first enable comes before the start, which builds the pulse.
    if (sequence) sequence->Restart();
}

void TipShow::OnDestroyed() {
    // The endless loop would not finish by itself, so it is ended with its object.
    if (sequence) sequence->Kill();
}
