/*
 * Checks the quads an Image produces when sliced, tiled or radially filled against tables of
 * expected geometry. The tests build an image centred on a canvas, set its type and its sprite or
 * fill, then read Quads() and take every four vertices as one quad. Sliced and tiled cases list
 * columns and rows, and crossing the two gives the expected quads in order. Radial cases are
 * judged by total area and two probe points, so they hold however the shape is cut into quads.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/ui/Image.h"
#include "support/engine/ui/UiTestSupport.h"

namespace engine {
namespace Image_test {

using namespace uitest;

// A 32 x 32 pixel sprite at the corner of a 64 x 64 texture; 100 pixels per unit on a canvas of 100
// reference pixels per unit, so a sprite pixel is a canvas unit.
std::shared_ptr<Sprite> MakeSprite(Vector4 border) {
    // The texture is twice the sprite's size, so the sprite's uv must end at 32 / 64 = 0.5. Uv
    // worked out from the sprite's size instead would reach 1 and fail the checks.
    auto texture = std::make_shared<Texture>("t");
    texture->width = 64;
    texture->height = 64;
    auto s = Sprite::Create(texture, Rect(0, 0, 32, 32), Vector2(0.5f, 0.5f));
    s->border = border;
    return s;
}

// One column or row of the expected grid; a quad takes its x and u from a column and its y and v
// from a row.
struct Piece {
    float a, b, ua, ub;  // extent along the axis in canvas units, then in uv
};

struct PiecesCase {
    const char* name;
    Image::Type type;
    Vector2 size;  // the rect, centred on the canvas
    // In sprite pixels: x is the left border and z the right one, while y and w are the two
    // horizontal edges.
    Vector4 border;
    std::vector<Piece> cols, rows;  // rows bottom-up; quads come top row first, left to right
};

constexpr float kU = 1.0f / 64;  // one texture pixel in uv

// In the first case a width of 100 less 8 on each side leaves -42 to 42 for the centre. In the
// 10-wide rect the two borders of 8 shrink to 5 each and the centre column vanishes, yet each
// border still shows its full 8 pixels of uv. Tiling 80 units with a 32-unit sprite gives two
// whole tiles and one of 16, whose uv is cut at 16 pixels.
const PiecesCase kPiecesCases[] = {
    {"SlicedKeepsCornersAndStretchesTheCentre", Image::Type::Sliced, {100, 50}, {8, 4, 8, 4},
     {{-50, -42, 0, 8 * kU}, {-42, 42, 8 * kU, 24 * kU}, {42, 50, 24 * kU, 32 * kU}},
     {{-25, -21, 0, 4 * kU}, {-21, 21, 4 * kU, 28 * kU}, {21, 25, 28 * kU, 32 * kU}}},
    {"SlicedBordersShrinkInATooSmallRect", Image::Type::Sliced, {10, 6}, {8, 4, 8, 4},
     {{-5, 0, 0, 8 * kU}, {0, 5, 24 * kU, 32 * kU}},
     {{-3, 0, 0, 4 * kU}, {0, 3, 28 * kU, 32 * kU}}},
    {"SlicedOnlyLeftBorder", Image::Type::Sliced, {40, 20}, {8, 0, 0, 0},
     {{-20, -12, 0, 8 * kU}, {-12, 20, 8 * kU, 32 * kU}},
     {{-10, 10, 0, 32 * kU}}},
    {"SlicedWithoutBorderIsOneQuad", Image::Type::Sliced, {40, 20}, {0, 0, 0, 0},
     {{-20, 20, 0, 32 * kU}}, {{-10, 10, 0, 32 * kU}}},
    {"TiledRepeatsTheSpriteAndCutsTheLastTile", Image::Type::Tiled, {80, 40}, {0, 0, 0, 0},
     {{-40, -8, 0, 32 * kU}, {-8, 24, 0, 32 * kU}, {24, 40, 0, 16 * kU}},
     {{-20, 12, 0, 32 * kU}, {12, 20, 0, 8 * kU}}},
    {"TiledWithBordersRepeatsTheInnerPart", Image::Type::Tiled, {64, 16}, {8, 0, 8, 0},
     {{-32, -24, 0, 8 * kU}, {-24, -8, 8 * kU, 24 * kU}, {-8, 8, 8 * kU, 24 * kU}, {8, 24, 8 * kU, 24 * kU},
      {24, 32, 24 * kU, 32 * kU}},
     {{-8, 8, 0, 16 * kU}}},
};

class ImagePiecesTest : public ::testing::TestWithParam<PiecesCase> {};

TEST_P(ImagePiecesTest, QuadsFollowTheSpriteBorder) {
    const PiecesCase& c = GetParam();
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage(canvas->Owner(), "I", {0, 0}, c.size);
    image->type = c.type;
    image->SetSprite(MakeSprite(c.border));
    const auto& v = image->Quads().vertices;
    // An assertion rather than an expectation, because the loops below index the vertices by this
    // count.
    ASSERT_EQ(v.size(), 4 * c.cols.size() * c.rows.size());
    std::size_t q = 0;
    // The table lists rows bottom-up and the quads start at the top, so the rows are walked
    // backwards. Testing before the decrement lets the unsigned index stop at 0 without wrapping.
    for (std::size_t r = c.rows.size(); r-- > 0;) {
        for (const Piece& col : c.cols) {
            SCOPED_TRACE("quad " + std::to_string(q));
            const Piece& row = c.rows[r];
            const UiVertex* quad = &v[4 * q];
            // Top-left, top-right, bottom-right, bottom-left.
            const float xs[] = {col.a, col.b, col.b, col.a}, ys[] = {row.b, row.b, row.a, row.a};
            const float us[] = {col.ua, col.ub, col.ub, col.ua}, vs[] = {row.ub, row.ub, row.ua, row.ua};
            for (int i = 0; i < 4; ++i) {
                EXPECT_NEAR(quad[i].position.x, xs[i], 1e-4f) << i;
                EXPECT_NEAR(quad[i].position.y, ys[i], 1e-4f) << i;
                EXPECT_NEAR(quad[i].uv.x, us[i], 1e-5f) << i;
                EXPECT_NEAR(quad[i].uv.y, vs[i], 1e-5f) << i;
            }
            ++q;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ImagePiecesTest, ::testing::ValuesIn(kPiecesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With no sprite there is no border or tile size to cut by, so both types fall back to a single
// quad of four vertices.
TEST(ImagePiecesTest, WithoutASpriteSlicedAndTiledDrawOneQuad) {
    Canvas* canvas = MakeCanvas("Canvas");
    for (Image::Type t : {Image::Type::Sliced, Image::Type::Tiled}) {
        Image* image = MakeImage(canvas->Owner(), "I", {0, 0}, {30, 20});
        image->type = t;
        EXPECT_EQ(image->Quads().vertices.size(), 4u);
    }
}

// The rect would need 100000 / 32 = 3125 tiles in its single row. The image must still tile, hence
// more than one quad, but with no more than 101.
TEST(ImagePiecesTest, ATinyTileIsBoundedInCount) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage(canvas->Owner(), "I", {0, 0}, {100000, 10});
    image->type = Image::Type::Tiled;
    image->SetSprite(MakeSprite({0, 0, 0, 0}));
    std::size_t quads = image->Quads().vertices.size() / 4;
    EXPECT_GT(quads, 1u);
    EXPECT_LE(quads, 101u);
}

struct RadialCase {
    const char* name;
    Image::FillMethod method;
    // Which corner or side the sweep starts from; the meaning depends on the method. In the table
    // 0 is the bottom left corner for Radial90 and the bottom side for the other two.
    int origin;
    bool clockwise;
    float amount;
    double area;  // of the filled part, as a share of the rect
    // Probe points relative to the rect's centre, so the rect spans -50 to 50 on both axes. A full
    // fill leaves no uncovered point within it, so that case probes (60, 0), beyond the edge.
    Vector2 inside, outside;
};

// Tangent of 22.5 degrees, a quarter of a 90 degree sweep. From a corner of the square that sweep
// cuts a triangle with legs 1 and 0.4142, so its share is half the tangent, about 0.207.
const double kTan22 = std::tan(3.14159265358979 / 8);

// The last case sweeps 216 degrees from the bottom: half the square, plus 36 degrees past the top.
// The extra triangle has legs 0.5 and 0.5 * tan(36), which is tan(36) / 8 of the square and gives
// about 0.591 in all.
const RadialCase kRadialCases[] = {
    {"R90BottomLeftCwQuarter", Image::FillMethod::Radial90, 0, true, 0.25f, kTan22 / 2, {-45, 40}, {40, -45}},
    {"R90BottomLeftCcwQuarter", Image::FillMethod::Radial90, 0, false, 0.25f, kTan22 / 2, {40, -45}, {-45, 40}},
    {"R90Half", Image::FillMethod::Radial90, 0, true, 0.5f, 0.5, {-40, 40}, {40, -40}},
    {"R90ThreeQuarters", Image::FillMethod::Radial90, 0, true, 0.75f, 1 - kTan22 / 2, {40, 40}, {45, -45}},
    {"R90Full", Image::FillMethod::Radial90, 0, true, 1, 1, {45, -45}, {60, 0}},
    {"R90TopRightCw", Image::FillMethod::Radial90, 2, true, 0.25f, kTan22 / 2, {45, -40}, {-40, 45}},
    {"R180BottomCwHalf", Image::FillMethod::Radial180, 0, true, 0.5f, 0.5, {-25, 10}, {25, 10}},
    {"R180BottomCwQuarter", Image::FillMethod::Radial180, 0, true, 0.25f, 0.25, {-45, -40}, {-10, 45}},
    {"R180LeftCwHalf", Image::FillMethod::Radial180, 1, true, 0.5f, 0.5, {10, 25}, {10, -25}},
    {"R360BottomCwQuarter", Image::FillMethod::Radial360, 0, true, 0.25f, 0.25, {-25, -25}, {25, -25}},
    {"R360BottomCcwQuarter", Image::FillMethod::Radial360, 0, false, 0.25f, 0.25, {25, -25}, {-25, -25}},
    {"R360Eighth", Image::FillMethod::Radial360, 0, true, 0.125f, 0.125, {-10, -45}, {-45, -10}},
    {"R360TopCwQuarter", Image::FillMethod::Radial360, 2, true, 0.25f, 0.25, {25, 25}, {-25, 25}},
    {"R360MostOfIt", Image::FillMethod::Radial360, 0, true, 0.6f, 0.5 + std::tan(0.4 * 3.14159265358979 / 2) / 8,
     {-25, 25}, {25, -25}},
};

// Positive when p lies to the left of the line from a to b, negative to the right, and zero on it
// or when a and b coincide.
double Cross(Vector3 a, Vector3 b, Vector2 p) {
    return static_cast<double>(b.x - a.x) * (p.y - a.y) - static_cast<double>(b.y - a.y) * (p.x - a.x);
}

// Inside a convex quad of either winding (a doubled corner makes it a triangle).
bool InQuad(const UiVertex* q, Vector2 p) {
    // A point is outside only if it lies left of one edge and right of another. A doubled corner
    // gives a zero product that sets neither flag, and a point on an edge counts as inside.
    bool pos = false, neg = false;
    for (int i = 0; i < 4; ++i) {
        double c = Cross(q[i].position, q[(i + 1) % 4].position, p);
        if (c > 1e-6) pos = true;
        if (c < -1e-6) neg = true;
    }
    return !(pos && neg);
}

class ImageRadialTest : public ::testing::TestWithParam<RadialCase> {};

TEST_P(ImageRadialTest, TheFilledShapeCoversTheSweptShare) {
    const RadialCase& c = GetParam();
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage(canvas->Owner(), "I", {0, 0}, {100, 100});
    image->type = Image::Type::Filled;
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->SetFillAmount(c.amount);
    const auto& v = image->Quads().vertices;
    ASSERT_FALSE(v.empty());
    ASSERT_EQ(v.size() % 4, 0u);
    double area = 0;
    bool in = false, out = false;
    for (std::size_t q = 0; q < v.size(); q += 4) {
        double a = 0;
        for (int i = 0; i < 4; ++i) {
            const Vector3 &p = v[q + static_cast<std::size_t>(i)].position, &n = v[q + (static_cast<std::size_t>(i) + 1) % 4].position;
            a += static_cast<double>(p.x) * n.y - static_cast<double>(n.x) * p.y;
        }
        // The absolute value is taken per quad, so quads of opposite winding can't cancel out.
        // Overlapping quads would add their area twice and miss the expected share.
        area += std::abs(a) / 2;
        in = in || InQuad(&v[q], c.inside);
        out = out || InQuad(&v[q], c.outside);
    }
    EXPECT_NEAR(area / 10000, c.area, 1e-4);
    EXPECT_TRUE(in);
    EXPECT_FALSE(out);
    for (const UiVertex& x : v) {  // no sprite: uv is the position within the rect
        EXPECT_NEAR(x.uv.x, (x.position.x + 50) / 100, 1e-5f);
        EXPECT_NEAR(x.uv.y, (x.position.y + 50) / 100, 1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageRadialTest, ::testing::ValuesIn(kRadialCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ImageRadialTest, AnEmptyFillDrawsNothing) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage(canvas->Owner(), "I", {0, 0}, {100, 100});
    image->type = Image::Type::Filled;
    for (auto m : {Image::FillMethod::Radial90, Image::FillMethod::Radial360, Image::FillMethod::Horizontal}) {
        image->fillMethod = m;
        image->SetFillAmount(0);
        // The fill method is written as a plain field and the amount is already 0 after the first
        // round, so the vertices are marked dirty by hand before each read.
        image->SetVerticesDirty();
        EXPECT_TRUE(image->Quads().vertices.empty());
    }
}

}  // namespace Image_test
}  // namespace engine
