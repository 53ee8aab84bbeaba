#include "updater/download/UpdaterPause.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace UpdaterPause_thread_test {

using Quorvan::Update::UpdaterPause;
using namespace std::chrono_literals;

class UpdaterPauseTest : public ::testing::Test {
protected:
    void TearDown() override { UpdaterPause::ResetStatics(); }
};

// A pause on game time ends once the frames have moved the game clock by its length, long before its real
// length: the fast run's frames are not paced while it waits.
TEST_F(UpdaterPauseTest, OnGameTimeEndsWhenTheGameClockHasMovedByItsLength) {
    UpdaterPause::UseGameTime(true);
    UpdaterPause::PublishGameTime(100.0);
    std::atomic<bool> ended{false};
    std::thread worker([&] {
        UpdaterPause::Wait(600s);
        ended = true;
    });
    while (!UpdaterPause::WaitingOnGameTime()) std::this_thread::yield();
    // Half the length on the game clock: still waiting.
    UpdaterPause::PublishGameTime(400.0);
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(ended.load());
    EXPECT_TRUE(UpdaterPause::WaitingOnGameTime());
    UpdaterPause::PublishGameTime(700.0);
    worker.join();
    EXPECT_TRUE(ended.load());
    EXPECT_FALSE(UpdaterPause::WaitingOnGameTime());
}

// A game clock that stops (a run whose quit joins the workers) holds a pause no longer than its real length.
TEST_F(UpdaterPauseTest, OnGameTimeNeverOutlastsItsRealLength) {
    UpdaterPause::UseGameTime(true);
    UpdaterPause::PublishGameTime(5.0);
    const auto start = std::chrono::steady_clock::now();
    UpdaterPause::Wait(50ms);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 50ms);
    EXPECT_FALSE(UpdaterPause::WaitingOnGameTime());
}

// The stop answer (an aborted repair) ends a pause at once, on either clock.
TEST_F(UpdaterPauseTest, StopEndsThePauseOnEitherClock) {
    for (const bool gameTime : {false, true}) {
        UpdaterPause::UseGameTime(gameTime);
        std::atomic<bool> stop{false};
        std::atomic<bool> ended{false};
        std::thread worker([&] {
            UpdaterPause::Wait(600s, [&] { return stop.load(); });
            ended = true;
        });
        stop = true;
        worker.join();
        EXPECT_TRUE(ended.load()) << (gameTime ? "game time" : "real time");
    }
}

// Off game time, a pause is its length of real time whatever the published game time does.
TEST_F(UpdaterPauseTest, RealTimeIgnoresThePublishedGameTime) {
    UpdaterPause::PublishGameTime(0.0);
    std::thread clock([] {
        for (int i = 1; i <= 20; ++i) {
            UpdaterPause::PublishGameTime(i * 100.0);
            std::this_thread::sleep_for(1ms);
        }
    });
    const auto start = std::chrono::steady_clock::now();
    UpdaterPause::Wait(80ms);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 80ms);
    EXPECT_FALSE(UpdaterPause::WaitingOnGameTime());
    clock.join();
}

}  // namespace UpdaterPause_thread_test
