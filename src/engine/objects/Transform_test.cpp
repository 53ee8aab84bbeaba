/*
 * Checks the transform maths and hierarchy on small object trees, and the way UI rects turn
 * anchors into positions and sizes. Expected values are worked out by hand and compared with a
 * tolerance, because rotations leave small rounding errors. Several tests go on from the state
 * left by their earlier steps, so the order of statements within a test matters.
 */
#include "engine/objects/Transform.h"

#include <gtest/gtest.h>

#include "support/ConsoleCapture.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/UiRect.h"
#include "support/ScopedRuntime.h"

namespace engine {
namespace Transform_test {

// Compares each axis by itself; a failure is reported at these lines, not at the caller's.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, WorldValuesThroughAParentAndBothKindsOfReparenting) {
    auto* parent = SceneObject::Create("parent")->GetTransform();
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    auto* child = SceneObject::Create("child")->GetTransform();
    child->SetLocalPosition({0, 0, 1});

    // Keeping the world position: the child does not move.
    child->SetParent(parent, true);
    ExpectNear(child->Position(), {0, 0, 1});
    // The parent's scale of 2 is offset by a local scale of 0.5, so the world scale stays 1.
    ExpectNear(child->LossyScale(), {1, 1, 1});
    ExpectNear(parent->InverseTransformPoint(child->Position()), child->LocalPosition());

    // Not keeping it: the local values stay and the world values follow the parent.
    child->SetParent(nullptr, false);
    // The keep-world step rewrote the local rotation and scale, and detaching without it left them
    // so; they are reset here to start from known values.
    child->SetLocalPosition({0, 0, 1});
    child->SetLocalRotation(Quaternion::identity);
    child->SetLocalScale({1, 1, 1});
    child->SetParent(parent, false);
    ExpectNear(child->Position(), {12, 0, 0});  // +z turned 90° about y is +x, times 2
    ExpectNear(child->Forward(), {1, 0, 0});
    ExpectNear(child->TransformDirection({0, 0, 1}), {1, 0, 0});

    child->SetPosition({10, 5, 0});
    ExpectNear(child->Position(), {10, 5, 0});
    // The target lies (0, 5, 0) from the parent. The parent turns about y, which leaves that
    // offset alone, and its scale of 2 halves it to 2.5.
    ExpectNear(child->LocalPosition(), {0, 2.5f, 0});

    child->SetParent(nullptr, true);
    ExpectNear(child->Position(), {10, 5, 0});
    EXPECT_EQ(child->Parent(), nullptr);
}

TEST(Transform, HierarchyOrderAndCycles) {
    auto* root = SceneObject::Create("root")->GetTransform();
    std::vector<Transform*> kids;
    for (const char* n : {"a", "b", "c"}) {
        kids.push_back(SceneObject::Create(n)->GetTransform());
        kids.back()->SetParent(root);
    }
    // The order becomes c, a, b, which puts a at index 1.
    kids[2]->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), kids[2]);
    EXPECT_EQ(kids[0]->SiblingIndex(), 1);
    // 99 is clamped to 2, the last of three places.
    kids[2]->SetSiblingIndex(99);
    EXPECT_EQ(root->GetChild(2), kids[2]);
    EXPECT_TRUE(kids[1]->IsChildOf(root));
    EXPECT_EQ(kids[1]->Root(), root);

    test::ConsoleCapture capture;
    // kids[0] is a child of root, so the call must be refused, leaving root without a parent and
    // an error in the log.
    root->SetParent(kids[0]);
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_TRUE(capture.Contains("cannot become a child", LogKind::Error));
}

TEST(Transform, LookAtAndRotate) {
    auto* t = SceneObject::Create("eye")->GetTransform();
    t->LookAt({5, 0, 0});
    ExpectNear(t->Forward(), {1, 0, 0});
    t->SetLocalRotation(Quaternion::identity);
    t->Rotate({0, 0, 90});
    // A quarter turn about z takes +y to -x.
    ExpectNear(t->Up(), {-1, 0, 0});
}

TEST(UiRect, AnchoredPositionAndLocalPositionFollowEachOther) {
    auto* canvas = SceneObject::CreateUi("Canvas")->GetTransform()->AsUiRect();
    // The canvas has no parent rect, so its size is the size delta itself.
    canvas->SetSizeDelta({1000, 500});
    auto* panel = SceneObject::CreateUi("Panel")->GetTransform()->AsUiRect();
    panel->SetParent(canvas, false);

    // Stretched to the parent's width, pinned to the bottom, pivot at the bottom left.
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 0});
    panel->SetPivot({0, 0});
    panel->SetSizeDelta({-20, 100});
    panel->SetAnchoredPosition({10, 30});
    // Width is 1000 * (1 - 0) - 20 = 980; the vertical anchors coincide, so the height is the size
    // delta of 100 alone.
    EXPECT_FLOAT_EQ(panel->GetRect().width, 980);
    EXPECT_FLOAT_EQ(panel->GetRect().height, 100);
    // The canvas rect runs from (-500, -250); the anchor reference is its bottom-left corner.
    ExpectNear(panel->LocalPosition(), {-490, -220, 0});
    // With the pivot at 0 the lower offset is the anchored 10, and the upper one is 10 + (-20) =
    // -10.
    EXPECT_NEAR(panel->OffsetMin().x, 10, 1e-4);
    EXPECT_NEAR(panel->OffsetMax().x, -10, 1e-4);

    // This point is the anchor reference itself, so the anchored position becomes zero while z is
    // stored as given.
    panel->SetLocalPosition({-500, -250, 3});
    EXPECT_NEAR(panel->AnchoredPosition().x, 0, 1e-4);
    EXPECT_NEAR(panel->AnchoredPosition().y, 0, 1e-4);
    EXPECT_FLOAT_EQ(panel->LocalPosition().z, 3);

    // The lower offset stays at (0, 0), so the size delta becomes (-50, 200) and the width 1000 -
    // 50 = 950.
    panel->SetOffsetMax({-50, 200});
    EXPECT_FLOAT_EQ(panel->GetRect().width, 950);
    EXPECT_FLOAT_EQ(panel->GetRect().height, 200);
    EXPECT_NEAR(panel->OffsetMin().x, 0, 1e-4);

    panel->SetSizeWithCurrentAnchors(UiRect::Axis::Horizontal, 400);
    EXPECT_FLOAT_EQ(panel->GetRect().width, 400);

    auto corners = panel->GetWorldCorners();
    ExpectNear(corners[0], {-500, -250, 3});
    // Corner 2 is the top right: -500 + 400 = -100 and -250 + 200 = -50.
    ExpectNear(corners[2], {-100, -50, 3});
}

}  // namespace Transform_test
}  // namespace engine
