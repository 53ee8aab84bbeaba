/*
 * Captures the graphic's colour at the start, waits, then blends from it to the end colour by
 * elapsed time.
 */
#include "battle_view/decor/ColorAnim.h"

#include "engine/math/Mathf.h"
#include "engine/objects/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Graphic.h"

void ColorAnim::OnStarted() {
    if (const engine::Graphic* g = GraphicTarget.TryGet()) stcolor = g->GetColor();
    // Giving the end colour the starting red, green and blue leaves alpha as the only channel the
    // blend changes.
    if (justAlpha) {
        edcolor.r = stcolor.r;
        edcolor.g = stcolor.g;
        edcolor.b = stcolor.b;
    }
}

void ColorAnim::OnFrame(float frameTime) {
    t += frameTime;
    if (t <= STtime) return;
    dt += frameTime;
    // A fade of no duration shows the end colour at once instead of dividing by zero.
    const float k = dtime > 0 ? engine::Mathf::Clamp01(dt / dtime) : 1.0f;
    if (engine::Graphic* g = GraphicTarget.TryGet()) g->SetColor(engine::Color::Lerp(stcolor, edcolor, k));
    // Comes after the colour is set, so the end colour remains. A fade that lands exactly on
    // `dtime` stays one more frame.
    if (dt > dtime || dtime <= 0) engine::SceneObject::RemoveComponent(this);
}

void RegisterColorAnimType() { SCREEN_TYPE(ColorAnim); }
