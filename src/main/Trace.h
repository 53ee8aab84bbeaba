#pragma once

#include <cstdint>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>

#include "engine/console/ConsoleHub.h"

namespace cardclient {

// The run's readable trace. Every line is stamped "[fF tT] " with the frame and game time the main thread
// last set, at the moment it is written, so the times in the file never go backwards whichever thread or
// clock a line came from; a line from another thread says which: "[fF tT net] ". Lines below the minimum
// level are left out. Any thread may write.
class Trace {
public:
    explicit Trace(std::ostream& out, std::thread::id mainThread = std::this_thread::get_id());

    // The main thread, at the start of each frame. A frame or time behind the current one is ignored.
    void SetFrame(std::int64_t frame, double seconds);
    void SetMinimumLevel(engine::LogKind level);
    // The run's own lines only, with the errors of the game's log (set the level to error as well): the
    // loader's lines for assets the content does not ship are left out too, as the run counts them.
    void SetRunLinesOnly(bool on);
    // One line of the game's log, its kind named unless it is a plain log line.
    void Console(std::string_view text, engine::LogKind kind);
    // One line of the run's own progress, at the plain log level.
    void Line(std::string_view text);
    // A line as it is, unstamped and whatever the level (the control channel's answers), flushed at once
    // so that whoever reads them sees each as it is written.
    void Plain(std::string_view text);
    // A line rewritten in place on a terminal: "\r", the stamped line, then erase to the line's end. It
    // stays open until EndProgress or the next other line, which ends it with a newline first.
    void Progress(std::string_view text);
    void EndProgress();
    void Flush();

    // The calling thread's name for the stamp: its system name, "thread" when it has none.
    static std::string ThreadName();

private:
    void Write(std::string_view kindPrefix, std::string_view text);
    // "[fF tT" with the current frame and time; under the lock.
    std::string Stamp() const;

    std::mutex mutex_;
    std::ostream& out_;
    const std::thread::id mainThread_;
    // Threads the run starts without naming them carry the process's name; the stamp calls them "thread".
    const std::string processName_;
    std::int64_t frame_ = 0;
    double seconds_ = 0;
    engine::LogKind level_ = engine::LogKind::Log;
    bool progressOpen_ = false;
    bool runLinesOnly_ = false;
};

// The asset loader's error line for a path it cannot find.
inline constexpr std::string_view kMissingAssetLine = "加载资源失败 path = ";

// The order of the levels: log < warning < error (assert and exception count as errors).
int LogLevelRank(engine::LogKind kind);

}  // namespace cardclient
