#include "ui/widgets/UISpriteAnimation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Image.h"

namespace UISpriteAnimation_test {

std::string Shown(const engine::Image& image) { return image.sprite ? image.sprite->Name() : ""; }

TEST(UISpriteAnimationTest, CyclesItsFramesTenTimesASecondAndStartsAgainOnANewList) {
    engine::SceneObject* o = engine::SceneObject::Create("Emote");
    auto* image = o->AddComponent<engine::Image>();
    auto* anim = o->AddComponent<UISpriteAnimation>();
    for (const char* name : {"a", "b", "c"}) anim->SpriteFrames.push_back(std::make_shared<engine::Sprite>(name));
    anim->Restart();
    EXPECT_EQ(Shown(*image), "a");

    // Frames of 1/30 s: a new picture every third frame, looping after the last.
    const char* expected[] = {"a", "a", "b", "b", "b", "c", "c", "c", "a"};
    for (const char* name : expected) {
        engine::Runtime::Current()->Step(1.0 / 30.0);
        EXPECT_EQ(Shown(*image), name);
    }
    // A long frame moves on by the frames it covers, not one.
    engine::Runtime::Current()->Step(0.25);
    EXPECT_EQ(anim->CurrentFrame(), 2u);

    // A list swapped under it starts from its own first frame.
    anim->SpriteFrames = {std::make_shared<engine::Sprite>("x"), std::make_shared<engine::Sprite>("y")};
    engine::Runtime::Current()->Step(1.0 / 30.0);
    EXPECT_EQ(Shown(*image), "x");
    EXPECT_EQ(anim->CurrentFrame(), 0u);

    // Without frames the image keeps what it has.
    anim->SpriteFrames.clear();
    engine::Runtime::Current()->Step(0.5);
    EXPECT_EQ(Shown(*image), "x");
    engine::SceneObject::DestroyImmediate(o);
}

}  // namespace UISpriteAnimation_test
