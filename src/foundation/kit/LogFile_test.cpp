/*
 * Checks the logger end to end: a logging call queues a numbered, time-stamped entry for its
 * group, a later pass appends the queue to that group's file, and the tests compare the file with
 * text they build themselves. Since calls only queue, a test has to Flush or Exit before it reads
 * a file. Most tests run on a fake clock and a temporary persistent folder, which makes stamps and
 * paths predictable; one uses the machine's clock and can only bound its stamps. Console output is
 * captured separately, because some kinds of entry go to the file alone. The helpers beside the
 * logger, namely the queue's text list, the stamp reuse span, the timed lock and the owning
 * component, have tests of their own.
 */
#include "foundation/kit/LogFile.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "foundation/kit/EngineLogFile.h"
#include "foundation/kit/TimedLock.h"
#include "support/ConsoleCapture.h"
#include "support/foundation/kit/LogFileTestSupport.h"

namespace LogFile_test {

namespace fs = std::filesystem;
using engine::LogKind;
using kittest::KitRuntime;
using kittest::ReadFile;

// The three bytes of the UTF-8 byte-order mark. A log file starts with them once, so expected
// texts add it at the front and not per entry.
const std::string kBom = "\xEF\xBB\xBF";
// The fake clock's starting time as the logger prints it, with ten-thousandths of a second in the
// brackets. It also names the run folder. Expected texts may use it only while the test leaves the
// clock where it started.
const std::string kStamp = "2026-01-01 00-00-00 (0000)";

// Builds one entry as the file holds it: number and stamp on the first line, then the message,
// then an empty line. Entry(0, "hello") gives "<0> 2026-01-01 00-00-00 (0000)\nhello\n\n". Entries
// with a stack trace don't have this shape and are searched for piecewise instead.
std::string Entry(int number, const std::string& message) {
    return "<" + std::to_string(number) + "> " + kStamp + "\n" + message + "\n\n";
}

// Gives the permission bits alone, with the file type masked off. A path that can't be examined
// gives -1, which equals no mode, so a comparison with 0600 also fails when the file was never
// created.
int ModeOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return -1;
    return static_cast<int>(info.st_mode & 0777);
}

