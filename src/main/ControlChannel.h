#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Vector2.h"
#include "main/WalkFinger.h"

namespace cardclient {

// The longest command line the channel takes; a longer one is answered with an error and skipped.
inline constexpr std::size_t kControlLineLimit = std::size_t{1} << 20;

// One line of the channel's input: its text, or why it cannot be a command (too long, binary bytes).
struct ControlLine {
    std::string text;
    std::string problem;
    std::int64_t number = 0;  // 1 for the first line of the source
};

// Cuts bytes into lines ("\n", a "\r" before it dropped). A line over the limit is not kept: only its
// problem is, once the line ends, so a runaway writer costs no memory.
class ControlLineSplitter {
public:
    explicit ControlLineSplitter(std::size_t limit = kControlLineLimit) : limit_(limit) {}
    void Feed(std::string_view bytes, std::vector<ControlLine>& out);
    // The source ended: a last line without its newline still counts.
    void End(std::vector<ControlLine>& out);

private:
    void Finish(std::vector<ControlLine>& out);
    std::size_t limit_;
    std::string line_;
    bool tooLong_ = false;
    std::int64_t number_ = 0;
};

// Why a line's bytes are no command text (a control byte, bytes that are not UTF-8); empty when they are.
std::string ControlLineProblem(std::string_view text);

// A command line in words: spaces part them, double quotes keep spaces in one ("\"" and "\\" inside).
struct ControlWords {
    std::vector<std::string> words;
    std::string error;
};
ControlWords SplitControlLine(std::string_view line);
// A word as a command line writes it, the reverse of the split: quoted when it holds a space, a quote or
// nothing.
std::string QuotedControlWord(const std::string& word);

// The channel's input, read on its own thread so that a person typing never holds a frame: standard
// input or a script file. The main thread takes the lines between frames.
class ControlSource {
public:
    // "stdin", or a file to read; none (and `error`) when the file cannot be opened.
    static std::unique_ptr<ControlSource> Open(const std::string& where, std::string& error);
    // Reads `fd` until it ends; closes it at the end when `owned`.
    ControlSource(int fd, bool owned);
    ~ControlSource();
    ControlSource(const ControlSource&) = delete;
    ControlSource& operator=(const ControlSource&) = delete;

    std::optional<ControlLine> Next();
    // Nothing more will come: the source ended and every line was taken.
    bool Ended();

private:
    void Read();

    int fd_;
    bool owned_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::deque<ControlLine> lines_;
    bool ended_ = false;
    std::thread reader_;
};

// What the channel needs of the run it steers; the launch fills it in.
struct ControlHost {
    // Whether the run has reached the milestone (title, world, lobby, battle, battle-end).
    std::function<bool(std::string_view milestone)> milestoneReached;
    // One answer or event line out.
    std::function<void(const std::string& line)> write;
    // A line of the run's trace.
    std::function<void(const std::string& line)> trace;
    // Hands the battle on screen to the run's headless player (--autoplay's), seeded with `seed`, to play
    // until the battle ends; false, and why, when the run cannot.
    std::function<bool(std::int64_t seed, std::string& why)> autoplay;
    // Whether the headless player still has the battle handed to it: it gives it back once the battle's
    // result is in and the last requests have gone out.
    std::function<bool()> autoplaying;
};

// The control channel: one command a line in, one JSON answer a line out, run on the main thread at the
// end of each frame. Its taps, drags and keys go through the walks' finger, so the next frame's event
// system hit-tests them as a player's. A command that takes frames (a tap, a drag, a wait) holds the
// next one until it is done. A refused command is answered with {"ok":false,"error":...} and the next
// one runs: only `quit`, `expect` in a script and the end of the input end the run.
class ControlChannel {
public:
    enum class Mode {
        Interactive,  // a person: every command is only answered
        Script,       // --control FILE: an unmet `expect` ends the run as failed
        Walk,         // a walk's script: an unmet `expect` or a refused command ends the run as failed
    };

