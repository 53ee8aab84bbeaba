/*
 * Exercises the client through a real loopback connection: the test server accepts, sends frames
 * or breaks the link, and the tests check what arrives, what is run and what is reported. Unless a
 * test starts the network thread, received messages are handled when the test itself pumps
 * FixedUpdate, and frames go out when it flushes. StepMs moves the clock that the heartbeat and
 * reconnect timings follow, so delays of many seconds are tested to the millisecond. Conditions
 * that depend on another thread are waited for with WaitFor or PumpUntil before they are checked.
 */
#include "net/SocketClient.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "foundation/FLogger.h"
#include "net/SocketLog.h"
#include "net/hooks/BattleQueueHook.h"
#include "support/ConsoleCapture.h"
#include "support/net/NetTestSupport.h"

namespace SocketClient_thread_test {

using nettest::LinkFixture;
using nettest::ProbeFrame;
using nettest::RunLog;
using nettest::StepMs;
using nettest::WaitFor;

std::vector<std::uint8_t> Concat(std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The server sees these as requests with id 104201, and `n` tells them apart.
void SendSay(Networker& net, std::int32_t n) {
    nettest::Say say;
    say.n = n;
    net.SendMessage(say, say.GetId());
}

// Adds a record of reported losses to the link fixture. The callback can run on another thread
// than the test, so the list is touched under lossMutex.
class SocketClientTest : public LinkFixture {
protected:
    // Connection losses as the link reports them. Each is recorded once the reconnect system has taken
    // it, so a test that sees the loss also sees the reconnect under way.
    void RecordLosses() {
        net.OnSocketDisconnect([this](std::int32_t code) {
            // Called before lossMutex is taken, so the reconnect system never runs under the
            // test's lock.
            reconnect->OnDisconnect(code);
            std::lock_guard lock(lossMutex);
            losses.push_back(code);
        });
    }
    // Returns a copy, so callers compare a list that cannot change under them.
    std::vector<std::int32_t> Losses() {
        std::lock_guard lock(lossMutex);
        return losses;
    }

    std::mutex lossMutex;
    std::vector<std::int32_t> losses;
};

// Sends three requests on each of two connections and checks that the counter runs 0, 1, 2 both
// times, instead of going on to 3 on the second.
TEST_F(SocketClientTest, EachConnectStartsCountersAtZeroAndDropsEarlierRequests) {
    LocalGameServer::Options options;
    options.heartOnAccept = false;
    LocalGameServer& srv = StartServer(options);
    SendSay(net, 99);  // queued before any connect: the connect discards it
    for (int connection = 1; connection <= 2; ++connection) {
        const auto [ok, error] = ConnectAndWait();
        ASSERT_TRUE(ok) << error;
        EXPECT_EQ(error, "");
        net.StartThread();
        for (int n = 1; n <= 3; ++n) SendSay(net, n);
        // The counter starts at 0 and the payloads at 1, so counter 0 must carry n = 1 and counter
        // 2 must carry n = 3.
        for (std::uint32_t counter = 0; counter < 3; ++counter) {
            auto r = srv.WaitForRequest(104201);
            ASSERT_TRUE(r);
            EXPECT_EQ(r->connection, connection);
            EXPECT_EQ(r->counter, counter);
            EXPECT_TRUE(r->checkOk);
            auto* say = dynamic_cast<nettest::Say*>(r->message.get());
            ASSERT_NE(say, nullptr);
            EXPECT_EQ(say->n, static_cast<std::int32_t>(counter) + 1);
        }
    }
    // Two connections with three requests each make 6; the early request with 99 would make it 7.
    EXPECT_EQ(srv.RequestsOf(104201).size(), 6u);
}

TEST_F(SocketClientTest, RefusedConnectCompletesOnceWithTheErrorText) {
    // The server stops listening before the connect, so the connect is refused. That is the
    // failure found after the attempt began whose text is still given back.
    StartServer().StopListening();
    std::mutex m;
    std::vector<std::pair<bool, std::string>> results;
    net.Connect([&](bool ok, const std::string& error) {
        std::lock_guard lock(m);
        results.emplace_back(ok, error);
    });
    ASSERT_TRUE(WaitFor([&] {
        std::lock_guard lock(m);
        return !results.empty();
    }));
    net.Uninitialize();  // joins the connect thread: no second completion can follow
    // The completion's lock is taken again for the final look at the results, now that no connect
    // thread is left to add to them.
    std::lock_guard lock(m);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].first);
    EXPECT_NE(results[0].second.find("refused"), std::string::npos) << results[0].second;
    EXPECT_EQ(SocketLog::ERROR_MSG(), results[0].second);
    EXPECT_FALSE(net.IsConnected());
}

