#pragma once

#include <memory>

#include "engine/assets/AssetTypes.h"
#include "engine/math/Rect.h"

namespace engine {

// Reads the headless screen image, as a share button's capture does once the frame is drawn.
class FrameCapture {
public:
    // An RGB24 texture of the rect's size (pixels, rounded to whole ones; x and y from the screen's
    // bottom left), filled from the framebuffer. Parts of the rect off the screen read black and are
    // logged. A rect of no size, or larger than a texture may be, throws ArgumentError.
    static std::shared_ptr<Texture> ReadPixels(Rect rect);
};

}  // namespace engine
