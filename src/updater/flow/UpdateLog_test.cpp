/*
 * Checks the static log by what it leaves behind: the lines in the file on disk and the texts its
 * callbacks received. The fixture points the log at a temporary folder before a test and resets it
 * afterwards, so a test reads back just its own lines. The last test does without the fixture and
 * checks the error texts and how they follow the language setting.
 */
#include "updater/flow/UpdateLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "support/TempFolder.h"
#include "support/updater/UpdaterTestLog.h"
#include "updatepack/UpdatePackWriter.h"
#include "updater/download/UpdaterSettings.h"
#include "updater/flow/CodeDefine.h"
#include "updater/screens/UpdateText.h"

namespace UpdateLog_test {

using namespace Quorvan::Update;
using Quorvan::Update::test::RecordedUpdateLog;

// A missing file gives an empty list and no error, so a failed open shows up as a mismatch in the
// comparison. The newline that ends the last line adds no extra entry.
std::vector<std::string> FileLines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class UpdateLogFile : public testing::Test {
protected:
    void SetUp() override { UpdateLog::SetLogFolder(temp.Path().string()); }
    // The log is static and outlives the fixture. TearDown runs before the temp member is
    // destroyed, so the reset happens while the folder still exists.
    void TearDown() override { UpdateLog::ResetStatics(); }
    std::filesystem::path LogPath() const { return temp.Path() / "UpdateLog.txt"; }

    engine::test::TempFolder temp;
};

TEST_F(UpdateLogFile, LinesCarryTheirPrefixesAndCallbacksTheBareText) {
    RecordedUpdateLog recorded;
    UpdateLog::DEBUG_LOG("d1");
    UpdateLog::INFO_LOG("i1");
    UpdateLog::WARN_LOG("w1");
    UpdateLog::ERROR_LOG("e1");
    UpdateLog::LOG("plain");
    EXPECT_EQ(FileLines(LogPath()),
              (std::vector<std::string>{"DEBUG_LOG: d1", "INFO_LOG:  i1", "WARN_LOG:  w1", "ERROR_LOG: e1", "plain"}));
    const auto lines = recorded.Lines();
    // Five lines were written but LOG calls no callback, which leaves four. An ASSERT, because the
    // indexes below would run past a shorter list.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].level, 'D');
    EXPECT_EQ(lines[0].text, "d1");
    EXPECT_EQ(lines[1].level, 'D');
    EXPECT_EQ(lines[1].text, "i1");
    EXPECT_EQ(lines[2].level, 'W');
    EXPECT_EQ(lines[2].text, "w1");
    EXPECT_EQ(lines[3].level, 'E');
    EXPECT_EQ(lines[3].text, "e1");
    EXPECT_EQ(UpdateLog::getCurrentErrorLog(), "ERROR_LOG: e1");
    EXPECT_EQ(UpdateLog::getLog(), "");

    // Below the level nothing is written or forwarded.
    UpdateLog::SetLogLevel(LOG_LEVEL::WARNING);
    // DEBUG is 1 and WARNING is 2, so this line falls below the level and the file stays at five
    // lines.
    UpdateLog::DEBUG_LOG("hidden");
    EXPECT_EQ(FileLines(LogPath()).size(), 5u);
    EXPECT_FALSE(recorded.Has('D', "hidden"));
}

TEST_F(UpdateLogFile, ASecondStartAppendsAndAnOversizedLogIsMovedAside) {
    UpdateLog::INFO_LOG("first start");
    UpdateLog::SetLogFolder(temp.Path().string());  // as a new process opens it again
    UpdateLog::INFO_LOG("second start");
    EXPECT_EQ(FileLines(LogPath()), (std::vector<std::string>{"INFO_LOG:  first start", "INFO_LOG:  second start"}));

    // The two lines take 23 and 24 bytes with a one-byte newline, 47 together, which is over this
    // cap. The folder is set again afterwards so that the next write reopens the file under the
    // new cap.
    UpdaterSettings::Current().logCapBytes = 40;
    // An older moved file is already there; the last check shows that it is replaced and not
    // appended to.
    updatepack::WriteFile(temp.Path() / "UpdateLog.old.txt", "older\n");
    UpdateLog::SetLogFolder(temp.Path().string());
    UpdateLog::INFO_LOG("third start");
    EXPECT_EQ(FileLines(LogPath()), (std::vector<std::string>{"INFO_LOG:  third start"}));
    EXPECT_EQ(FileLines(temp.Path() / "UpdateLog.old.txt"),
              (std::vector<std::string>{"INFO_LOG:  first start", "INFO_LOG:  second start"}));
}

TEST_F(UpdateLogFile, AFailedOpenReachesTheErrorCallbackAndIsRetried) {
    RecordedUpdateLog recorded;
    const auto folder = temp.Path() / "later";
    UpdateLog::SetLogFolder(folder.string());
    // The folder does not exist yet, so this line is dropped: the final check finds just the later
    // one.
    UpdateLog::INFO_LOG("lost");
    EXPECT_TRUE(recorded.Has('E', "cannot open"));
    std::filesystem::create_directories(folder);
    UpdateLog::INFO_LOG("kept");
    EXPECT_EQ(FileLines(folder / "UpdateLog.txt"), (std::vector<std::string>{"INFO_LOG:  kept"}));
}

TEST_F(UpdateLogFile, FourThreadsLeaveEveryLineWhole) {
    constexpr int kLines = 300;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i)
                UpdateLog::INFO_LOG("thread " + std::to_string(t) + " line " + std::to_string(i) + std::string(60, 'x'));
        });
    }
    for (auto& thread : threads) thread.join();
    const auto lines = FileLines(LogPath());
    ASSERT_EQ(lines.size(), 4u * kLines);
    std::set<std::string> expected;
    for (int t = 0; t < 4; ++t)
        for (int i = 0; i < kLines; ++i)
            expected.insert("INFO_LOG:  thread " + std::to_string(t) + " line " + std::to_string(i) + std::string(60, 'x'));
    // A set ignores the order in which the threads got their turn. With 1200 lines read and 1200
    // distinct ones expected, equality also rules out a doubled or torn line.
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()), expected);
}

