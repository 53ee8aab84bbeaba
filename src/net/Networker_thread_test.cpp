/*
 * Sends from two threads at once through the shared Networker and checks that the counters in the
 * recorded frames follow the queue order exactly. This holds only if framing, posting and counting
 * happen under one lock.
 */
#include "net/Networker.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

namespace Networker_thread_test {

struct Ping : MessageOf<Ping, 100201> {
    template <class V>
    void Fields(V&) {}
};

class RecordingQueue : public SendQueue {
public:
    void Post(std::vector<std::uint8_t> frame) override {
        std::lock_guard lock(mutex);
        frames.push_back(std::move(frame));
    }
    std::mutex mutex;
    std::vector<std::vector<std::uint8_t>> frames;
};

std::uint32_t CheckWord(const std::vector<std::uint8_t>& f) {
    // Reads the big-endian word in bytes 4 to 7: 00 00 00 0D gives 13. Widening to unsigned first
    // keeps a high byte of 0x80 or more from overflowing a signed shift.
    return (std::uint32_t{f[4]} << 24) | (std::uint32_t{f[5]} << 16) | (std::uint32_t{f[6]} << 8) | f[7];
}

TEST(NetworkerThreadTest, ConcurrentSendsKeepTheCounterInQueueOrder) {
    auto queue = std::make_shared<RecordingQueue>();
    Networker& net = Networker::Instance();
    net.SetSendQueue(queue);
    constexpr int kPerThread = 500;
    auto send = [&net] {
        Ping ping;
        for (int i = 0; i < kPerThread; ++i) net.SendMessage(ping, ping.GetId());
    };
    std::thread other(send);
    send();
    other.join();

    // The other thread has been joined, so the frames can be read without the mutex.
    ASSERT_EQ(queue->frames.size(), 2u * kPerThread);
    // The default check word of a fieldless frame is 0x0C + counter.
    for (std::size_t i = 0; i < queue->frames.size(); ++i) {
        ASSERT_EQ(CheckWord(queue->frames[i]), 0x0Cu + i) << "frame " << i;
    }
    EXPECT_EQ(net.SendCounter(), 2 * kPerThread);
}

}  // namespace Networker_thread_test
