#include "net/HeartSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <vector>

#include "foundation/EventManager.h"
#include "foundation/ServerClock.h"
#include "foundation/UIEventDefine.h"
#include "net/Networker.h"
#include "support/net/NetTestSupport.h"

namespace HeartSystem_test {

using nettest::StepMs;

class RecordingQueue : public SendQueue {
public:
    void Post(std::vector<std::uint8_t> frame) override {
        std::lock_guard lock(mutex_);
        frames_.push_back(std::move(frame));
    }
    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        return frames_.size();
    }
    std::int32_t LastId() const {
        std::lock_guard lock(mutex_);
        const auto& f = frames_.back();
        return static_cast<std::int32_t>((std::uint32_t{f[8]} << 24) | (std::uint32_t{f[9]} << 16) |
                                         (std::uint32_t{f[10]} << 8) | f[11]);
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::vector<std::uint8_t>> frames_;
};

// The heartbeat driven by hand, as the network thread would: passes of `delta` ms after a clock step.
class HeartSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        catalogue.AddRequest<nettest::Ping>();
        net.SetCatalogue(catalogue);
        net.SetSendQueue(queue);
        heart = std::make_unique<HeartSystem>(&net);
        EventManager::Instance().RegisterEventHandle(UIEventDefine::UIHeartTesting, Callback<>([this] { ++lostLink; }));
    }

    // Steps the clock and runs one pass of the same length.
    void Pass(std::int64_t ms) {
        StepMs(ms);
        heart->Update(static_cast<float>(ms));
    }

    // A response, then passes up to the request 10 s later.
    void RespondAndRequest(std::int32_t time = 1700000000) {
        heart->OnHearMsgReceive(time);
        Pass(10000);
    }

    MessageCatalogue catalogue;
    Networker net;
    std::shared_ptr<RecordingQueue> queue = std::make_shared<RecordingQueue>();
    std::unique_ptr<HeartSystem> heart;
    int lostLink = 0;
};

TEST_F(HeartSystemTest, SilentUntilTheFirstResponse) {
    for (int i = 0; i < 30; ++i) Pass(1000);
    EXPECT_EQ(heart->ServerTime(), 0);
    EXPECT_EQ(ServerTime(), 0);
    EXPECT_EQ(queue->Count(), 0u);
    EXPECT_EQ(lostLink, 0);
}

TEST_F(HeartSystemTest, ServerClockAdvancesWithThePasses) {
    heart->OnHearMsgReceive(1700000000);
    EXPECT_EQ(heart->serverTimeMs(), 1700000000000);
    Pass(1000);
    Pass(1500);
    EXPECT_EQ(heart->ServerTime(), 1700000002);
    EXPECT_FLOAT_EQ(heart->GetServerTime(), 1700000002.0f);
    // The foundation's server clock reads the heartbeat.
    EXPECT_EQ(ServerTime(), 1700000002);
}

TEST_F(HeartSystemTest, RequestGoesTenSecondsAfterTheResponse) {
    heart->OnHearMsgReceive(1700000000);
    Pass(9999);
    EXPECT_EQ(queue->Count(), 0u);
    Pass(1);
    ASSERT_EQ(queue->Count(), 1u);
    EXPECT_EQ(queue->LastId(), 100201);
    EXPECT_EQ(heart->Counter(), 1);
    // Awaiting the response: no second request however long it takes.
    Pass(15000);
    EXPECT_EQ(queue->Count(), 1u);
}

TEST_F(HeartSystemTest, RoundTripIsMeasuredFromTheSecondResponse) {
    heart->OnHearMsgReceive(1700000000);
    EXPECT_EQ(heart->NetPingValue(), 0);
    Pass(9999);
    Pass(1);  // the request goes; this pass already counts toward the shown round trip
    EXPECT_EQ(heart->NetPingValue(), 1);
    // While the response is awaited, the shown round trip grows with the passes.
    Pass(120);
    EXPECT_EQ(heart->NetPingValue(), 121);
    Pass(130);
    heart->OnHearMsgReceive(1700000010);
    EXPECT_EQ(heart->NetPingValue(), 250);
}

TEST_F(HeartSystemTest, TickWrapStillTriggersTheRequest) {
    // Bring the 31-bit tick to 3 s before its wrap.
    StepMs((std::int64_t{1} << 31) - 3000);
    heart->OnHearMsgReceive(1700000000);
    Pass(9999);
    EXPECT_EQ(queue->Count(), 0u);
    Pass(1);
    EXPECT_EQ(queue->Count(), 1u);
}

TEST_F(HeartSystemTest, LostLinkIsBroadcastOnceUntilReArmed) {
    RespondAndRequest();
    Pass(19999);
    EXPECT_EQ(lostLink, 0);
    Pass(1);
    EXPECT_EQ(lostLink, 1);
    Pass(20000);
    EXPECT_EQ(lostLink, 1);

    // A later response does not re-arm it.
    RespondAndRequest();
    Pass(20000);
    EXPECT_EQ(lostLink, 1);

    // EnabelHeartMsg does; the heartbeat stays off until the next response.
    heart->EnabelHeartMsg(false);
    Pass(30000);
    EXPECT_EQ(lostLink, 1);
    RespondAndRequest();
    Pass(20000);
    EXPECT_EQ(lostLink, 2);
}

TEST_F(HeartSystemTest, UninitializeStopsAndReArms) {
    RespondAndRequest();
    Pass(20000);
    ASSERT_EQ(lostLink, 1);
    heart->Uninitialize();
    EXPECT_FALSE(heart->Enabled());
    EXPECT_EQ(heart->Counter(), 0);
    const std::int64_t frozen = heart->serverTimeMs();
    Pass(5000);
    EXPECT_EQ(heart->serverTimeMs(), frozen);
    RespondAndRequest();
    Pass(20000);
    EXPECT_EQ(lostLink, 2);
}

TEST_F(HeartSystemTest, SilentServerIsNotDetectedWhileWaitingToSend) {
    heart->OnHearMsgReceive(1700000000);
    // The 20 s rule starts with a request; the countdown to it is 10 s from the response.
    Pass(9000);
    EXPECT_EQ(lostLink, 0);
    EXPECT_EQ(queue->Count(), 0u);
}

}  // namespace HeartSystem_test
