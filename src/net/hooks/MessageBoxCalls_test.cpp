/*
 * Checks messageboxes::Show with the hook slot empty, where it must return false, and with a
 * recording double in it that keeps the arguments of each call. The slot is static and outlives a
 * test, so each case fills or empties it first and the fixture empties it afterwards.
 */
#include "net/hooks/MessageBoxCalls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/NetHookDoubles.h"

namespace MessageBoxCalls_test {

struct Shown {
    std::string title;
    std::string text;
    bool isWarning = false;
    // Starts outside the modes 0 to 2, so an unset value cannot pass for a real one.
    std::int32_t mode = -1;
    Callback<> onOk;
    Callback<> onCancel;
    std::string okText;
    std::string cancelText;
};

class RecordingBoxes : public MessageBoxHookDouble {
public:
    void ShowMessage(const std::string& title, const std::string& text, bool isWarning, std::int32_t mode,
                     Callback<> onOk, Callback<> onCancel, const std::string& okText,
                     const std::string& cancelText) override {
        // Moving the actions in keeps them callable after Show returns; none runs here.
        shown.push_back(Shown{title, text, isWarning, mode, std::move(onOk), std::move(onCancel), okText, cancelText});
    }
    std::vector<Shown> shown;
};

class MessageBoxCallsTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends the test early, so no double stays behind.
    void TearDown() override { Hook<MessageBoxHook>::Set(nullptr); }
};

TEST_F(MessageBoxCallsTest, WithoutABoxNothingIsShownAndTheCallerIsTold) {
    Hook<MessageBoxHook>::Set(nullptr);
    bool ran = false;
    EXPECT_FALSE(messageboxes::Show("brul_提示", "text", true, 2, Callback<>([&ran] { ran = true; })));
    EXPECT_FALSE(ran);
}

// Title, text, warning, mode and both actions reach the box as given; the button texts are the defaults.
TEST_F(MessageBoxCallsTest, TheBoxGetsWhatWasGivenWithTheDefaultButtonTexts) {
    auto boxes = std::make_shared<RecordingBoxes>();
    Hook<MessageBoxHook>::Set(boxes);
    int ok = 0;
    int cancel = 0;
    EXPECT_TRUE(messageboxes::Show("title", "question", false, 2, Callback<>([&ok] { ++ok; }),
                                   Callback<>([&cancel] { ++cancel; })));
    EXPECT_TRUE(messageboxes::Show("brul_提示", "note", true));
    // Must stop the test on failure, because the indexing below needs both records.
    ASSERT_EQ(boxes->shown.size(), 2u);

    const Shown& question = boxes->shown[0];
    EXPECT_EQ(question.title, "title");
    EXPECT_EQ(question.text, "question");
    EXPECT_FALSE(question.isWarning);
    EXPECT_EQ(question.mode, 2);
    // The counters start at 0, so an action already run during Show would make its count 2.
    question.onOk();
    question.onCancel();
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 1);

    const Shown& note = boxes->shown[1];
    EXPECT_EQ(note.text, "note");
    EXPECT_TRUE(note.isWarning);
    EXPECT_EQ(note.mode, 1) << "one OK button unless told otherwise";
    // Omitted actions arrive as empty callbacks, which lets a box tell that none was given.
    EXPECT_FALSE(static_cast<bool>(note.onOk));
    EXPECT_FALSE(static_cast<bool>(note.onCancel));
    for (const Shown& s : boxes->shown) {
        EXPECT_EQ(s.okText, "");
        EXPECT_EQ(s.cancelText, "");
    }
}

}  // namespace MessageBoxCalls_test
