#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"

namespace engine {

// The headless screen image: RGBA pixels of the screen's size, rows from the bottom up as screen
// coordinates run. Nothing draws into it by itself; it is cleared to the clear colour (the main camera's
// background, once a camera layer supplies it) when first used, when the screen size changes and on
// Clear, and tests paint it. Main thread only.
class Framebuffer {
public:
    // The current runtime's (Runtime::Framebuffer()).
    static Framebuffer& Current();

    int Width();
    int Height();

    // Where the clear colour comes from; the camera layer sets it. Without one, opaque black.
    void SetClearColorSource(std::function<Color()> source) { clearColorSource_ = std::move(source); }
    Color ClearColor() const;
    void Clear();
    void Clear(Color32 color);

    // Outside the screen, reads give transparent black and writes do nothing.
    Color32 GetPixel(int x, int y);
    void SetPixel(int x, int y, Color32 color);
    // The part of `rect` (pixels, rounded to whole ones) that lies on the screen.
    void Fill(Rect rect, Color32 color);
    const std::vector<Color32>& Pixels();

private:
    // Follows the screen's size; a new size starts from the clear colour.
    void Fit();

    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
    std::function<Color()> clearColorSource_;
};

}  // namespace engine
