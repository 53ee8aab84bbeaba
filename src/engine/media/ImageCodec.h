#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/Errors.h"

namespace engine {

// The PNG and JPEG codecs behind Texture::EncodePng, EncodeJpeg and Decode, over plain pixel rows.
// `pixels` run from the top row down, `channels` (3 = RGB, 4 = RGBA) bytes a pixel. Failures throw
// ImageCodecError; nothing of the codec libraries' own error paths escapes.
namespace image {

class ImageCodecError : public Error {
public:
    explicit ImageCodecError(const std::string& what) : Error(what) {}
};

enum class ImageFileKind { Unknown, Png, Jpeg };

// By the file's signature.
ImageFileKind Sniff(const std::uint8_t* bytes, std::size_t size);

struct DecodedImage {
    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<std::uint8_t> pixels;
};

std::vector<std::uint8_t> EncodePng(const std::uint8_t* pixels, int width, int height, int channels);
// Alpha, when given, is dropped. Quality is clamped to 1..100.
std::vector<std::uint8_t> EncodeJpeg(const std::uint8_t* pixels, int width, int height, int channels, int quality);
// PNG to RGBA, JPEG to RGB. A side above maxSide is refused before any pixel is decoded.
DecodedImage Decode(const std::uint8_t* bytes, std::size_t size, int maxSide);

}  // namespace image
}  // namespace engine
