#pragma once

// How long a test waits for a peer on loopback (a thread, a socket, a server, a child process) before it
// gives up. The bound only keeps a broken test from hanging: a passing test waits for its event (a
// condition, the server's log of what it received), never for the bound, so a generous bound costs a
// passing run nothing. Every such wait takes its bound from here, so one setting covers a loaded machine:
// the bound for a quiet machine times the scale, CARDCLIENT_TEST_TIME_SCALE (default 6: every core busy
// with a parallel build under a sanitizer). A wait that checks that something does NOT happen keeps its
// own short bound.

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace testsupport {

inline double WaitScale() {
    static const double scale = [] {
        const char* text = std::getenv("CARDCLIENT_TEST_TIME_SCALE");
        if (text == nullptr || *text == '\0') return 6.0;
        char* end = nullptr;
        const double value = std::strtod(text, &end);
        return end != text && value >= 1.0 && value <= 1000.0 ? value : 6.0;
    }();
    return scale;
}

// The bound of one wait: `quiet` (what the wait takes at most on an idle machine) times the scale.
inline std::chrono::milliseconds WaitBound(std::chrono::milliseconds quiet = std::chrono::seconds(5)) {
    return std::chrono::milliseconds(static_cast<std::int64_t>(static_cast<double>(quiet.count()) * WaitScale()));
}

}  // namespace testsupport
