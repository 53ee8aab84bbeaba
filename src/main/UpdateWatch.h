#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/math/Vector2.h"

namespace cardclient {

class Trace;

// The update's progress as one trace line, formed from what the progress screen shows: "update STEP
// PERCENTAGE AMOUNTS". On a terminal the line is rewritten in place at most ten times a second and ended
// with a newline when the step changes and at the end; elsewhere (a pipe, a file) one line is printed per
// step begin, per 10 points of the percentage and at the end.
class ProgressLine {
public:
    ProgressLine(Trace& trace, bool terminal) : trace_(trace), terminal_(terminal) {}

    // The screen's labels after a frame; `nowSeconds` is a steady clock's reading, for the terminal's rate.
    void Show(const std::string& step, const std::string& percentage, const std::string& amounts, double nowSeconds);
    // The update ended: the last line shown is printed (or rewritten) once more and ended.
    void End();
    bool Started() const { return !last_.empty(); }

    // The percentage a label begins with ("37.5% (850 kb/s)" gives 37.5); none when it begins with none.
    static std::optional<double> Percent(const std::string& label);

private:
    void Print(const std::string& line);

    Trace& trace_;
    const bool terminal_;
    std::string step_;
    std::string last_;
    std::string printed_;
    int decile_ = -1;
    double lastWrite_ = -1;
};

// What the headless run does with the updater's screen: the progress line after each frame, and the box's
// prompts at the start of each frame. The size and mobile-data questions are answered by tapping OK (yes)
// or Quit (no) when the run has an answer; any other prompt, or a question without an answer, is printed
// and ends the run. Main thread only.
class UpdateWatch {
public:
    UpdateWatch(Trace& trace, bool terminal, std::optional<bool> answer)
        : progress_(trace, terminal), trace_(trace), answer_(answer) {}

    // At the start of a frame, before the UI reads its input.
    void OnFrameStart();
    // After a frame.
    void OnFrameEnd();
    // The screen has shown a step's label: each step gets its line, also one that ends within a frame.
    void OnStepBegin();

    // The update runs (as of the last frame's end).
    bool Updating() const { return updating_; }
    // The prompt that ended the run ("" while none did).
    const std::string& UnansweredPrompt() const { return unanswered_; }

    // What a box of this message and these captions is: the size question, the mobile-data question, or
    // another prompt.
    enum class Prompt { Size, MobileData, Other };
    static Prompt Classify(const std::string& message, const std::string& ok, const std::string& no);

private:
    void Answer();
    void ShowScreen();
    double Now() const;

    ProgressLine progress_;
    Trace& trace_;
    const std::optional<bool> answer_;
    bool updating_ = false;
    // The box showing already dealt with ("" once it hides), and a tap under way: pressed, released next.
    std::string handled_;
    std::optional<engine::Vector2> pressedAt_;
    std::string unanswered_;
    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace cardclient
