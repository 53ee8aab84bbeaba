/*
 * Steps the engine runtime with chosen frame times and reads the overlay's public fields and the
 * recorded GUI labels. Timing and drawing are tested apart: the rate tests step frames and look at
 * the text, while the drawing test writes the text itself. The final test covers the prefixes that
 * Ref puts on its log lines.
 */
#include "ui/widgets/ShowState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/console/ConsoleHub.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Gui.h"
#include "foundation/FLogger.h"
#include "support/ConsoleCapture.h"
#include "ui/widgets/Ref.h"

namespace ShowState_test {

ShowState* Overlay() { return engine::SceneObject::Create("ShowState")->AddComponent<ShowState>(); }

void Step(double dt, int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Runtime::Current()->Step(dt);
}

TEST(ShowStateTest, ShowsTheMeanRateOfEachHalfSecond) {
    ShowState* overlay = Overlay();
    // 14 frames of 1/30 s make about 0.467 s, short of the 0.5 s interval; the next two reach
    // 0.533 s.
    Step(1.0 / 30.0, 14);
    EXPECT_EQ(overlay->mFPSAAA, "") << "nothing before the first half second";
    Step(1.0 / 30.0, 2);
    EXPECT_EQ(overlay->mFPSAAA, "30.00");
    // A window at 20 frames per second shows 20.
    Step(1.0 / 20.0, 11);
    EXPECT_EQ(overlay->mFPSAAA, "20.00");
}

TEST(ShowStateTest, AFrameWithoutTimeIsNotCounted) {
    ShowState* overlay = Overlay();
    Step(1.0 / 30.0, 5);
    // Were these three counted as frames, the mean would come out near 36 instead of 30.
    Step(0.0, 3);
    Step(1.0 / 30.0, 11);
    EXPECT_EQ(overlay->mFPSAAA, "30.00");
    EXPECT_FLOAT_EQ(overlay->mFps, 30.0f);
}

TEST(ShowStateTest, DrawsFourOutlineCopiesThenTheTextOnTop) {
    ShowState* overlay = Overlay();
    // Set by hand, so OnGui has a known text without any frame being stepped.
    overlay->mFPSAAA = "29.50";
    engine::Gui::BeginFrame();
    overlay->OnGui();
    const auto& labels = engine::Gui::Labels();
    // Fatal on failure, because the loop below indexes the five expected entries by label number.
    ASSERT_EQ(labels.size(), 5u);
    const struct {
        float x, y;
        engine::Color color;
    } expected[] = {{10, 9.5f, engine::Color::black},
                    {10, 10.5f, engine::Color::black},
                    {9.5f, 10, engine::Color::black},
                    {10.5f, 10, engine::Color::black},
                    {10, 10, engine::Color::white}};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(labels[i].rect.x, expected[i].x);
        EXPECT_FLOAT_EQ(labels[i].rect.y, expected[i].y);
        EXPECT_FLOAT_EQ(labels[i].rect.width, 100);
        EXPECT_FLOAT_EQ(labels[i].rect.height, 30);
        EXPECT_EQ(labels[i].text, "29.50");
        EXPECT_EQ(labels[i].style.fontSize, 26);
        EXPECT_EQ(labels[i].style.color, expected[i].color);
    }
}

TEST(ShowStateTest, TheMemoryReportFillsItsText) {
    ShowState* overlay = Overlay();
    overlay->UpdateUsed();
    const std::string head = "Mono Used: " + std::to_string(overlay->mMonoUsedM) +
                             "\nAll Memory: " + std::to_string(overlay->mAllMemory) + "\nUnUsed Reserved: ";
    // rfind with position 0 can match only at the start, so this is a prefix test; the reserved
    // figure after it is not compared.
    EXPECT_EQ(overlay->mUserMemory.rfind(head, 0), 0u) << overlay->mUserMemory;
    EXPECT_EQ(overlay->mUserMemory.substr(overlay->mUserMemory.size() - 2), "M\n");
}

class A : public Ref {};

TEST(RefTest, LogsWrapTheFormattedTextWithTheClassName) {
    engine::test::ConsoleCapture console;
    FLogger::isWriteLog = true;
    A a;
    EXPECT_EQ(a.ClassName(), "A");
    a.LogWarning("{0} of {1}", 3, "x");
    // The argument itself looks like a placeholder and must come out as it is: inserted text is
    // not formatted again.
    a.Log("plain {0}", "{1}");
    a.LogError("bad");
    EXPECT_TRUE(console.Contains("对象 [ A ] 警告 : 3 of x", engine::LogKind::Warning));
    EXPECT_TRUE(console.Contains("对象 [ A ] : plain {1}"));
    EXPECT_TRUE(console.Contains("对象 [ A ] 引发错误 : bad", engine::LogKind::Error));
}

}  // namespace ShowState_test
