/*
 * Checks the trace's text by writing into a string stream and comparing the resulting lines in
 * order. The cases cover the stamp that must not run backwards, the level filter together with the
 * run-only switch, and the thread name inside the stamp. The last one renames the thread it runs
 * on, so it saves the name first and puts it back before comparing.
 */
#include "main/Trace.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <sstream>
#include <string>
#include <vector>

namespace cardclient {
namespace Trace_test {

// Newlines are dropped, a last line without one still counts, and empty output gives an empty
// vector.
std::vector<std::string> Lines(const std::ostringstream& out) {
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(Trace, StampsEveryLineWithTheLatestFrameAndNeverGoesBack) {
    std::ostringstream out;
    Trace trace(out);
    trace.Line("before the first frame");
    trace.SetFrame(121, 4.0333);
    trace.Console("a game line", engine::LogKind::Log);
    // A stamp from an earlier clock (a fixed step's, another thread's) is ignored.
    trace.SetFrame(121, 4.020);
    trace.Console("a warning", engine::LogKind::Warning);
    // A later time does not rescue an earlier frame: the call is dropped whole. Were 5.0 kept, the
    // next call's 4.0667 would be behind it and the last line could not read t4.067.
    trace.SetFrame(120, 5.0);
    trace.SetFrame(122, 4.0667);
    trace.Line("next frame");
    EXPECT_EQ(Lines(out), (std::vector<std::string>{"[f0 t0.000] before the first frame",
                                                     "[f121 t4.033] a game line",
                                                     "[f121 t4.033] Warning: a warning",
                                                     "[f122 t4.067] next frame"}));
}

TEST(Trace, TheMinimumLevelHidesTheLinesBelowItAndKeepsErrors) {
    using engine::LogKind;
    struct Case {
        LogKind level;
        bool runLinesOnly;
        std::vector<std::string> shown;
    };
    const std::string missing = std::string(kMissingAssetLine) + "Sprites/none";
    const Case cases[] = {
        {LogKind::Log, false,
         {"run line", "debug line", "Warning: warning line", "Error: error line", "Error: " + missing, "Exception: thrown"}},
        {LogKind::Warning, false, {"Warning: warning line", "Error: error line", "Error: " + missing, "Exception: thrown"}},
        {LogKind::Error, false, {"Error: error line", "Error: " + missing, "Exception: thrown"}},
        // The run's level: its own lines and the errors, without the content's missing assets (counted).
        {LogKind::Error, true, {"run line", "Error: error line", "Exception: thrown"}},
    };
    for (const Case& c : cases) {
        // A fresh stream and trace per case, so no level or text carries over from the case
        // before.
        std::ostringstream out;
        Trace trace(out);
        trace.SetMinimumLevel(c.level);
        trace.SetRunLinesOnly(c.runLinesOnly);
        trace.Line("run line");
        trace.Console("debug line", LogKind::Log);
        trace.Console("warning line", LogKind::Warning);
        trace.Console("error line", LogKind::Error);
        trace.Console(missing, LogKind::Error);
        trace.Console("thrown", LogKind::Exception);
        std::vector<std::string> texts;
        // Cuts the stamp at its first closing bracket and space: "[f0 t0.000] Warning: warning
        // line" leaves "Warning: warning line".
        for (const std::string& line : Lines(out)) texts.push_back(line.substr(line.find("] ") + 2));
        EXPECT_EQ(texts, c.shown) << engine::ToString(c.level) << (c.runLinesOnly ? " (run)" : "");
    }
}

TEST(Trace, MarksLinesFromAnotherThreadWithItsName) {
    char original[32] = {};
    ASSERT_EQ(::pthread_getname_np(::pthread_self(), original, sizeof original), 0);
    std::ostringstream out;
    // The trace's main thread is some other one, so this thread writes as a worker would.
    const std::thread::id elsewhere{};
    // A default-constructed id belongs to no running thread, so it cannot equal the caller's.
    Trace trace(out, elsewhere);
    trace.SetFrame(7, 0.2);
    trace.Line("unnamed worker");
    ASSERT_EQ(::pthread_setname_np(::pthread_self(), "net"), 0);
    // The rename shows in this stamp although the trace was built earlier, so the name must be
    // read after construction.
    trace.Console("named worker", engine::LogKind::Error);
    ::pthread_setname_np(::pthread_self(), original);
    // Shares the stream but not the frame state, hence its own SetFrame; the default argument
    // makes the calling thread its main thread.
    Trace onMain(out);
    onMain.SetFrame(7, 0.2);
    onMain.Line("main thread");
    EXPECT_EQ(Lines(out), (std::vector<std::string>{"[f7 t0.200 thread] unnamed worker",
                                                     "[f7 t0.200 net] Error: named worker",
                                                     "[f7 t0.200] main thread"}));
}

}  // namespace Trace_test
}  // namespace cardclient