    ControlChannel(std::unique_ptr<ControlSource> source, ControlHost host, Mode mode, std::string recordPath = {});
    ~ControlChannel();

    // Between frames, on the main thread.
    void OnFrame();
    // A line of the game's log, on any thread: the sent and handled message ids are read from it.
    void OnLog(std::string_view text);
    // The same for every channel that exists now; the log receiver calls it. A channel is taken off
    // before it goes, so a line on another thread never reaches a destroyed one.
    static void Log(std::string_view text);

    // The run should end: the input ended and its last command is done, or `quit`, or a failure.
    bool Finished() const { return finished_; }
    // Why a script's run failed (an unmet expectation, a refused command); empty otherwise.
    const std::string& Failure() const { return failure_; }
    // What the channel waits on now, for the run's exit line.
    std::string Waiting() const;

    // One command, as a line of the input would run it; for tests. Answers through the host.
    void Run(const std::string& line) { Start(ControlLine{line, {}, ++lineNumber_}); }
    bool Busy() const { return static_cast<bool>(pending_); }

private:
    using Json = nlohmann::ordered_json;
    // A command that goes on over frames: called once a frame, it returns its answer once done.
    using Pending = std::function<std::optional<Json>()>;

    void Start(const ControlLine& line);
    void Answer(Json answer);
    std::optional<Json> Dispatch(const std::vector<std::string>& words);
    void Event(Json event);
    void WatchForms();
    void WatchMilestones();
    void DrainMessages();
    void Record(const std::vector<std::string>& words);
    // An action begins: what came since the last one is what its record waits for.
    void BeginAction();
    void Fail(const std::string& why);

    // Commands that take frames.
    std::optional<Json> Tap(const std::vector<std::string>& words);
    std::optional<Json> Drag(const std::vector<std::string>& words);
    std::optional<Json> Hold(const std::vector<std::string>& words);
    std::optional<Json> Scroll(const std::vector<std::string>& words);
    std::optional<Json> Type(const std::vector<std::string>& words);
    std::optional<Json> Key(const std::vector<std::string>& words);
    std::optional<Json> Wait(const std::vector<std::string>& words, bool gone);
    // `wait player|battle FIELD VALUE [SECONDS]`: until the answer holds the value there.
    std::optional<Json> WaitValue(const std::vector<std::string>& words);
    std::optional<Json> Frames(const std::vector<std::string>& words);
    std::optional<Json> Expect(const std::vector<std::string>& words);
    std::optional<Json> Autoplay(const std::vector<std::string>& words);
    // Whether the thing `wait` names is there now; `what` says what was looked at.
    std::optional<bool> Present(const std::string& kind, const std::string& value, std::string& error);

    std::unique_ptr<ControlSource> source_;
    ControlHost host_;
    Mode mode_;
    Pending pending_;
    std::vector<std::string> current_;  // the words of the command that holds the channel
    std::int64_t currentLine_ = 0;
    std::int64_t lineNumber_ = 0;
    bool finished_ = false;
    std::string failure_;
    bool watching_ = false;
    WalkFinger finger_;

    // The open forms as the last frame saw them, and the forms opened since the last recorded action.
    std::vector<std::string> forms_;
    std::vector<std::string> openedSinceAction_;
    std::set<std::string> milestones_;

    // Message ids from the log, any thread; counted on the main thread.
    std::mutex messageMutex_;
    std::vector<std::pair<bool, std::int32_t>> messageQueue_;  // (sent, id)
    std::map<std::int32_t, std::int64_t> received_;
    std::map<std::int32_t, std::int64_t> sent_;

    std::int32_t round_ = 0;
    bool roundEnded_ = true;

    // --record: the file, and what the command being answered is written as (object paths for points).
    std::string recordPath_;
    std::vector<std::string> recordedForms_;
    std::vector<std::int32_t> receivedSinceAction_;
    std::vector<std::int32_t> recordedMessages_;
    std::string recordedTarget_;
    std::string recordedTo_;
};

}  // namespace cardclient
