/*
 * Checks text with inline pictures from tag parsing to the finished picture mesh. A Stage builds a
 * label with a picture layer below it and a small atlas; its Rebuild sets the text and asks for
 * the mesh, which also fills listSprite and passes the pictures on to the layer. The tests compare
 * both ends, the corners kept by the text and the mesh held by the layer, with values worked out
 * by hand. They also cover pictures that are dropped, left without atlas coordinates or held back
 * by culling.
 */
#include "ui/widgets/InlieText.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "foundation/FLogger.h"
#include "support/ConsoleCapture.h"
#include "support/engine/ui/UiTestSupport.h"

namespace InlieText_test {

using engine::LogKind;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

// The text's own layout has fixed metrics, so every vertex can be worked out by hand: at font size 20 a
// Latin unit advances 10, a line is 24 high with the units on its bottom, tag units take no width and a
// quad tag's unit carries a (size x width) by size box. The 400 x 100 rect centred on the canvas puts the
// first line's bottom at y = 26 and its left edge at x = -200.
struct Stage {
    engine::Canvas* canvas = nullptr;
    InlieText* text = nullptr;
    SpriteGraphic* pictures = nullptr;

    explicit Stage(Vector2 size = {400, 100}) {
        FLogger::isWriteLog = true;
        canvas = engine::uitest::MakeCanvas("Canvas");
        engine::UiRect* rect = engine::uitest::MakeRect(canvas->Owner(), "Label", {0, 0}, size);
        // The picture layer is a child of the label and has its atlas before the label is switched
        // on, because enabling the text looks up the layer and takes the atlas from it.
        engine::UiRect* layer = engine::uitest::MakeRect(rect->Owner(), "Pictures", {0, 0}, size);
        pictures = layer->Owner()->AddComponent<SpriteGraphic>();
        pictures->m_spriteAsset = Atlas();
        // Inactive while the component is added, so that enabling happens at the SetActive(true)
        // below, with the font and size already set.
        rect->Owner()->SetActive(false);
        text = rect->Owner()->AddComponent<InlieText>();
        text->font = std::make_shared<engine::Font>();
        text->fontSize = 20;
        rect->Owner()->SetActive(true);
    }

    // 256 x 128: "star" first, then "coin" twice (the later rect is the one to use).
    static std::shared_ptr<SpriteAsset> Atlas() {
        // Each call makes a new atlas and texture, so a test may change them without touching
        // another Stage.
        auto atlas = std::make_shared<SpriteAsset>();
        atlas->texSource = std::make_shared<engine::Texture>();
        atlas->texSource->width = 256;
        atlas->texSource->height = 128;
        atlas->listSpriteInfor = {{0, "star", {}, Rect(0, 0, 16, 16), nullptr},
                                  {1, "coin", {}, Rect(16, 0, 32, 32), nullptr},
                                  {2, "coin", {}, Rect(64, 32, 64, 64), nullptr}};
        return atlas;
    }

