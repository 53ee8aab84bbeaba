/*
 * Checks how a battle log turns boxed values into lines and where those lines end up: in strLog,
 * in a sink, and in a file of the persistent folder. The line tests hand the log a memory sink and
 * compare both copies. The file tests first set up a runtime with a temporary folder and a fake
 * clock, because ForNewBattle takes its file name from the clock's milliseconds. They then read
 * the file back, or block it and count the errors reported.
 */
#include "battlesession/BattleLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/runtime/Boxed.h"
#include "engine/runtime/Clock.h"
#include "foundation/DateTime.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"
#include "support/TempFolder.h"

namespace BattleLog_test {

using engine::Boxed;

// Binary mode keeps line ends as written, so "\n" is compared exactly on every platform. A file
// that cannot be opened reads as an empty string, which fails against the non-empty texts expected
// here.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct LineCase {
    const char* name;
    std::vector<Boxed> parts;
    std::string line;
};

class BattleLogLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(BattleLogLineTest, PartsJoinWithTwoSpacesIntoMemoryAndSink) {
    auto sink = std::make_shared<MemoryLogSink>();
    BattleLog log("7", sink);
    // Built from a pointer and a count because the number of parts differs from case to case; the
    // parts stay owned by the test parameter.
    log.Logdebug(FLogger::Args(GetParam().parts.data(), GetParam().parts.size()));
    ASSERT_EQ(log.strLog.size(), 1u);
    EXPECT_EQ(log.strLog[0], GetParam().line);
    EXPECT_EQ(sink->lines, log.strLog);
}

// Two spaces follow every part, the last one too, and add to any spaces inside the text: 105106
// and "  ===   " give four spaces before the signs and five after. The 64-bit value is above 2^53,
// so a detour through a double would change its digits. A null part prints as NULL, and a date
// puts the month first, with zero-padded fields.
INSTANTIATE_TEST_SUITE_P(
    Lines, BattleLogLineTest,
    testing::Values(LineCase{"TextAlone", {Boxed("开始部署")}, "开始部署  "},
                    LineCase{"RoundNumber",
                             {Boxed("收到   回合信息   回合数"), Boxed(std::int32_t{3})},
                             "收到   回合信息   回合数  3  "},
                    LineCase{"TicksAreDecimal64Bit",
                             {Boxed(std::int32_t{105106}), Boxed("  ===   "), Boxed(std::int64_t{639021600001234567})},
                             "105106    ===     639021600001234567  "},
                    LineCase{"NegativeNumber", {Boxed(std::int32_t{-5})}, "-5  "},
                    LineCase{"NoneIsNull", {Boxed("seed"), Boxed(nullptr)}, "seed  NULL  "},
                    LineCase{"DateTimeInTheFixedForm",
                             {Boxed(std::int32_t{105103}), Boxed("  ===   "), Boxed(DateTime(2026, 12, 28, 5, 3, 9))},
                             "105103    ===     12/28/2026 05:03:09  "}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

TEST(BattleLogTest, TextEndsEveryLineAndClearKeepsTheSink) {
    auto sink = std::make_shared<MemoryLogSink>();
    BattleLog log("1", sink);
    // No lines give an empty text, not a lone line feed.
    EXPECT_EQ(log.Text(), "");
    log.Logdebug({Boxed("a")});
    log.Logdebug({Boxed("b"), Boxed(std::int32_t{2})});
    EXPECT_EQ(log.Text(), "a  \nb  2  \n");
    log.ClearLog();
    EXPECT_TRUE(log.strLog.empty());
    EXPECT_EQ(log.Text(), "");
    // Clearing empties only the log's own memory; lines already handed to the sink stay there.
    EXPECT_EQ(sink->lines.size(), 2u);
}

// A runtime whose persistent folder is a temporary one and whose clock stands at a chosen millisecond.
struct PersistentRuntime {
    // The fraction of the second picks the file name: 3723.457 s is 01:02:03.457, which gives
    // "457". The clock is set before the runtime is built from the config.
    explicit PersistentRuntime(const std::string& folder, double secondsIntoTheDay) {
        auto clock = std::make_shared<engine::FakeClock>();
        clock->Advance(secondsIntoTheDay);
        engine::RuntimeConfig config;
        config.persistentDataPath = folder;
        config.clock = clock;
        runtime = std::make_unique<engine::test::ScopedRuntime>(config);
    }
    std::unique_ptr<engine::test::ScopedRuntime> runtime;
};

TEST(BattleLogFileTest, LinesAppendToTheMillisecondFileInThePersistentFolder) {
    engine::test::TempFolder folder;
    // Declared after the folder, so it is destroyed first and the runtime is gone before its
    // persistent folder is.
    PersistentRuntime scoped(folder.Path().string(), 3723.457);
    BattleLog first = BattleLog::ForNewBattle();
    EXPECT_EQ(first.filename, "457");
    first.Logdebug({Boxed("开始部署")});
    first.Logdebug({Boxed("回合"), Boxed(std::int32_t{1})});
    const std::string path = folder / "457.txt";
    // Read while the first log is still alive, so each line must reach the file without waiting
    // for the log to be destroyed.
    EXPECT_EQ(ReadFile(path), "开始部署  \n回合  1  \n");

    // A later battle on the same millisecond appends to the same file; clearing the log leaves it.
    first.ClearLog();
    BattleLog second = BattleLog::ForNewBattle();
    second.Logdebug({Boxed("next")});
    EXPECT_EQ(ReadFile(path), "开始部署  \n回合  1  \nnext  \n");
    // The second log shares the file but not the memory: it starts empty and does not load the
    // earlier lines.
    EXPECT_EQ(second.strLog, std::vector<std::string>{"next  "});
}

TEST(BattleLogFileTest, AnUnwritableFileIsReportedOncePerBattleAndTheLogGoesOn) {
    engine::test::TempFolder folder;
    // 0.25 s makes the name "250", which must match the folder created below.
    PersistentRuntime scoped(folder.Path().string(), 0.25);
    // A folder where the file should be: it cannot be opened for appending, whoever runs the test.
    std::filesystem::create_directory(folder.Path() / "250.txt");
    engine::test::ConsoleCapture capture;
    BattleLog log = BattleLog::ForNewBattle();
    for (int i = 0; i < 3; ++i) log.Logdebug({Boxed("line"), Boxed(std::int32_t{i})});
    EXPECT_EQ(log.strLog, (std::vector<std::string>{"line  0  ", "line  1  ", "line  2  "}));
    // Three lines failed to reach the file, but only the first failure is reported; all three are
    // still in memory.
    EXPECT_EQ(capture.Count(engine::LogKind::Error), 1);
    EXPECT_TRUE(capture.Contains("250.txt", engine::LogKind::Error));

    // The name and the blocked path are the same, but a new log reports afresh: its two failed
    // lines raise the count from 1 to 2, not to 3.
    BattleLog next = BattleLog::ForNewBattle();
    next.Logdebug({Boxed("again")});
    next.Logdebug({Boxed("and again")});
    EXPECT_EQ(capture.Count(engine::LogKind::Error), 2);
}

}  // namespace BattleLog_test
