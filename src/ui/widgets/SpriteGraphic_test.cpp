/*
 * Checks the picture layer on a small canvas: which mesh it holds and draws, which texture it
 * picks, and how the clip pass gates new meshes. CurrentMesh() shows what setMesh stored, while
 * Mesh() shows the vertices after conversion to the toolkit's corner order. The final test builds
 * a picture list from atlas data, without a layer.
 */
#include "ui/widgets/SpriteGraphic.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/AssetTypes.h"
#include "engine/ui/UiSystem.h"
#include "support/engine/ui/UiTestSupport.h"

namespace SpriteGraphic_test {

using engine::Rect;

// One picture from (0, 0) to (30, 20), given as left-low, right-high, right-low, left-high.
SpriteMesh OnePicture() {
    SpriteMesh m;
    m.vertices = {{0, 0, 0}, {30, 20, 0}, {30, 0, 0}, {0, 20, 0}};
    m.uv = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};
    // The two triangles share the diagonal 0-1. PopulateMesh reads only vertices and uv, so the
    // drawn result does not depend on these indices.
    m.triangles = {0, 1, 2, 1, 0, 3};
    return m;
}

SpriteGraphic* MakeLayer() {
    engine::Canvas* canvas = engine::uitest::MakeCanvas("Canvas");
    return engine::uitest::MakeRect(canvas->Owner(), "Pictures", {0, 0}, {100, 100})->Owner()->AddComponent<SpriteGraphic>();
}

TEST(SpriteGraphicTest, ItsMeshComesOnlyFromSetMeshAndIsDrawnAsOneQuadPerPicture) {
    SpriteGraphic* g = MakeLayer();
    EXPECT_TRUE(g->Mesh().empty());  // no rect fill of its own

    g->setMesh(OnePicture());
    const std::vector<engine::UiVertex>& drawn = g->Mesh();
    // One quad becomes two triangles, so two corners appear twice and bottom-left is found at
    // index 4.
    ASSERT_EQ(drawn.size(), 6u);
    // The toolkit's quad: top-left (0, 20), top-right (30, 20), bottom-right (30, 0), bottom-left (0, 0).
    EXPECT_EQ(drawn[0].position, engine::Vector3(0, 20, 0));
    EXPECT_EQ(drawn[1].position, engine::Vector3(30, 20, 0));
    EXPECT_EQ(drawn[2].position, engine::Vector3(30, 0, 0));
    EXPECT_EQ(drawn[4].position, engine::Vector3(0, 0, 0));
    EXPECT_EQ(drawn[1].uv, engine::Vector2(1, 1));

    g->setMesh(SpriteMesh{});
    EXPECT_TRUE(g->Mesh().empty());
}

TEST(SpriteGraphicTest, TextureIsTheAtlasOrTheToolkitWhite) {
    SpriteGraphic* g = MakeLayer();
    auto* white = engine::UiSystem::Current().whiteTexture.get();
    EXPECT_EQ(g->mainTexture().get(), white);
    // An asset without a texture falls back to white just as a missing asset does.
    g->m_spriteAsset = std::make_shared<SpriteAsset>();
    EXPECT_EQ(g->mainTexture().get(), white);
    g->m_spriteAsset->texSource = std::make_shared<engine::Texture>();
    EXPECT_EQ(g->mainTexture(), g->m_spriteAsset->texSource);
}

TEST(SpriteGraphicTest, TheClipPassDecidesWhetherNewMeshesShow) {
    engine::Canvas* canvas = engine::uitest::MakeCanvas("Canvas");
    engine::UiRect* mask = engine::uitest::MakeRect(canvas->Owner(), "Mask", {0, 0}, {50, 50});
    mask->Owner()->AddComponent<engine::ClipRect>();
    engine::UiRect* rect = engine::uitest::MakeRect(mask->Owner(), "Pictures", {0, 0}, {20, 20});
    auto* g = rect->Owner()->AddComponent<SpriteGraphic>();

    // Runs before setMesh because the pass reaches Cull, which sets isShow and m_rect.
    engine::UiSystem::Current().ClipPass();
    EXPECT_TRUE(g->isShow);
    // A 50 x 50 mask centred on the canvas origin starts at -25 on both axes.
    EXPECT_EQ(g->m_rect, Rect(-25, -25, 50, 50));
    g->setMesh(OnePicture());
    EXPECT_EQ(g->CurrentMesh().vertices.size(), 4u);

    // A mask of no area is no valid clip: the layer keeps what it shows.
    mask->SetSizeDelta({0, 0});
    engine::UiSystem::Current().ClipPass();
    EXPECT_FALSE(g->isShow);
    // Dropped, since isShow is off: the four old vertices remain, clipping is turned off and the
    // layer stays culled.
    g->setMesh(SpriteMesh{});
    EXPECT_EQ(g->CurrentMesh().vertices.size(), 4u);
    EXPECT_FALSE(g->ClipEnabled());
    EXPECT_TRUE(g->IsCulled());
}

TEST(SpriteGraphicTest, AnAtlasAssetGivesOnePicturePerNamedRect) {
    engine::SpriteAtlasData data;
    data.texture = std::make_shared<engine::Texture>();
    data.rects = {{"coin", Rect(0, 0, 8, 8)}, {"star", Rect(8, 0, 8, 8)}};
    auto asset = SpriteAsset::FromAtlas(data);
    ASSERT_EQ(asset->listSpriteInfor.size(), 2u);
    EXPECT_EQ(asset->texSource, data.texture);
    EXPECT_EQ(asset->listSpriteInfor[1].name, "star");
    // Numbering starts at 0 in name order, so coin is 0 and star is 1.
    EXPECT_EQ(asset->listSpriteInfor[1].ID, 1);
    EXPECT_EQ(asset->listSpriteInfor[1].rect, Rect(8, 0, 8, 8));
}

}  // namespace SpriteGraphic_test
