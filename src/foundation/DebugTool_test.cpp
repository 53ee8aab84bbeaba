/*
 * Drives the debug overlay through the engine console and the test runtime's frames, then compares
 * the three places a message can end up: the static message list, the panel's text and the log
 * file on disk. Most tests build the scene with Make, which sets the preference before stepping
 * one frame, because the tool reads it when it starts. The overlay's list and waiting entries are
 * static and outlive the component, so each test ends by resetting them.
 */
#include "foundation/DebugTool.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <cctype>
#include <string>
#include <vector>

#include "engine/console/Console.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/App.h"
#include "support/ScopedRuntime.h"

namespace DebugTool_test {

// Reads in binary mode so that the byte order mark and the line feeds can be compared byte for
// byte. A file that cannot be opened gives an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class DebugToolTest : public ::testing::Test {
protected:
    void TearDown() override { DebugTool::ResetStatics(); }

    // The overlay as a scene would hold it: a hidden panel with a text field.
    DebugTool* Make(bool enabled) {
        engine::Prefs::SetInt(DebugTool::kSettingKey, enabled ? 1 : 0);
        engine::SceneObject* face = engine::SceneObject::CreateUi("DebugFace");
        text = face->AddComponent<engine::Text>();
        // Hidden first, so that a panel found active later was opened by the tool.
        face->SetActive(false);
        DebugTool* tool = engine::SceneObject::Create("DebugTool")->AddComponent<DebugTool>();
        tool->DebugFace = face;
        tool->debugText = text;
        Frame();  // starts it
        return tool;
    }
    void Frame() { engine::test::CurrentTestRuntime().Step(1.0 / 30.0); }
    static std::string Path() { return engine::App::PersistentDataPath() + "/outLog.txt"; }

    // Null until Make runs, so only tests that call Make may read it.
    engine::Text* text = nullptr;
};

TEST_F(DebugToolTest, OffByDefaultReceivesAndWritesNothing) {
    engine::SceneObject* face = engine::SceneObject::CreateUi("DebugFace");
    DebugTool* tool = engine::SceneObject::Create("DebugTool")->AddComponent<DebugTool>();
    face->SetActive(false);
    tool->DebugFace = face;
    Frame();
    EXPECT_FALSE(DebugTool::IsEnabledBySetting());
    engine::Console::Error("should not be kept");
    // Five touches open the panel when the tool is enabled; here they must change nothing.
    for (int f = 0; f < 5; ++f) engine::Input::InjectTouchDown(f, {1, 1});
    Frame();
    EXPECT_TRUE(DebugTool::MessageList().empty());
    EXPECT_FALSE(std::filesystem::exists(Path()));
    EXPECT_FALSE(face->ActiveSelf());
}

