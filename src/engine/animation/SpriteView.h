#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"

namespace engine {

// A sprite in the world as the scene code drives it: the sprite renderer's sprite, tint, flips and
// bounds, with a drawn size that overrides the sprite's own when set (tiled and sliced sprites) and the
// sprite's rect in pixels (shaders are handed outline widths in those).
class SpriteView : public SpriteRenderer {
public:
    // World units; zero means the sprite's own size (its rect over its pixels per unit).
    Vector2 size;

    // The sprite's rect size in pixels; zero without a sprite.
    Vector2 RectPixelSize() const;
    // The drawn size in world units.
    Vector2 DrawnSize() const;
    Bounds bounds() const override;
};

}  // namespace engine