// Shows that the heartbeat response is handled on the network thread, then runs the main thread's
// pump to show that it neither takes the message nor handles it a second time.
TEST_F(SocketClientTest, HeartbeatResponseRunsOnTheNetworkThreadOnly) {
    StartServer();
    ASSERT_TRUE(ConnectAndWait().first);
    net.StartThread();
    // The handler logs its run before it hands the time to the heartbeat: wait for both.
    ASSERT_TRUE(WaitFor([&] { return RunLog::Get().Ns(100101).size() == 1 && heart->ServerTime() == 1700000000; }));
    const auto runs = RunLog::Get().Runs();
    EXPECT_NE(runs[0].thread, std::this_thread::get_id());
    EXPECT_EQ(heart->ServerTime(), 1700000000);

    // With the log switched on, a pump that took the heartbeat message would leave a line in the
    // capture. It is switched off again because the flag is static and would carry over to other
    // tests.
    FLogger::isWriteLog = true;
    engine::test::ConsoleCapture capture;
    for (int i = 0; i < 5; ++i) net.FixedUpdate(0.02f);
    FLogger::isWriteLog = false;
    EXPECT_FALSE(capture.Contains("取出消息 ： 100101"));
    EXPECT_EQ(RunLog::Get().Ns(100101).size(), 1u);
}

TEST_F(SocketClientTest, FirstHeartbeatRequestReachesTheServerTenSecondsAfterTheResponse) {
    LocalGameServer& srv = StartServer();
    ASSERT_TRUE(ConnectAndWait().first);
    net.StartThread();
    ASSERT_TRUE(WaitFor([&] { return heart->Enabled(); }));
    // One millisecond short of ten seconds. The server time of 1700000000 s is 1700000000000 ms,
    // so a pass that has seen this step shows 1700000009999.
    StepMs(9999);
    // Once a pass has taken the step, the clock shows it; no request may have gone yet.
    ASSERT_TRUE(WaitFor([&] { return heart->serverTimeMs() == 1700000009999; }));
    EXPECT_EQ(heart->Counter(), 0);
    StepMs(1);
    auto request = srv.WaitForRequest(100201);
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->checkOk);
    // The heartbeat is the first request sent on this connection, so it carries counter 0.
    EXPECT_EQ(request->counter, 0u);
    // The server answers; the answer starts the next countdown.
    EXPECT_TRUE(WaitFor([] { return RunLog::Get().Ns(100101).size() == 2; }));
}

// One message id and where it must go: to the battle queue, or to its handler in the pump.
struct RoutingCase {
    std::int32_t id;
    bool toBattle;
};

// Sends eight ids in one write and checks both destinations in order. The ids lie close together
// on purpose: 105102, 105103 and 106099 go to the battle queue, while 105101, 105109, 106100,
// 106101 and 104101 run in the pump.
TEST_F(SocketClientTest, PumpRunsOrHandsOnByIdInArrivalOrder) {
    const RoutingCase cases[] = {{105102, true},  {105101, false}, {105103, true},  {105109, false},
                                 {106099, true},  {106100, false}, {106101, false}, {104101, false}};
    LocalGameServer& srv = StartServer();
    ASSERT_TRUE(ConnectAndWait().first);
    auto conn = srv.WaitForConnection(1);
    ASSERT_TRUE(conn);
    std::vector<std::uint8_t> bytes;
    std::vector<std::int32_t> wantBattle;
    std::vector<std::int32_t> wantRun;
    int n = 0;
    for (const auto& c : cases) {
        std::vector<std::uint8_t> frame;
        // The id is a template argument of ProbeFrame, so a run-time id has to be mapped to it by
        // a switch; the default stands for 104101.
        switch (c.id) {
            case 105102: frame = ProbeFrame<105102>(++n); break;
            case 105101: frame = ProbeFrame<105101>(++n); break;
            case 105103: frame = ProbeFrame<105103>(++n); break;
            case 105109: frame = ProbeFrame<105109>(++n); break;
            case 106099: frame = ProbeFrame<106099>(++n); break;
            case 106100: frame = ProbeFrame<106100>(++n); break;
            case 106101: frame = ProbeFrame<106101>(++n); break;
            default: frame = ProbeFrame<104101>(++n); break;
        }
        bytes.insert(bytes.end(), frame.begin(), frame.end());
        (c.toBattle ? wantBattle : wantRun).push_back(c.id);
    }
    ASSERT_TRUE(conn->SendRaw(bytes));
    // Each message ends up in one of the two records, so their sizes together tell when all eight
    // have been dealt with.
    ASSERT_TRUE(PumpUntil([&] { return battle->Ids().size() + RunLog::Get().Runs().size() >= std::size(cases); }));
    EXPECT_EQ(battle->Ids(), wantBattle);
    std::vector<std::int32_t> ran;
    for (const auto& r : RunLog::Get().Runs()) {
        if (r.id == 100101) continue;  // the heartbeat on accept, on the network thread (not started here)
        ran.push_back(r.id);
        EXPECT_EQ(r.thread, std::this_thread::get_id()) << r.id;
    }
    EXPECT_EQ(ran, wantRun);
}