    // The reference is to the text's own mesh: a caller that needs these vertices after another
    // rebuild must copy them.
    const std::vector<engine::UiVertex>& Rebuild(const std::string& value) {
        text->SetText(value);
        return text->Mesh();
    }
};

// The numbers are passed as strings so that a case can hand in a malformed one such as "20%".
std::string Quad(const std::string& name, const std::string& size, const std::string& width) {
    return "<quad name=" + name + " size=" + size + " width=" + width + " />";
}

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// The box of an expected tag is (size x width, size), so size 20 with width 1.5 gives 30 by 20.
// The warnings are counted for the whole text, not per tag.
struct ParseCase {
    const char* name;
    std::string text;
    std::vector<SpriteTagInfor> tags;
    int warnings;
};

TEST(InlieTextTest, TagsAreParsedWithTheirUnitIndexAndBox) {
    const std::string coin = Quad("coin", "30", "1");
    // A coin tag of size 30 is 34 units long, so after it and one "x" the second tag starts at 35.
    // In the UTF-16 case the accented letter is one unit and the emoji two, which puts the tag at
    // 3. Two blanks before the end yield no tag and no warning, while two tags with percent values
    // share a single warning.
    const std::vector<ParseCase> cases = {
        {"plain text", "no pictures here", {}, 0},
        {"one tag", coin, {{"coin", 0, {30, 30}, static_cast<int>(coin.size())}}, 0},
        {"name with a blank, fraction widths", "ab" + Quad("a b", "20", "1.5"),
         {{"a b", 2, {30, 20}, static_cast<int>(Quad("a b", "20", "1.5").size())}}, 0},
        {"two tags count the first one's units", coin + "x" + coin,
         {{"coin", 0, {30, 30}, 34}, {"coin", 35, {30, 30}, 34}}, 0},
        {"indexes count UTF-16 units", "\xC3\xA9\xF0\x9F\x98\x80" + Quad("x", "10", ".5"),
         {{"x", 3, {5, 10}, static_cast<int>(Quad("x", "10", ".5").size())}}, 0},
        {"the dot takes line breaks", Quad("a\nb", "1", "2"), {{"a\nb", 0, {2, 1}, 32}}, 0},
        {"two blanks before the end", "<quad name=coin size=20 width=1  />", {}, 0},
        {"a percent size is no number", Quad("coin", "20%", "1") + Quad("gem", "8", "1%"), {}, 1},
    };
    for (const ParseCase& c : cases) {
        // A new capture for each case keeps the warnings of one text out of the next one's count.
        engine::test::ConsoleCapture capture;
        FLogger::isWriteLog = true;
        std::vector<SpriteTagInfor> got = InlieText::ParseTags(c.text);
        // Ends the test on a mismatch, since the loop below indexes both lists up to the size of
        // the result.
        ASSERT_EQ(got.size(), c.tags.size()) << c.name;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].name, c.tags[i].name) << c.name;
            EXPECT_EQ(got[i].index, c.tags[i].index) << c.name;
            EXPECT_FLOAT_EQ(got[i].size.x, c.tags[i].size.x) << c.name;
            EXPECT_FLOAT_EQ(got[i].size.y, c.tags[i].size.y) << c.name;
            EXPECT_EQ(got[i].Length, c.tags[i].Length) << c.name;
        }
        EXPECT_EQ(capture.Count(LogKind::Warning), c.warnings) << c.name;
    }
}

TEST(InlieTextTest, TextWithoutTagsIsThePlainTextAndClearsThePictures) {
    Stage s;
    // Puts one picture into the layer first; otherwise the empty mesh checked at the end would not
    // show that anything was cleared.
    s.Rebuild("ab" + Quad("coin", "20", "1"));
    ASSERT_EQ(s.pictures->CurrentMesh().vertices.size(), 4u);

    const std::string plain = "plain words\nand a second line";
    const std::vector<engine::UiVertex> mesh = s.Rebuild(plain);
    // A plain engine text with the same rect and font size serves as the reference for the vertex
    // positions.
    engine::UiRect* other = engine::uitest::MakeRect(s.canvas->Owner(), "Plain", {0, 0}, {400, 100});
    auto* reference = other->Owner()->AddComponent<engine::Text>();
    reference->fontSize = 20;
    reference->SetText(plain);
    const std::vector<engine::UiVertex>& expected = reference->Mesh();
    ASSERT_EQ(mesh.size(), expected.size());
    // Two empty meshes would also match, so the comparison needs at least one vertex to mean
    // anything.
    ASSERT_FALSE(mesh.empty());
    for (std::size_t i = 0; i < mesh.size(); ++i) ExpectNear(mesh[i].position, expected[i].position, "vertex " + std::to_string(i));
    EXPECT_TRUE(s.text->listSprite.empty());
    EXPECT_TRUE(s.pictures->CurrentMesh().vertices.empty());
    EXPECT_TRUE(s.pictures->CurrentMesh().triangles.empty());
}

TEST(InlieTextTest, PicturesSitOnTheirPlaceholdersCentredTwoUnitsUp) {
    Stage s;
    // "ab" ends at x = -180; the 30-wide box of the first tag follows, "c" and a second tag after it.
    const std::string first = Quad("coin", "20", "1.5");
    const std::string second = Quad("coin", "10", "1");
    s.Rebuild("ab" + first + "c" + second);
    ASSERT_EQ(s.text->listSprite.size(), 2u);

    const InlineSpriteInfor& a = s.text->listSprite[0];
    ExpectNear(a.textpos, {-180, 26, 0}, "first anchor");
    // The corners run left-low, right-high, right-low, left-high. The picture's middle lies 2
    // above the anchor, at 28, so a 20-high picture spans 18 to 38 and the 10-high one below spans
    // 23 to 33. The width is 20 x 1.5 = 30, from -180 to -150.
    const Vector3 cornersA[4] = {{-180, 18, 0}, {-150, 38, 0}, {-150, 18, 0}, {-180, 38, 0}};
    for (int k = 0; k < 4; ++k) ExpectNear(a.vertices[k], cornersA[k], "first corner " + std::to_string(k));

    // "c" spans -150 .. -140; the second box is 10 x 10.
    const InlineSpriteInfor& b = s.text->listSprite[1];
    ExpectNear(b.textpos, {-140, 26, 0}, "second anchor");
    const Vector3 cornersB[4] = {{-140, 23, 0}, {-130, 33, 0}, {-130, 23, 0}, {-140, 33, 0}};
    for (int k = 0; k < 4; ++k) ExpectNear(b.vertices[k], cornersB[k], "second corner " + std::to_string(k));

    const SpriteMesh& mesh = s.pictures->CurrentMesh();
    ASSERT_EQ(mesh.vertices.size(), 8u);
    ExpectNear(mesh.vertices[5], cornersB[1], "mesh keeps list order");
    // A picture's two triangles share the diagonal between its corners 0 and 1. The second picture
    // repeats the pattern with 4 added, as its vertices follow the first one's.
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2, 1, 0, 3, 4, 5, 6, 5, 4, 7}));
    EXPECT_GE(s.pictures->MaterialUpdates(), 1);
}

