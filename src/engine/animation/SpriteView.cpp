/*
 * Works out a sprite's drawn size and world bounds, with a non-zero `size` taking over from the
 * sprite's own rect.
 */
#include "engine/animation/SpriteView.h"

#include "engine/assets/AssetTypes.h"

namespace engine {

Vector2 SpriteView::RectPixelSize() const {
    return sprite ? Vector2(sprite->rect.width, sprite->rect.height) : Vector2();
}

Vector2 SpriteView::DrawnSize() const {
    // One non-zero axis is enough: (3, 0) is returned as it stands.
    if (size.x != 0 || size.y != 0) return size;
    if (!sprite) return {};
    const float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.0f;
    return {sprite->rect.width / ppu, sprite->rect.height / ppu};
}

Bounds SpriteView::bounds() const {
    if (size.x == 0 && size.y == 0) return SpriteRenderer::bounds();
    const Vector2 pivot = sprite ? sprite->pivot : Vector2(0.5f, 0.5f);
    // The pivot lies at the local origin, so pivot (0, 0.5) with size (4, 2) puts the centre at
    // (2, 0), and flipX moves it to (-2, 0).
    Vector3 centre{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0};
    if (flipX) centre.x = -centre.x;
    if (flipY) centre.y = -centre.y;
    return WorldBounds(Bounds(centre, Vector3(size.x, size.y, 0)));
}

}  // namespace engine