TEST_F(SocketClientTest, BattleMessagesWithoutABattleQueueAreDroppedNotRun) {
    // With no hook set there is nowhere to hand battle messages on to.
    Hook<BattleQueueHook>::Set(nullptr);
    LocalGameServer& srv = StartServer();
    ASSERT_TRUE(ConnectAndWait().first);
    auto conn = srv.WaitForConnection(1);
    ASSERT_TRUE(conn);
    engine::test::ConsoleCapture capture;
    // The ordinary frame comes second. Messages are taken in arrival order, so once 104101 has
    // run, the battle message before it has been dealt with as well.
    ASSERT_TRUE(conn->SendRaw(Concat({ProbeFrame<105103>(1), ProbeFrame<104101>(2)})));
    ASSERT_TRUE(PumpUntil([] { return !RunLog::Get().Ns(104101).empty(); }));
    EXPECT_TRUE(RunLog::Get().Ns(105103).empty());
    EXPECT_TRUE(capture.Contains("Battle message dropped  MessageID = 105103", engine::LogKind::Error));
}

// Puts a throwing message in the middle of one fixed step and checks that the messages behind it,
// of the same id and of another, still run in that step.
TEST_F(SocketClientTest, ThrowingHandlerIsLoggedAndTheRestOfTheStepRuns) {
    LocalGameServer& srv = StartServer();
    ASSERT_TRUE(ConnectAndWait().first);
    auto conn = srv.WaitForConnection(1);
    ASSERT_TRUE(conn);
    ASSERT_TRUE(conn->SendRaw(Concat({ProbeFrame<104101>(1), ProbeFrame<104101>(nettest::ProbeHandler<104101>::kThrow),
                                      ProbeFrame<104101>(2), ProbeFrame<104102>(3)})));
    auto client = net.Client();
    // All four must have been received before the pump runs, or a single step could not be
    // expected to handle them all.
    ASSERT_TRUE(WaitFor([&] { return client->ReceiveNormalMsgBufferCount() == 4; }));
    engine::test::ConsoleCapture capture;
    net.FixedUpdate(0.02f);  // one fixed step
    // The throwing run is in the record too, as 13, because the handler notes its payload before
    // it throws.
    EXPECT_EQ(RunLog::Get().Ns(104101), (std::vector<std::int32_t>{1, 13, 2}));
    EXPECT_EQ(RunLog::Get().Ns(104102), (std::vector<std::int32_t>{3}));
    EXPECT_TRUE(capture.Contains("Handler failed  MessageID = 104101", engine::LogKind::Error));
}

// Leaves one received message waiting, loses the link and pumps: idle pool entries must still
// expire, while the waiting message is neither run nor dropped.
TEST_F(SocketClientTest, WhileNotConnectedThePumpOnlyAgesThePool) {
    LocalGameServer& srv = StartServer();
    ASSERT_TRUE(ConnectAndWait().first);
    auto conn = srv.WaitForConnection(1);
    ASSERT_TRUE(conn);
    ASSERT_TRUE(conn->SendRaw(ProbeFrame<104101>(1)));
    auto client = net.Client();
    ASSERT_TRUE(WaitFor([&] { return client->ReceiveNormalMsgBufferCount() == 1; }));
    conn->Close();
    ASSERT_TRUE(WaitFor([&] { return !net.IsConnected(); }));

    auto idle = MessageData::Create(nullptr, 123456);
    // Handled puts the entry back in the pool, where IdleCount finds it.
    idle->Handled();
    ASSERT_EQ(MessageData::IdleCount(123456), 1u);
    // Three steps of 6 s age the pool by 18 s, enough for the idle entry to be let go.
    for (int i = 0; i < 3; ++i) net.FixedUpdate(6.0f);
    EXPECT_EQ(MessageData::IdleCount(123456), 0u);
    EXPECT_EQ(client->ReceiveNormalMsgBufferCount(), 1);
    EXPECT_TRUE(RunLog::Get().Ns(104101).empty());
}

