#include "ui/widgets/effects/spcolor.h"

#include "engine/objects/SceneObject.h"
#include "engine/render/Renderer.h"

void spcolor::OnStarted() {
    sp = Owner()->GetComponent<engine::SpriteRenderer>();
    tottime = time;
    // Nothing to fade, or no time to fade it in.
    if (!sp.TryGet() || tottime <= 0) {
        engine::SceneObject::RemoveComponent(this);
        return;
    }
    // The sprite shows the start colour through the delay, whatever it showed before.
    sp->color = stcolor;
}

void spcolor::OnFrame(float deltaTime) {
    engine::SpriteRenderer* renderer = sp.TryGet();
    if (!renderer || tottime <= 0) return;
    if (delay > 0) {
        delay -= deltaTime;
        return;
    }
    if (time <= 0) return;
    renderer->color = engine::Color::Lerp(edcolor, stcolor, time / tottime);
    time -= deltaTime;
    if (time <= 0) renderer->color = edcolor;
}