TEST_F(DebugToolTest, ShowsDistinctMessagesAndWritesErrorsPrivately) {
    DebugTool* tool = Make(true);
    engine::Console::Warning("careful");
    EXPECT_FALSE(std::filesystem::exists(Path()));  // a warning is shown only
    engine::Console::Exception("boom");
    // Plain messages carry no stack, so the same text twice is the same message: shown once.
    engine::Console::Log("again");
    engine::Console::Log("again");
    const auto shown = DebugTool::MessageList();
    ASSERT_EQ(shown.size(), 3u);
    // rfind with start 0 can match only at the front, so this is a prefix test. A warning may
    // carry a stack trace after the space, and its text is not fixed here.
    EXPECT_EQ(shown[0].rfind("careful ", 0), 0u);
    EXPECT_EQ(shown[1].rfind("boom ", 0), 0u);
    EXPECT_EQ(shown[2], "again \n");
    EXPECT_EQ(text->text, shown[0] + shown[1] + shown[2]);

    const std::string file = ReadAll(Path());
    // The three bytes are the UTF-8 byte order mark, expected at the very start of the file.
    EXPECT_EQ(file.rfind("\xEF\xBB\xBF", 0), 0u);
    EXPECT_NE(file.find("boom "), std::string::npos);
    EXPECT_EQ(file.find("careful"), std::string::npos);
    EXPECT_EQ(file.find("again"), std::string::npos);
    EXPECT_EQ(file.substr(file.size() - 2), "\n\n");  // the entry's own line feed, then the separator
    struct stat st {};
    ASSERT_EQ(::stat(Path().c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: 0600 is read and write for the
    // owner and nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    tool->CleanText();
    EXPECT_EQ(text->text, "");
    EXPECT_TRUE(DebugTool::MessageList().empty());
    engine::Console::Log("again");
    EXPECT_EQ(DebugTool::MessageList(), (std::vector<std::string>{"again \n"}));  // shown again after cleaning
}

TEST_F(DebugToolTest, KeepsTheNewestTwoThousand) {
    Make(true);
    // Fills the list exactly to its limit with m0 to m1999, so the next message is the first to
    // push one out.
    for (int i = 0; i < DebugTool::messageCount; ++i) DebugTool::addlog("m" + std::to_string(i), "", engine::LogKind::Log);
    ASSERT_EQ(DebugTool::MessageList().size(), 2000u);
    DebugTool::addlog("newest", "", engine::LogKind::Log);
    const auto kept = DebugTool::MessageList();
    ASSERT_EQ(kept.size(), 2000u);
    EXPECT_EQ(kept.front(), "m1 \n");
    EXPECT_EQ(kept.back(), "newest \n");
    std::string all;
    for (const auto& m : kept) all += m;
    EXPECT_EQ(text->text, all);
    // The dropped message is new again.
    DebugTool::addlog("m0", "", engine::LogKind::Log);
    EXPECT_EQ(DebugTool::MessageList().back(), "m0 \n");
    // Adding m0 again pushes out m1, which leaves m2 in front.
    EXPECT_EQ(DebugTool::MessageList().front(), "m2 \n");
}

TEST_F(DebugToolTest, UnwritableFileKeepsTheEntryAndThrowsNothing) {
    Make(true);
    // A folder where the file should be makes every open fail.
    std::filesystem::create_directories(Path());
    // The failed write must not escape into the code that logged, and the entry stays queued.
    EXPECT_NO_THROW(engine::Console::Error("first"));
    EXPECT_EQ(DebugTool::PendingLogInfoCount(), 1u);
    std::filesystem::remove(Path());
    // The next error triggers another write, which takes the waiting entry first and then its own.
    engine::Console::Error("second");
    EXPECT_EQ(DebugTool::PendingLogInfoCount(), 0u);
    const std::string file = ReadAll(Path());
    const auto first = file.find("first ");
    ASSERT_NE(first, std::string::npos);
    EXPECT_LT(first, file.find("second "));
}

TEST_F(DebugToolTest, FileStaysUnderTheCap) {
    Make(true)->debugText = nullptr;  // the file alone
    const std::string big(4000, 'x');
    // 600 entries of over 4000 bytes make about 2.4 million, well past the cap of 1048576, so
    // older text has to be dropped along the way. The number in front keeps each message distinct.
    for (int i = 0; i < 600; ++i) DebugTool::addlog("e" + std::to_string(i) + big, "", engine::LogKind::Error);
    const std::string file = ReadAll(Path());
    EXPECT_LE(file.size(), DebugTool::kMaxFileBytes + 2 * (big.size() + 64));
    EXPECT_EQ(file.rfind("\xEF\xBB\xBF", 0), 0u);
    EXPECT_NE(file.find("e599" + big), std::string::npos);  // the newest is kept
    // The leading "e" matters: "e10" followed by the filler contains "0" and the filler, but not
    // "e0" and the filler.
    EXPECT_EQ(file.find("e0" + big), std::string::npos);    // the oldest went
    // Every kept entry is whole: the text after the mark starts with a date.
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(file[3])));
}

TEST_F(DebugToolTest, FiveTouchesShowThePanel) {
    DebugTool* tool = Make(true);
    for (int f = 0; f < 4; ++f) engine::Input::InjectTouchDown(f, {1, 1});
    Frame();
    EXPECT_FALSE(tool->DebugFace->ActiveSelf());
    // The first four touches are not lifted, so this one makes five.
    engine::Input::InjectTouchDown(4, {1, 1});
    Frame();
    EXPECT_TRUE(tool->DebugFace->ActiveSelf());
}

}  // namespace DebugTool_test
