/*
 * Reads the updater's labels from the scene and turns them into trace lines, and answers its
 * message box with injected mouse input. After a frame the labels go to ProgressLine, which
 * decides from the step, the percentage and the time whether to print. At the start of a frame the
 * box is classified by its texts; then a button is pressed, or the prompt is recorded and the app
 * quits. A press is released by the next OnFrameStart call, so a tap needs two frames.
 */
#include "main/UpdateWatch.h"

#include <chrono>
#include <cmath>
#include <cstdlib>

#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/App.h"
#include "engine/ui/Text.h"
#include "main/Trace.h"
#include "updater/flow/UpdateManager.h"
#include "updater/screens/UIUpdateForm.h"
#include "updater/screens/UIMsgBoxForm.h"
#include "updater/screens/UpdateText.h"

namespace cardclient {

namespace update_watch_detail {

constexpr const char* kBox = "[UpdateRoot]/UIMsgBoxForm";

// A missing object and an object without a Text component both give "", so a caller cannot tell
// them from an empty label.
std::string TextAt(const std::string& path) {
    engine::SceneObject* o = engine::SceneObject::Find(path);
    engine::Text* text = o ? o->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : std::string();
}

bool ActiveAt(const std::string& path) {
    engine::SceneObject* o = engine::SceneObject::Find(path);
    return o != nullptr && o->ActiveInHierarchy();
}

}  // namespace update_watch_detail

// strtod stops at the first character that is not part of the number, and that one must be '%':
// "12 kb" stops at the space and gives none. "inf%" and "nan%" parse as numbers but are refused,
// as Show could not convert them to int.
std::optional<double> ProgressLine::Percent(const std::string& label) {
    const char* begin = label.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (end == begin || *end != '%' || !std::isfinite(value)) return std::nullopt;
    return value;
}

// printed_ is what was last written, last_ what was last shown. They differ while a line is held
// back, and Show and End compare them to find out.
void ProgressLine::Print(const std::string& line) {
    printed_ = line;
    if (terminal_) {
        trace_.Progress(line);
    } else {
        trace_.Line(line);
    }
}

void ProgressLine::Show(const std::string& step, const std::string& percentage, const std::string& amounts,
                        double nowSeconds) {
    const std::string line = "update " + step + " " + percentage + (amounts.empty() ? "" : " " + amounts);
    // The empty last_ makes the first line after construction or End a new step, even when its
    // step label is empty.
    const bool newStep = last_.empty() || step != step_;
    // On a terminal a step's line ends showing where the step ended.
    if (terminal_ && newStep && !last_.empty() && last_ != printed_) Print(last_);
    last_ = line;
    step_ = step;
    const std::optional<double> percent = Percent(percentage);
    // 37.5 gives 3 and 49.9 gives 4. A label without a percentage keeps the old value, so within a
    // step it prints nothing through a pipe.
    const int decile = percent ? static_cast<int>(std::floor(*percent / 10)) : decile_;
    if (terminal_) {
        // A new step is written at once, whatever the time since the last write; the 0.1 s limit
        // holds only within a step.
        if (newStep) {
            trace_.EndProgress();
        } else if (line == printed_ || nowSeconds - lastWrite_ < 0.1) {
            return;
        }
        lastWrite_ = nowSeconds;
        decile_ = decile;
        Print(line);
        return;
    }
    // A new run after a Retry starts its bar again: the points count from where it is.
    if (!newStep && decile <= decile_) {
        // A fall from 80% to 5% lowers the mark from 8 to 0 without a line; the next line comes at
        // 10%.
        if (decile < decile_) decile_ = decile;
        return;
    }
    decile_ = decile;
    Print(line);
}

// Through a pipe the last line is printed again even if it was just printed; on a terminal only if
// it was held back. Clearing last_ makes a second call do nothing.
void ProgressLine::End() {
    if (last_.empty()) return;
    if (!terminal_ || last_ != printed_) Print(last_);
    if (terminal_) trace_.EndProgress();
    last_.clear();
    printed_.clear();
    step_.clear();
    decile_ = -1;
    lastWrite_ = -1;
}

// The texts are compared with what UpdateText gives now, so the box must have been filled in the
// same language.
UpdateWatch::Prompt UpdateWatch::Classify(const std::string& message, const std::string& ok, const std::string& no) {
    using Quorvan::Update::UpdataTextKey;
    using Quorvan::Update::UpdateText;
    if (message == UpdateText::GetText(UpdataTextKey::TipNoWifi) && ok == UpdateText::GetText(UpdataTextKey::TipContinue))
        return Prompt::MobileData;
    // The size question's message carries the size; its two captions tell it from the other prompts.
    if (ok == UpdateText::GetText(UpdataTextKey::Sure) && no == UpdateText::GetText(UpdataTextKey::Quit))
        return Prompt::Size;
    return Prompt::Other;
}

void UpdateWatch::OnFrameStart() {
    if (pressedAt_) {
        // The press went in last frame; the release makes it a tap.
        engine::Input::InjectMousePosition(*pressedAt_);
        engine::Input::InjectMouseButton(0, false);
        pressedAt_.reset();
        return;
    }
    // Once a prompt has ended the run the box is left alone, so it is reported and Quit is called
    // once.
    if (unanswered_.empty()) Answer();
}

void UpdateWatch::Answer() {
    using update_watch_detail::ActiveAt;
    using update_watch_detail::TextAt;
    using update_watch_detail::kBox;
    Quorvan::Update::UIMsgBoxForm* box = Quorvan::Update::UIMsgBoxForm::Instance();
    if (box == nullptr || !box->IsShown()) {
        // Forgetting the box once it hides lets the same question be answered again when it comes
        // back.
        handled_.clear();
        return;
    }
    const std::string message = TextAt(std::string(kBox) + "/Label");
    const std::string ok = TextAt(std::string(kBox) + "/OkBtn/Label");
    // TextAt also reads inactive objects, so the button's state is checked first; a hidden button
    // counts as no caption.
    const std::string no = ActiveAt(std::string(kBox) + "/NoBtn") ? TextAt(std::string(kBox) + "/NoBtn/Label") : "";
    const std::string key = message + "\n" + ok + "\n" + no;
    // The box can stay up for some frames after the tap; the same texts are not answered twice.
    if (key == handled_) return;
    handled_ = key;
    const Prompt prompt = Classify(message, ok, no);
    const std::string shown = "\"" + message + "\" [" + ok + (no.empty() ? "" : " / " + no) + "]";
    // Past this check answer_ holds a value, which the lines below rely on when they dereference
    // it.
    if (prompt == Prompt::Other || !answer_) {
        progress_.End();
        trace_.Line("update prompt: " + shown);
        unanswered_ = shown;
        engine::App::Quit();
        return;
    }
    const std::string button = std::string(kBox) + (*answer_ ? "/OkBtn" : "/NoBtn");
    const std::optional<engine::Vector2> at = engine::InputDriver::ScreenPointOf(button);
    if (!at) {
        trace_.Line("update prompt: " + shown + " (its button cannot be tapped)");
        unanswered_ = shown;
        engine::App::Quit();
        return;
    }
    progress_.End();
    trace_.Line(std::string("update ") + (prompt == Prompt::Size ? "size" : "mobile-data") + " question " + shown +
                ": tap " + (*answer_ ? ok : no));
    engine::Input::InjectMousePosition(*at);
    engine::Input::InjectMouseButton(0, true);
    // The point is kept so that the release lands where the press did, even if the button has
    // moved by then.
    pressedAt_ = at;
}

double UpdateWatch::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void UpdateWatch::ShowScreen() {
    using update_watch_detail::TextAt;
    const std::string screen = "[UpdateRoot]/UIUpdateForm/Progress/";
    progress_.Show(TextAt(screen + "StepLabel"), TextAt(screen + "PercentageLabel"),
                   TextAt(screen + "ProgressMinToMaxLabel"), Now());
}

void UpdateWatch::OnStepBegin() {
    if (Quorvan::Update::UIUpdateForm::Instance() != nullptr) ShowScreen();
}

// updating_ still holds the previous frame's state here, so End runs once, in the first frame in
// which the form is gone or the manager has stopped.
void UpdateWatch::OnFrameEnd() {
    Quorvan::Update::UIUpdateForm* form = Quorvan::Update::UIUpdateForm::Instance();
    const bool running = form != nullptr && Quorvan::Update::UpdateManager::Instance().Running();
    if (running) {
        ShowScreen();
    } else if (updating_) {
        progress_.End();
    }
    updating_ = running;
}

}  // namespace cardclient
