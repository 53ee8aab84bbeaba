#include "engine/objects/Component.h"

#include <gtest/gtest.h>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Script.h"

namespace engine {
namespace Component_test {

struct Host : Script {};

// A component's hide flags are its own: the object's stay as they were.
TEST(ComponentTest, HideFlagsBelongToTheComponent) {
    SceneObject* object = SceneObject::Create("o");
    Host* host = object->AddComponent<Host>();
    EXPECT_EQ(host->HideFlags(), 0);
    host->SetHideFlags(host->HideFlags() | 2);
    EXPECT_EQ(host->HideFlags(), 2);
    EXPECT_EQ(object->HideFlags(), 0);
    EXPECT_EQ(object->GetTransform()->HideFlags(), 0);
}

}  // namespace Component_test
}  // namespace engine
