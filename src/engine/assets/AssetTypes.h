#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

enum class TextureFormat { RGBA32, RGB24 };

// Headless, a texture is its size and, once something paints, decodes or captures into it, its pixels.
// Pixels run in rows from the bottom row up, left to right; a texture without pixel data reads as
// transparent black. The pixel and codec members are defined in engine/media/ImageCodec.cpp.
class Texture : public AssetOfKind<AssetKind::Texture> {
public:
    using AssetOfKind::AssetOfKind;

    int width = 0;
    int height = 0;
    TextureFormat format = TextureFormat::RGBA32;
    // width * height * BytesPerPixel() bytes, or empty.
    std::vector<std::uint8_t> data;

    // A texture of that size with its pixels allocated (transparent black). A size below 1 or above
    // kMaxSide is refused with ArgumentRangeError.
    static std::shared_ptr<Texture> Create(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    static constexpr int kMaxSide = 16384;

    int BytesPerPixel() const { return format == TextureFormat::RGB24 ? 3 : 4; }
    bool HasPixels() const { return !data.empty(); }
    // Outside the texture reads as transparent black; writing there does nothing. RGB24 reads alpha 255.
    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const { return GetPixel32(x, y); }
    void SetPixel(int x, int y, Color32 color);
    std::vector<Color32> GetPixels32() const;
    std::vector<Color> GetPixels() const;

    // Quality is clamped to 1..100. A texture of no size throws InvalidOperationError.
    std::vector<std::uint8_t> EncodeJpeg(int quality = 75) const;
    std::vector<std::uint8_t> EncodePng() const;
    // PNG or JPEG, told apart by their signatures. None (and a logged warning) for anything else, a
    // broken file, or a picture wider or taller than kMaxSide. PNG decodes to RGBA32, JPEG to RGB24.
    static std::shared_ptr<Texture> Decode(const std::uint8_t* bytes, std::size_t size);
    static std::shared_ptr<Texture> Decode(const std::vector<std::uint8_t>& bytes) {
        return Decode(bytes.data(), bytes.size());
    }
};

// A rect of a texture in pixels, with a normalised pivot, a 9-slice border (left, bottom, right, top) and
// the pixels per world unit.
class Sprite : public AssetOfKind<AssetKind::Sprite> {
public:
    using AssetOfKind::AssetOfKind;

    std::shared_ptr<Texture> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border;
    float pixelsPerUnit = 100;

    // A sprite cut from `texture` at `rect` (pixels) with a normalised pivot. None, and a logged error,
    // when the texture is missing or the rect is empty or reaches outside it.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = 100);
};

// A texture and named rects on it.
class SpriteAtlasData : public AssetOfKind<AssetKind::SpriteAtlasData> {
public:
    using AssetOfKind::AssetOfKind;

    std::shared_ptr<Texture> texture;
    std::map<std::string, Rect> rects;
};

class SoundClip : public AssetOfKind<AssetKind::SoundClip> {
public:
    using AssetOfKind::AssetOfKind;

    float length = 0;
    int channels = 1;
    int frequency = 44100;
    // Sample frames; 0 when the manifest does not say (length * frequency then stands for it).
    int samples = 0;
    enum class LoadState { Unloaded, Loading, Loaded, Failed };
    LoadState loadState = LoadState::Loaded;
};

class MovieClip : public AssetOfKind<AssetKind::MovieClip> {
public:
    using AssetOfKind::AssetOfKind;

    float length = 0;
    int width = 0;
    int height = 0;
};

// The bytes of a text or binary file; Text() reads them as UTF-8.
class TextBlob : public AssetOfKind<AssetKind::TextBlob> {
public:
    using AssetOfKind::AssetOfKind;

    const std::string& Bytes() const { return bytes; }
    const std::string& Text() const { return bytes; }

    std::string bytes;
};

// Headless, a font is its name.
class Font : public AssetOfKind<AssetKind::Font> {
public:
    using AssetOfKind::AssetOfKind;
};

}  // namespace engine
