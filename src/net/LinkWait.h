#pragma once

#include <cstdint>
#include <string>

// The one bounded wait of the main link for the server's answer: the login answer after a connect, the
// re-login answer after a reconnect. The system that sent the request begins the wait and polls it each
// frame; the handler of the answer ends it; a wait past its time-out is given up once, with one error
// line naming the server and what was awaited. The last wait stays readable after it ended, so a run that
// stops short can say what it was waiting for.
//
// Time is the engine's monotonic clock (engine::Time::RealSinceStartupPrecise). Guarded by a lock, so any
// thread may read it; the waits are begun, polled and ended on the main thread.
class LinkWait {
public:
    enum class State { None, Waiting, Answered, TimedOut, Failed, Abandoned };

    struct Status {
        State state = State::None;
        std::uint64_t ticket = 0;
        std::string what;    // e.g. "login answer"
        std::string server;  // "host:port"
        double timeoutSeconds = 0;
        double startedAt = 0;
        std::string failure;  // what a failed wait came to
    };

    // Begins a wait for `what` from `server`, replacing any earlier one; the ticket names it in Poll.
    static std::uint64_t Begin(std::string what, std::string server, double timeoutSeconds);
    // The awaited answer arrived: the wait under way, if any, is over.
    static void Answered();
    // The wait of `ticket` got its answer.
    static void Finish(std::uint64_t ticket);
    // The wait of `ticket` ended in a failure other than silence, told as `failure`.
    static void Fail(std::uint64_t ticket, std::string failure);
    // The wait of `ticket` is no longer of interest (its link was lost or replaced).
    static void Abandon(std::uint64_t ticket);
    // The owner gave the wait of `ticket` up on its own clock: marked timed out, the error line logged.
    static void GiveUp(std::uint64_t ticket);
    // True exactly once for the wait of `ticket`, when it is still under way and its time-out has passed:
    // it is marked timed out and the error line is logged.
    static bool TimedOut(std::uint64_t ticket);
    // The wait of `ticket` is under way and within its time-out.
    static bool Waiting(std::uint64_t ticket);
    // Some wait is under way and within its time-out.
    static bool Pending();

    static Status Current();
    // What the last wait came to, for a person: "no login answer from 127.0.0.1:4000 after 15 s",
    // "waiting for the login answer from 127.0.0.1:4000 (2 s of 15 s)"; empty when there was none.
    static std::string Describe();

    static void ResetStatics();

    // Seconds as a person reads them: "15", "0.2".
    static std::string SecondsText(double seconds);
};