// ---- frames the server gets wrong, and frames it cuts up ----

std::vector<std::uint8_t> Word(std::uint32_t w) {
    // Highest byte first, as the frame header has it: Word(5) gives 00 00 00 05.
    return {static_cast<std::uint8_t>(w >> 24), static_cast<std::uint8_t>(w >> 16), static_cast<std::uint8_t>(w >> 8),
            static_cast<std::uint8_t>(w)};
}

struct FrameCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    // Byte offsets at which the server cuts its write; empty sends everything in one piece.
    std::vector<std::size_t> splitAt;
    std::vector<std::int32_t> handled;  // the 104101 payloads, in order
};

// A bad frame stands between the good frames 1 and 2, so a result of {1, 2} shows that the reader
// skipped exactly the bad one and found the next start. The length word counts the four id bytes
// and the payload: 5 is the id plus one byte, 9 is the id plus the five letters, and 2 is too
// short even for an id. In SplitAtOneTwoThree the cuts fall one, two and three bytes into the
// three frames, so each one splits a length word.
std::vector<FrameCase> FrameCases() {
    const auto one = ProbeFrame<104101>(1);
    const auto two = ProbeFrame<104101>(2);
    const auto three = ProbeFrame<104101>(3);
    const auto packed = ProbeFrame<104101>(4, true);
    return {
        {"TwoByteBody", Concat({one, Word(2), {0x01, 0x02}, two}), {}, {1, 2}},
        {"TruncatedFields", Concat({one, Word(5), Word(104101), {0x80}, two}), {}, {1, 2}},
        {"BadZlib", Concat({one, Word(0x01000000u | 9u), Word(104101), {'n', 'o', 't', 'z', 'l'}, two}), {}, {1, 2}},
        {"UnknownId", Concat({one, Word(5), Word(999999), {0x05}, two}), {}, {1, 2}},
        {"OneFrameOverThreeWrites", one, {1, 3}, {1}},
        {"SplitAtOneTwoThree", Concat({one, two, three}), {1, one.size() + 2, one.size() + two.size() + 3}, {1, 2, 3}},
        {"ThreeFramesInOneWrite", Concat({one, two, three}), {}, {1, 2, 3}},
        {"CompressedSplitMidStream", Concat({packed, two}), {packed.size() - 3}, {4, 2}},
    };
}

