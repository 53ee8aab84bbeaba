/*
 * Checks the progress line by feeding it a fixed run of frames and comparing the whole trace text,
 * once as a pipe and once as a terminal. Play drives Trace and ProgressLine with the same times,
 * so the stamps in the expected lines show in which frame a line was written. Further tests cover
 * a log line that interrupts the progress, the parsing of percentages and the classification of
 * prompts.
 */
#include "main/UpdateWatch.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "main/Trace.h"
#include "updater/screens/UpdateText.h"

namespace cardclient {
namespace UpdateWatch_test {

// One call of Show; `now` is in seconds and serves both as the trace's time stamp and as the clock
// for the rewrite limit.
struct Frame {
    const char* step;
    const char* percentage;
    const char* amounts;
    double now;
};

// The frames of a short update: the copy, the version check, a download, then the check.
const std::vector<Frame> kRun = {
    {"ResTrans", "0.0%", "0/3", 0.00},
    {"ResTrans", "11.6%", "1/3", 0.02},
    {"ResTrans", "23.3%", "2/3", 0.04},
    {"ResTrans", "35.0%", "3/3", 0.06},
    {"ResInit", "35.0%", "", 0.08},
    {"ResUpdate(ResVer:1.0.2)", "37.5% (850 kb/s)", "1200kb/3200kb", 0.30},
    {"ResUpdate(ResVer:1.0.2)", "38.0% (850 kb/s)", "1300kb/3200kb", 0.35},
    {"ResUpdate(ResVer:1.0.2)", "49.9% (900 kb/s)", "3000kb/3200kb", 0.50},
    {"ResUpdate(ResVer:1.0.2)", "51.0% (900 kb/s)", "3200kb/3200kb", 0.52},
    {"CheckRes", "80.0%", "9/9", 0.60},
};

// The newline is dropped and a final one adds no empty entry, but '\r' stays in the text, so
// terminal rewrites show up as parts of one line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Frames count from 1, as the [fN] stamps do. The line written after End shows that the progress
// line was closed and later output starts on a line of its own.
std::string Play(bool terminal) {
    std::ostringstream out;
    Trace trace(out);
    ProgressLine line(trace, terminal);
    std::int64_t frame = 0;
    for (const Frame& f : kRun) {
        trace.SetFrame(++frame, f.now);
        line.Show(f.step, f.percentage, f.amounts, f.now);
    }
    line.End();
    trace.Line("state change None -> Launch");
    trace.Flush();
    return out.str();
}

// Frame 7 is missing because 38.0% lies in the same ten points as 37.5%; 49.9% and 51.0% each
// enter a new ten. Frame 5 is printed for its new step though the percentage stays at 35.0%. The
// last line appears twice because End prints it again.
TEST(ProgressLine, ThroughAPipeOneLinePerStepPerTenPointsAndAtTheEnd) {
    const std::vector<std::string> expected = {
        "[f1 t0.000] update ResTrans 0.0% 0/3",
        "[f2 t0.020] update ResTrans 11.6% 1/3",
        "[f3 t0.040] update ResTrans 23.3% 2/3",
        "[f4 t0.060] update ResTrans 35.0% 3/3",
        "[f5 t0.080] update ResInit 35.0%",
        "[f6 t0.300] update ResUpdate(ResVer:1.0.2) 37.5% (850 kb/s) 1200kb/3200kb",
        "[f8 t0.500] update ResUpdate(ResVer:1.0.2) 49.9% (900 kb/s) 3000kb/3200kb",
        "[f9 t0.520] update ResUpdate(ResVer:1.0.2) 51.0% (900 kb/s) 3200kb/3200kb",
        "[f10 t0.600] update CheckRes 80.0% 9/9",
        "[f10 t0.600] update CheckRes 80.0% 9/9",
        "[f10 t0.600] state change None -> Launch",
    };
    const std::string out = Play(false);
    EXPECT_EQ(Lines(out), expected);
    EXPECT_EQ(out.find('\r'), std::string::npos);
}

// Frames 2 to 4 come less than 0.1 s after the write at 0.00, so they are held back; the last of
// them, 35.0%, is written when frame 5 brings a new step and so carries the stamp f5. In the
// download, frame 7 (0.05 s after a write) and frame 9 (0.02 s) are held back, and frame 9's text
// is written at frame 10. End finds the last line already written and only ends it.
TEST(ProgressLine, OnATerminalRewrittenAtMostTenTimesASecondAndEndedPerStep) {
    const std::string out = Play(true);
    // Each step's line is ended once, showing where the step ended; within a step the rewrites come at
    // least 0.1 s apart.
    const std::vector<std::string> expected = {
        "\r[f1 t0.000] update ResTrans 0.0% 0/3\x1b[K\r[f5 t0.080] update ResTrans 35.0% 3/3\x1b[K",
        "\r[f5 t0.080] update ResInit 35.0%\x1b[K",
        "\r[f6 t0.300] update ResUpdate(ResVer:1.0.2) 37.5% (850 kb/s) 1200kb/3200kb\x1b[K"
        "\r[f8 t0.500] update ResUpdate(ResVer:1.0.2) 49.9% (900 kb/s) 3000kb/3200kb\x1b[K"
        "\r[f10 t0.600] update ResUpdate(ResVer:1.0.2) 51.0% (900 kb/s) 3200kb/3200kb\x1b[K",
        "\r[f10 t0.600] update CheckRes 80.0% 9/9\x1b[K",
        "[f10 t0.600] state change None -> Launch",
    };
    EXPECT_EQ(Lines(out), expected);
}

// The trace itself puts the newline between the open progress line and the log line. The 11.0% is
// held back at 0.01 s, so it can only come from End.
TEST(ProgressLine, AnotherLineEndsTheOpenOneAndTheEndRewritesTheLastShown) {
    std::ostringstream out;
    Trace trace(out);
    ProgressLine line(trace, true);
    line.Show("ResTrans", "10.0%", "1/9", 0);
    trace.Line("a log line");
    line.Show("ResTrans", "11.0%", "2/9", 0.01);  // too soon to rewrite
    line.End();
    EXPECT_EQ(Lines(out.str()), (std::vector<std::string>{"\r[f0 t0.000] update ResTrans 10.0% 1/9\x1b[K",
                                                          "[f0 t0.000] a log line",
                                                          "\r[f0 t0.000] update ResTrans 11.0% 2/9\x1b[K"}));
    EXPECT_FALSE(line.Started());
}

// "12 kb" has a number but no '%' right after it; "x5%" and "" have no number at the start.
TEST(ProgressLine, ReadsThePercentageALabelBeginsWith) {
    struct Case {
        const char* label;
        std::optional<double> percent;
    };
    const Case cases[] = {{"37.5% (850 kb/s)", 37.5}, {"100.0%", 100.0}, {"0.0%", 0.0},
                          {"", std::nullopt},         {"12 kb", std::nullopt}, {"x5%", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(ProgressLine::Percent(c.label), c.percent) << c.label;
}

TEST(UpdateWatch, TellsTheTwoQuestionsFromTheOtherPrompts) {
    using Quorvan::Update::UpdataTextKey;
    using Quorvan::Update::UpdateText;
    // Set before the texts are read, so that the expected captions and those inside Classify come
    // from the same language setting.
    engine::Prefs::SetInt("systemLanguage", 2);
    auto text = [](UpdataTextKey key) { return UpdateText::GetText(key); };
    struct Case {
        std::string message, ok, no;
        UpdateWatch::Prompt prompt;
    };
    // The first message is free text, as the size question is told by its captions alone. The last
    // case shares the Sure caption with it but has Cancel in place of Quit, so both captions must
    // match.
    const Case cases[] = {
        {"The update needs 2.5 MB", text(UpdataTextKey::Sure), text(UpdataTextKey::Quit), UpdateWatch::Prompt::Size},
        {text(UpdataTextKey::TipNoWifi), text(UpdataTextKey::TipContinue), text(UpdataTextKey::Quit),
         UpdateWatch::Prompt::MobileData},
        {text(UpdataTextKey::NoNet), text(UpdataTextKey::Quit), "", UpdateWatch::Prompt::Other},
        {"failed", text(UpdataTextKey::Retry), text(UpdataTextKey::QuitGame), UpdateWatch::Prompt::Other},
        {text(UpdataTextKey::GoUpdateNewApp), text(UpdataTextKey::Go), "", UpdateWatch::Prompt::Other},
        {text(UpdataTextKey::QuitGame), text(UpdataTextKey::Sure), text(UpdataTextKey::Cancel),
         UpdateWatch::Prompt::Other},
    };
    for (const Case& c : cases) EXPECT_EQ(UpdateWatch::Classify(c.message, c.ok, c.no), c.prompt) << c.message;
}

}  // namespace UpdateWatch_test
}  // namespace cardclient
