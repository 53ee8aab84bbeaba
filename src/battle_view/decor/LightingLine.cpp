/*
 * Start-up settles which material to drive and fixes both ends of the line; each frame then writes
 * only to that material.
 */
#include "battle_view/decor/LightingLine.h"

#include "engine/animation/LineView.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/templates/TemplateFields.h"

void LightingLine::OnStarted() {
    engine::LineView* view = line.TryGet();
    // Without a material of its own the component drives the line's.
    if (!ma && view != nullptr) ma = view->material();
    if (ma) {
        ma->SetFloat("_texoff", 0);
        ma->SetFloat("_long", 0);
    }
    if (view == nullptr) return;
    // Both point indices must exist before the ends are set; a line that already has more points
    // keeps them.
    if (view->positionCount() < 2) view->SetPositionCount(2);
    if (const engine::SceneObject* a = stpos.TryGet()) view->SetPosition(0, a->GetTransform()->Position());
    if (const engine::SceneObject* b = edpos.TryGet()) view->SetPosition(1, b->GetTransform()->Position());
}

void LightingLine::OnFrame(float frameTime) {
    ++n;
    // n runs 1, 2, 0, so the offsets written are 0.33333, 0.66666 and 0.
    if (n >= 3) n = 0;
    dt += frameTime * 4;
    if (!ma) return;
    ma->SetFloat("_texoff", static_cast<float>(n) * kTextureStep);
    ma->SetFloat("_long", dt);
}

void RegisterLightingLineType() { SCREEN_TYPE(LightingLine); }
