/*
 * Runs remote calls over a real `LinkInClient` connected to an in-process `OlderLinkPeer`, which
 * reads the frames the client sends and plays back answers or calls of its own. The fixture
 * connects the two before each test and shuts the link workers down after it. Frames arriving at
 * the client take effect while `PumpUntil` drains the link, so a test sends from the peer, pumps
 * until the expected effect shows, and then checks handles, pending count or reply frames. The
 * last test adds a scene routine that waits on a call handle while the test steps frames by hand.
 */
#include "net/older/LinkInClient.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "foundation/FLogger.h"

#include "engine/console/ConsoleHub.h"
#include "engine/objects/SceneObject.h"
#include "engine/routines/Routine.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "net/older/OlderLinkWorkers.h"
#include "net/proto/OlderLinkValues.pb.h"
#include "support/ConsoleCapture.h"
#include "support/OlderLinkPeer.h"
#include "support/ScopedRuntime.h"
#include "support/WaitBounds.h"

namespace RpcCalls_thread_test {

using olderpeer::OlderLinkPeer;

using VornNet::LinkInClient;
using VornNet::RPCTYPE;

template <class F>
bool Eventually(F condition) {
    const auto deadline = std::chrono::steady_clock::now() + testsupport::WaitBound();
    while (!condition()) {
        // The condition gets one last look at the deadline, so a result that arrived during the
        // final sleep still counts.
        if (std::chrono::steady_clock::now() >= deadline) return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class RpcCallsTest : public ::testing::Test {
protected:
    // `peer` has to be constructed before `link`, because its address and port feed this
    // initializer; members are built in declaration order.
    RpcCallsTest() : link(std::make_shared<LinkInClient>(peer.Address(), peer.Port(), false, 0.2)) {
        link->StartReceive();
        EXPECT_TRUE(peer.WaitForClient());
    }
    // The body runs before the members are destroyed, so the workers are shut down while `link`
    // and `peer` still exist.
    ~RpcCallsTest() override { VornNet::OlderLinkWorkers::Shutdown(); }

    // Pumps the queued link until `done` holds (every frame it returns is dropped).
    template <class F>
    bool PumpUntil(F done) {
        return Eventually([&] {
            // The queue is emptied before `done` is asked, so one round can handle several frames.
            while (link->RecMsg()) {
            }
            return done();
        });
    }
    static olderlink::RPCmsg CallOf(const olderpeer::PeerFrame& frame) {
        olderlink::RPCmsg call;
        EXPECT_TRUE(call.ParseFromString(frame.body));
        return call;
    }

    OlderLinkPeer peer;
    std::shared_ptr<LinkInClient> link;
};

TEST_F(RpcCallsTest, IdsRunFromZeroAndAnAnswerCompletesItsHandleOnce) {
    auto first = link->Rpc<std::int32_t, LimitedMatchEntryResult>(RPCTYPE::LimitedMatchEnter, 7);
    auto second = link->Rpc<std::int32_t, LimitedMatchEntryResult>(RPCTYPE::LimitedMatchEnter, 8);
    ASSERT_TRUE(peer.WaitForFrames(2));
    EXPECT_EQ(CallOf(peer.Frames()[0]).callid(), 0u);
    EXPECT_EQ(CallOf(peer.Frames()[1]).callid(), 1u);
    EXPECT_EQ(VornNet::Decode<std::int32_t>(CallOf(peer.Frames()[1]).msg()), 8);

    std::atomic<int> completions{0};
    link->RegisterRpcCallback(40, [&](const std::string&) { ++completions; });
    // Id 40 is answered twice and must run its callback once. The answer to id 1 goes last, so
    // waiting for `second` gives both earlier answers their turn first.
    peer.Send(OlderLinkPeer::RpcAnswer(40, ""));
    peer.Send(OlderLinkPeer::RpcAnswer(40, ""));
    peer.Send(OlderLinkPeer::RpcAnswer(1, VornNet::Encode(LimitedMatchEntryResult::MatchLocked)));
    ASSERT_TRUE(PumpUntil([&] { return second->Received.load(); }));
    EXPECT_EQ(second->msg, LimitedMatchEntryResult::MatchLocked);
    EXPECT_EQ(completions.load(), 1);
    EXPECT_FALSE(first->Received.load());
    // Ids 0, 1 and 40 were registered; 1 and 40 are answered, which leaves the one for `first`.
    EXPECT_EQ(link->PendingRpcCount(), 1u);
}

TEST_F(RpcCallsTest, AnAnswerAfterNinetySecondsAndALaterRegistrationIsDropped) {
    auto old = link->Rpc<std::int32_t, LimitedMatchEntryResult>(RPCTYPE::LimitedMatchEnter, 1);
    // At 91 seconds the first call is past its 90, yet it is the next registration that removes
    // it: the count below is 1, not 2, before any answer is sent.
    engine::test::CurrentTestRuntime().GetClock().Advance(91);
    auto fresh = link->Rpc<std::int32_t, LimitedMatchEntryResult>(RPCTYPE::LimitedMatchEnter, 2);
    EXPECT_EQ(link->PendingRpcCount(), 1u);
    peer.Send(OlderLinkPeer::RpcAnswer(0, VornNet::Encode(LimitedMatchEntryResult::Failed)));
    peer.Send(OlderLinkPeer::RpcAnswer(1, VornNet::Encode(LimitedMatchEntryResult::Failed)));
    ASSERT_TRUE(PumpUntil([&] { return fresh->Received.load(); }));
    EXPECT_FALSE(old->Received.load());
    EXPECT_EQ(link->PendingRpcCount(), 0u);
}

TEST_F(RpcCallsTest, AnUnknownFunctionRunsTheTestSlotAndItsAnswerGoesBack) {
    link->RpcHandlers().test = [](LinkInClient&, std::int32_t v) { return v + 1; };
    peer.Send(OlderLinkPeer::RpcCall(9, 5, VornNet::Encode(std::int32_t{4})));
    ASSERT_TRUE(PumpUntil([&] { return !peer.Frames().empty(); }));
    ASSERT_TRUE(peer.WaitForFrames(1));
    const auto frame = peer.Frames()[0];
    EXPECT_EQ(frame.type, 50110);
    olderlink::ProtoMsg_UInt64_Bytes answer;
    ASSERT_TRUE(answer.ParseFromString(frame.body));
    // The two fives differ in origin: `m1` echoes the call id 5, while `m2` carries the handler's
    // result, 4 + 1.
    EXPECT_EQ(answer.m1(), 5u);
    EXPECT_EQ(VornNet::Decode<std::int32_t>(answer.m2()), 5);
}

TEST_F(RpcCallsTest, GmSlotsFillOnlyWithTheGmSettingOn) {
    FLogger::isWriteLog = true;  // plain and warning lines are written only while on
    engine::test::ConsoleCapture capture;
    VornNet::RPCFuncs& funcs = link->RpcHandlers();
    EXPECT_FALSE(funcs.SetGM_GiveGift([](LinkInClient&, const std::shared_ptr<GmGiveItems>&) { return std::string("ok"); }));
    EXPECT_EQ(capture.Count(engine::LogKind::Warning), 1);
    // The call that would have used it is logged and left unanswered.
    peer.Send(OlderLinkPeer::RpcCall(5, 2, VornNet::Encode(std::make_shared<GmGiveItems>())));
    ASSERT_TRUE(PumpUntil([&] { return capture.Contains("RPCcall [GM_GiveGift] 异常:没有RPC处理函数"); }));
    // No reply to the refused call also means that frame 0 further down can only be the answer to
    // the name query.
    EXPECT_TRUE(peer.Frames().empty());

    VornNet::OlderLinkSettings::GmRemoteCalls = true;
    EXPECT_TRUE(funcs.SetGM_SeacchPC([](LinkInClient&, const std::string& name) {
        auto view = std::make_shared<GmPlayerView>();
        view->Name = name;
        return view;
    }));
    peer.Send(OlderLinkPeer::RpcCall(4, 3, VornNet::Encode(std::string("ann"))));
    ASSERT_TRUE(PumpUntil([&] { return !peer.Frames().empty(); }));
    olderlink::ProtoMsg_UInt64_Bytes answer;
    ASSERT_TRUE(answer.ParseFromString(peer.Frames()[0].body));
    EXPECT_EQ(VornNet::Decode<std::shared_ptr<GmPlayerView>>(answer.m2())->Name, "ann");
}

// Records the frame on which its routine resumed; -1 means it is still waiting.
class RpcWaiter : public engine::Script {
public:
    engine::Routine Wait(std::shared_ptr<VornNet::RPC_Ret<LimitedMatchEntryResult>> handle) {
        co_await handle;
        resumedAtFrame = frames;
        result = handle->msg;
    }
    int frames = 0;
    int resumedAtFrame = -1;
    LimitedMatchEntryResult result = LimitedMatchEntryResult::Success;
};

TEST_F(RpcCallsTest, ARoutineWaitingOnTheHandleResumesOnTheFrameAfterTheAnswer) {
    auto handle = link->Rpc<std::int32_t, LimitedMatchEntryResult>(RPCTYPE::LimitedMatchEnter, 1);
    auto* waiter = engine::SceneObject::Create("waiter")->AddComponent<RpcWaiter>();
    waiter->StartRoutine(waiter->Wait(handle));
    engine::Runtime& rt = engine::test::CurrentTestRuntime();
    for (int i = 0; i < 3; ++i) {
        // Counted before the step, so a routine resuming inside the step sees that frame's number.
        ++waiter->frames;
        rt.StepFrames(1);
    }
    EXPECT_EQ(waiter->resumedAtFrame, -1);
    peer.Send(OlderLinkPeer::RpcAnswer(0, VornNet::Encode(LimitedMatchEntryResult::NotEnoughStamina)));
    ASSERT_TRUE(PumpUntil([&] { return handle->Received.load(); }));
    // Three frames have run and pumping steps none, so the routine must resume on frame 3 + 1 = 4.
    const int answeredBefore = waiter->frames + 1;
    ++waiter->frames;
    rt.StepFrames(1);
    EXPECT_EQ(waiter->resumedAtFrame, answeredBefore);
    EXPECT_EQ(waiter->result, LimitedMatchEntryResult::NotEnoughStamina);
}

}  // namespace RpcCalls_thread_test
