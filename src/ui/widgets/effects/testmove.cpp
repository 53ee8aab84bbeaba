/*
 * Shrinks one object away and then grows another in its place, as a routine spread over frames.
 */
#include "ui/widgets/effects/testmove.h"

#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Time.h"

engine::Routine testmove::go() {
    const engine::Ref<testmove> self(this);
    float remaining = 0.5f;
    while (remaining > 0) {
        // 0.5 s left gives scale 2, falling towards 0.
        if (engine::SceneObject* a = go1.TryGet()) a->GetTransform()->SetLocalScale(engine::Vector3::one * (remaining * 4));
        remaining -= engine::Time::Delta();
        co_await engine::NextFrame{};
        // Checked after the wait and before go1 or go2 is read again, as the component may have
        // been destroyed meanwhile.
        if (!self.TryGet()) co_return;
    }
    if (engine::SceneObject* a = go1.TryGet()) a->SetActive(false);
    if (engine::SceneObject* b = go2.TryGet()) b->SetActive(true);
    float elapsed = 0;
    while (elapsed < 0.5f) {
        if (engine::SceneObject* b = go2.TryGet()) b->GetTransform()->SetLocalScale(engine::Vector3::one * (elapsed * 4));
        elapsed += engine::Time::Delta();
        co_await engine::NextFrame{};
        if (!self.TryGet()) co_return;
    }
    // The loop stops before drawing its end value, so the full scale of 2 is set here.
    if (engine::SceneObject* b = go2.TryGet()) b->GetTransform()->SetLocalScale(engine::Vector3::one * 2);
}
