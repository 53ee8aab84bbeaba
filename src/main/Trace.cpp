/*
 * Writes the run's log to one output stream, which threads share under one mutex. Console and Line
 * filter by level and then go through Write, which stamps each line with the frame and time last
 * given to SetFrame. A progress line stays open without a newline, so whatever writes next must
 * end it first.
 */
#include "main/Trace.h"

#include <pthread.h>

#include <cstdio>

namespace cardclient {

// Errors, asserts and exceptions share the top rank, so a minimum level of Assert still lets an
// Error through.
int LogLevelRank(engine::LogKind kind) {
    switch (kind) {
        case engine::LogKind::Log:
            return 0;
        case engine::LogKind::Warning:
            return 1;
        case engine::LogKind::Error:
        case engine::LogKind::Assert:
        case engine::LogKind::Exception:
            return 2;
    }
    return 2;
}

Trace::Trace(std::ostream& out, std::thread::id mainThread)
    : out_(out), mainThread_(mainThread), processName_(ThreadName()) {}

void Trace::SetFrame(std::int64_t frame, double seconds) {
    std::lock_guard lock(mutex_);
    // Once a frame, so a file being written can be read while the run goes on.
    out_.flush();
    // A step back in frame or time is ignored, so stamps never run backwards.
    if (frame < frame_ || seconds < seconds_) return;
    frame_ = frame;
    seconds_ = seconds;
}

void Trace::SetMinimumLevel(engine::LogKind level) {
    std::lock_guard lock(mutex_);
    level_ = level;
}

void Trace::SetRunLinesOnly(bool on) {
    std::lock_guard lock(mutex_);
    runLinesOnly_ = on;
}

void Trace::Console(std::string_view text, engine::LogKind kind) {
    {
        // Held for the checks only, because Write takes mutex_ itself.
        std::lock_guard lock(mutex_);
        if (LogLevelRank(kind) < LogLevelRank(level_)) return;
        if (runLinesOnly_ && text.substr(0, kMissingAssetLine.size()) == kMissingAssetLine) return;
    }
    if (kind == engine::LogKind::Log) {
        Write({}, text);
    } else {
        Write(std::string(engine::ToString(kind)) + ": ", text);
    }
}

void Trace::Line(std::string_view text) {
    {
        std::lock_guard lock(mutex_);
        // With run lines only, these lines pass even when the level is Warning (rank 0 against 1).
        if (!runLinesOnly_ && LogLevelRank(engine::LogKind::Log) < LogLevelRank(level_)) return;
    }
    Write({}, text);
}

void Trace::Plain(std::string_view text) {
    std::lock_guard lock(mutex_);
    if (progressOpen_) {
        out_ << '\n';
        progressOpen_ = false;
    }
    out_ << text << '\n';
    out_.flush();
}

void Trace::Progress(std::string_view text) {
    std::lock_guard lock(mutex_);
    if (!runLinesOnly_ && LogLevelRank(engine::LogKind::Log) < LogLevelRank(level_)) return;
    // The carriage return overwrites the previous progress text, and the escape sequence clears
    // what a longer one left behind.
    out_ << '\r' << Stamp() << "] " << text << "\x1b[K";
    out_.flush();
    progressOpen_ = true;
}

void Trace::EndProgress() {
    std::lock_guard lock(mutex_);
    if (!progressOpen_) return;
    out_ << '\n';
    progressOpen_ = false;
}

// The caller holds mutex_. The bracket stays open for a thread name: frame 12 at 3.5 seconds gives
// "[f12 t3.500".
std::string Trace::Stamp() const {
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "[f%lld t%.3f", static_cast<long long>(frame_), seconds_);
    return stamp;
}

void Trace::Flush() {
    std::lock_guard lock(mutex_);
    if (progressOpen_) {
        out_ << '\n';
        progressOpen_ = false;
    }
    out_.flush();
}

std::string Trace::ThreadName() {
    char name[32] = {};
    if (::pthread_getname_np(::pthread_self(), name, sizeof name) != 0 || name[0] == '\0') return "thread";
    return name;
}

void Trace::Write(std::string_view kindPrefix, std::string_view text) {
    // Named before the lock: the name does not depend on the trace.
    const bool onMain = std::this_thread::get_id() == mainThread_;
    std::string thread = onMain ? std::string() : ThreadName();
    // On Linux an unnamed thread inherits its creator's name, which would not tell it apart.
    if (!onMain && thread == processName_) thread = "thread";
    std::lock_guard lock(mutex_);
    if (progressOpen_) {
        out_ << '\n';
        progressOpen_ = false;
    }
    out_ << Stamp();
    if (!onMain) out_ << ' ' << thread;
    out_ << "] " << kindPrefix << text << '\n';
}

}  // namespace cardclient
