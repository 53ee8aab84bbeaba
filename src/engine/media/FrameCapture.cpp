/*
 * Copies a rectangle of the current framebuffer into a new RGB24 texture. The rect is rounded and
 * range-checked first, then the screen is read row by row, and texels with no screen pixel behind
 * them keep the zeros Texture::Create gave them. Both images store their rows from the bottom up,
 * so the copy needs no row flip.
 */
#include "engine/media/FrameCapture.h"

#include <cmath>

#include "engine/console/Console.h"
#include "engine/media/Framebuffer.h"
#include "engine/runtime/Errors.h"

namespace engine {

std::shared_ptr<Texture> FrameCapture::ReadPixels(Rect rect) {
    auto whole = [](float v, const char* name) {
        // The bound keeps the float-to-int conversion defined and the later sums small: x0 + w is
        // at most 200,000,000, which fits an int.
        if (!std::isfinite(v) || std::fabs(v) > 1e8f) throw ArgumentError("the capture rect is out of range", name);
        return static_cast<int>(std::nearbyint(v));
    };
    const int x0 = whole(rect.x, "rect.x");
    const int y0 = whole(rect.y, "rect.y");
    const int w = whole(rect.width, "rect.width");
    const int h = whole(rect.height, "rect.height");
    if (w < 1 || h < 1 || w > Texture::kMaxSide || h > Texture::kMaxSide) {
        throw ArgumentError("a capture needs a size of 1 to " + std::to_string(Texture::kMaxSide) + " pixels",
                            "rect");
    }
    Framebuffer& screen = Framebuffer::Current();
    const int sw = screen.Width(), sh = screen.Height();
    if (x0 < 0 || y0 < 0 || x0 + w > sw || y0 + h > sh) {
        Console::Warning("ReadPixels: the rect reaches outside the " + std::to_string(sw) + " x " +
                         std::to_string(sh) + " screen; those pixels read black");
    }
    const auto& pixels = screen.Pixels();
    auto texture = Texture::Create(w, h, TextureFormat::RGB24);
    for (int y = 0; y < h; ++y) {
        const int sy = y0 + y;
        // A skipped row or column is left as created, so the texture keeps the requested size
        // instead of shrinking to the visible part.
        if (sy < 0 || sy >= sh) continue;
        for (int x = 0; x < w; ++x) {
            const int sx = x0 + x;
            if (sx < 0 || sx >= sw) continue;
            const Color32 c = pixels[static_cast<std::size_t>(sy) * static_cast<std::size_t>(sw) +
                                     static_cast<std::size_t>(sx)];
            std::uint8_t* p = texture->data.data() +
                              (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 3;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
        }
    }
    return texture;
}

}  // namespace engine
