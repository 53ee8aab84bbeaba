/*
 * Keeps a single wait record in a mutex-guarded static slot and moves it from Waiting to one final
 * state. Begin hands out a ticket, and the calls that take one act only while it still names the
 * current wait, so a late call for a replaced wait changes nothing. Ending goes through
 * LinkWaitEnd, except for Answered(), which needs no ticket. The mutex is not recursive, so no
 * function calls another locking one while holding it.
 */
#include "net/LinkWait.h"

#include <cmath>
#include <mutex>
#include <sstream>
#include <utility>

#include "engine/runtime/Time.h"
#include "foundation/FLogger.h"

namespace {

// lastTicket is raised before use, so the first ticket is 1 and 0 can stand for "no wait".
struct LinkWaitSlot {
    std::mutex mutex;
    LinkWait::Status status;
    std::uint64_t lastTicket = 0;
};

LinkWaitSlot& LinkWaitState() {
    static LinkWaitSlot slot;
    return slot;
}

double LinkWaitNow() { return engine::Time::RealSinceStartupPrecise(); }

// A microsecond of slack, so that a clock summed from steps is not a rounding error short of the bound.
bool LinkWaitPast(const LinkWait::Status& s, double now) {
    // With a start at 100 s and a time-out of 15 s, the wait counts as past from 114.999999 s. A
    // wait that has already ended is never past.
    return s.state == LinkWait::State::Waiting && now - s.startedAt + 1e-6 >= s.timeoutSeconds;
}

}  // namespace

// Three significant digits in the stream's default notation: 15.0 gives "15", 0.25 gives "0.25",
// and 1234 would turn into "1.23e+03". Infinity and NaN are written as "0".
std::string LinkWait::SecondsText(double seconds) {
    std::ostringstream out;
    out.precision(3);
    out << (std::isfinite(seconds) ? seconds : 0.0);
    return out.str();
}

std::uint64_t LinkWait::Begin(std::string what, std::string server, double timeoutSeconds) {
    LinkWaitSlot& slot = LinkWaitState();
    // The clock is read before the lock is taken, here and in the other functions, so no engine
    // call runs under the mutex.
    const double now = LinkWaitNow();
    std::lock_guard lock(slot.mutex);
    slot.status.state = State::Waiting;
    slot.status.ticket = ++slot.lastTicket;
    slot.status.what = std::move(what);
    slot.status.server = std::move(server);
    slot.status.timeoutSeconds = timeoutSeconds;
    slot.status.startedAt = now;
    return slot.status.ticket;
}

void LinkWait::Answered() {
    LinkWaitSlot& slot = LinkWaitState();
    std::lock_guard lock(slot.mutex);
    // A wait that has timed out, failed or been abandoned keeps that outcome when the answer comes
    // late.
    if (slot.status.state == State::Waiting) slot.status.state = State::Answered;
}

namespace {

// Ends the wait of `ticket` in `state` when it is still under way; false otherwise.
bool LinkWaitEnd(std::uint64_t ticket, LinkWait::State state, std::string failure = {}) {
    LinkWaitSlot& slot = LinkWaitState();
    std::lock_guard lock(slot.mutex);
    // The first ender wins. If Begin has since handed out ticket 2, ending ticket 1 does nothing,
    // and a second end of ticket 2 returns false, which keeps GiveUp from logging twice.
    if (ticket == 0 || slot.status.ticket != ticket || slot.status.state != LinkWait::State::Waiting) return false;
    slot.status.state = state;
    slot.status.failure = std::move(failure);
    return true;
}

std::string LinkWaitSilence(const LinkWait::Status& s) {
    return "no " + s.what + " from " + s.server + " after " + LinkWait::SecondsText(s.timeoutSeconds) + " s";
}

}  // namespace

void LinkWait::Finish(std::uint64_t ticket) { LinkWaitEnd(ticket, State::Answered); }

void LinkWait::Fail(std::uint64_t ticket, std::string failure) { LinkWaitEnd(ticket, State::Failed, std::move(failure)); }

void LinkWait::Abandon(std::uint64_t ticket) { LinkWaitEnd(ticket, State::Abandoned); }

void LinkWait::GiveUp(std::uint64_t ticket) {
    if (!LinkWaitEnd(ticket, State::TimedOut)) return;
    // Logged outside the lock: a log listener may read the wait.
    FLogger::LogError("the main link gives up: " + LinkWaitSilence(Current()));
}

// The check runs in its own scope so that the lock is released before GiveUp, which locks the same
// mutex again. Later calls return false because the state is no longer Waiting.
bool LinkWait::TimedOut(std::uint64_t ticket) {
    {
        LinkWaitSlot& slot = LinkWaitState();
        const double now = LinkWaitNow();
        std::lock_guard lock(slot.mutex);
        if (ticket == 0 || slot.status.ticket != ticket || !LinkWaitPast(slot.status, now)) return false;
    }
    GiveUp(ticket);
    return true;
}

// Turns false as soon as the time-out passes, even before TimedOut or GiveUp has marked the wait.
bool LinkWait::Waiting(std::uint64_t ticket) {
    LinkWaitSlot& slot = LinkWaitState();
    const double now = LinkWaitNow();
    std::lock_guard lock(slot.mutex);
    return ticket != 0 && slot.status.ticket == ticket && slot.status.state == State::Waiting &&
           !LinkWaitPast(slot.status, now);
}

bool LinkWait::Pending() {
    LinkWaitSlot& slot = LinkWaitState();
    const double now = LinkWaitNow();
    std::lock_guard lock(slot.mutex);
    return slot.status.state == State::Waiting && !LinkWaitPast(slot.status, now);
}

LinkWait::Status LinkWait::Current() {
    LinkWaitSlot& slot = LinkWaitState();
    std::lock_guard lock(slot.mutex);
    return slot.status;
}

std::string LinkWait::Describe() {
    // Works on a copy, so the text is built without holding the lock.
    const Status s = Current();
    const double now = LinkWaitNow();
    switch (s.state) {
        case State::None:
            return {};
        // A wait past its bound that nobody has polled yet already reads as silence, though its
        // state is still Waiting. Elapsed time is rounded down: 2.9 s shows as "2 s".
        case State::Waiting:
            if (LinkWaitPast(s, now)) return LinkWaitSilence(s);
            return "waiting for the " + s.what + " from " + s.server + " (" + SecondsText(std::floor(now - s.startedAt)) +
                   " s of " + SecondsText(s.timeoutSeconds) + " s)";
        case State::TimedOut:
            return LinkWaitSilence(s);
        case State::Failed:
            return s.failure;
        case State::Answered:
            return "the " + s.what + " from " + s.server + " came";
        case State::Abandoned:
            return "the wait for the " + s.what + " from " + s.server + " was given up";
    }
    return {};
}

void LinkWait::ResetStatics() {
    LinkWaitSlot& slot = LinkWaitState();
    std::lock_guard lock(slot.mutex);
    slot.status = Status{};
    // Numbering starts again at 1, so a ticket from before the reset must not be used after it.
    slot.lastTicket = 0;
}
