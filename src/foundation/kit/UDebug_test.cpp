#include "foundation/kit/UDebug.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "engine/runtime/StaticResets.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"

namespace UDebug_test {

using Common::UDebug;
using engine::LogKind;

TEST(UDebugTest, SafeFormatGivesTheEmptyTextForEveryFailure) {
    const engine::Boxed one[] = {engine::Boxed(std::string("x"))};
    struct Case {
        const char* name;
        std::string format;
        std::optional<std::span<const engine::Boxed>> args;
        std::string expected;
    };
    const Case cases[] = {
        {"index past the arguments", "{1}", std::span<const engine::Boxed>(one), ""},
        {"missing argument list", "a{0}b", std::nullopt, ""},
        {"unmatched brace", "a{0", std::span<const engine::Boxed>(one), ""},
        {"plain", "a{0}b", std::span<const engine::Boxed>(one), "axb"},
    };
    for (const auto& c : cases) EXPECT_EQ(UDebug::SafeFormat(c.format, c.args), c.expected) << c.name;
    EXPECT_EQ(UDebug::SafeFormat("{0}+{1}", 1, 2), "1+2");
    EXPECT_EQ(UDebug::SafeFormat("{2}", 1, 2), "");
}

TEST(UDebugTest, SwitchedOffTheRoutesWriteLinesToStandardOutputAndCount) {
    ASSERT_FALSE(UDebug::enabled()) << "a release player starts switched off";
    engine::test::ConsoleCapture capture;
    testing::internal::CaptureStdout();
    UDebug::LogError("x");
    UDebug::LogWarning("w");
    UDebug::LogException(std::runtime_error("bad"));
    UDebug::Log(7);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "x\nw\nstd.runtime_error: bad\n7\n");
    EXPECT_EQ(capture.Size(), 0u);
    EXPECT_EQ(UDebug::errorCount(), 1);
    EXPECT_EQ(UDebug::warningCount(), 1);
    EXPECT_EQ(UDebug::exceptionCount(), 1);
    EXPECT_TRUE(UDebug::hasError());
}

TEST(UDebugTest, SwitchedOnTheRoutesReachTheConsole) {
    UDebug::enabled(true);
    engine::test::ConsoleCapture capture;
    UDebug::Log("info");
    UDebug::LogWarning("warn");
    UDebug::LogError("err");
    UDebug::LogException(std::logic_error("oops"));
    EXPECT_TRUE(capture.Contains("info", LogKind::Log));
    EXPECT_TRUE(capture.Contains("warn", LogKind::Warning));
    EXPECT_TRUE(capture.Contains("err", LogKind::Error));
    EXPECT_TRUE(capture.Contains("std.logic_error: oops", LogKind::Exception));
}

TEST(UDebugTest, AssertCountsWithoutWritingAndFormatFormsDoNothing) {
    engine::test::ConsoleCapture capture;
    testing::internal::CaptureStdout();
    UDebug::Assert(true, "fine");
    EXPECT_FALSE(UDebug::hasWarning());
    UDebug::Assert(false, "broken");
    UDebug::Log("{0}", 1);
    UDebug::LogError("{0} {1}", 1, 2);
    UDebug::LogWarning("{0}", "z");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(capture.Size(), 0u);
    EXPECT_EQ(UDebug::assertFailCount(), 1);
    EXPECT_EQ(UDebug::errorCount(), 0);
    EXPECT_EQ(UDebug::warningCount(), 0);
    EXPECT_TRUE(UDebug::hasWarning());
    EXPECT_TRUE(UDebug::hasError());

    UDebug::ClearLogCounter();
    EXPECT_EQ(UDebug::assertFailCount(), 0);
    EXPECT_FALSE(UDebug::hasWarning());
    EXPECT_FALSE(UDebug::hasError());
}

TEST(UDebugTest, WarningsAloneMakeAWarningButNoError) {
    testing::internal::CaptureStdout();
    UDebug::LogWarning("w");
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(UDebug::hasWarning());
    EXPECT_FALSE(UDebug::hasError());
}

TEST(UDebugTest, SettingTheSwitchToItsValueReplacesNothing) {
    const int start = UDebug::routeChangeCount();
    UDebug::enabled(false);
    EXPECT_EQ(UDebug::routeChangeCount(), start);
    UDebug::enabled(true);
    UDebug::enabled(true);
    EXPECT_EQ(UDebug::routeChangeCount(), start + 1);
    UDebug::enabled(false);
    EXPECT_EQ(UDebug::routeChangeCount(), start + 2);
}

TEST(UDebugTest, PrintGoesToTheConsoleWhateverTheSwitchAndCountsNothing) {
    engine::test::ConsoleCapture capture;
    UDebug::Print("plain");
    UDebug::Print("n={0}", 5);
    UDebug::Print("{3}", std::nullopt);
    EXPECT_EQ(capture.Count(LogKind::Log), 3);
    EXPECT_TRUE(capture.Contains("n=5"));
    EXPECT_FALSE(UDebug::hasWarning());
}

TEST(UDebugTest, TheFirstUseSwitchFollowsTheAppFacts) {
    struct Case {
        const char* name;
        bool debugBuild;
        bool editor;
        bool playing;
        bool expected;
    };
    const Case cases[] = {
        {"release player", false, false, true, false},
        {"development build", true, false, true, true},
        {"editor", false, true, true, true},
        {"edit mode", false, false, false, true},
    };
    for (const auto& c : cases) {
        engine::RuntimeConfig config;
        config.isDebugBuild = c.debugBuild;
        config.isEditor = c.editor;
        config.isPlaying = c.playing;
        engine::test::ScopedRuntime runtime(config);
        UDebug::ResetStatics();
        EXPECT_EQ(UDebug::enabled(), c.expected) << c.name;
        UDebug::ResetStatics();
    }
}

// The counter after each call keeps the calls from becoming tail calls, which would drop their frames.
volatile int g_depth = 0;

[[gnu::noinline]] std::string LoggingOperation() {
    std::string stack = UDebug::GetCallStack(2);
    g_depth = g_depth + 1;
    return stack;
}

[[gnu::noinline]] std::string CallerOfTheLoggingOperation() {
    std::string stack = LoggingOperation();
    g_depth = g_depth + 1;
    return stack;
}

TEST(UDebugTest, GetCallStackTwoStartsAtTheCallerOfTheLoggingOperation) {
    const std::string stack = CallerOfTheLoggingOperation();
    const std::string first = stack.substr(0, stack.find('\n'));
    EXPECT_NE(first.find("CallerOfTheLoggingOperation"), std::string::npos) << stack;
    EXPECT_NE(first.find("(at "), std::string::npos) << stack;
    EXPECT_EQ(first.find("::LoggingOperation"), std::string::npos) << stack;
    EXPECT_GT(UDebug::GetCallStackSize(), 2);
}

}  // namespace UDebug_test
