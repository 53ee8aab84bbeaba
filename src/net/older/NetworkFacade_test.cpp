/*
 * Checks the link facade without sockets or threads. Each test that needs the facade takes the
 * process-wide Network::Instance(), pushes frames in through DeliverForTest and reads the outcome
 * from captured vectors, the battle queue, the captured console or a RecordingLink put in place of
 * the real link. The handler table, the queue and the statics such as isLogin and serverIP are
 * shared, so a test sets the values it depends on or relies on their start state. The
 * NetworkSystem test also steps the engine runtime, because its component registers its events
 * only once started.
 */
#include "net/older/Network.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/FLogger.h"

#include "config/MiscGameData.h"
#include "engine/console/ConsoleHub.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/App.h"
#include "foundation/KyrEventDispatch.h"
#include "net/older/NetworkSystem.h"
#include "support/ScopedRuntime.h"
#include "support/ConsoleCapture.h"

namespace NetworkFacade_test {

// Reads from the stream's current position to its end without seeking, so getting the whole body
// back proves that the stream was handed over rewound.
std::string Read(std::istream& in) { return std::string(std::istreambuf_iterator<char>(in), {}); }

// A link that records what it was asked to send.
class RecordingLink : public VornNet::ILink {
public:
    // Keeps the body already encoded, so a test can compare the exact bytes that Send produced.
    void SendBody(std::uint16_t type, const std::string& body) override { sent.emplace_back(type, body); }
    bool IsConnected() const override { return connected; }
    // Only notes the reason and leaves connected as it is; a test that wants a closed link has to
    // clear the flag itself.
    void CloseLink(const std::string& reason) override { closes.push_back(reason); }
    std::vector<std::pair<std::uint16_t, std::string>> sent;
    std::vector<std::string> closes;
    bool connected = true;
};

// An owner that can die, for callbacks bound to it.
struct Owner {
    void On(std::istream& in) { seen.push_back(Read(in)); }
    std::vector<std::string> seen;
};

// Two callbacks share one entry here, and each of them reads the stream to its end. The second
// sees "body" only if the stream is rewound between the two calls.
TEST(NetworkFacadeTest, HandlersGetTheRewoundBodyAndDeadOwnersAreRemovedUncalled) {
    Network& net = Network::Instance();
    std::vector<std::string> first;
    std::vector<std::string> second;
    Network::MessageHandler a([&](std::istream& in) { first.push_back(Read(in)); });
    Network::MessageHandler b([&](std::istream& in) { second.push_back(Read(in)); });
    net.RegisterMessageHandler(50065, Network::MessageHandler::FromDelegate(Delegate::Combine(a, b)));
    net.DeliverForTest(50065, "body");
    EXPECT_EQ(first, std::vector<std::string>{"body"});
    EXPECT_EQ(second, std::vector<std::string>{"body"});

    // The handler holds a weak_ptr, so the registration does not keep the owner alive and reset()
    // below really destroys it. The frame "y" then arrives for an expired target.
    auto owner = std::make_shared<Owner>();
    net.RegisterMessageHandler(24, Network::MessageHandler(std::weak_ptr<Owner>(owner), &Owner::On));
    net.DeliverForTest(24, "x");
    EXPECT_EQ(owner->seen, std::vector<std::string>{"x"});
    owner.reset();
    net.DeliverForTest(24, "y");
    // Its entry stays, emptied: the frame is dropped, not queued for the battle.
    EXPECT_TRUE(net.HasMessageHandler(24));
    // Both outputs start at values an empty queue must not leave behind, so a call that forgot to
    // write them would be noticed.
    std::uint16_t type = 1;
    bool has = true;
    EXPECT_EQ(net.RecvBattleMsg(type, has), nullptr);
    EXPECT_FALSE(has);
}

TEST(NetworkFacadeTest, AnEmptiedEntryDropsItsFramesAndAnUnclaimedTypeGoesToTheBattleQueue) {
    Network& net = Network::Instance();
    int calls = 0;
    Network::MessageHandler h([&](std::istream&) { ++calls; });
    net.RegisterMessageHandler(16, h);
    // Removal by callback works on equality: h is the same callback that was registered one line
    // earlier, so it matches. The entry for 16 remains with nothing in it, which still counts as
    // claimed.
    net.UnregisterMessageHandler(16, h);
    net.DeliverForTest(16, "dropped");
    EXPECT_EQ(calls, 0);

    std::uint16_t type = 7;
    bool has = true;
    EXPECT_EQ(net.RecvBattleMsg(type, has), nullptr);
    EXPECT_EQ(type, 0);
    EXPECT_FALSE(has);

    // Types 3 and 4 have no handler in this test, so both frames are queued and come back oldest
    // first, each with its own type.
    net.DeliverForTest(3, "one");
    net.DeliverForTest(4, "two");
    auto body = net.RecvBattleMsg(type, has);
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(has);
    EXPECT_EQ(type, 3);
    EXPECT_EQ(Read(*body), "one");
    body = net.RecvBattleMsg(type, has);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(type, 4);
    EXPECT_EQ(Read(*body), "two");
    net.DeliverForTest(5, "three");
    net.ClearBattleMsg();
    EXPECT_EQ(net.RecvBattleMsg(type, has), nullptr);

    // Removing the whole entry makes the type unclaimed again.
    net.UnregisterMessageHandler(16);
    // The same type that was dropped above is now queued, which shows that the entry's presence
    // decides, not whether it holds a callback.
    net.DeliverForTest(16, "queued");
    EXPECT_NE(net.RecvBattleMsg(type, has), nullptr);
    EXPECT_EQ(type, 16);
}

TEST(NetworkFacadeTest, WithoutALinkSendsAreDroppedAndDisconnectDoesNothing) {
    FLogger::isWriteLog = true;  // plain and warning lines are written only while on
    engine::test::ConsoleCapture capture;
    Network& net = Network::Instance();
    EXPECT_EQ(net.GSLink(), nullptr);
    // The braces fix the argument's type as int32_t, and Encode picks the wire form by that exact
    // type.
    net.Send(10011, std::int32_t{1});
    EXPECT_TRUE(capture.Contains("发送消息C2S_HeartbeatReply时已断开"));
    net.Disconnect();

    auto link = std::make_shared<RecordingLink>();
    net.SetLinkForTest(link);
    net.Send(10011, std::int32_t{1});
    ASSERT_EQ(link->sent.size(), 1u);
    EXPECT_EQ(link->sent[0].first, 10011);
    // The int travels as field 1 of a wrapper message: the key byte is (1 << 3) | 0 = 0x08 for
    // field 1 as a varint, followed by the value 1 as 0x01.
    EXPECT_EQ(link->sent[0].second, std::string("\x08\x01", 2));
    net.Disconnect();
    EXPECT_EQ(link->closes, std::vector<std::string>{"手动断开"});
    // The second Disconnect meets a link that reports itself unconnected, so the count of recorded
    // closes has to stay at one.
    link->connected = false;
    net.Disconnect();
    EXPECT_EQ(link->closes.size(), 1u);
}

TEST(NetworkFacadeTest, ConnectWithoutAConfiguredAddressFailsAtOnce) {
    engine::test::ConsoleCapture capture;
    // Set to true first so that the clearing done by a failed Connect is visible. The test assigns
    // no address and counts on both being empty.
    Network::isLogin = true;
    Network::Instance().Connect();
    EXPECT_FALSE(Network::isLogin);
    EXPECT_EQ(Network::Instance().GSLink(), nullptr);
    EXPECT_TRUE(capture.Contains("Network.Connect: socket error", engine::LogKind::Error));
}

TEST(NetworkFacadeTest, ReLoginRunsTheRegisteredStepsInOrder) {
    std::vector<std::string> steps;
    Network::SetReLoginSteps([&] {
        // Records the flag as the steps find it: "logged out" proves that ReLogin clears isLogin
        // before it runs them, not after.
        steps.push_back(Network::isLogin ? "still logged in" : "logged out");
        steps.push_back("LoginOut");
    });
    Network::isLogin = true;
    Network::ReLogin();
    EXPECT_EQ(steps, (std::vector<std::string>{"logged out", "LoginOut"}));
}

TEST(NetworkFacadeTest, TheDownloadPageOpensOnlyAnHttpAddress) {
    FLogger::isWriteLog = true;  // plain and warning lines are written only while on
    engine::test::ConsoleCapture capture;
    // Opened addresses are compared with this starting count, so entries from earlier do not
    // matter. Each of the four refused addresses must add one warning and no entry.
    const std::size_t before = engine::App::OpenedUrls().size();
    for (const char* refused : {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://x"}) {
        Network::downloadPageAddress = refused;
        Network::Instance().GoToDownloadPage();
    }
    EXPECT_EQ(engine::App::OpenedUrls().size(), before);
    EXPECT_EQ(capture.Count(engine::LogKind::Warning), 4);
    Network::downloadPageAddress = "https://example.invalid/store";
    Network::Instance().GoToDownloadPage();
    ASSERT_EQ(engine::App::OpenedUrls().size(), before + 1);
    EXPECT_EQ(engine::App::OpenedUrls().back(), "https://example.invalid/store");
}

TEST(NetworkFacadeTest, FillAddressesPicksOneServerAndResolvesItsNames) {
    AreaServerlist region;
    region.RegionName = "CN";
    auto a = std::make_shared<IPitem>();
    a->IP = "a.example";
    a->IPV6 = "2001:db8::1";
    a->PORT = 4000;
    auto b = std::make_shared<IPitem>();
    b->IP = "b.example";
    b->IPV6 = "b6.example";
    b->PORT = 5000;
    region.ServerList = std::vector<std::shared_ptr<IPitem>>{a, b};
    // Answers only for the matching address family and gives two IPv4 results for b.example, so
    // the test can tell that the first one is taken.
    const Network::Resolver mapped = [](const std::string& host, bool ipv6) -> std::vector<std::string> {
        if (host == "b.example" && !ipv6) return {"192.0.2.7", "192.0.2.8"};
        if (host == "b6.example" && ipv6) return {"2001:db8::b"};
        return {};
    };
    // The picker receives the number of servers, 2, and returns index 1, which selects b and its
    // port 5000. The next call returns 0 and selects a.
    Network::FillAddresses(region, [](int count) { return count - 1; }, mapped);
    EXPECT_EQ(Network::serverIP, "192.0.2.7");
    EXPECT_EQ(Network::serverIPv6, "2001:db8::b");
    EXPECT_EQ(Network::serverPort, 5000);
    // An unresolved name that is no literal leaves the address empty; a literal is kept.
    Network::FillAddresses(region, [](int) { return 0; }, mapped);
    EXPECT_EQ(Network::serverIP, "");
    EXPECT_EQ(Network::serverIPv6, "2001:db8::1");
    EXPECT_EQ(Network::serverPort, 4000);
}

// Other tests here assign these same statics, so the expectations hold only when the statics are
// back in their start state. The port is written out so that a change of the default is noticed.
TEST(NetworkFacadeTest, TheStaticsStartFromTheirSettings) {
    EXPECT_EQ(Network::serverPort, 21717);
    EXPECT_TRUE(Network::serverIP.empty());
    EXPECT_TRUE(Network::serverIPv6.empty());
}

TEST(NetworkFacadeTest, TheSystemShowsTheReconnectCanvasOnlyWhileLoggedIn) {
    // Has to be set before AddComponent, because the component copies the setting when it is
    // created and does not look at it again.
    NetworkSystem::downloadAddressSetting = "https://updates.example.invalid/files/";
    engine::SceneObject* canvas = engine::SceneObject::Create("ReconnectCanvas");
    canvas->SetActive(false);
    engine::SceneObject* holder = engine::SceneObject::Create("NetworkSystem");
    auto* system = holder->AddComponent<NetworkSystem>();
    system->canvas = engine::Ref<engine::SceneObject>(canvas);
    EXPECT_EQ(NetworkSystem::me, system);
    EXPECT_EQ(system->UpdateDownloadAddress, "https://updates.example.invalid/files/");
    // One frame lets the component start. Until then its event handlers and the handler for type
    // 17 are not registered, and the broadcasts below would not reach it.
    engine::test::CurrentTestRuntime().StepFrames(1);
    EXPECT_TRUE(Network::Instance().HasMessageHandler(17));

    KyrEventDispatch::BroardcastEvent(GameEventType::OnDisconnect);
    EXPECT_FALSE(canvas->ActiveSelf()) << "not logged in: nothing to reconnect";
    Network::isLogin = true;
    KyrEventDispatch::BroardcastEvent(GameEventType::OnDisconnect);
    EXPECT_TRUE(canvas->ActiveSelf());
    KyrEventDispatch::BroardcastEvent(GameEventType::OnConnect);
    EXPECT_FALSE(canvas->ActiveSelf());
    // isLogin is still true, so this shows the canvas again and gives LoginOut something to hide.
    KyrEventDispatch::BroardcastEvent(GameEventType::OnDisconnect);
    KyrEventDispatch::BroardcastEvent(GameEventType::LoginOut);
    EXPECT_FALSE(canvas->ActiveSelf());

    // The handshake answer is registered and does nothing.
    Network::Instance().DeliverForTest(17, "x");
    std::uint16_t type = 0;
    bool has = true;
    EXPECT_EQ(Network::Instance().RecvBattleMsg(type, has), nullptr);
}

TEST(NetworkFacadeTest, TheSceneServerEntryPrintsItsFields) {
    IPaddress entry;
    // Only the name and the address are set; the port 1111 and the id 1 in the expected text are
    // the struct's defaults.
    entry.ServerName = "s1";
    entry.address = "h";
    EXPECT_EQ(entry.ToString(), "s1  h :1111 : 1");
}

}  // namespace NetworkFacade_test
