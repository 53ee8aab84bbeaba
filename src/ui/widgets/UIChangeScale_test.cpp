/*
 * Runs a UIChangeScale on a button in a stepped test runtime and checks the scale it reaches and
 * what happens at the end of the growth. The fixture prepares the component while the button is
 * inactive; each test arms a callback and only then switches the button on. Indices announced
 * through the event manager collect in tips, while actions passed in directly write to a list
 * local to the test.
 */
#include "ui/widgets/UIChangeScale.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/EnumValue.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "support/ScopedRuntime.h"

namespace UIChangeScale_test {

void Step(double dt) { engine::test::CurrentTestRuntime().Step(dt); }

class UIChangeScaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        button = engine::SceneObject::Create("Button");
        button->SetActive(false);
        grow = button->AddComponent<UIChangeScale>();
        grow->Rate = 100;
        grow->fTime = 0.2f;
        // The callback captures the fixture, so TearDown has to unregister it before the fixture
        // goes away.
        EventManager::Instance().RegisterEventHandle(engine::EnumValue(UIEventDefine::FunctionOPenTip), announced);
    }
    void TearDown() override {
        EventManager::Instance().UnRegisterEventHandle(engine::EnumValue(UIEventDefine::FunctionOPenTip), announced);
    }

    engine::SceneObject* button = nullptr;
    UIChangeScale* grow = nullptr;
    std::vector<std::int32_t> tips;
    Callback<std::int32_t> announced{[this](std::int32_t i) { tips.push_back(i); }};
};

TEST_F(UIChangeScaleTest, GrowsXAndYByItsRateThenAnnouncesItsIndexOnce) {
    // 0.01 times the rate of 100 gives the expected 1; z starts at 1 and would end at 100 if the
    // rate applied to it too.
    button->GetTransform()->SetLocalScale({0.01f, 0.01f, 1});
    grow->OnTweenCallback(4);
    button->SetActive(true);
    // Half of the 0.2 s growth, too early for an announcement.
    Step(0.1);
    EXPECT_TRUE(tips.empty());
    // Runs well past the end, so a second announcement would show up as an extra entry in tips.
    for (int i = 0; i < 5; ++i) Step(0.1);
    const engine::Vector3 s = button->GetTransform()->LocalScale();
    EXPECT_FLOAT_EQ(s.x, 1.0f);
    EXPECT_FLOAT_EQ(s.y, 1.0f);
    EXPECT_FLOAT_EQ(s.z, 1.0f);
    EXPECT_EQ(tips, std::vector<std::int32_t>{4});
}

TEST_F(UIChangeScaleTest, TheCallbackIsTakenWhenTheSequenceIsBuilt) {
    std::vector<int> ran;
    grow->OnTweenCallback(Callback<>([&] { ran.push_back(1); }));
    button->SetActive(true);
    for (int i = 0; i < 4; ++i) Step(0.1);
    ASSERT_EQ(ran, std::vector<int>{1});
    // Arming another action later does not change the built sequence; enabling replays the first.
    grow->OnTweenCallback(Callback<>([&] { ran.push_back(2); }));
    // Off and on again makes the sequence replay; a 2 in the list would mean the later action had
    // been picked up.
    button->SetActive(false);
    button->SetActive(true);
    for (int i = 0; i < 4; ++i) Step(0.1);
    EXPECT_EQ(ran, (std::vector<int>{1, 1}));
}

TEST_F(UIChangeScaleTest, AnEmptyValueAnnouncesNothing) {
    grow->Rate = 1;
    grow->OnTweenCallback(Callback<>(engine::Ref<UIChangeScale>(grow), &UIChangeScale::OnFunctionOPenCallBack));
    button->SetActive(true);
    for (int i = 0; i < 4; ++i) Step(0.1);
    EXPECT_TRUE(tips.empty());
}

}  // namespace UIChangeScale_test