TEST(CodeDefineTexts, GetErrorMsgMapsEveryCode) {
    // The expected texts are the English ones, so the language is fixed before the first lookup.
    // Codes outside the known negative range, such as 5 or -18, are expected to fall back to the
    // network text.
    engine::Prefs::SetInt("systemLanguage", 2);
    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {-17, "Operation interrupted"},
        {-16, "Transfer resource failed"},
        {-15, "Unstable network"},
        {-14, "RemoteXml parsing failed"},
        {-13, "Save LocalXml failed"},
        {-12, "LocalXml parsing failed"},
        {-11, "Release resource failed"},
        {-10, "Map document parsing failed"},
        {-9, "MD5 hash of RemoteXml file is incorrect"},
        {-8, "RemoteXml file doesn't exist"},
        {-7, "LocalXml doesn't exist"},
        {-6, "MD5 hash of map file is incorrect"},
        {-5, "Download map document failed"},
        {-4, "RemoteXml path is incorrect"},
        {-3, "Download RemoteVersion.xml failed"},
        {-2, ""},
        {-1, "Network error"},
        {0, "Network error"},
        {5, "Network error"},
        {1, "Network error"},
        {-18, "Network error"},
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(CodeDefine::GetErrorMsg(code), text) << code;
    // The same codes follow a language switch at the next lookup.
    engine::Prefs::SetInt("systemLanguage", 1);
    EXPECT_EQ(CodeDefine::GetErrorMsg(-15), "网络不稳定");
    EXPECT_EQ(UpdateText::KeyName(UpdataTextKey::Go), "Go");
    EXPECT_EQ(UpdateText::KeyName(static_cast<UpdataTextKey>(37)), "");
}

}  // namespace UpdateLog_test
