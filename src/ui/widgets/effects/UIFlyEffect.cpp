/*
 * Moves an icon along its curve, optionally pops it, then reports its tag and destroys the
 * component's object. Init stores the flight's data and starts Flight, Flight lands the icon and
 * starts Pop, and Pop makes the callback. Both routines hold a Ref and look the component up again
 * after a wait, since it may be destroyed between frames.
 */
#include "ui/widgets/effects/UIFlyEffect.h"

#include <algorithm>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Time.h"
#include "foundation/FLogger.h"
#include "foundation/Root.h"

void UIFlyEffect::Init(engine::Vector2 pos, engine::Vector2 apos, float, Callback<std::int32_t> onOkEvent,
                       std::int32_t value) {
    // Despite its name, endpos is where the flight begins. It keeps the component's own depth,
    // while the arrival point has z 0, so the depth changes along the way too.
    endpos = engine::Vector3(pos.x, pos.y, GetTransform()->Position().z);
    arivepos = engine::Vector3(apos.x, apos.y, 0);
    callback = std::move(onOkEvent);
    tag = value;
    if (!obj.TryGet()) return;
    RootRoutineScript* host = Root::Coro();
    if (!host) {
        FLogger::LogWarning("UIFlyEffect: no routine host; the flight does not start");
        return;
    }
    host->StartRoutine(Flight(engine::Ref<UIFlyEffect>(this)));
}

engine::Routine UIFlyEffect::Flight(engine::Ref<UIFlyEffect> self) {
    float t = 0;
    for (;;) {
        UIFlyEffect* fly = self.TryGet();
        if (!fly) co_return;
        engine::SceneObject* moved = fly->obj.TryGet();
        // A flight time of 0 or less lands at once instead of dividing by it.
        if (fly->flytime <= 0 || t >= fly->flytime || !moved) break;
        const float share = std::clamp(fly->flycurv.Evaluate(t / fly->flytime), 0.0f, 1.0f);
        moved->GetTransform()->SetPosition(engine::Vector3::LerpUnclamped(fly->endpos, fly->arivepos, share));
        t += engine::Time::Delta();
        co_await engine::NextFrame{};
    }
    UIFlyEffect* fly = self.TryGet();
    if (!fly) co_return;
    // The loop ends without drawing the final share, so the exact arrival point is set here.
    if (engine::SceneObject* moved = fly->obj.TryGet()) moved->GetTransform()->SetPosition(fly->arivepos);
    if (RootRoutineScript* host = Root::Coro()) host->StartRoutine(Pop(self));
}

engine::Routine UIFlyEffect::Pop(engine::Ref<UIFlyEffect> self) {
    float t = 0;
    for (;;) {
        UIFlyEffect* fly = self.TryGet();
        if (!fly) co_return;
        if (!fly->isBoon || t >= kPopSeconds) break;
        if (engine::SceneObject* popped = fly->obj.TryGet()) {
            // The factor 5 spreads the growth over kPopSeconds: t = 0.05 gives 0.2 + 1.0 * 0.25 =
            // 0.45.
            const float s = 0.2f + (1.2f - 0.2f) * std::clamp(t * 5, 0.0f, 1.0f);
            popped->GetTransform()->SetLocalScale(engine::Vector3(s, s, s));
        }
        t += engine::Time::Delta();
        co_await engine::NextFrame{};
    }
    UIFlyEffect* fly = self.TryGet();
    if (!fly) co_return;
    // Copied out first, so the call does not depend on the component's fields while it runs.
    const Callback<std::int32_t> done = fly->callback;
    const std::int32_t value = fly->tag;
    engine::SceneObject* own = fly->Owner();
    if (done) done(value);
    engine::SceneObject::Destroy(own);
}
