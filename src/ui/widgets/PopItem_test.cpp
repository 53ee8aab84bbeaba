/*
 * Steps the runtime by hand and compares a popup's position with its curve until the popup is
 * gone.
 */
#include "ui/widgets/PopItem.h"

#include <gtest/gtest.h>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Runtime.h"

namespace PopItem_test {

TEST(PopItemTest, RisesAlongItsCurveAndGoesAfterItsLife) {
    engine::SceneObject* o = engine::SceneObject::Create("Pop");
    o->GetTransform()->SetLocalPosition({5, 7, 0});
    auto* pop = o->AddComponent<PopItem>();
    pop->PopDir = {0, 2, 0};
    pop->PopHigh = engine::Curve::Linear(0, 0, 1, 10);
    pop->DelayDes = 1;
    // Reads as null once the object is destroyed, when the raw pointer may no longer be used.
    engine::Ref<engine::SceneObject> alive(o);

    // Each frame: the start plus the direction times the curve at the age.
    const float ages[] = {0.25f, 0.5f, 0.75f, 1.0f};
    for (float age : ages) {
        engine::Runtime::Current()->Step(0.25);
        ASSERT_NE(alive.TryGet(), nullptr) << age;
        // At age 0.25 the curve gives 2.5, which the direction doubles: 7 + 5 = 12.
        EXPECT_NEAR(o->GetTransform()->LocalPosition().y, 7 + 2 * 10 * age, 1e-4) << age;
        EXPECT_FLOAT_EQ(o->GetTransform()->LocalPosition().x, 5) << age;
    }
    // The age becomes 1.25; at exactly 1 the popup was still alive.
    engine::Runtime::Current()->Step(0.25);
    EXPECT_EQ(alive.TryGet(), nullptr);
}

}  // namespace PopItem_test
