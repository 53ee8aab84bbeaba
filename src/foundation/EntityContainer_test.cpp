/*
 * Checks that the container's root stands at the top or under the given parent, and that
 * Uninitialize both forgets and destroys it.
 */
#include "foundation/EntityContainer.h"

#include <gtest/gtest.h>

#include "engine/objects/SceneObject.h"
#include "support/ScopedRuntime.h"

namespace EntityContainer_test {

TEST(EntityContainerTest, StandsUnderItsParentOrAtTheTop) {
    EntityContainer top;
    EXPECT_TRUE(top.Initialize(nullptr));
    ASSERT_NE(top.Root(), nullptr);
    EXPECT_EQ(top.Root()->Owner()->Name(), "[EntityContainer]");
    EXPECT_EQ(top.Root()->Parent(), nullptr);
    EXPECT_EQ(top.TypeRootDict().Count(), 0);

    auto* parent = engine::SceneObject::Create("parent");
    EntityContainer under;
    EXPECT_TRUE(under.Initialize(parent->GetTransform()));
    EXPECT_EQ(under.Root()->Parent(), parent->GetTransform());
    EXPECT_EQ(under.Parent(), parent->GetTransform());

    // Root() is null as soon as root_ is reset, so a second Ref is kept to show that the object
    // itself goes, within one runtime step.
    engine::Ref<engine::Transform> root = under.Root();
    under.Uninitialize();
    EXPECT_EQ(under.Root(), nullptr);
    engine::test::CurrentTestRuntime().Step(1.0 / 30.0);
    EXPECT_FALSE(root);
}

}  // namespace EntityContainer_test
