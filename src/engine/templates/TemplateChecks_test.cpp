/*
 * Tests the template checks at two levels: on single templates held in memory or loaded through
 * the catalog, and on a folder of JSON files written for the test. Types go into the registry
 * first, because both a strict load and the child path lookup depend on what is registered there.
 * Problem lines are compared as text, so a change to their wording or order shows up here.
 */
#include "engine/templates/TemplateChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/objects/Script.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/tween/TweenClip.h"
#include "engine/tween/TweenComponents.h"
#include "engine/ui/UiTypes.h"
#include "support/TempFolder.h"

namespace engine {
namespace TemplateChecks_test {

// The content the client ships, beside the sources.
std::string ShippedResources() {
    // From src/engine/templates the three ".." steps reach the folder holding src, giving
    // data/Resources. lexically_normal only rewrites the text and never touches the disk, so a
    // folder that does not exist goes unnoticed until the caller's is_directory assertion.
    return (std::filesystem::path(__FILE__).parent_path() / "../../../data/Resources").lexically_normal().string();
}

// Every engine type a shipped template may name. Later engine parts add their registrations here.
void RegisterEngineTypes() {
    RegisterRenderTypes();
    RegisterPhysicsTypes();
    RegisterUiTypes();
    RegisterAnimationTypes();
    RegisterTweenComponentTypes();
    RegisterTweenClipTypes();
}

class ShopForm : public Script {};

void RegisterShopForm() {
    TypeRegistry::Current().Register<ShopForm>("UIShopForm");
    // The declared order matters: the in-memory test below expects problems for one node in
    // exactly this order.
    TemplateTypes::Of<ShopForm>().ChildPaths({"Bg/Scroll View/Viewport/Content", "Bg/Close", "Top"});
}

// The shipped templates of the engine's own types load strictly and have their declared children. (Every
// shipped template, with the types of all layers, is checked by the app, the layer that knows them all.)
TEST(TemplateChecksTest, TheEnginesShippedTemplatesLoadAndHaveTheirDeclaredChildren) {
    RegisterEngineTypes();
    ASSERT_TRUE(std::filesystem::is_directory(ShippedResources())) << ShippedResources();
    AssetCatalog::Current().SetFolder(ShippedResources());
    // The static cast does no runtime check; it relies on the asset having been requested as
    // AssetKind::Template.
    auto camera = std::static_pointer_cast<Template>(
        AssetCatalog::Current().LoadOrThrow("Default/SceneCamera", AssetKind::Template));
    ASSERT_NE(camera, nullptr);
    // Comparing with an empty list, rather than asking for empty(), prints the offending lines
    // when the test fails.
    EXPECT_EQ(TemplateChecks::MissingChildPaths(*camera), std::vector<std::string>{});
    // The sample camera really is the scene's main camera once built.
    Instantiate(*camera);
    ASSERT_NE(Camera::Main(), nullptr);
    EXPECT_TRUE(Camera::Main()->orthographic);
}

TEST(TemplateChecksTest, MissingChildPathsNameTheNodeTheTypeAndThePath) {
    RegisterShopForm();
    auto complete = test::TemplateFromPaths("Templates/UI/Shop", {"Bg/Scroll View/Viewport/Content", "Bg/Close", "Top"});
    complete->root.components.push_back({"UIShopForm", true, {}, {}, false});
    EXPECT_TRUE(TemplateChecks::MissingChildPaths(*complete).empty());

    TemplateBuilder b("Templates/UI/Shop");
    auto root = b.Root("UIShopForm");
    root.Child("Bg/Close");
    root.Child("Bg/Panel").Add("UIShopForm");  // a nested copy of the form: its paths count from its own node
    root.Add("UIShopForm");
    const auto problems = TemplateChecks::MissingChildPaths(*b.Build());
    // The root has Bg/Close, so it lacks two of three paths; Bg/Panel has no children and lacks
    // all three. Parents come before children. The leading "UIShopForm" is the root node's name,
    // which here equals the type name.
    EXPECT_EQ(problems, (std::vector<std::string>{"UIShopForm: UIShopForm needs Bg/Scroll View/Viewport/Content",
                                                  "UIShopForm: UIShopForm needs Top",
                                                  "UIShopForm/Bg/Panel: UIShopForm needs Bg/Scroll View/Viewport/Content",
                                                  "UIShopForm/Bg/Panel: UIShopForm needs Bg/Close",
                                                  "UIShopForm/Bg/Panel: UIShopForm needs Top"}));
}

TEST(TemplateChecksTest, AFolderCheckReportsBrokenAndDriftedTemplates) {
    RegisterEngineTypes();
    RegisterShopForm();
    test::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "UI");
    // The temporary stream closes at the end of the statement, so each file is complete on disk
    // before CheckFolder reads it.
    auto write = [&](const std::string& rel, const std::string& text) { std::ofstream(folder.Path() / rel) << text; };
    write("UI/Good.template.json", R"({"format":"engine-template","version":1,"root":{"name":"Good",
        "components":[{"type":"Camera"}]}})");
    write("UI/Shop.template.json", R"({"format":"engine-template","version":1,"root":{"name":"Shop",
        "components":[{"type":"UIShopForm"}],"children":[{"name":"Top"}]}})");
    write("UI/Bad.template.json", R"({"format":"engine-template","version":1,"root":{"name":"Bad",
        "components":[{"type":"NoSuchWidget"}]}})");
    auto problems = TemplateChecks::CheckFolder(folder.Path().string());
    // Directory iteration order is unspecified, so sorting makes the indices below stable. It also
    // puts Bg/Close before Bg/Scroll View, the reverse of the declared order.
    std::sort(problems.begin(), problems.end());
    // One load failure from Bad, two absent paths from Shop and nothing from Good; asserted
    // because the lines below index the result.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("UI/Bad: "), std::string::npos);
    EXPECT_NE(problems[0].find("NoSuchWidget"), std::string::npos);
    EXPECT_EQ(problems[1], "UI/Shop: Shop: UIShopForm needs Bg/Close");
    EXPECT_EQ(problems[2], "UI/Shop: Shop: UIShopForm needs Bg/Scroll View/Viewport/Content");
}

}  // namespace TemplateChecks_test
}  // namespace engine
