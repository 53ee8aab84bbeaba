/*
 * Runs a client link over real sockets against a scripted peer and checks the bytes on both sides.
 * LinkToPeer pairs the two and counts offline reports. Tests then send through one end and wait on
 * the other with Eventually, Take or the peer's own Wait calls, since the link receives on another
 * thread. Queued links hand frames over through RecMsg, while async links run registered handlers,
 * so tests of that mode guard what the handlers write.
 */
#include "net/older/LinkInClient.h"

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/console/ConsoleHub.h"
#include "net/older/OlderLinkWorkers.h"
#include "net/proto/OlderLinkValues.pb.h"
#include "support/ConsoleCapture.h"
#include "support/OlderLinkPeer.h"
#include "support/WaitBounds.h"

namespace LinkInClient_thread_test {

using olderpeer::Bytes;
using olderpeer::OlderLinkPeer;
using VornNet::LinkInClient;
using VornNet::MsgType;

// Gives two uppercase digits per byte with single spaces and no trailing one, the layout of the
// golden string below: bytes 1B and 27 become "1B 27".
std::string Hex(const Bytes& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (std::uint8_t c : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// The wire body of an int32. Int(1) is the two bytes 08 01, a protobuf tag for field 1 followed by
// the value, so a frame carrying it takes 4 + 2 + 2 = 8 bytes.
std::string Int(std::int32_t v) { return VornNet::Encode(v); }

// Polls a condition; the bound only keeps a broken test from hanging.
template <class F>
bool Eventually(F condition) {
    const auto deadline = std::chrono::steady_clock::now() + testsupport::WaitBound();
    while (!condition()) {
        // The condition gets one last try at the deadline, so a result that came during the final
        // sleep still counts. It runs many times and has to tolerate that.
        if (std::chrono::steady_clock::now() >= deadline) return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A queued-mode link connected to a fresh peer.
struct LinkToPeer {
    explicit LinkToPeer(bool async = false, int peerBuffer = 0)
        : peer(OlderLinkPeer::Family::V4, peerBuffer),
          link(std::make_shared<LinkInClient>(peer.Address(), peer.Port(), async, 0.2)) {
        link->StartReceive();
        EXPECT_TRUE(peer.WaitForClient());
        // The counter is shared: a link kept alive by a worker task may still report after the fixture.
        link->AddOnDisconnected(LinkInClient::DisconnectHandler([count = offline](LinkInClient&) { ++*count; }));
    }
    // Pops frames until `count` arrived or five seconds passed.
    std::vector<VornNet::RecMsg> Take(std::size_t count) {
        // The inner loop drains whatever is queued, so the result can hold more than `count`
        // frames, and after a timeout fewer. Callers assert the size before they index.
        std::vector<VornNet::RecMsg> got;
        Eventually([&] {
            while (auto m = link->RecMsg()) got.push_back(*m);
            return got.size() >= count;
        });
        return got;
    }
    // Declared before `link` because members are initialised in declaration order and the link's
    // initialiser asks the peer for its address and port. Destruction runs the other way, so the
    // peer outlives the fixture's hold on the link.
    OlderLinkPeer peer;
    std::shared_ptr<LinkInClient> link;
    // The default initialiser runs before the constructor body, so the handler registered there
    // captures a live counter.
    std::shared_ptr<std::atomic<int>> offline = std::make_shared<std::atomic<int>>(0);
};

std::string Body(const VornNet::RecMsg& m) { return m.ms->str(); }

TEST(LinkInClientTest, FramesAssembleAcrossAndWithinReceives) {
    LinkToPeer t;
    // A length split over two receives.
    t.peer.Send(OlderLinkPeer::Frame(5, "ab"), {2});
    auto got = t.Take(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, 5);
    EXPECT_EQ(Body(got[0]), "ab");

    // The end of one frame, two whole frames and the start of a fourth in one receive.
    Bytes stream;
    // Type n has a body of n letters, so a frame takes 4 + 2 + n bytes: 7, 8, 9 and 10, together
    // 34.
    for (std::uint16_t type : {1, 2, 3, 4}) {
        const Bytes f = OlderLinkPeer::Frame(type, std::string(type, static_cast<char>('a' + type)));
        stream.insert(stream.end(), f.begin(), f.end());
    }
    // Byte 5 lies between the two bytes of the first frame's type. The second cut is at 34 - 3 =
    // 31, so the middle piece of 26 bytes holds 2 bytes of frame one, frames two and three whole
    // (17) and 7 of frame four's 10.
    const std::size_t firstCut = 5;
    const std::size_t secondCut = stream.size() - 3;
    t.peer.Send(stream, {firstCut, secondCut});
    got = t.Take(4);
    ASSERT_EQ(got.size(), 4u);
    for (std::uint16_t i = 0; i < 4; ++i) {
        EXPECT_EQ(got[i].type, i + 1);
        EXPECT_EQ(Body(got[i]), std::string(i + 1, static_cast<char>('a' + i + 1)));
    }

    // L = 2: the type alone, an empty body.
    t.peer.Send(OlderLinkPeer::Frame(9, ""));
    got = t.Take(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(Body(got[0]), "");
    EXPECT_EQ(t.offline->load(), 0);
}

TEST(LinkInClientTest, BadLengthsCloseTheLinkOnceAndTheLargestFrameIsDelivered) {
    struct Case {
        std::uint32_t length;
        const char* reason;
    };
    // The length counts the type's two bytes, so 1 is too short to hold even a type, and 2000001
    // is one above the largest accepted value.
    for (const Case& c : {Case{1, "消息协议不合法：消息过短"}, Case{2000001, "消息协议不合法：消息超长"}}) {
        LinkToPeer t;
        // Only the four length bytes go out. The link has to refuse on the length alone, without
        // waiting for a body.
        t.peer.Send(OlderLinkPeer::Length(c.length));
        EXPECT_TRUE(Eventually([&] { return t.link->Closing(); })) << c.length;
        EXPECT_EQ(t.link->CloseReason(), c.reason);
        EXPECT_EQ(t.offline->load(), 1);
        EXPECT_TRUE(t.peer.WaitForClientClose());
        EXPECT_FALSE(t.link->IsConnected());
    }
    LinkToPeer t;
    // The body plus the two type bytes gives a length of exactly 2000000, the upper edge that must
    // still pass.
    const std::string body(2000000 - 2, 'z');
    t.peer.Send(OlderLinkPeer::Frame(7, body));
    auto got = t.Take(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(Body(got[0]).size(), body.size());
    EXPECT_FALSE(t.link->Closing());
}

TEST(LinkInClientTest, SendsArriveInOrderAndWholeAtASlowReader) {
    LinkToPeer t(false, 4096);
    t.peer.ReadSlowly(16384, 2);
    // 1048576 bytes against a peer buffer of 4096 and a throttled reader make partial writes
    // likely. A lost remainder, or a later frame slipping into the middle, would show in the
    // bodies or in the total.
    const std::string big(1 << 20, 'q');
    t.link->SendMsg(MsgType::C2S_HeartbeatReply, std::int32_t{1});
    t.link->SendBody(static_cast<std::uint16_t>(MsgType::C2S_UseCard), big);
    t.link->SendMsg(MsgType::C2S_EndDeploy, std::int32_t{2});
    ASSERT_TRUE(t.peer.WaitForFrames(3, 30));
    const auto frames = t.peer.Frames();
    EXPECT_EQ(frames[0].type, 10011);
    EXPECT_EQ(frames[0].body, Int(1));
    EXPECT_EQ(frames[1].type, 10000);
    EXPECT_EQ(frames[1].body, big);
    EXPECT_EQ(frames[2].type, 10001);
    EXPECT_EQ(frames[2].body, Int(2));
    // Nothing else and nothing interleaved: exactly the three frames' bytes.
    EXPECT_EQ(t.peer.ReceivedBytes().size(), 8u + (6u + big.size()) + 8u);
}

TEST(LinkInClientTest, GoldenFramesOfAHeartbeatAndTwoRemoteCalls) {
    LinkToPeer t;
    t.link->SendMsg(MsgType::C2S_HeartbeatReply, std::int32_t{1});
    t.link->Rpc<std::int32_t, ::LimitedMatchEntryResult>(VornNet::RPCTYPE::LimitedMatchEnter, 7);
    t.link->Rpc<std::int32_t, ::LimitedMatchEntryResult>(VornNet::RPCTYPE::LimitedMatchEnter, 7);
    ASSERT_TRUE(t.peer.WaitForFrames(3));
    // Integers are little-endian: 1B 27 is 0x271B = 10011, and BD C3 is 0xC3BD = 50109. The first
    // call's length is 2 + 6 = 8. The second adds 18 01, field 3 with value 1, making 10 (0A). The
    // first call has no field 3, as proto3 leaves out a zero.
    EXPECT_EQ(Hex(t.peer.ReceivedBytes()),
              "04 00 00 00 1B 27 08 01 "
              "08 00 00 00 BD C3 0A 02 08 07 10 01 "
              "0A 00 00 00 BD C3 0A 02 08 07 10 01 18 01");
}

TEST(LinkInClientTest, OfflineEventFiresOnceAndAManualCloseDoesNotFireIt) {
    LinkToPeer t;
    t.link->RaiseOfflineEvent("a");
    // The second raise must change neither the counter nor the reason; the first one wins.
    t.link->RaiseOfflineEvent("b");
    EXPECT_EQ(t.offline->load(), 1);
    EXPECT_EQ(t.link->CloseReason(), "a");
    // After closing, sends and registrations are dropped.
    t.link->SendMsg(MsgType::C2S_EndDeploy, std::int32_t{1});
    // Waiting for the close first makes the empty check meaningful: a frame sent before the close
    // would have reached the peer ahead of it.
    EXPECT_TRUE(t.peer.WaitForClientClose());
    EXPECT_TRUE(t.peer.Frames().empty());

    LinkToPeer manual;
    manual.link->CloseLink("手动断开");
    EXPECT_TRUE(manual.peer.WaitForClientClose());
    EXPECT_EQ(manual.offline->load(), 0);

    LinkToPeer byPeer;
    byPeer.peer.Close();
    EXPECT_TRUE(Eventually([&] { return byPeer.link->Closing(); }));
    EXPECT_EQ(byPeer.link->CloseReason(), "对方断开");
    EXPECT_EQ(byPeer.offline->load(), 1);
}

TEST(LinkInClientTest, QueuedModeHandlesAnIncomingCallWithNoSlotAndAnswersNothing) {
    engine::test::ConsoleCapture capture;
    LinkToPeer t;
    t.peer.Send(OlderLinkPeer::RpcCall(0, 3, Int(5)));
    // A marker sent after the call. It is the only frame RecMsg yields, which shows that the link
    // consumed the call itself and did not queue it.
    t.peer.Send(OlderLinkPeer::Frame(8, "x"));
    auto got = t.Take(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, 8);
    EXPECT_TRUE(capture.Contains("RPCcall [test] 异常:没有RPC处理函数", engine::LogKind::Error));
    EXPECT_TRUE(t.peer.Frames().empty());
}

TEST(LinkInClientTest, AsyncModeFiresHandlersAndRefusesRecMsg) {
    engine::test::ConsoleCapture capture;
    LinkToPeer t(true);
    std::atomic<int> seen{0};
    std::string body;
    std::mutex bodyMutex;
    t.link->RegisterMessageEvent(MsgType::S2C_Heartbeat, LinkInClient::InMsg([&](LinkInClient&, std::istream& in) {
        std::lock_guard lock(bodyMutex);
        body.assign(std::istreambuf_iterator<char>(in), {});
        // Raised after the body is stored, so a waiter that sees 1 knows the assignment is done.
        ++seen;
    }));
    t.peer.SendFrame(24, "hb");
    t.peer.SendFrame(25, "unclaimed");
    // Type 24 has the handler; type 25 has none and shows up in ErrorMessageCount instead.
    EXPECT_TRUE(Eventually([&] { return seen.load() == 1 && t.link->ErrorMessageCount.load() == 1; }));
    {
        std::lock_guard lock(bodyMutex);
        EXPECT_EQ(body, "hb");
    }
    EXPECT_FALSE(t.link->RecMsg().has_value());
    EXPECT_TRUE(capture.Contains("异步Link无法使用RecMsg。", engine::LogKind::Error));

    // A test slot answers on the worker pool, and the call's answer comes back to the caller's handle.
    // Installed as a whole table, under the link's lock, before the call arrives.
    auto funcs = std::make_shared<VornNet::RPCFuncs>();
    funcs->test = [](LinkInClient&, std::int32_t v) { return v * 2; };
    t.link->RpcHandlers(funcs);
    t.peer.Send(OlderLinkPeer::RpcCall(9, 4, Int(21)));
    ASSERT_TRUE(t.peer.WaitForFrames(1));
    olderlink::ProtoMsg_UInt64_Bytes answer;
    ASSERT_TRUE(answer.ParseFromString(t.peer.Frames()[0].body));
    EXPECT_EQ(t.peer.Frames()[0].type, 50110);
    // The reply repeats the call's number, 4, so the caller can match it, and m2 carries the
    // encoded result: 21 * 2 = 42.
    EXPECT_EQ(answer.m1(), 4u);
    EXPECT_EQ(VornNet::Decode<std::int32_t>(answer.m2()), 42);
    VornNet::OlderLinkWorkers::Shutdown();
}

// A record whose field list names a number its message lacks: the codec refuses it.
struct MismatchedRecord {
    static constexpr const char* ProtoName = "olderlink.IntValue";
    std::int32_t value = 1;
    std::int32_t extra = 2;
    template <class V>
    void Fields(V& v) {
        v.Int("value", value, Pb{1});
        v.Int("extra", extra, Pb{2});
    }
};

TEST(LinkInClientTest, ARecordThatFailsToSerialiseIsNotSent) {
    engine::test::ConsoleCapture capture;
    LinkToPeer t;
    t.link->SendMsg(MsgType::C2S_AccountLogin, MismatchedRecord{});
    // A good record sent second acts as the marker. Once it arrives as the sole frame, the first
    // is known to be dropped and not merely late.
    t.link->SendMsg(MsgType::C2S_EndDeploy, std::int32_t{3});
    ASSERT_TRUE(t.peer.WaitForFrames(1));
    const auto frames = t.peer.Frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].type, 10001);
    // Exactly the second frame's bytes: nothing went out for the first.
    EXPECT_EQ(t.peer.ReceivedBytes().size(), 8u);
    EXPECT_EQ(capture.Count(engine::LogKind::Error), 1);
    EXPECT_TRUE(capture.Contains("LinkInClient.获取消息体.Serialize<C2S_AccountLogin> Error:", engine::LogKind::Error));
}

TEST(LinkInClientTest, TheIpDropsOnlyTheMappedPrefix) {
    LinkToPeer t;
    EXPECT_EQ(t.link->IP(), "127.0.0.1");
    EXPECT_EQ(t.link->EP, "127.0.0.1");
    EXPECT_EQ(t.link->IPID, 0x7F000001u);
    // The IPv4 checks above have already run; the skip leaves the test here on hosts without a
    // bindable IPv6 loopback.
    if (!OlderLinkPeer::CanBindV6()) GTEST_SKIP() << "[::1] cannot be bound here";
    OlderLinkPeer peer6(OlderLinkPeer::Family::V6);
    auto link6 = std::make_shared<LinkInClient>("::1", peer6.Port(), false, 0.2);
    EXPECT_EQ(link6->IP(), "::1");
    EXPECT_EQ(link6->EP, "0.0.0.1");
    EXPECT_EQ(link6->IPID, 1u);
}

TEST(LinkInClientTest, ARefusedConnectThrowsTheSocketError) {
    try {
        LinkInClient link("127.0.0.1", OlderLinkPeer::RefusedPort(OlderLinkPeer::Family::V4), false);
        // FAIL returns from the test and throws nothing, so the catch below sees only the
        // constructor's error.
        FAIL() << "connected";
    } catch (const VornNet::SocketError& e) {
        EXPECT_EQ(e.code, ECONNREFUSED);
    }
    EXPECT_THROW(LinkInClient("not an address", 1, false), VornNet::SocketError);
}

TEST(LinkInClientTest, FiftyConnectCloseCyclesWithTrafficInBothModes) {
    for (bool async : {false, true}) {
        for (int i = 0; i < 25; ++i) {
            LinkToPeer t(async);
            t.link->SendMsg(MsgType::C2S_HeartbeatReply, std::int32_t{i});
            t.peer.SendFrame(24, "x");
            t.peer.Send(OlderLinkPeer::RpcCall(0, 1, Int(1)));
            // Of each 25 rounds, 13 close from the client and 9 from the peer, with 5 doing both.
            // The other 8 leave closing to the fixture's destruction with traffic possibly still
            // under way.
            if (i % 2 == 0) t.link->CloseLink("手动断开");
            if (i % 3 == 0) t.peer.Close();
            // Async links log an error on RecMsg, so only queued ones are polled. The result does
            // not matter, as the loop checks for hangs and crashes.
            if (!async) t.link->RecMsg();
        }
    }
    VornNet::OlderLinkWorkers::Shutdown();
}

}  // namespace LinkInClient_thread_test
