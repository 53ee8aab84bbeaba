/*
 * Exercises the path from painted framebuffer through capture, encoding and decoding, along with
 * the failure cases of Texture and Sprite. The tests paint known pixels, run one or more steps and
 * compare sizes, colours or logged messages. PNG results are compared exactly and JPEG colours
 * within a tolerance.
 */
#include "engine/media/ImageCodec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/device/Device.h"
#include "engine/media/FrameCapture.h"
#include "engine/media/Framebuffer.h"
#include "engine/runtime/Runtime.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"

namespace engine {
namespace ImageCodec_test {

const Color32 kRed{220, 30, 30, 255};
const Color32 kBlue{20, 40, 200, 255};

// The largest difference of one channel between two pixels.
int Distance(Color32 a, Color32 b) {
    // Alpha is left out, since a JPEG does not store it.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

TEST(FrameCapture, APaintedFramebufferCapturesEncodesToJpegAndDecodesToTheSameSize) {
    Screen::SetResolution(64, 48);
    Framebuffer& screen = test::CurrentTestRuntime().Framebuffer();
    EXPECT_EQ(screen.Width(), 64);
    EXPECT_EQ(screen.GetPixel(5, 5), Color32(0, 0, 0, 255));  // cleared to the default camera colour
    screen.Fill(Rect(0, 0, 32, 48), kRed);                      // left half
    screen.Fill(Rect(32, 0, 32, 48), kBlue);                    // right half

    auto shot = FrameCapture::ReadPixels(Rect(0, 0, 64, 48));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->format, TextureFormat::RGB24);
    EXPECT_EQ(shot->width, 64);
    EXPECT_EQ(shot->height, 48);
    EXPECT_EQ(shot->GetPixel32(3, 40), kRed);
    EXPECT_EQ(shot->GetPixel32(60, 2), kBlue);

    // The quality argument is omitted here, so the declared default applies.
    auto jpeg = shot->EncodeJpeg();
    ASSERT_GE(jpeg.size(), 3u);
    EXPECT_EQ(image::Sniff(jpeg.data(), jpeg.size()), image::ImageFileKind::Jpeg);
    auto back = Texture::Decode(jpeg);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 64);
    EXPECT_EQ(back->height, 48);
    // Lossy, but the halves keep their colours away from the seam.
    EXPECT_LE(Distance(back->GetPixel32(4, 24), kRed), 12);
    EXPECT_LE(Distance(back->GetPixel32(56, 24), kBlue), 12);
}

TEST(FrameCapture, ASubRectReadsFromTheBottomLeftAndOffScreenPartsReadBlack) {
    Screen::SetResolution(20, 10);
    Framebuffer& screen = Framebuffer::Current();
    screen.Clear(Color32(9, 9, 9, 255));
    screen.SetPixel(2, 1, kRed);
    test::ConsoleCapture log;
    // The rect covers screen columns 2..21 of a screen 20 wide, so texture columns 18 and 19 have
    // no source. Its rows 1..3 all lie on the screen.
    auto shot = FrameCapture::ReadPixels(Rect(2, 1, 20, 3));
    EXPECT_EQ(shot->GetPixel32(0, 0), kRed);
    EXPECT_EQ(shot->GetPixel32(1, 0), Color32(9, 9, 9, 255));
    EXPECT_EQ(shot->GetPixel32(19, 2), Color32(0, 0, 0, 255));  // past the right edge
    EXPECT_TRUE(log.Contains("outside", LogKind::Warning));
    // The two throws come from different checks: a zero width fails the size test, while 1e30 is
    // already refused when the float is converted.
    EXPECT_THROW(FrameCapture::ReadPixels(Rect(0, 0, 0, 5)), ArgumentError);
    EXPECT_THROW(FrameCapture::ReadPixels(Rect(0, 0, 1e30f, 5)), ArgumentError);
}

TEST(Framebuffer, FollowsTheScreenSizeAndTheClearColourSource) {
    Screen::SetResolution(8, 8);
    Framebuffer& screen = Framebuffer::Current();
    // Setting the source does not repaint by itself; the Clear that follows applies the new
    // colour.
    screen.SetClearColorSource([] { return Color(0, 0, 1, 1); });
    screen.Clear();
    EXPECT_EQ(screen.GetPixel(7, 7), Color32(0, 0, 255, 255));
    screen.SetPixel(1, 1, kRed);
    Screen::SetResolution(4, 2);
    // 4 x 2 pixels. This call is also the first access after the resolution change, so it is the
    // one that resizes and clears the buffer.
    EXPECT_EQ(screen.Pixels().size(), 8u);
    EXPECT_EQ(screen.GetPixel(1, 1), Color32(0, 0, 255, 255));  // a new size starts clear
    EXPECT_EQ(screen.GetPixel(4, 0), Color32());                // off screen
    // The x edges of -1e30 and about 1e30 clamp to 0 and 4, and the y edges to 0 and 2, so the
    // whole screen is painted.
    screen.Fill(Rect(-1e30f, -5, 2e30f, 1e30f), kRed);           // clipped, no overflow
    EXPECT_EQ(screen.GetPixel(3, 1), kRed);
}

// One parameter set; name becomes the test's suffix and appears in the failure message.
struct PngCase {
    const char* name;
    TextureFormat format;
    int width;
    int height;
};

class PngRoundTrip : public testing::TestWithParam<PngCase> {};

TEST_P(PngRoundTrip, KeepsEveryPixelAndTheRowOrder) {
    const auto& c = GetParam();
    auto t = Texture::Create(c.width, c.height, c.format);
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            // Red follows x and green follows y, so a flipped row order or a wrong stride changes
            // the values. Alpha varies as well; in the RGB24 case it is dropped and reads back as
            // 255.
            t->SetPixel(x, y, Color32(static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 11),
                                      static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>(255 - x)));
        }
    }
    auto png = t->EncodePng();
    auto back = Texture::Decode(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->format, TextureFormat::RGBA32);
    ASSERT_EQ(back->width, c.width);
    ASSERT_EQ(back->height, c.height);
    // Compares colours and not raw bytes, because an RGB24 source comes back as RGBA32.
    EXPECT_EQ(back->GetPixels32(), t->GetPixels32()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, PngRoundTrip,
                         testing::Values(PngCase{"rgba", TextureFormat::RGBA32, 13, 7},
                                         PngCase{"rgb", TextureFormat::RGB24, 5, 9},
                                         PngCase{"one_pixel", TextureFormat::RGBA32, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextureDecode, RefusesWhatIsNotAGoodImage) {
    auto png = Texture::Create(4, 4)->EncodePng();
    auto jpeg = Texture::Create(4, 4, TextureFormat::RGB24)->EncodeJpeg(90);
    std::vector<std::uint8_t> cutPng(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    // These 20 bytes still carry the JPEG signature but no frame header, so the failure arises
    // inside libjpeg and takes the longjmp route.
    std::vector<std::uint8_t> cutJpeg(jpeg.begin(), jpeg.begin() + 20);
    // A header claiming a picture 100000 pixels wide.
    std::vector<std::uint8_t> huge(png);
    // In a PNG the width is a big-endian number at bytes 16..19, after the signature and the first
    // chunk's length and type: 0x000186A0 is 100000.
    huge[16] = 0;
    huge[17] = 1;
    huge[18] = 0x86;
    huge[19] = 0xA0;
    const std::vector<std::vector<std::uint8_t>> bad = {
        {}, {'G', 'I', 'F', '8', '9', 'a'}, cutPng, cutJpeg, huge,
    };
    for (const auto& bytes : bad) {
        // A fresh capture for each input, so the count of 1 below holds for that input alone.
        test::ConsoleCapture log;
        EXPECT_EQ(Texture::Decode(bytes), nullptr);
        EXPECT_EQ(log.Count(LogKind::Warning), 1);
    }
}

TEST(TextureEncode, QualityChangesTheJpegAndAnEmptyTextureRefuses) {
    auto t = Texture::Create(32, 32, TextureFormat::RGB24);
    for (int i = 0; i < 32 * 32; ++i) {
        // The products wrap at 256, which gives a busy pattern with much detail for a low quality
        // to discard.
        t->SetPixel(i % 32, i / 32, Color32(static_cast<std::uint8_t>(i * 31), static_cast<std::uint8_t>(i * 17), 0, 255));
    }
    EXPECT_LT(t->EncodeJpeg(10).size(), t->EncodeJpeg(100).size());
    EXPECT_EQ(t->EncodeJpeg(-5), t->EncodeJpeg(1));  // clamped
    // A default texture has no usable size, so TopDown refuses it before libpng is called.
    Texture sizeless;
    EXPECT_THROW(sizeless.EncodePng(), InvalidOperationError);
    // A texture that only knows its size encodes as transparent black.
    Texture placeholder;
    placeholder.width = 2;
    placeholder.height = 2;
    auto back = Texture::Decode(placeholder.EncodePng());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetPixel32(1, 1), Color32(0, 0, 0, 0));
    EXPECT_THROW(Texture::Create(0, 4), ArgumentRangeError);
}

TEST(SpriteCreate, CutsInsideTheTextureOnly) {
    auto t = Texture::Create(64, 32);
    auto s = Sprite::Create(t, Rect(0, 0, 64, 32), Vector2(0.5f, 0.5f));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->texture, t);
    EXPECT_FLOAT_EQ(s->rect.width, 64);
    EXPECT_FLOAT_EQ(s->pivot.x, 0.5f);
    test::ConsoleCapture log;
    // The right edge is 1 + 64 = 65, one past the texture's 64. The next two calls fail on zero
    // width and on the missing texture, and each of the three logs one error.
    EXPECT_EQ(Sprite::Create(t, Rect(1, 0, 64, 32), Vector2()), nullptr);
    EXPECT_EQ(Sprite::Create(t, Rect(0, 0, 0, 32), Vector2()), nullptr);
    EXPECT_EQ(Sprite::Create(nullptr, Rect(0, 0, 1, 1), Vector2()), nullptr);
    EXPECT_EQ(log.Count(LogKind::Error), 3);
}

}  // namespace ImageCodec_test
}  // namespace engine
