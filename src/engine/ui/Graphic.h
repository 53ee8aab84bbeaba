#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Script.h"

namespace engine {

class Canvas;
class Material;
class Texture;
class UiRect;

struct UiVertex {
    Vector3 position;
    Color color = Color::white;
    Vector2 uv;
};

// The vertices a graphic emits: quads of four, in the order top-left, top-right, bottom-right,
// bottom-left, unless a graphic documents otherwise.
class VertexBuffer {
public:
    void Clear() { vertices.clear(); }
    void AddVert(const UiVertex& v) { vertices.push_back(v); }
    void AddQuad(const UiVertex& tl, const UiVertex& tr, const UiVertex& br, const UiVertex& bl) {
        vertices.insert(vertices.end(), {tl, tr, br, bl});
    }
    // A quad of the rect with one colour and the uv rect.
    void AddRectQuad(Rect r, Color color, Rect uv = Rect(0, 0, 1, 1));
    std::size_t Count() const { return vertices.size(); }

    std::vector<UiVertex> vertices;
};

// Something drawn on a canvas: a colour, a material and the pointer-target flag. The mesh is made by
// PopulateMesh in quads, turned into a triangle list (six vertices per quad, top-left, top-right,
// bottom-right, bottom-right, bottom-left, top-left) and handed to the mesh effects on the object.
// A cross fade changes a render colour kept apart from `color`; what is drawn is their product.
class Graphic : public Script {
public:
    Graphic();
    ~Graphic() override;

    Color color = Color::white;
    std::shared_ptr<Material> material;  // none: the default UI material
    bool raycastTarget = true;

    Color GetColor() const { return color; }
    void SetColor(Color c);
    Material* MaterialForRendering() const;
    void SetMaterial(std::shared_ptr<Material> m);
    // White when the graphic has no texture of its own.
    virtual std::shared_ptr<Texture> mainTexture() const;

    // The render colour and its fades. Without useAlpha the alpha stays as it is; a duration of 0 or
    // less applies at once.
    Color RenderColor() const { return renderColor_; }
    void SetRenderColor(Color c);
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    bool IsFading() const { return fade_.active; }
    // Advances the fade; called each frame by the UI system.
    void TickFade(float scaledDelta, float unscaledDelta);

    void SetVerticesDirty();
    void SetMaterialDirty();
    void SetAllDirty();
    bool VerticesDirty() const { return verticesDirty_; }
    bool MaterialDirty() const { return materialDirty_; }

    // The quads of the last rebuild, and the triangle list after the mesh effects. Rebuilt when dirty.
    const VertexBuffer& Quads();
    const std::vector<UiVertex>& Mesh();
    void Rebuild();

    // Clipping, set by the clip pass: the clip rect in canvas space and whether the graphic lies wholly
    // outside it.
    virtual void Cull(Rect clipRect, bool validRect);
    void SetClipRect(Rect clipRect, bool enabled);
    bool IsCulled() const { return culled_; }
    bool ClipEnabled() const { return clipEnabled_; }
    Rect ClipRectValue() const { return clipRect_; }

    UiRect* RectTransform() const;
    Canvas* GetCanvas() const;
    // True when the screen point falls in the graphic's rect (seen through its canvas' camera); the
    // world point of the hit comes back through `world`.
    virtual bool HitTest(Vector2 screen, Vector3* world = nullptr) const;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnRectChanged() override { SetVerticesDirty(); }

protected:
    // The default fills the rect with `color`.
    virtual void PopulateMesh(VertexBuffer& buffer);
    // Vertices at the end of the quads that are not drawn (the text's closing quad).
    virtual std::size_t TrailingVertices() const { return 0; }

private:
    struct Fade {
        bool active = false;
        bool unscaled = false;
        Color from, to;
        float duration = 0, elapsed = 0;
    };

    Color renderColor_ = Color::white;
    Fade fade_;
    VertexBuffer quads_;
    std::vector<UiVertex> mesh_;
    bool verticesDirty_ = true;
    bool materialDirty_ = true;
    bool culled_ = false;
    bool clipEnabled_ = false;
    engine::Rect clipRect_;
};

// A hook that may rewrite a graphic's triangle list (six vertices per quad, in quad order).
class MeshEffect : public Script {
public:
    virtual void ModifyMesh(std::vector<UiVertex>& triangles) = 0;
    void OnEnabled() override;
    void OnDisabled() override;
};

// Draws a copy of the mesh behind it, offset by effectDistance, in effectColor.
class Shadow : public MeshEffect {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
    bool useGraphicAlpha = true;
    void ModifyMesh(std::vector<UiVertex>& triangles) override;

protected:
    void AppendCopy(const std::vector<UiVertex>& source, std::vector<UiVertex>& out, Vector2 offset) const;
};

// Four shadow copies at (±x, ±y) of effectDistance.
class Outline : public Shadow {
public:
    void ModifyMesh(std::vector<UiVertex>& triangles) override;
};

}  // namespace engine
