#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

class Sprite;
class Texture;

// A sprite on a canvas: simple, 9-sliced, tiled or filled. Fill origins: linear 0 = left or bottom,
// 1 = right or top; Radial90 corners 0..3 = bottom-left, top-left, top-right, bottom-right; Radial180 edges
// and Radial360 sides 0..3 = bottom, left, top, right and bottom, right, top, left.
class Image : public Graphic, public LayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    void SetSprite(std::shared_ptr<Sprite> s);
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    // The size delta becomes the sprite's pixel size scaled by the canvas' reference pixels per unit.
    void SetNativeSize();
    std::shared_ptr<Texture> mainTexture() const override;

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    float MinWidth() const override { return 0; }
    float MinHeight() const override { return 0; }

protected:
    void PopulateMesh(VertexBuffer& buffer) override;

private:
    float PixelsPerUnitScale() const;
    // Sliced and tiled: corners kept, edges stretched (sliced) or repeated (tiled), the centre likewise.
    void PopulatePieces(VertexBuffer& buffer, Rect rect, Rect uv);
    // Radial fills: one quad per quarter of the sweep reached, a triangle as a quad with a doubled corner.
    void PopulateRadial(VertexBuffer& buffer, Rect rect, Rect uv);
};

// A whole texture (or a uv part of it) on a canvas.
class TextureImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    void SetTexture(std::shared_ptr<Texture> t);
    void SetNativeSize();
    std::shared_ptr<Texture> mainTexture() const override;

protected:
    void PopulateMesh(VertexBuffer& buffer) override;
};

}  // namespace engine