// Combines the link fixture with the frame table, so every row gets a fresh server and client.
class FrameScenarioTest : public SocketClientTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameScenarioTest, BadFramesDropAloneAndCutFramesRunOnceInOrder) {
    const FrameCase& c = GetParam();
    LocalGameServer& srv = StartServer();
    RecordLosses();
    ASSERT_TRUE(ConnectAndWait().first);
    auto conn = srv.WaitForConnection(1);
    ASSERT_TRUE(conn);
    // The 3 ms pause between pieces gives the client time to read a cut frame in parts; an uncut
    // write needs none.
    ASSERT_TRUE(conn->SendRaw(c.bytes, c.splitAt, std::chrono::milliseconds(c.splitAt.empty() ? 0 : 3)));
    // Waits for at least the expected number. A surplus run is caught by the exact comparison
    // below, made after the closing frame has been handled.
    ASSERT_TRUE(PumpUntil([&] { return RunLog::Get().Ns(104101).size() >= c.handled.size(); }));
    // A last frame behind them shows nothing else is still to come.
    ASSERT_TRUE(conn->SendRaw(ProbeFrame<104102>(9)));
    ASSERT_TRUE(PumpUntil([] { return !RunLog::Get().Ns(104102).empty(); }));
    EXPECT_EQ(RunLog::Get().Ns(104101), c.handled);
    EXPECT_TRUE(net.IsConnected());
    EXPECT_TRUE(Losses().empty());
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameScenarioTest, ::testing::ValuesIn(FrameCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SocketClientTest, OversizedFrameClosesTheLinkWithOneLogLineAndOneReport) {
    LocalGameServer& srv = StartServer();
    RecordLosses();
    ASSERT_TRUE(ConnectAndWait().first);
    auto conn = srv.WaitForConnection(1);
    ASSERT_TRUE(conn);
    engine::test::ConsoleCapture capture;
    // The length word announces 300000 bytes but only a few follow, so the link must close on the
    // header alone, without waiting for the body.
    ASSERT_TRUE(conn->SendRaw(Concat({Word(300000), Word(104101), std::vector<std::uint8_t>(64, 0)})));
    ASSERT_TRUE(WaitFor([&] { return !Losses().empty(); }));
    // Code 1 is the receive side's; no socket call has failed here.
    EXPECT_EQ(Losses(), std::vector<std::int32_t>{1});
    EXPECT_FALSE(net.IsConnected());
    int lines = 0;
    // Counts the matching entries instead of just looking for one, so a line logged twice fails
    // the test.
    for (const auto& e : capture.Entries()) lines += e.text.find("消息缓存太大") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
    // The server sees the close.
    EXPECT_TRUE(WaitFor([&] { return conn->Finished(); }));
}

// Feeds the reader 8192 bytes of noise and checks that, whatever it makes of them, the link ends
// with a single loss report.
TEST_F(SocketClientTest, ArbitraryBytesEndInDroppedFramesOrAClosedLink) {
    LocalGameServer& srv = StartServer();
    RecordLosses();
    ASSERT_TRUE(ConnectAndWait().first);
    auto conn = srv.WaitForConnection(1);
    ASSERT_TRUE(conn);
    std::vector<std::uint8_t> noise(8192);
    // The start value is fixed and the unsigned arithmetic wraps, so every run sends the same
    // bytes.
    std::uint32_t x = 20261227u;
    for (auto& b : noise) {
        x = x * 1664525u + 1013904223u;
        b = static_cast<std::uint8_t>(x >> 24);
    }
    // The client may close the link on the first piece it cannot read, before the later pieces are
    // written; so whether the server wrote them all is not asked.
    conn->SendRaw(noise, {1000, 4000}, std::chrono::milliseconds(1));
    conn->Close();
    // However the noise was cut, the server's close ends the link exactly once.
    ASSERT_TRUE(WaitFor([&] { return !Losses().empty(); }));
    // Pumps whatever messages the noise happened to form, giving a second report the chance to
    // show up before the count.
    for (int i = 0; i < 5; ++i) net.FixedUpdate(0.02f);
    EXPECT_EQ(Losses().size(), 1u);
    EXPECT_FALSE(net.IsConnected());
}

// ---- losing the link ----

enum class Loss { CloseOnAccept, CloseLater, ResetWhileSending };

struct LossCase {
    const char* name;
    Loss loss;
};

class LossScenarioTest : public SocketClientTest, public ::testing::WithParamInterface<LossCase> {};

// Loses the link in three ways and checks the same sequence after each: one report, the overlay on
// the next frame, and a new connection once 3000 ms have passed.
TEST_P(LossScenarioTest, OneReportThenOverlayThenANewConnectionThreeSecondsLater) {
    const LossCase& c = GetParam();
    LocalGameServer::Options options;
    options.heartOnAccept = c.loss != Loss::CloseOnAccept;
    LocalGameServer& srv = StartServer(options);
    if (c.loss == Loss::CloseOnAccept) srv.OnConnect([](LocalGameServer::Connection& conn) { conn.Close(); });
    RecordLosses();
    ASSERT_TRUE(ConnectAndWait().first);
    net.StartThread();
    auto conn = srv.WaitForConnection(1);
    ASSERT_TRUE(conn);
    if (c.loss == Loss::CloseLater) {
        // An enabled heartbeat shows that the response has been received and handled, so the close
        // hits a link already in use.
        ASSERT_TRUE(WaitFor([&] { return heart->Enabled(); }));
        conn->Close();
    }
    if (c.loss == Loss::ResetWhileSending) {
        ASSERT_TRUE(WaitFor([&] { return heart->Enabled(); }));
        conn->Reset();
        // Sends again on every poll, because the first send after a reset can still be accepted by
        // the local socket buffer.
        ASSERT_TRUE(WaitFor([&] {
            SendSay(net, 1);
            return !Losses().empty();
        }));
    }
    ASSERT_TRUE(WaitFor([&] { return !Losses().empty(); }));
    const std::int32_t code = Losses().front();
    if (c.loss == Loss::ResetWhileSending) {
        // The receive thread and the flush can both notice the reset, and whichever claims the
        // report first decides the code: 1 from reading, the socket's error from sending.
        EXPECT_TRUE(code == 1 || code == ECONNRESET || code == EPIPE) << code;
        // Frames sent after the loss stay queued for the next flush.
        auto client = net.Client();
        SendSay(net, 2);
        net.ReflushSendQueue();
        // The flush returns at once on a socket that is no longer connected, so the frame just
        // sent is still counted.
        EXPECT_GE(client->SendQueueCount(), 1);
    } else {
        EXPECT_EQ(code, 1);
    }
    EXPECT_TRUE(reconnect->IsReconnecting());

    reconnect->Update();  // the next frame
    EXPECT_EQ(calls.All(), (std::vector<std::string>{"show overlay", "clear player"}));
    EXPECT_EQ(Losses().size(), 1u);
    // At 2999 ms the reconnect must still be waiting in its first step; the one millisecond below
    // completes the three seconds.
    StepMs(2999);
    reconnect->Update();
    EXPECT_EQ(reconnect->NeedReconnect(), ReconnectSystem::STEP_START);
    StepMs(1);
    reconnect->Update();
    // The connect has started; its result may already be back from the network thread.
    EXPECT_NE(reconnect->NeedReconnect(), ReconnectSystem::STEP_START);
    EXPECT_TRUE(srv.WaitForConnection(2));
    EXPECT_EQ(calls.Count("show overlay"), 1);
}

INSTANTIATE_TEST_SUITE_P(Losses, LossScenarioTest,
                         ::testing::Values(LossCase{"CloseOnAccept", Loss::CloseOnAccept},
                                           LossCase{"CloseLater", Loss::CloseLater},
                                           LossCase{"ResetWhileSending", Loss::ResetWhileSending}),
                         [](const auto& info) { return std::string(info.param.name); });

// The server keeps the connection open but stops responding. That has to end in a dialog and not
// in a reported loss or a new connection.
TEST_F(SocketClientTest, StalledServerGivesTheDialogTwentySecondsAfterTheRequest) {
    LocalGameServer& srv = StartServer();
    RecordLosses();
    ASSERT_TRUE(ConnectAndWait().first);
    net.StartThread();
    auto conn = srv.WaitForConnection(1);
    ASSERT_TRUE(conn);
    ASSERT_TRUE(WaitFor([&] { return heart->Enabled(); }));
    conn->Stall();
    StepMs(10000);
    auto client = net.Client();
    // Counter 1 with an empty queue means that the heartbeat request has been made and has left
    // the queue, so the twenty seconds are running.
    ASSERT_TRUE(WaitFor([&] { return heart->Counter() == 1 && client->SendQueueCount() == 0; }));
    StepMs(19999);
    // 10000 + 19999 = 29999 ms since the first response, which is 19999 ms since the request and
    // one short of the limit.
    ASSERT_TRUE(WaitFor([&] { return heart->serverTimeMs() == 1700000000000 + 29999; }));
    reconnect->Update();
    EXPECT_TRUE(calls.All().empty());
    StepMs(1);
    ASSERT_TRUE(WaitFor([&] {
        reconnect->Update();
        return !calls.All().empty();
    }));
    EXPECT_EQ(calls.All(), std::vector<std::string>{"box brul_提示 | brul_无法连接网络 | 1"});
    EXPECT_EQ(reconnect->NeedReconnect(), 0);
    EXPECT_EQ(srv.ConnectionCount(), 1);
    EXPECT_TRUE(Losses().empty());
}

// The receive thread waits on the socket almost all the time, so closing the link ourselves nearly always
// ends a read: that is no loss of the link, and no loss is reported (a report would start a reconnect).
TEST_F(SocketClientTest, ClosingTheLinkOurselvesReportsNoLoss) {
    StartServer();
    RecordLosses();
    // A report would depend on how the close and the receive thread happen to meet, so the cycle
    // is repeated a hundred times.
    for (int i = 1; i <= 100; ++i) {
        ASSERT_TRUE(ConnectAndWait().first) << "cycle " << i;
        net.Disconnect(false);  // joins the receive thread: a report would have come by now
        ASSERT_EQ(Losses(), std::vector<std::int32_t>{}) << "cycle " << i;
    }
    EXPECT_FALSE(reconnect->IsReconnecting());
}

// A flush pass that took the socket of a connection just before the link closed and connected again must
// leave the frames sent after the new connect answer to the new connection: the pass is held at that point
// while the test closes, connects and sends.
TEST_F(SocketClientTest, ASendAfterTheConnectAnswerGoesOnTheNewConnectionWhileAnOldFlushIsHeld) {
    LocalGameServer& srv = StartServer();
    ASSERT_TRUE(ConnectAndWait().first);
    auto client = net.Client();
    std::mutex m;
    std::condition_variable cv;
    // Makes the probe hold the first pass alone. Later flushes, such as the one this test makes at
    // the end, go straight through.
    bool armed = true;
    bool held = false;
    bool release = false;
    client->SetSendPassProbe([&] {
        std::unique_lock lock(m);
        if (!armed) return;
        armed = false;
        held = true;
        cv.notify_all();
        // The wait gives up `m`, so the test can go on and set `release` while the pass stays
        // held.
        cv.wait(lock, [&] { return release; });
    });
    std::thread oldPass([&] { client->ReflushSendQueue(); });
    {
        std::unique_lock lock(m);
        // Closing earlier would prove nothing: the pass must already have taken the old
        // connection's socket.
        ASSERT_TRUE(cv.wait_for(lock, testsupport::WaitBound(), [&] { return held; }));
    }
    net.Disconnect(false);
    const auto [ok, error] = ConnectAndWait();
    // The queue now belongs to the second connection, while the held pass still has the first
    // one's socket.
    SendSay(net, 7);
    {
        std::lock_guard lock(m);
        release = true;
    }
    cv.notify_all();
    // Joined before the connect result is asserted. A failed ASSERT leaves the test at once, and
    // destroying a thread that is still joinable ends the program.
    oldPass.join();
    ASSERT_TRUE(ok) << error;
    // The released pass finds that the queue belongs to another socket and returns, so the frame
    // is still there.
    EXPECT_EQ(client->SendQueueCount(), 1) << "the held pass of the closed connection took the new frame";
    // No network thread runs in this test, so the frame needs a flush made by hand.
    client->ReflushSendQueue();
    auto request = srv.WaitForRequest(104201);
    ASSERT_TRUE(request) << "the frame sent after the connect answer was lost";
    EXPECT_EQ(request->connection, 2);
    EXPECT_EQ(request->counter, 0u);
    auto* say = dynamic_cast<nettest::Say*>(request->message.get());
    ASSERT_NE(say, nullptr);
    EXPECT_EQ(say->n, 7);
    EXPECT_EQ(client->SendQueueCount(), 0);
    // The probe refers to locals of this test and has to go before they do.
    client->SetSendPassProbe(nullptr);
}

// Repeats connect, traffic both ways and disconnect with one network thread running throughout,
// then checks that the thread can be stopped and started again.
TEST_F(SocketClientTest, FiftyConnectCloseCyclesWithTraffic) {
    LocalGameServer& srv = StartServer();
    // The payload is the connection's number, so cycle i must bring the value i.
    srv.OnConnect([](LocalGameServer::Connection& c) { c.SendRaw(ProbeFrame<104101>(c.Number())); });
    net.StartThread();
    for (int i = 1; i <= 50; ++i) {
        ASSERT_TRUE(ConnectAndWait().first) << "cycle " << i;
        SendSay(net, i);
        ASSERT_TRUE(srv.WaitForRequest(104201)) << "cycle " << i;
        // The message must have run before the disconnect, which drops whatever is still waiting
        // in the receive stream.
        ASSERT_TRUE(PumpUntil([&] { return RunLog::Get().Ns(104101).size() == static_cast<std::size_t>(i); }));
        net.Disconnect(false);
    }
    std::vector<std::int32_t> want;
    for (int i = 1; i <= 50; ++i) want.push_back(i);
    // The values 1 to 50 in order show that no cycle's message was lost, run twice or overtaken.
    EXPECT_EQ(RunLog::Get().Ns(104101), want);
    net.Uninitialize();
    EXPECT_FALSE(net.ThreadRunning());
    // A restart after Uninitialize runs one network thread again.
    net.StartThread();
    EXPECT_TRUE(net.ThreadRunning());
    net.Uninitialize();
    EXPECT_FALSE(net.ThreadRunning());
}

}  // namespace SocketClient_thread_test
