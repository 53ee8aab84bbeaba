/*
 * Tests asset names, layer masks and the added canvas. The asset cases check both the returned
 * pointer and the paths the catalog was asked for, since the path shows which folder was joined on
 * and an empty request list shows that a name was stopped early. The layer and canvas cases
 * compare plain values.
 */
#include "ui/framework/CustomResources.h"

#include <gtest/gtest.h>

#include <string>

#include "config/GameDatas.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/Layers.h"
#include "engine/objects/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/ui/Canvas.h"
#include "support/ConsoleCapture.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/framework/AddCanvas.h"
#include "ui/framework/LayerUtils.h"

namespace CustomResources_test {

TEST(CustomResourcesTest, NamesAreLoadedFromTheirKindsFolder) {
    auto& catalog = engine::AssetCatalog::Current();
    // While this is on, a sprite path that was never registered still resolves, so the sprite
    // checks need no assets of their own.
    catalog.AnySprite(true);
    engine::TemplateBuilder b("Templates/UI/Row");
    b.Root("Row");
    catalog.Register("Templates/UI/Row", b.Build());
    catalog.Register("Shader/DisColor", std::make_shared<engine::Material>());

    EXPECT_NE(CustomResources::GetSpriteByName("UI/Common/gold_new"), nullptr);
    EXPECT_TRUE(catalog.WasRequested("Sprites/UI/Common/gold_new"));
    EXPECT_NE(CustomResources::GetTemplateByName("UI/Row"), nullptr);
    EXPECT_NE(CustomResources::GetMatByName("DisColor"), nullptr);
    // The name is acceptable but nothing is registered under it, so the null comes from the load
    // and not from the name check.
    EXPECT_EQ(CustomResources::GetTemplateByName("UI/None"), nullptr);

    // Turned off so that the empty name finds nothing. The request for the bare folder shows that
    // an empty name still gets past the check.
    catalog.AnySprite(false);
    EXPECT_EQ(CustomResources::GetSpriteByName(""), nullptr);
    EXPECT_TRUE(catalog.WasRequested("Sprites/"));
}

TEST(CustomResourcesTest, NamesThatCouldLeaveTheirFolderAreRefused) {
    auto& catalog = engine::AssetCatalog::Current();
    catalog.AnySprite(true);
    engine::test::ConsoleCapture capture;
    // Covers each rule: ".." at the start and in the middle, a leading slash, a backslash and a
    // NUL. The length 3 keeps the NUL and the "b"; built from the literal alone, the string would
    // end after "a".
    for (const std::string& name : {std::string("../secret"), std::string("UI/../../x"), std::string("/etc/passwd"),
                                    std::string("UI\\icon"), std::string("a\0b", 3)}) {
        // Cleared for each name, so the empty list below speaks for this name alone.
        catalog.ClearRequests();
        EXPECT_EQ(CustomResources::GetSpriteByName(name), nullptr) << name;
        EXPECT_TRUE(catalog.Requests().empty()) << name;
    }
    // Five refused names, one warning each.
    EXPECT_EQ(capture.Count(engine::LogKind::Warning), 5);
    EXPECT_TRUE(CustomResources::IsSafeName("UI/campaign/gold_biggest"));
    EXPECT_TRUE(CustomResources::IsSafeName("a.b"));
}

TEST(CustomResourcesTest, TheGameDataLooksResourcesUpThroughHere) {
    auto& catalog = engine::AssetCatalog::Current();
    catalog.AnySprite(true);
    CustomResources::RegisterResourceLookup();
    EXPECT_NE(GameDatas::UseSprite("UI/Head/1001"), nullptr);
    EXPECT_TRUE(catalog.WasRequested("Sprites/UI/Head/1001"));
    EXPECT_EQ(GameDatas::UseObject("UI/Missing"), nullptr);
    // The result above is null either way, so the requested path is what proves that the lookup
    // went through the hook.
    EXPECT_TRUE(catalog.WasRequested("Templates/UI/Missing"));
    // Puts an empty hook in place so that the registration does not outlast this test.
    GameDatas::SetResourceLookupHook({});
}

TEST(LayerUtilsTest, MasksWrapTheLayerNumber) {
    struct Case {
        int layer;
        std::int32_t mask;
        bool contained;
    };
    // 0x22 has bits 1 and 5 set. Layer 37 counts as 37 - 32 = 5 and is contained; layer -1 wraps
    // to 31, which is set in a mask of all ones.
    for (const Case& c : {Case{5, 0x22, true}, Case{1, 0x22, true}, Case{2, 0x22, false}, Case{37, 0x22, true},
                          Case{31, static_cast<std::int32_t>(0x80000000u), true}, Case{-1, -1, true},
                          Case{0, 0, false}}) {
        EXPECT_EQ(LayerUtils::ContainLayer(c.layer, c.mask), c.contained) << c.layer;
    }
    EXPECT_EQ(LayerUtils::LayerToMask(33), LayerUtils::LayerToMask(1));
    EXPECT_EQ(LayerUtils::LayerToMask(1), 2);
    EXPECT_EQ(LayerUtils::LayerToMask(-1), static_cast<std::int32_t>(0x80000000u));
    EXPECT_EQ(LayerUtils::TolmUI(), 5);
    EXPECT_EQ(LayerUtils::Default(), 0);
    // No layer has this name yet. Naming layer 9 then changes the answer, which shows that the
    // number is looked up on each call and not kept.
    EXPECT_EQ(LayerUtils::Monster(), -1);
    engine::Layers::SetName(9, "Monster");
    EXPECT_EQ(LayerUtils::Monster(), 9);
}

TEST(AddCanvasTest, GivesItsObjectAnOwnCanvasSortedAt101OrTheTemplatesValue) {
    uitest::UseRepoResources();
    engine::SceneObject* plain = engine::SceneObject::CreateUi("Plain");
    plain->AddComponent<AddCanvas>();
    auto* canvas = plain->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingOrder, 101);
    EXPECT_NE(plain->GetComponent<engine::UiHitTester>(), nullptr);
    EXPECT_EQ(plain->GetComponent<AddCanvas>()->canvas.TryGet(), canvas);

    // From a template: the template's Sorting, and its own canvas is reused.
    engine::TemplateBuilder b("Templates/UI/Sorted");
    auto root = b.Root("Sorted").Rect(engine::Stretch);
    root.Add("Canvas");
    root.Add("AddCanvas").Set("Sorting", 250);
    engine::SceneObject* made = engine::Instantiate(b.Build());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetComponents<engine::Canvas>().size(), 1u);
    EXPECT_EQ(made->GetComponent<engine::Canvas>()->sortingOrder, 250);
}

}  // namespace CustomResources_test
