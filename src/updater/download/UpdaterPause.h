#pragma once

#include <atomic>
#include <chrono>
#include <functional>

namespace Quorvan::Update {

// The updater's fixed pauses: after each transfer and between two failed attempts of a repaired file. They
// last their length in real time unless the run steps its frames faster than real time (the headless fast
// run): then it publishes its game time each frame, and a pause ends once that much game time has passed,
// so it lasts as many frames as on a phone. A pause never outlasts its real-time length, so a run that stops
// stepping frames (its quit joins the workers) is never held by one. The transfers' own time-outs are not
// pauses: they stay in real time. Any thread.
class UpdaterPause {
public:
    // Waits `length`, or until `stop` (when given) answers true; checked every millisecond on game time.
    static void Wait(std::chrono::milliseconds length, const std::function<bool()>& stop = nullptr);

    // The pauses follow the published game time from now on (true) or real time (false).
    static void UseGameTime(bool on);
    static bool OnGameTime();
    // The main thread, once a frame: the game's time in seconds.
    static void PublishGameTime(double seconds);
    // A pause waits on game time now: a fast frame loop steps on without pacing while one does.
    static bool WaitingOnGameTime();

    static void ResetStatics();

private:
    static std::atomic<bool> onGameTime_;
    static std::atomic<double> gameSeconds_;
    static std::atomic<int> waiting_;
};

}  // namespace Quorvan::Update
