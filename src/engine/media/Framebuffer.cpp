/*
 * Keeps a pixel buffer in step with the size Screen reports. Members that read or write pixels
 * call Fit first, so a resolution change takes effect at the next access and discards what was
 * painted before. Pixels lie row by row from y = 0, at index y * width + x.
 */
#include "engine/media/Framebuffer.h"

#include <algorithm>
#include <cmath>

#include "engine/device/Device.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Runtime.h"

namespace engine {

Framebuffer& Runtime::Framebuffer() { return Extension<engine::Framebuffer>(); }

Framebuffer& Framebuffer::Current() {
    return Runtime::Require("the framebuffer needs a running engine runtime").Framebuffer();
}

void Framebuffer::Fit() {
    const int w = std::max(Screen::Width(), 0);
    const int h = std::max(Screen::Height(), 0);
    // With a side of zero the vector stays empty, so this early return is not taken and each call
    // assigns zero elements again.
    if (w == width_ && h == height_ && !pixels_.empty()) return;
    width_ = w;
    height_ = h;
    pixels_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), Color32(ClearColor()));
}

int Framebuffer::Width() {
    Fit();
    return width_;
}

int Framebuffer::Height() {
    Fit();
    return height_;
}

Color Framebuffer::ClearColor() const { return clearColorSource_ ? clearColorSource_() : Color(0, 0, 0, 1); }

void Framebuffer::Clear() { Clear(Color32(ClearColor())); }

void Framebuffer::Clear(Color32 color) {
    Fit();
    std::fill(pixels_.begin(), pixels_.end(), color);
}

Color32 Framebuffer::GetPixel(int x, int y) {
    Fit();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void Framebuffer::SetPixel(int x, int y, Color32 color) {
    Fit();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = color;
}

void Framebuffer::Fill(Rect rect, Color32 color) {
    Fit();
    // NaN would pass through std::clamp unchanged, and converting it to int is undefined, so a
    // rect that is not finite paints nothing.
    if (!std::isfinite(rect.x) || !std::isfinite(rect.y) || !std::isfinite(rect.width) ||
        !std::isfinite(rect.height)) {
        return;
    }
    // Clamped before rounding, so a huge rect cannot overflow the conversion.
    auto edge = [](float v, int limit) {
        return static_cast<int>(std::nearbyint(std::clamp(static_cast<double>(v), 0.0, static_cast<double>(limit))));
    };
    // The upper edges are exclusive, so rects that share an edge do not overlap: on a 64 wide
    // screen, x 0 to 32 paints columns 0..31 and x 32 to 64 paints 32..63.
    const int x0 = edge(rect.xMin(), width_), x1 = edge(rect.xMax(), width_);
    const int y0 = edge(rect.yMin(), height_), y1 = edge(rect.yMax(), height_);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
                color;
        }
    }
}

// The reference shows the live buffer, and a later call that finds a new screen size rewrites the
// vector behind it.
const std::vector<Color32>& Framebuffer::Pixels() {
    Fit();
    return pixels_;
}

}  // namespace engine