// Sets both access and modification time of a path (not following links).
void SetTime(const std::string& path, std::chrono::system_clock::time_point when) {
    // utimensat wants whole seconds and a remainder below one second, so the nanosecond count is
    // split by division. This suits times from 1970 on, where the remainder is not negative.
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(when.time_since_epoch()).count();
    timespec times[2];
    times[0].tv_sec = static_cast<time_t>(ns / 1000000000);
    times[0].tv_nsec = static_cast<long>(ns % 1000000000);
    times[1] = times[0];
    // A failed ASSERT here returns from this helper only; the calling test is marked as failed but
    // runs on.
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

class LogFileTest : public testing::Test {
protected:
    KitRuntime kit;
    // Asked for anew at each call because the run folder comes from the runtime that kit sets up
    // for the current test.
    std::string DefaultFile() const { return LogFile::OutDir() + "/default.txt"; }
};

TEST_F(LogFileTest, RunFolderAndEntryAreByteExactAndTheBomOnlyStartsANewFile) {
    auto logger = Common::ULogFile::sharedInstance();
    EXPECT_EQ(LogFile::ROOT(), kit.Persistent() + "/Log");
    EXPECT_EQ(LogFile::OutDir(), kit.Persistent() + "/Log/" + kStamp);
    logger->Log("hello");
    ASSERT_TRUE(logger->Flush());
    EXPECT_EQ(ReadFile(DefaultFile()), kBom + Entry(0, "hello"));

    // A new shared logger after Dispose writes into the same run folder, numbering from 0 again, and
    // appends without a second byte-order mark.
    logger->Dispose();
    auto next = Common::ULogFile::sharedInstance();
    ASSERT_NE(next.get(), logger.get());
    // The new logger must not inherit the disposed state, or the entry below would be lost.
    EXPECT_FALSE(next->disposed());
    next->Log("again");
    ASSERT_TRUE(next->Flush());
    EXPECT_EQ(ReadFile(DefaultFile()), kBom + Entry(0, "hello") + Entry(0, "again"));
    EXPECT_TRUE(fs::exists(LogFile::OutDir() + "/LogCreateInfo.txt"));
}

TEST_F(LogFileTest, GroupsGetTheirOwnFilesAndNumbersContinueAcrossPasses) {
    auto logger = Common::ULogFile::sharedInstance();
    // An empty group name means the default group, so these five entries share one numbering with
    // the plain Log calls further down.
    for (int i = 0; i < 5; ++i) logger->GLog("", "m" + std::to_string(i));
    logger->GLog("net", "{0}-{1}", 7, "x");
    ASSERT_TRUE(logger->Flush());
    // The first Flush has emptied the queue, yet these entries are numbered 5 to 9: the count
    // belongs to the group and not to what is waiting. The "net" group counts separately and
    // starts at 0.
    for (int i = 5; i < 10; ++i) logger->Log("m" + std::to_string(i));
    ASSERT_TRUE(logger->Flush());

    std::string expected = kBom;
    for (int i = 0; i < 10; ++i) expected += Entry(i, "m" + std::to_string(i));
    EXPECT_EQ(ReadFile(DefaultFile()), expected);
    EXPECT_EQ(ReadFile(LogFile::OutDir() + "/net.txt"), kBom + Entry(0, "7-x"));
    EXPECT_EQ(logger->GroupNames(), (std::vector<std::string>{"default", "net"}));
}

TEST_F(LogFileTest, BadFormatsGiveAnEmptyMessageButTheEntryStays) {
    auto logger = Common::ULogFile::sharedInstance();
    // The format asks for a second argument when there is one. The text is lost, but the entry
    // keeps its number, so the entries after it are still 2 and 3.
    logger->Log("{1}", 5);
    logger->Log("{0}", std::nullopt);
    const engine::Boxed args[] = {engine::Boxed(3)};
    // A span of boxed values is spread out as the format's arguments, so {0} is its first element,
    // 3, and not the span itself.
    logger->Log("n={0}", std::span<const engine::Boxed>(args));
    logger->Log(42);
    ASSERT_TRUE(logger->Flush());
    EXPECT_EQ(ReadFile(DefaultFile()), kBom + Entry(0, "") + Entry(1, "") + Entry(2, "n=3") + Entry(3, "42"));
}

// The counter after the call keeps it from becoming a tail call, which would take this frame off the stack.
volatile int g_calls = 0;
// Kept out of line so that the function has a stack frame of its own, whose name the test then
// looks for in the written trace.
[[gnu::noinline]] void LogAWarningFromHere(LogFile& logger) {
    logger.LogWarning("careful");
    g_calls = g_calls + 1;
}
[[gnu::noinline]] void LogAnErrorFromHere(LogFile& logger) {
    logger.LogError("boom");
    g_calls = g_calls + 1;
}

TEST_F(LogFileTest, ErrorsReachTheConsoleBareAndTheFileWithTheCallersStack) {
    auto logger = Common::ULogFile::sharedInstance();
    engine::test::ConsoleCapture capture;
    LogAWarningFromHere(*logger);
    EXPECT_EQ(capture.Size(), 0u) << "a warning goes to the file only";
    LogAnErrorFromHere(*logger);
    ASSERT_TRUE(logger->Flush());

    ASSERT_EQ(capture.Count(LogKind::Error), 1);
    EXPECT_EQ(capture.Entries()[0].text, "boom");

    const std::string text = ReadFile(DefaultFile());
    const std::string warningHead = "<0> " + kStamp + "\ncareful\n";
    const std::string errorHead = "<1> " + kStamp + "\nboom\n";
    const auto w = text.find(warningHead);
    const auto e = text.find(errorHead);
    ASSERT_NE(w, std::string::npos) << text;
    ASSERT_NE(e, std::string::npos) << text;
    // Cuts out the one line after the message, which is the first line of the stack. Looking only
    // there proves that the trace begins at the caller; a search of the whole text would also
    // accept a trace that opens with the logger's own frames.
    const std::string warningStack = text.substr(w + warningHead.size(), text.find('\n', w + warningHead.size()) - (w + warningHead.size()));
    const std::string errorStack = text.substr(e + errorHead.size(), text.find('\n', e + errorHead.size()) - (e + errorHead.size()));
    EXPECT_NE(warningStack.find("LogAWarningFromHere"), std::string::npos) << text;
    EXPECT_NE(errorStack.find("LogAnErrorFromHere"), std::string::npos) << text;
    EXPECT_NE(warningStack.find("(at "), std::string::npos) << text;
}

TEST_F(LogFileTest, ExceptionsWriteTypeAndTextAndOnlyLogExceptionReachesTheConsole) {
    auto logger = Common::ULogFile::sharedInstance();
    engine::test::ConsoleCapture capture;
    logger->LogException(std::runtime_error("disk full"));
    logger->LogExceptionEx("io", std::logic_error("bad order"));
    ASSERT_TRUE(logger->Flush());
    // Two exceptions were logged but one reached the console: LogExceptionEx writes to its group's
    // file alone. The type's name is printed with dots, as std.runtime_error.
    ASSERT_EQ(capture.Count(LogKind::Exception), 1);
    EXPECT_NE(capture.Entries()[0].text.find("std.runtime_error: disk full"), std::string::npos)
        << capture.Entries()[0].text;
    EXPECT_NE(ReadFile(DefaultFile()).find("\nstd.runtime_error: disk full\n"), std::string::npos);
    EXPECT_NE(ReadFile(LogFile::OutDir() + "/io.txt").find("\nstd.logic_error: bad order\n"), std::string::npos);
}

TEST_F(LogFileTest, DisabledLogsNothingAndPausedEntriesWaitForTheEndOfThePause) {
    auto logger = Common::ULogFile::sharedInstance();
    engine::test::ConsoleCapture capture;
    logger->enable(false);
    logger->Log("quiet");
    logger->LogError("quiet error");
    // A call on a disabled logger doesn't even create the group. It uses up no number either,
    // which is why "held" below is entry 0.
    EXPECT_TRUE(logger->GroupNames().empty());
    EXPECT_EQ(capture.Size(), 0u);

    logger->enable(true);
    logger->Pause(true);
    logger->Log("held");
    // While paused the entry stays queued, so Flush gives up after its 50 ms and returns false.
    // The file already exists by then, holding the byte-order mark and nothing else.
    EXPECT_FALSE(logger->Flush(std::chrono::milliseconds(50)));
    EXPECT_EQ(ReadFile(DefaultFile()), kBom);
    logger->Pause(false);
    ASSERT_TRUE(logger->Flush());
    EXPECT_EQ(ReadFile(DefaultFile()), kBom + Entry(0, "held"));
}

TEST_F(LogFileTest, AFileThatWillNotOpenIsReportedAtMostTenTimesAndWrittenOnceFreed) {
    auto logger = Common::ULogFile::sharedInstance();
    const std::string blocked = LogFile::OutDir() + "/bad.txt";
    // A folder with the log file's name keeps the file from being opened, whatever rights the test
    // runs with.
    fs::create_directories(blocked);
    engine::test::ConsoleCapture capture;
    for (int pass = 0; pass < 15; ++pass) {
        logger->GLog("bad", "entry " + std::to_string(pass));
        // Flush succeeds although the file can't be opened and the entries stay queued. Its result
        // tells that the pass was made, not that the text is on disk.
        ASSERT_TRUE(logger->Flush());
    }
    int reports = 0;
    // The report's text is the bare path. Adding the comparison counts 1 for each match, and 15
    // passes are enough to run past the limit.
    for (const auto& entry : capture.Entries()) reports += entry.kind == LogKind::Error && entry.text == blocked;
    EXPECT_EQ(reports, LogFile::MaxReportedIoErrors);

    fs::remove(blocked);
    // No entry was added since the last pass, so this pass writes what the earlier ones left
    // behind: all 15 entries, in order, under the numbers they got when logged.
    ASSERT_TRUE(logger->Flush());
    std::string expected = kBom;
    for (int pass = 0; pass < 15; ++pass) expected += Entry(pass, "entry " + std::to_string(pass));
    EXPECT_EQ(ReadFile(blocked), expected);
}

TEST_F(LogFileTest, TheQueueOfAFileThatWillNotOpenDropsTheOldestAndTellsTheCount) {
    auto logger = Common::ULogFile::sharedInstance();
    const std::string blocked = LogFile::OutDir() + "/cap.txt";
    fs::create_directories(blocked);
    // The pause keeps passes from running while the queue is filled, so exactly five entries
    // exceed the limit and the warning can be checked for that number.
    logger->Pause(true);
    const int total = static_cast<int>(LogFile::MaxQueuedEntries) + 5;
    for (int i = 0; i < total; ++i) logger->GLog("cap", "e");
    fs::remove(blocked);
    engine::test::ConsoleCapture capture;
    logger->Pause(false);
    ASSERT_TRUE(logger->Flush());

    EXPECT_TRUE(capture.Contains("5 entries", LogKind::Warning));
    const std::string text = ReadFile(blocked);
    // Entries 0 to 4 were dropped. Numbers are given at the call, so the file starts with <5>
    // right after the mark and ends with total - 1; the gap at the start shows the loss. The rfind
    // from position 0 tests for a prefix.
    EXPECT_EQ(text.find("<4> "), std::string::npos);
    EXPECT_EQ(text.rfind(kBom + "<5> ", 0), 0u);
    EXPECT_NE(text.find("<" + std::to_string(total - 1) + "> "), std::string::npos);
}

// Entries of every size, queued over passes that find the file open, shut and open again, and a queue
// that drops its oldest entries many times over: the file holds exactly the entries kept, in order.
TEST_F(LogFileTest, EntriesQueuedOverManyPassesAndDropsAreWrittenByteForByte) {
    auto logger = Common::ULogFile::sharedInstance();
    const std::string path = LogFile::OutDir() + "/mixed.txt";
    std::string expected = kBom;
    int number = 0;
    // Logs a message and keeps the expected text in step. The number advances for dropped entries
    // too, as it does in the logger, so the ones kept after a drop carry the right numbers.
    const auto log = [&](const std::string& message, bool kept) {
        logger->GLog("mixed", message);
        if (kept) expected += Entry(number, message);
        ++number;
    };
    // The lengths go up in sevens from 0 to 294 and start over every 43 entries, while the letter
    // changes with each entry, so a shifted or swapped piece of text shows up in the comparison.
    for (int i = 0; i < 300; ++i) log(std::string(static_cast<std::size_t>(i * 7 % 301), static_cast<char>('a' + i % 26)), true);
    log("", true);
    log("行\n两行", true);
    ASSERT_TRUE(logger->Flush());
    EXPECT_EQ(ReadFile(path), expected);

    // The file is closed and kept from opening: 2.5 times the queue's limit, only the newest stay.
    logger->Pause(true);
    // The stream has to be closed before the rename. An open one would follow the moved file and
    // go on writing to it, and the folder put in its place would block nothing.
    logger->CloseStreams();
    const std::string moved = path + ".away";
    fs::rename(path, moved);
    fs::create_directories(path);
    const int total = static_cast<int>(LogFile::MaxQueuedEntries) * 5 / 2;
    // With 2.5 times the limit queued, the first 1.5 times the limit must go; an entry is kept
    // when its index lies within the last MaxQueuedEntries.
    for (int i = 0; i < total; ++i) log("q" + std::to_string(i), i >= total - static_cast<int>(LogFile::MaxQueuedEntries));
    fs::remove(path);
    fs::rename(moved, path);
    logger->Pause(false);
    ASSERT_TRUE(logger->Flush());
    log("after", true);
    ASSERT_TRUE(logger->Flush());
    EXPECT_EQ(ReadFile(path), expected);
}

// Each entry's time text is the clock's at its call, whether the clock moves within a ten-thousandth, to
// another within the same second, by a whole second or just short of one, or back.
TEST_F(LogFileTest, StampsFollowTheClockWithinAndAcrossSeconds) {
    struct Step {
        std::chrono::nanoseconds by;
        const char* stamp;
    };
    using std::chrono::nanoseconds;
    // Each step is added to the time before it. The first four add up to 123,500,000 ns, printed
    // as 1235; the next makes 999,900,000 ns, printed as 9999, and 100,000 ns more carries into
    // second 1. Digits past the ten-thousandth are cut off and not rounded, as 99,999 ns still
    // prints 0000.
    const Step steps[] = {
        {nanoseconds(0), "2026-01-01 00-00-00 (0000)"},
        {nanoseconds(99'999), "2026-01-01 00-00-00 (0000)"},
        {nanoseconds(1), "2026-01-01 00-00-00 (0001)"},
        {nanoseconds(123'400'000), "2026-01-01 00-00-00 (1235)"},
        {nanoseconds(876'400'000), "2026-01-01 00-00-00 (9999)"},
        {nanoseconds(100'000), "2026-01-01 00-00-01 (0000)"},
        {nanoseconds(907'100'000), "2026-01-01 00-00-01 (9071)"},
        {nanoseconds(3'600'000'000'000), "2026-01-01 01-00-01 (9071)"},
        {nanoseconds(-3'600'500'000'000), "2026-01-01 00-00-01 (4071)"},
        {nanoseconds(-1'000'000'000), "2026-01-01 00-00-00 (4071)"},
        {nanoseconds(-2'000'000'000), "2025-12-31 23-59-58 (4071)"},
    };
    auto logger = Common::ULogFile::sharedInstance();
    auto now = engine::FakeClock::DefaultStart();
    std::string expected = kBom;
    int number = 0;
    for (const Step& step : steps) {
        // The clock's duration must count nanoseconds for the 1 ns step to survive this
        // conversion; a coarser one would cut it to zero.
        now += std::chrono::duration_cast<std::chrono::system_clock::duration>(step.by);
        kit.Clock().SetUtc(now);
        logger->GLog("stamps", "m" + std::to_string(number));
        expected += "<" + std::to_string(number) + "> " + step.stamp + "\nm" + std::to_string(number) + "\n\n";
        ++number;
    }
    // Flushing only after the last step matters: a stamp taken at writing time would give all the
    // entries the final time.
    ASSERT_TRUE(logger->Flush());
    EXPECT_EQ(ReadFile(LogFile::OutDir() + "/stamps.txt"), expected);
}

// The queue's own text: entries that fit the current block, fill it to the byte, cross one or several
// block ends, or are empty, read back as the file would get them, before and after dropping the oldest.
TEST(LogTextListTest, EntriesOfEverySizeAcrossBlockEndsReadBackInOrder) {
    LogFile::LogTextList list;
    std::vector<std::string> entries;
    const std::size_t sizes[] = {0, 1, 100, 65000, 65536, 200000, 37, 65536 - 44, 5, 131072, 64};
    int number = 0;
    for (int round = 0; round < 3; ++round) {
        for (const std::size_t size : sizes) {
            // Each round makes every length one byte longer, so the same sizes meet the block ends
            // at different offsets. An entry also carries its head and line ends: number 0 with no
            // text already takes 33 bytes.
            const std::string text(size + static_cast<std::size_t>(round), static_cast<char>('a' + number % 26));
            list.Add(kStamp, text);
            entries.push_back(Entry(number++, text));
        }
    }
    // WriteTo hands the text to the callback piece by piece and leaves the list unchanged, so it
    // can be read again after every drop.
    const auto readBack = [&list] {
        std::string out;
        EXPECT_TRUE(list.WriteTo([&out](const char* data, std::size_t size) {
            out.append(data, size);
            return true;
        }));
        return out;
    };
    const auto joined = [&entries](std::size_t from) {
        std::string out;
        for (std::size_t i = from; i < entries.size(); ++i) out += entries[i];
        return out;
    };
    EXPECT_EQ(list.size(), entries.size());
    EXPECT_EQ(readBack(), joined(0));
    for (std::size_t dropped = 1; dropped <= 7; ++dropped) {
        list.DropOldest();
        EXPECT_EQ(readBack(), joined(dropped)) << dropped;
    }
    // totalCount counts the entries ever added, 33 here, and neither DropOldest nor Clear lowers
    // it. The entry added after Clear is therefore number 33 and not 0.
    EXPECT_EQ(list.totalCount, number);
    list.Clear();
    EXPECT_TRUE(list.empty());
    list.Add(kStamp, "again");
    EXPECT_EQ(readBack(), Entry(number, "again"));
}

// How long a stamp's text may be reused without reading the clock: never up to the next ten-thousandth of
// a second, whatever the reading's place in its 100 us, its sign or the counter's rate.
TEST(LogFileStampSpan, AReusedStampNeverReachesTheNextTenThousandth) {
    constexpr std::int64_t kDay = 1'767'225'600'000'000'000;  // 2026-01-01T00:00:00Z in ns
    struct Case {
        std::int64_t utcNanos;
        double ticksPerNs;
        std::uint64_t span;
    };
    // The span is the time left to the next 100,000 ns boundary, less 2,000 ns, times the
    // counter's rate. For 25,000 ns into the interval at 2.5 ticks per ns that is (100,000 -
    // 25,000 - 2,000) * 2.5 = 182,500. With nothing left, or a rate that is zero, negative or not
    // a number, it is 0.
    const Case cases[] = {
        {kDay + 50'000, 3.0, 144'000},  // half-way: what is left less the 2 us margin
        {kDay, 1.0, 98'000},
        {kDay + 97'999, 2.0, 2},
        {kDay + 98'000, 2.0, 0},  // inside the margin: the clock is read
        {kDay + 99'999, 2.0, 0},
        {kDay + 100'000 + 25'000, 2.5, 182'500},
        {-60'000, 1.0, 58'000},  // before the epoch the place in the 100 us still counts forward
        {-1, 1.0, 0},
        {kDay + 10'000, 0.0, 0},  // no rate measured
        {kDay + 10'000, -1.0, 0},
        {kDay + 10'000, std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        const std::uint64_t span = logfiledetail::StampCounterSpan(c.utcNanos, c.ticksPerNs);
        EXPECT_EQ(span, c.span) << c.utcNanos << " at " << c.ticksPerNs;
        // A span of 0 reuses nothing, and skipping it also avoids dividing by a useless rate.
        if (span > 0) {
            // The % operator keeps the sign of its left side, so the second step brings times
            // before the epoch into range: -60,000 becomes 40,000.
            const std::int64_t into = ((c.utcNanos % 100'000) + 100'000) % 100'000;
            EXPECT_LT(static_cast<double>(into) + static_cast<double>(span) / c.ticksPerNs, 100'000.0) << c.utcNanos;
        }
    }
}

// On the machine's own clock a stamp lies between the clock's readings just before and just after its
// logging call, also when calls fall just past a change of the ten-thousandths (stamps are reused without
// reading the clock while the processor's counter says the text still holds).
TEST(LogFileMachineClock, EveryStampLiesBetweenTheClockReadingsAroundItsCall) {
    // This test sets up its own runtime, as it needs the real clock. Static state is reset before
    // and after so that nothing passes between it and the other tests.
    engine::StaticResets::ResetAll();
    engine::test::TempFolder temp;
    engine::RuntimeConfig config;
    config.persistentDataPath = temp / "persistent";
    config.clock = std::make_shared<engine::SystemClock>();
    auto runtime = std::make_unique<engine::test::ScopedRuntime>(config);
    {
        // A separate logger, not the shared one, in a block that ends before the runtime is taken
        // down.
        LogFile logger;
        logger._EngineLogFile();
        struct Call {
            std::string before;
            std::string after;
        };
        std::vector<Call> calls;
        const auto start = std::chrono::steady_clock::now();
        // Long enough for the counter's rate to be measured (10 ms) and used for most of the calls; the
        // gaps between calls step through the 100 us so that calls land at every place in it.
        for (int i = 0; i < 600 || std::chrono::steady_clock::now() - start < std::chrono::milliseconds(40); ++i) {
            // The gaps run from 0 to 102 us in steps of 17. They are spent spinning because a
            // sleep usually overshoots by more than such a step.
            const auto gapEnd = std::chrono::steady_clock::now() + std::chrono::microseconds(i % 7 * 17);
            while (std::chrono::steady_clock::now() < gapEnd) {
            }
            Call call;
            call.before = LogFile::GetFormatedTimeText();
            logger.GLog("clock", std::string_view("e"));
            call.after = LogFile::GetFormatedTimeText();
            calls.push_back(std::move(call));
        }
        const std::string path = LogFile::OutDir() + "/clock.txt";
        // There is no Flush here, so Exit has to come before the file is read; the count at the
        // end expects every call's entry.
        logger.Exit();
        std::istringstream lines(ReadFile(path));
        std::string line;
        std::size_t n = 0;
        while (std::getline(lines, line)) {
            // The message is just "e", so a line with "<" is an entry's head. The mark is searched
            // for and not expected in the first column, because the byte-order mark comes before
            // it on the first line.
            if (line.empty() || line.find("<") == std::string::npos) continue;
            const std::string stamp = line.substr(line.find("> ") + 2);
            ASSERT_LT(n, calls.size());
            // Comparing as text is enough, as the stamp's fields have fixed widths and run from
            // the year down to the ten-thousandth. Equal is allowed: all three may fall in the
            // same 100 us.
            EXPECT_LE(calls[n].before, stamp) << n;
            EXPECT_LE(stamp, calls[n].after) << n;
            ++n;
        }
        EXPECT_EQ(n, calls.size());
    }
    runtime.reset();
    engine::StaticResets::ResetAll();
}

TEST_F(LogFileTest, FilesAre0600AndFolders0700) {
    auto logger = Common::ULogFile::sharedInstance();
    logger->Log("x");
    ASSERT_TRUE(logger->Flush());
    EXPECT_EQ(ModeOf(LogFile::ROOT()), 0700);
    EXPECT_EQ(ModeOf(LogFile::OutDir()), 0700);
    EXPECT_EQ(ModeOf(DefaultFile()), 0600);
    EXPECT_EQ(ModeOf(LogFile::OutDir() + "/LogCreateInfo.txt"), 0600);
}

TEST_F(LogFileTest, SizeInTotalCountsEveryFileUnderTheRoot) {
    auto logger = Common::ULogFile::sharedInstance();
    logger->Log("abc");
    ASSERT_TRUE(logger->Flush());
    std::int32_t files = 0;
    const std::int64_t size = LogFile::GetLogFileSizeInTotal(files);
    EXPECT_EQ(files, 2);  // LogCreateInfo.txt and default.txt
    // Compared with the sizes on disk, so the byte-order mark counts too: default.txt has 3 bytes
    // of mark and 36 of entry, 39 in all.
    EXPECT_EQ(size, static_cast<std::int64_t>(fs::file_size(DefaultFile()) +
                                              fs::file_size(LogFile::OutDir() + "/LogCreateInfo.txt")));
}

TEST(LogFileNoFolder, AnUnwritablePersistentFolderWritesNoFilesButKeepsTheConsoleLines) {
    engine::test::TempFolder outer;
    // A regular file stands where the persistent folder should be, so no folder can be created
    // beneath it. The block around the stream closes it before the runtime starts.
    const std::string notAFolder = outer / "occupied";
    { std::ofstream(notAFolder) << "x"; }
    KitRuntime kit(engine::FakeClock::DefaultStart(), notAFolder);
    engine::test::ConsoleCapture capture;
    auto logger = Common::ULogFile::sharedInstance();
    logger->LogError("still seen");
    logger->Flush();
    EXPECT_EQ(LogFile::ROOT(), "");
    EXPECT_EQ(LogFile::OutDir(), "");
    EXPECT_EQ(capture.Count(LogKind::Error), 1);
    int entries = 0;
    for (const auto& e : fs::recursive_directory_iterator(outer.Path())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1);  // the file that stands in the way
    // The runtime's own temporary folder must stay empty as well, which rules out the logger
    // falling back to another place.
    for (const auto& e : fs::recursive_directory_iterator(kit.Temp().Path())) ADD_FAILURE() << e.path();
}

TEST(LogFileClearOldLogs, RemovesOnlyRunFoldersPastTheAgeLimitAndNeverFollowsALink) {
    const auto now = kittest::Utc(2020, 6, 10, 12);
    KitRuntime kit(now);
    const std::string root = kit.Persistent() + "/Log";
    const std::string outside = kit.Temp() / "outside";
    fs::create_directories(outside);
    { std::ofstream(outside + "/keep.txt") << "k"; }

    struct Case {
        std::string name;
        int ageHours;
        bool survives;
    };
    // The first two folders lie an hour to either side of 168 hours, or seven days. The others
    // show that age is not enough: the name must have the run folder's exact form and must not
    // carry today's date.
    const std::vector<Case> cases = {
        {"2020-06-03 11-00-00 (0000)", 169, false},
        {"2020-06-03 13-00-00 (0000)", 167, true},
        {"Other", 500, true},
        {"2020-06-10 00-00-00 (0000)", 500, true},  // today's
        {"2020-05-01 00-00-00 (0000) x", 500, true},
        {"2020-05-01 00-00-00 (1234)", 1000, false},
    };
    for (const auto& c : cases) fs::create_directories(root + "/" + c.name);
    // A link inside an old run folder, and a run-folder-named link in the root, both to the outside.
    fs::create_directory_symlink(outside, root + "/2020-05-01 00-00-00 (1234)/link");
    // This link is named like a run folder and made old enough to qualify, yet it must remain,
    // because it is not a folder itself.
    fs::create_directory_symlink(outside, root + "/2020-05-02 00-00-00 (0000)");
    SetTime(root + "/2020-05-02 00-00-00 (0000)", now - std::chrono::hours(1000));
    // Times are set last because creating the link inside an old folder would renew that folder's
    // modification time and make it look recent.
    for (const auto& c : cases) SetTime(root + "/" + c.name, now - std::chrono::hours(c.ageHours));

    LogFile::ClearOldLogs();

    for (const auto& c : cases) EXPECT_EQ(fs::exists(root + "/" + c.name), c.survives) << c.name;
    EXPECT_TRUE(fs::exists(outside + "/keep.txt"));
    EXPECT_TRUE(fs::is_symlink(root + "/2020-05-02 00-00-00 (0000)"));
}

TEST_F(LogFileTest, TimedLockThrowsOnTimeOutAndLogsTheCallSiteOnce) {
    std::recursive_timed_mutex mutex;
    std::promise<void> held;
    std::promise<void> release;
    // Another thread must hold the mutex, since a recursive mutex would let this thread take it
    // again at once. The first promise makes sure it is held before the attempt below; the second
    // keeps it held until the time-out has been seen.
    std::thread holder([&] {
        std::lock_guard lock(mutex);
        held.set_value();
        release.get_future().wait();
    });
    held.get_future().wait();
    int line = 0;
    try {
        // Holds the number of the line directly below, so the Lock call has to stay right there
        // for the logged call site to match.
        line = __LINE__ + 1;
        TimedLock taken = TimedLock::Lock(mutex, std::chrono::milliseconds(50));
        ADD_FAILURE() << "the lock was taken";
    } catch (const LockTimeoutException& e) {
        EXPECT_STREQ(e.what(), "Timeout waiting for lock");
    }
    release.set_value();
    holder.join();

    auto logger = Common::ULogFile::sharedInstance();
    ASSERT_TRUE(logger->Flush());
    const std::string text = ReadFile(DefaultFile());
    const std::string site = "File = " + std::string(__FILE__) + ", Line = " + std::to_string(line);
    EXPECT_NE(text.find("\nthrow LockTimeoutException!\nName = "), std::string::npos) << text;
    EXPECT_NE(text.find(site), std::string::npos) << text;
    EXPECT_EQ(text.find("<1> "), std::string::npos) << "one entry only";

    // Free, it is taken, and Dispose lets another thread in.
    TimedLock taken = TimedLock::Lock(mutex);
    // Lock must likewise stay on the line just before this one.
    EXPECT_EQ(taken.sourceLineNumber(), __LINE__ - 1);
    taken.Dispose();
    bool took = false;
    // Tried from a second thread because this one could re-enter the mutex even if Dispose had not
    // let go. The join comes before took is read, so the two threads don't race on it.
    std::thread([&] {
        took = mutex.try_lock();
        if (took) mutex.unlock();
    }).join();
    EXPECT_TRUE(took);
}

TEST_F(LogFileTest, EngineLogFileOwnsTheSharedLoggersLife) {
    auto before = Common::ULogFile::sharedInstance();
    engine::SceneObject* object = engine::SceneObject::Create("logger");
    auto* component = object->AddComponent<EngineLogFile>();
    auto made = Common::ULogFile::sharedInstance();
    // Checked right after AddComponent, so the replacement happens during that call and not on a
    // later frame.
    EXPECT_TRUE(before->disposed()) << "the component replaces the logger it finds";
    EXPECT_NE(made.get(), before.get());
    EXPECT_EQ(component->logger().get(), made.get());

    // The component's enabled state is passed on to the logger it made, in both directions.
    component->SetEnabled(false);
    EXPECT_FALSE(made->enable());
    component->SetEnabled(true);
    EXPECT_TRUE(made->enable());

    // Destroying the object disposes the logger, although this test still holds a reference to it.
    // The next request for the shared instance then gets a different one.
    engine::SceneObject::DestroyImmediate(object);
    EXPECT_TRUE(made->disposed());
    EXPECT_NE(Common::ULogFile::sharedInstance().get(), made.get());
}

}  // namespace LogFile_test