// Coordinates are the rect's edges divided by the texture size. For coin, x runs from 64/256 =
// 0.25 to 128/256 = 0.5 and y from 32/128 = 0.25 to 96/128 = 0.75. Names are matched with their
// case, so "Coin" counts as unknown and gets the first entry.
TEST(InlieTextTest, AtlasCoordinatesFollowTheRectOverTheTexture) {
    struct UvCase {
        const char* name;
        std::vector<Vector2> uv;  // left-low, right-high, right-low, left-high
    };
    // 256 x 128 texture; coin's later rect (64, 32, 64, 64) wins; an unknown name takes star (0, 0, 16, 16).
    const UvCase golden[] = {
        {"coin", {{0.25f, 0.25f}, {0.5f, 0.75f}, {0.5f, 0.25f}, {0.25f, 0.75f}}},
        {"star", {{0, 0}, {0.0625f, 0.125f}, {0.0625f, 0}, {0, 0.125f}}},
        {"gem", {{0, 0}, {0.0625f, 0.125f}, {0.0625f, 0}, {0, 0.125f}}},
        {"Coin", {{0, 0}, {0.0625f, 0.125f}, {0.0625f, 0}, {0, 0.125f}}},
    };
    Stage s;
    for (const UvCase& c : golden) {
        s.Rebuild("x" + Quad(c.name, "20", "1"));
        ASSERT_EQ(s.text->listSprite.size(), 1u) << c.name;
        for (int k = 0; k < 4; ++k) {
            EXPECT_FLOAT_EQ(s.text->listSprite[0].uv[k].x, c.uv[k].x) << c.name << " corner " << k;
            EXPECT_FLOAT_EQ(s.text->listSprite[0].uv[k].y, c.uv[k].y) << c.name << " corner " << k;
        }
        ASSERT_EQ(s.pictures->CurrentMesh().uv.size(), 4u) << c.name;
        EXPECT_FLOAT_EQ(s.pictures->CurrentMesh().uv[1].x, c.uv[1].x) << c.name;
    }
    EXPECT_EQ(s.pictures->mainTexture(), s.pictures->m_spriteAsset->texSource);
}

TEST(InlieTextTest, TheRoundingOffsetOfTheAlignmentCornerMovesEveryVertex) {
    // A 400.5-wide rect puts the left edge at -200.25: the snapped corner is a quarter unit to the right.
    // The 20-high units of the first line stand on y = 26.
    Stage s({400.5f, 100});
    const std::vector<engine::UiVertex> mesh = s.Rebuild("ab" + Quad("coin", "20", "1"));
    ASSERT_GE(mesh.size(), 6u);
    ExpectNear(mesh[0].position, {-200.0f, 46, 0}, "first top-left");
    ExpectNear(s.text->listSprite.at(0).textpos, {-180.0f, 26, 0}, "anchor after rounding");

    // Right-aligned text takes the right edge, at +200.25, which snaps a quarter unit to the left: the
    // 40-wide line starts at 160.25 and its first unit ends at 170.
    s.text->alignment = engine::TextAnchor::UpperRight;
    // Marks the text as out of date, so that the next Mesh() call lays it out with the new
    // alignment.
    s.text->SetVerticesDirty();
    const std::vector<engine::UiVertex>& right = s.text->Mesh();
    ExpectNear(right[1].position, {170, 46, 0}, "right-aligned: the first unit's top-right");
}

