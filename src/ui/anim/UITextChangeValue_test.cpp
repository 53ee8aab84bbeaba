/*
 * Steps a roll through exact frame times and compares the text, the flags and the scale after
 * them. The component is built by hand and keeps its default duration of 1 s unless a case changes
 * it, so eight frames of 0.125 s make up one roll.
 */
#include "ui/anim/UITextChangeValue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Text.h"
#include "support/ScopedRuntime.h"
#include "support/ui/UiTestFixtures.h"

namespace UITextChangeValue_test {

// Eighths of a second add up exactly, so the roll's end falls on a frame.
void Frames(int n, double dt = 0.125) { engine::test::CurrentTestRuntime().StepFrames(n, dt); }

class UITextChangeValueTest : public testing::Test {
protected:
    void SetUp() override {
        uitest::UseRepoResources();
        engine::SceneObject* o = engine::SceneObject::CreateUi("Value");
        text = o->AddComponent<engine::Text>();
        roll = o->AddComponent<UITextChangeValue>();
        roll->damageShow = text;
    }

    // Collects the text after each single frame, so the position in the list is the frame number.
    std::vector<std::string> Shown(int frames) {
        std::vector<std::string> out;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            out.push_back(text->GetText());
        }
        return out;
    }

    engine::Text* text = nullptr;
    UITextChangeValue* roll = nullptr;
};

// Frame 8 lands on exactly 1 s and shows the bare end value; frame 9 is past it and adds the
// suffix. From 100 to 40 the first frame gives 92.5, shown as 92. The second case also proves that
// a finished roll can start again.
TEST_F(UITextChangeValueTest, RollsTruncatingAndShowsTheSuffixOnlyAfterTheEnd) {
    struct Case {
        int from;
        int to;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases{
        // 0.875, 1.75, 2.625, 3.5, 4.375, 5.25, 6.125 are cut down, never rounded.
        {0, 7, {"0", "1", "2", "3", "4", "5", "6", "7", "7 pts", "7 pts"}},
        {100, 40, {"92", "85", "77", "70", "62", "55", "47", "40", "40 pts", "40 pts"}},
    };
    for (const auto& c : cases) {
        roll->SetChangeValue(c.from, c.to, " pts");
        EXPECT_TRUE(roll->isStart);
        EXPECT_EQ(Shown(10), c.shown) << c.from << " -> " << c.to;
        EXPECT_FALSE(roll->isChangeTime);
        EXPECT_EQ(roll->value, 0);
    }
}

TEST_F(UITextChangeValueTest, EqualValuesStartNoRoll) {
    EXPECT_EQ(Shown(1), std::vector<std::string>{"0"});  // before any roll: the start value, no suffix
    roll->SetChangeValue(5, 5, "!");
    EXPECT_FALSE(roll->isStart);
    EXPECT_EQ(Shown(2), (std::vector<std::string>{"5", "5"}));  // no clock runs: the start value stays

    roll->SetChangeValue(0, 3, "");
    Shown(10);
    // The call still sets the end value and the suffix that the finished roll shows.
    roll->SetChangeValue(5, 5, "!");
    // The finished roll left startTime at 1.125, beyond the duration, so the end branch shows the
    // new values at once.
    EXPECT_EQ(Shown(1), std::vector<std::string>{"5!"});
}

TEST_F(UITextChangeValueTest, AZeroDurationEndsTheRollAtOnce) {
    roll->duration = 0;
    roll->SetChangeValue(1, 9, "");
    // A frame of no time keeps startTime at 0, which still counts as inside a duration of 0 and
    // takes the guarded division.
    engine::test::CurrentTestRuntime().StepFrames(1, 0.0);
    EXPECT_EQ(text->GetText(), "9");
    EXPECT_EQ(roll->value, 9);
    Frames(1);
    EXPECT_EQ(text->GetText(), "9");
    EXPECT_FALSE(roll->isChangeTime);
}

TEST_F(UITextChangeValueTest, ThePunchSwingsTheScaleAndComesBackToOne) {
    engine::Transform* t = roll->GetTransform();
    Frames(3, 0.05);
    EXPECT_FLOAT_EQ(t->LocalScale().x, 1.0f);  // no roll, no punch
    roll->SetChangeValue(0, 10, "");
    bool moved = false;
    // Four frames of 0.05 s span the default changeDuration of 0.2 s. The punch vector has only an
    // x part, so y must not move.
    for (int i = 0; i < 4; ++i) {
        Frames(1, 0.05);
        if (t->LocalScale().x != 1.0f) moved = true;
        EXPECT_FLOAT_EQ(t->LocalScale().y, 1.0f);
    }
    EXPECT_TRUE(moved);
    // Another 0.5 s passes the 0.3 s rewind delay while the 1 s roll is still running, so the
    // rewind is not cancelled.
    Frames(10, 0.05);
    EXPECT_FLOAT_EQ(t->LocalScale().x, 1.0f);
}

}  // namespace UITextChangeValue_test
