// sharepic: writes the game's share picture, a small PNG the client copies for sharing at start.
//
//   sharepic OUT.png

#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <vector>

#include "engine/media/ImageCodec.h"

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 32;

// A two-colour diagonal gradient: enough to tell a decoded copy from an empty one.
std::vector<std::uint8_t> Pixels() {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kWidth) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4];
            p[0] = static_cast<std::uint8_t>(255 * x / (kWidth - 1));
            p[1] = static_cast<std::uint8_t>(255 * y / (kHeight - 1));
            p[2] = 160;
            p[3] = 255;
        }
    }
    return rgba;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sharepic OUT.png\n");
        return 2;
    }
    try {
        const std::vector<std::uint8_t> pixels = Pixels();
        const std::vector<std::uint8_t> png = engine::image::EncodePng(pixels.data(), kWidth, kHeight, 4);
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!out) {
            std::fprintf(stderr, "sharepic: cannot write %s\n", argv[1]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sharepic: %s\n", e.what());
        return 1;
    }
    return 0;
}
