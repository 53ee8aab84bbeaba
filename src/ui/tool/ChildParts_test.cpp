#include "ui/tool/ChildParts.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ChildParts_test {

// Root / Panel / Label (a text, no image): what a screen's template gives.
class ChildPartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = engine::SceneObject::CreateUi("Root");
        panel = engine::SceneObject::CreateUi("Panel");
        label = engine::SceneObject::CreateUi("Label");
        panel->GetTransform()->SetParent(root->GetTransform(), false);
        label->GetTransform()->SetParent(panel->GetTransform(), false);
        text = label->AddComponent<engine::Text>();
    }
    void TearDown() override { engine::SceneObject::DestroyImmediate(root); }

    engine::SceneObject* root = nullptr;
    engine::SceneObject* panel = nullptr;
    engine::SceneObject* label = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(ChildPartsTest, APathReachesTheChildAndItsComponent) {
    EXPECT_EQ(uiparts::ObjectAt(root, "Panel").TryGet(), panel);
    EXPECT_EQ(uiparts::ObjectAt(root, "Panel/Label").TryGet(), label);
    EXPECT_EQ(uiparts::ChildOf<engine::Text>(root, "Panel/Label").TryGet(), text);
    // The path is taken from the root given, not from the scene's top.
    EXPECT_EQ(uiparts::ChildOf<engine::Text>(panel, "Label").TryGet(), text);
}

// Whatever is missing (root, child on the path, component), the handle is empty and nothing fails.
TEST_F(ChildPartsTest, AMissingRootChildOrComponentGivesAnEmptyHandle) {
    struct Case {
        const engine::SceneObject* from;
        std::string path;
    };
    for (const Case& c : {Case{nullptr, "Panel/Label"}, Case{root, "Panel/Nothing"}, Case{root, "Label"},
                          Case{root, "Nothing/Label"}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(uiparts::ObjectAt(c.from, c.path).TryGet(), nullptr);
        EXPECT_EQ(uiparts::ChildOf<engine::Text>(c.from, c.path).TryGet(), nullptr);
    }
    EXPECT_EQ(uiparts::ChildOf<engine::Image>(root, "Panel/Label").TryGet(), nullptr);
    EXPECT_EQ(uiparts::ChildOf<engine::Text>(root, "Panel").TryGet(), nullptr);
}

}  // namespace ChildParts_test
