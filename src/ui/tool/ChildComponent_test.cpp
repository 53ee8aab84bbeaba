#include "ui/tool/ChildComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ChildComponent_test {

engine::SceneObject* ChildOf(engine::SceneObject* parent, const char* name) {
    engine::SceneObject* child = engine::SceneObject::CreateUi(name);
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    return child;
}

// A root with "Label" (a text), "Frame/Icon" (an image under a plain object) and "Bare" (no components).
struct Tree {
    engine::SceneObject* root = engine::SceneObject::CreateUi("Root");
    engine::Text* label = ChildOf(root, "Label")->AddComponent<engine::Text>();
    engine::Image* icon = ChildOf(ChildOf(root, "Frame"), "Icon")->AddComponent<engine::Image>();
    engine::SceneObject* bare = ChildOf(root, "Bare");
};

// The component is found on a direct child and down a path, from the object and from its transform alike;
// a missing child, a child without the component or the wrong kind reads as none.
TEST(ChildComponentTest, FindsTheComponentOfTheChildAtAPathOrNone) {
    Tree tree;
    struct Case {
        const char* path;
        bool wantsText;
        void* expected;
    };
    const Case cases[] = {
        {"Label", true, tree.label},   {"Frame/Icon", false, tree.icon},  {"Label", false, nullptr},
        {"Frame/Icon", true, nullptr}, {"Bare", true, nullptr},           {"Frame", false, nullptr},
        {"Missing", true, nullptr},    {"Frame/Missing", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.wantsText ? " as text" : " as image"));
        void* fromObject = c.wantsText ? static_cast<void*>(uiparts::ChildComponent<engine::Text>(tree.root, c.path))
                                       : static_cast<void*>(uiparts::ChildComponent<engine::Image>(tree.root, c.path));
        void* fromTransform =
            c.wantsText ? static_cast<void*>(uiparts::ChildComponent<engine::Text>(tree.root->GetTransform(), c.path))
                        : static_cast<void*>(uiparts::ChildComponent<engine::Image>(tree.root->GetTransform(), c.path));
        EXPECT_EQ(fromObject, c.expected);
        EXPECT_EQ(fromTransform, c.expected);
    }
}

// The object at a path, a plain one or one with components alike; none for a path that leads nowhere.
TEST(ChildComponentTest, FindsTheObjectOfTheChildAtAPathOrNone) {
    Tree tree;
    const std::pair<const char*, engine::SceneObject*> cases[] = {
        {"Label", tree.label->Owner()}, {"Frame/Icon", tree.icon->Owner()}, {"Bare", tree.bare},
        {"Missing", nullptr},           {"Bare/Missing", nullptr},
    };
    for (const auto& [path, expected] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(uiparts::ChildObject(tree.root, path), expected);
        EXPECT_EQ(uiparts::ChildObject(tree.root->GetTransform(), path), expected);
    }
}

// No root, as when a template lacks the part that holds the child, is none, not a crash.
TEST(ChildComponentTest, NoRootIsNone) {
    EXPECT_EQ(uiparts::ChildComponent<engine::Text>(static_cast<const engine::SceneObject*>(nullptr), "Label"),
              nullptr);
    EXPECT_EQ(uiparts::ChildComponent<engine::Text>(static_cast<const engine::Transform*>(nullptr), "Label"), nullptr);
    EXPECT_EQ(uiparts::ChildObject(static_cast<const engine::SceneObject*>(nullptr), "Label"), nullptr);
    EXPECT_EQ(uiparts::ChildObject(static_cast<const engine::Transform*>(nullptr), "Label"), nullptr);
}

// The handle forms, as screens bind their template parts.
// Root / Panel / Label (a text, no image): what a screen's template gives.
class ChildHandleTest : public ::testing::Test {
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

TEST_F(ChildHandleTest, APathReachesTheChildAndItsComponent) {
    EXPECT_EQ(uiparts::ObjectAt(root, "Panel").TryGet(), panel);
    EXPECT_EQ(uiparts::ObjectAt(root, "Panel/Label").TryGet(), label);
    EXPECT_EQ(uiparts::ChildOf<engine::Text>(root, "Panel/Label").TryGet(), text);
    // The path is taken from the root given, not from the scene's top.
    EXPECT_EQ(uiparts::ChildOf<engine::Text>(panel, "Label").TryGet(), text);
}

// Whatever is missing (root, child on the path, component), the handle is empty and nothing fails.
TEST_F(ChildHandleTest, AMissingRootChildOrComponentGivesAnEmptyHandle) {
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

}  // namespace ChildComponent_test

namespace ChildComponent_test {

// A screen's parts declared once: each member is found at its path under the root the finder is given. A
// transform or UI rect part is the child's own transform; a plain object ("Panel/Plain") has no UI rect.
struct DeclaredParts {
    SCREEN_PARTS(
        (engine::SceneObject, panel, "Panel")
        (engine::Text, label, "Panel/Label")
        (engine::Image, missingImage, "Panel/Label")
        (engine::SceneObject, missingObject, "Panel/Nothing")
        (engine::Transform, labelTransform, "Panel/Label")
        (engine::UiRect, labelRect, "Panel/Label")
        (engine::Transform, plainTransform, "Panel/Plain")
        (engine::UiRect, plainRect, "Panel/Plain"))
    SCREEN_PARTS_AS(FindUnderPanel,
        (engine::Text, labelOfPanel, "Label"))
};

TEST_F(ChildHandleTest, DeclaredPartsAreFoundAtTheirPathsAndMissingOnesStayEmpty) {
    engine::SceneObject* plain = engine::SceneObject::Create("Plain");
    plain->GetTransform()->SetParent(panel->GetTransform(), false);
    DeclaredParts parts;
    parts.FindParts(root);
    EXPECT_EQ(parts.panel.TryGet(), panel);
    EXPECT_EQ(parts.label.TryGet(), text);
    EXPECT_EQ(parts.missingImage.TryGet(), nullptr);
    EXPECT_EQ(parts.missingObject.TryGet(), nullptr);
    EXPECT_EQ(parts.labelTransform.TryGet(), label->GetTransform());
    EXPECT_EQ(parts.labelRect.TryGet(), label->GetTransform()->AsUiRect());
    EXPECT_NE(parts.labelRect.TryGet(), nullptr);
    EXPECT_EQ(parts.plainTransform.TryGet(), plain->GetTransform());
    EXPECT_EQ(parts.plainRect.TryGet(), nullptr);
    EXPECT_EQ(parts.labelOfPanel.TryGet(), nullptr);
    parts.FindUnderPanel(panel->GetTransform());
    EXPECT_EQ(parts.labelOfPanel.TryGet(), text);
    // Finding again from no root empties every part: a screen rebuilt without its template holds nothing stale.
    parts.FindParts(static_cast<const engine::SceneObject*>(nullptr));
    EXPECT_EQ(parts.panel.TryGet(), nullptr);
    EXPECT_EQ(parts.label.TryGet(), nullptr);
    EXPECT_EQ(parts.labelRect.TryGet(), nullptr);
}

// Each finder lists its own paths, in the order written, repeats included.
TEST(DeclaredPartsTest, EachFinderListsItsPathsInOrder) {
    EXPECT_EQ(DeclaredParts::FindPartsPaths(),
              (std::vector<std::string>{"Panel", "Panel/Label", "Panel/Label", "Panel/Nothing", "Panel/Label",
                                        "Panel/Label", "Panel/Plain", "Panel/Plain"}));
    EXPECT_EQ(DeclaredParts::FindUnderPanelPaths(), std::vector<std::string>{"Label"});
}

}  // namespace ChildComponent_test