TEST(InlieTextTest, ACulledPictureLayerKeepsItsMeshAndStopsClipping) {
    Stage s;
    s.Rebuild("a" + Quad("coin", "20", "1"));
    const SpriteMesh before = s.pictures->CurrentMesh();
    ASSERT_EQ(before.vertices.size(), 4u);

    s.pictures->SetClipRect(Rect(1000, 1000, 10, 10), true);
    s.pictures->Cull(Rect(1000, 1000, 10, 10), false);
    EXPECT_FALSE(s.pictures->isShow);
    EXPECT_EQ(s.pictures->m_rect, Rect(1000, 1000, 10, 10));
    // While the layer is hidden the text still collects its two new pictures, but the layer holds
    // on to the old one. An update that got through would show as 8 vertices instead of 4.
    s.Rebuild("abc" + Quad("star", "10", "2") + Quad("star", "10", "2"));
    EXPECT_EQ(s.text->listSprite.size(), 2u);
    ASSERT_EQ(s.pictures->CurrentMesh().vertices.size(), 4u);
    for (int k = 0; k < 4; ++k) ExpectNear(s.pictures->CurrentMesh().vertices[k], before.vertices[k], "kept corner");
    EXPECT_FALSE(s.pictures->ClipEnabled());
    EXPECT_TRUE(s.pictures->IsCulled());

    // Once the layer is visible again, a rebuild of the unchanged text delivers the pictures held
    // back before: 2 x 4 = 8 vertices.
    s.pictures->Cull(Rect(-500, -500, 1000, 1000), true);
    s.text->SetVerticesDirty();
    s.text->Mesh();
    EXPECT_EQ(s.pictures->CurrentMesh().vertices.size(), 8u);
}

TEST(InlieTextTest, TagsWithoutVerticesSizeOrAtlasGiveNoPictureAndOneWarning) {
    struct FaultCase {
        const char* name;
        std::string text;
        std::function<void(Stage&)> arrange;
        std::size_t pictures;
        bool zeroUv;
    };
    // A rect 30 high has room for one 24-high line, as two would need 48. A texture of width 0
    // allows no division, so that picture is kept with all its coordinates at zero, whereas the
    // other cases lose the picture.
    const std::vector<FaultCase> cases = {
        // The rect holds one 24-high line: the second line, with its tag, is not laid out.
        {"tag on a truncated line", "a\nb" + Quad("coin", "20", "1"),
         [](Stage& s) { s.text->RectTransform()->SetSizeDelta({400, 30}); }, 0, false},
        {"percent size", "a" + Quad("coin", "20%", "1"), [](Stage&) {}, 0, false},
        {"empty atlas", "a" + Quad("coin", "20", "1"),
         [](Stage& s) { s.text->m_spriteAsset = std::make_shared<SpriteAsset>(); }, 0, false},
        {"no atlas", "a" + Quad("coin", "20", "1"), [](Stage& s) { s.text->m_spriteAsset = nullptr; }, 0, false},
        {"texture without size", "a" + Quad("coin", "20", "1"),
         [](Stage& s) { s.text->m_spriteAsset->texSource->width = 0; }, 1, true},
    };
    for (const FaultCase& c : cases) {
        Stage s;
        // Runs before the capture starts, so that only warnings from the rebuild are counted.
        c.arrange(s);
        engine::test::ConsoleCapture capture;
        FLogger::isWriteLog = true;
        s.Rebuild(c.text);
        EXPECT_EQ(s.text->listSprite.size(), c.pictures) << c.name;
        EXPECT_EQ(s.pictures->CurrentMesh().vertices.size(), c.pictures * 4) << c.name;
        EXPECT_EQ(capture.Count(LogKind::Warning), 1) << c.name;
        if (c.zeroUv) {
            for (const Vector2& uv : s.text->listSprite.at(0).uv) EXPECT_EQ(uv, Vector2(0, 0)) << c.name;
        }
    }
}

TEST(InlieTextTest, WithoutAFontTheRebuildDoesNothing) {
    Stage s;
    s.text->font = nullptr;
    EXPECT_TRUE(s.Rebuild("a" + Quad("coin", "20", "1")).empty());
    EXPECT_TRUE(s.text->listSprite.empty());
    EXPECT_EQ(s.text->listTagInfor.size(), 1u);  // marked text is parsed all the same
    EXPECT_EQ(s.pictures->MaterialUpdates(), 0);
}

// The Stage sets none of these three members itself, so their values come from enabling the text.
// The graphic and the renderer are one and the same object.
TEST(InlieTextTest, EnablingFindsThePictureLayerAndTakesItsAtlas) {
    Stage s;
    EXPECT_EQ(s.text->m_spriteGraphic, s.pictures);
    EXPECT_EQ(s.text->m_spriteCanvasRenderer, s.pictures);
    EXPECT_EQ(s.text->m_spriteAsset, s.pictures->m_spriteAsset);
}

}  // namespace InlieText_test
