/*
 * Keeps a UI graphic's cached geometry and its draw state. Setters only raise dirty flags; the
 * next Quads() or Mesh() call rebuilds, running PopulateMesh, the conversion to triangles and then
 * the enabled mesh effects. Fades, culling and clipping change separate fields and leave the
 * cached mesh alone. Enabling registers the graphic with the UI system and disabling removes it.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void VertexBuffer::AddRectQuad(engine::Rect r, Color c, engine::Rect uv) {
    AddQuad({{r.xMin(), r.yMax(), 0}, c, {uv.xMin(), uv.yMax()}}, {{r.xMax(), r.yMax(), 0}, c, {uv.xMax(), uv.yMax()}},
            {{r.xMax(), r.yMin(), 0}, c, {uv.xMax(), uv.yMin()}}, {{r.xMin(), r.yMin(), 0}, c, {uv.xMin(), uv.yMin()}});
}

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

// The default PopulateMesh bakes this colour into the vertices, so a change needs a rebuild;
// writing the public field directly doesn't request one.
void Graphic::SetColor(Color c) {
    if (c == color) return;
    color = c;
    SetVerticesDirty();
}

Material* Graphic::MaterialForRendering() const {
    if (material) return material.get();
    auto* ui = UiSystem::CurrentOrNull();
    return ui ? ui->defaultMaterial.get() : nullptr;
}

void Graphic::SetMaterial(std::shared_ptr<Material> m) {
    material = std::move(m);
    SetMaterialDirty();
}

std::shared_ptr<Texture> Graphic::mainTexture() const {
    if (material && material->mainTexture()) return material->mainTexture();
    auto* ui = UiSystem::CurrentOrNull();
    return ui ? ui->whiteTexture : nullptr;
}

void Graphic::SetRenderColor(Color c) {
    // An explicit colour ends a running fade, which would otherwise overwrite it on the next tick.
    fade_.active = false;
    renderColor_ = c;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    Color to = useAlpha ? target : Color(target.r, target.g, target.b, renderColor_.a);
    // A disabled graphic jumps straight to the target, in line with OnDisabled, which stops fades.
    // This also keeps a zero duration out of TickFade's division.
    if (duration <= 0 || !IsActiveAndEnabled()) {
        SetRenderColor(to);
        return;
    }
    // Starts from the colour currently shown, so a fade begun halfway through another continues
    // without a jump.
    fade_ = {true, ignoreTimeScale, renderColor_, to, duration, 0};
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Color to = renderColor_;
    to.a = alpha;
    CrossFadeColor(to, duration, ignoreTimeScale, true);
}

void Graphic::TickFade(float scaledDelta, float unscaledDelta) {
    if (!fade_.active) return;
    fade_.elapsed += fade_.unscaled ? unscaledDelta : scaledDelta;
    // Capped at 1 so a long frame lands exactly on the target: 0.6 s elapsed of a 0.5 s fade gives
    // 1, not 1.2.
    float t = std::min(1.0f, fade_.elapsed / fade_.duration);
    renderColor_ = Color::LerpUnclamped(fade_.from, fade_.to, t);
    if (t >= 1) fade_.active = false;
}

void Graphic::SetVerticesDirty() { verticesDirty_ = true; }
void Graphic::SetMaterialDirty() { materialDirty_ = true; }
void Graphic::SetAllDirty() {
    SetVerticesDirty();
    SetMaterialDirty();
}

const VertexBuffer& Graphic::Quads() {
    if (verticesDirty_) Rebuild();
    return quads_;
}

const std::vector<UiVertex>& Graphic::Mesh() {
    if (verticesDirty_) Rebuild();
    return mesh_;
}

void Graphic::Rebuild() {
    // Cleared before PopulateMesh and the effects run, so a dirty mark they set survives for the
    // next call.
    verticesDirty_ = false;
    materialDirty_ = false;
    quads_.Clear();
    PopulateMesh(quads_);
    mesh_.clear();
    // The count is unsigned, so it is compared before subtracting. With 12 vertices and 4
    // trailing, 8 are drawn: two quads, 12 triangle vertices. The trailing ones remain in quads_.
    std::size_t drawn = quads_.Count() >= TrailingVertices() ? quads_.Count() - TrailingVertices() : 0;
    mesh_.reserve(drawn / 4 * 6);
    for (std::size_t i = 0; i + 3 < drawn; i += 4) {
        const auto& q = quads_.vertices;
        mesh_.insert(mesh_.end(), {q[i], q[i + 1], q[i + 2], q[i + 2], q[i + 3], q[i]});
    }
    if (!Owner()) return;
    // Effects run in component order, each receiving the previous one's output.
    for (auto* effect : Owner()->GetComponents<MeshEffect>()) {
        if (effect->IsActiveAndEnabled()) effect->ModifyMesh(mesh_);
    }
}

void Graphic::PopulateMesh(VertexBuffer& buffer) {
    if (UiRect* r = RectTransform()) buffer.AddRectQuad(r->GetRect(), color);
}

void Graphic::Cull(engine::Rect clip, bool validRect) {
    engine::Rect own = RectInCanvasSpace(RectTransform());
    culled_ = !validRect || !clip.Overlaps(own);
}

void Graphic::SetClipRect(engine::Rect clip, bool enabled) {
    clipRect_ = clip;
    clipEnabled_ = enabled;
    // Without clipping, an earlier Cull result must not keep the graphic hidden.
    if (!enabled) culled_ = false;
}

UiRect* Graphic::RectTransform() const { return GetTransform() ? GetTransform()->AsUiRect() : nullptr; }

Canvas* Graphic::GetCanvas() const { return Owner() ? GetComponentInParentCanvas(Owner()) : nullptr; }

bool Graphic::HitTest(Vector2 screen, Vector3* world) const {
    UiRect* r = RectTransform();
    Canvas* canvas = GetCanvas();
    if (!r || !canvas) return false;
    Vector3 w;
    if (!canvas->ScreenToWorld(screen, *r, w)) return false;  // through the root canvas' camera
    Vector3 local = r->InverseTransformPoint(w);
    if (!r->GetRect().Contains({local.x, local.y})) return false;
    // Written only on a hit; a miss leaves the caller's value untouched.
    if (world) *world = w;
    return true;
}

void Graphic::OnEnabled() {
    UiSystem::Current().Add(this);
    SetAllDirty();
}

void Graphic::OnDisabled() {
    UiSystem::Current().Remove(this);
    // The render colour stays where the fade had brought it.
    fade_.active = false;
}

// Rebuild skips disabled effects, so switching one on or off changes the mesh and needs a rebuild.
void MeshEffect::OnEnabled() {
    if (auto* g = GetComponent<Graphic>()) g->SetVerticesDirty();
}

void MeshEffect::OnDisabled() {
    if (auto* g = GetComponent<Graphic>()) g->SetVerticesDirty();
}

// `out` must be a different vector from `source`, since appending may reallocate it during the
// loop.
void Shadow::AppendCopy(const std::vector<UiVertex>& source, std::vector<UiVertex>& out, Vector2 offset) const {
    for (const UiVertex& v : source) {
        UiVertex c = v;
        c.position.x += offset.x;
        c.position.y += offset.y;
        Color col = effectColor;
        // Shadows fade with the graphic: effect alpha 0.5 over vertex alpha 0.5 gives 0.25.
        if (useGraphicAlpha) col.a *= v.color.a;
        c.color = col;
        out.push_back(c);
    }
}

void Shadow::ModifyMesh(std::vector<UiVertex>& triangles) {
    std::vector<UiVertex> out;
    out.reserve(triangles.size() * 2);
    AppendCopy(triangles, out, effectDistance);
    // The original goes last so that it draws over its shadow.
    out.insert(out.end(), triangles.begin(), triangles.end());
    triangles = std::move(out);
}

void Outline::ModifyMesh(std::vector<UiVertex>& triangles) {
    std::vector<UiVertex> out;
    // Four copies plus the original: 6 vertices become 30.
    out.reserve(triangles.size() * 5);
    Vector2 d = effectDistance;
    for (Vector2 o : {Vector2(d.x, d.y), Vector2(d.x, -d.y), Vector2(-d.x, d.y), Vector2(-d.x, -d.y)}) {
        AppendCopy(triangles, out, o);
    }
    out.insert(out.end(), triangles.begin(), triangles.end());
    triangles = std::move(out);
}

}  // namespace engine
