#include "foundation/ThreadJoin.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>
#include <utility>

namespace ThreadJoin_thread_test {

// An empty thread counts as joined; another thread is joined once it has run.
TEST(ThreadJoinTest, JoinsAnotherThread) {
    std::thread none;
    EXPECT_TRUE(JoinUnlessCurrent(none));
    std::atomic<bool> ran{false};
    std::thread worker([&ran] { ran.store(true); });
    EXPECT_TRUE(JoinUnlessCurrent(worker));
    EXPECT_TRUE(ran.load());
    EXPECT_FALSE(worker.joinable());
}

// A thread asked to join itself refuses and stays joinable, so its owner can still join it from outside.
TEST(ThreadJoinTest, RefusesToJoinTheCallingThread) {
    std::promise<std::thread*> handle;
    std::promise<std::pair<bool, bool>> answer;
    std::thread self([&handle, &answer] {
        std::thread* own = handle.get_future().get();
        const bool joined = JoinUnlessCurrent(*own);
        answer.set_value({joined, own->joinable()});
    });
    handle.set_value(&self);
    const auto [joined, stillJoinable] = answer.get_future().get();
    EXPECT_FALSE(joined);
    EXPECT_TRUE(stillJoinable);
    EXPECT_TRUE(JoinUnlessCurrent(self));
    EXPECT_FALSE(self.joinable());
}

}  // namespace ThreadJoin_thread_test
