// The requests of the vitality, task and liveness, campaign purchase, ladder, treasury, side-mode and
// leaderboard modules, sent on the real link to the local game server playing the family scripts of
// data/samples/server: in this process, and as the built cardserver-local. The server decodes and logs
// each request under its class name; the scripted answers run this library's handlers, whose hooks are
// recording fakes, in the order the requests went out.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/MessageCatalogue.h"
#include "net/Networker.h"
#include "protocol/Protocol.h"
#include "protocol/jifen/JifenMessages.h"
#include "protocol/jinku/JinkuMessages.h"
#include "protocol/login/LoginMessages.h"
#include "protocol/mohe/MoheMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/pve/PveMessages.h"
#include "protocol/rank/RankMessages.h"
#include "support/ModesTasksRanksTestSupport.h"
#include "protocol/task/TaskMessages.h"
#include "protocol/vitality/VitalityMessages.h"
#include "protocol/xinghai/XinghaiMessages.h"
#include "protocol/yule/YuleMessages.h"
#include "protocol/zhousai/ZhousaiMessages.h"
#include "support/ChildProcess.h"
#include "support/ConsoleCapture.h"
#include "support/EconomyScriptClasses.h"
#include "support/ShopCardsScriptClasses.h"
#include "support/MailGuildQqScriptClasses.h"
#include "support/LocalGameServer.h"
#include "support/LoopbackLink.h"
#include "support/ModesTasksRanksScriptClasses.h"
#include "support/SocialCardsScriptClasses.h"
#include "support/WaitBounds.h"

namespace ModesTasksRanksLoopback_thread_test {

using modestest::Calls;
using modestest::ModesFakes;

// A file that can't be opened gives an empty stream, on which parse throws, so a wrong name fails
// the test instead of playing an empty script.
nlohmann::json LoadServerScript(const std::string& name) {
    std::ifstream in(std::string(CARDCLIENT_SERVER_SCRIPTS_DIR) + "/" + name);
    return nlohmann::json::parse(in);
}

// The answers' classes, as cardserver-local knows them.
ScriptCatalogue ScriptClasses() {
    // Only the in-process server needs this catalogue; the other test starts a separate process
    // and hands it just the path of the script.
    ScriptCatalogue classes;
    classes.Add<ResLoginUserSuccessMessage>();
    classes.Add<ResPlayerBaseInfoMessage>();
    classes.Add<ResPlayerNewbieInfoMessage>();
    AddSocialCardsScriptClasses(classes);
    AddEconomyScriptClasses(classes);
    AddModesTasksRanksScriptClasses(classes);
    AddShopCardsScriptClasses(classes);
    AddMailGuildQqScriptClasses(classes);
    return classes;
}

// M is named by the caller because a lambda can't be used to deduce it. Without an argument fill
// is an empty std::function, and calling that would throw, hence the test before the call. The
// result is the base pointer, so different requests fit in one list.
template <class M>
std::shared_ptr<Message> Req(const std::function<void(M&)>& fill = {}) {
    auto m = std::make_shared<M>();
    if (fill) fill(*m);
    return m;
}

// One family script: the requests sent to it and the hook calls its answers make, in that order.
struct ScriptCase {
    const char* script;
    // A function instead of ready messages, so each test that runs the case builds its own
    // requests.
    std::function<std::vector<std::shared_ptr<Message>>()> requests;
    Calls calls;
};

// Each expected list is compared whole, so order and repeats both count. Its length is also the
// number of calls the client waits for, which means a call left out here ends the wait early and
// then shows up as a mismatch.
std::vector<ScriptCase> ScriptCases() {
    return {
        {"lobby.json",
         [] {
             return std::vector<std::shared_ptr<Message>>{
                 Req<ReqTaskRewardMessage>([](auto& m) { m.TaskId(208); }),
                 Req<ReqLivenessMessage>(),
                 Req<ReqLivenessRewardMessage>([](auto& m) { m.RewardId(2); }),
             };
         },
         {"TaskRewardMessage", "LivenessInfoRefresh", "GetLivenessRewardCallBack"}},
        {"pve.json",
         [] {
             // Four requests lead to six entries, so calls can't be paired with requests by index.
             // "UIBuyVitality 0" is written by the client's broadcast callback, which places the
             // broadcast among the hook calls and checks its position too.
             return std::vector<std::shared_ptr<Message>>{
                 Req<ReqGetVitalityBalloonMessage>(),
                 Req<ReqBuyVitalityMessage>([](auto& m) { m.BuyNum(1); }),
                 Req<ReqBuyBattleMessage>([](auto& m) { m.BattleId(6); }),
                 Req<ReqBuyChallengeTimeMessage>([](auto& m) {
                     m.TranspointId("3_12");
                     m.BuyTimes(2);
                 }),
             };
         },
         {"OnReqBalloon", "UIBuyVitality 0", "SetTodayBuyEnergyCount 1", "InitStamina", "PayBattleCallBack",
          "ResBuyChallengeTimesResult"}},
        {"pvp.json",
         [] {
             // Fifteen requests and fifteen entries. The win-times entry of the mohe group is
             // expected three times in a row, so losing one of those answers shortens the list and
             // is noticed.
             return std::vector<std::shared_ptr<Message>>{
                 Req<ReqJifenScoreMessage>(),
                 Req<ReqJifenScoreRewardInfoMessage>(),
                 Req<ReqBuyJifenFightTimesMessage>([](auto& m) { m.Time(1); }),
                 // The leaderboard's treasury tab: a rank request, then a record request.
                 Req<ReqRanksMessage>([](auto& m) {
                     // RankStart is left at 0, so the request covers 0 to 99, in line with the
                     // hundred rows that ExpectCarriedValues looks for.
                     m.RankType(4);
                     m.RankEnd(99);
                 }),
                 Req<ReqRecordsMessage>([](auto& m) { m.RecordType(4); }),
                 Req<ReqYuleWinTimesMessage>(),
                 Req<ReqJinkuWinTimesMessage>(),
                 Req<ReqJinkuTurnTimesMessage>([](auto& m) {
                     m.DiamondCost(50);
                     m.RewardTimes(2);
                 }),
                 Req<ReqJinkuGetGoldMessage>(),
                 Req<ReqZhousaiWinTimesMessage>(),
                 Req<ReqMoheWinTimesMessage>(),
                 Req<ReqMoheOpenMessage>([](auto& m) {
                     m.OpenType(3);
                     m.OpenTimes(2);
                 }),
                 Req<ReqMoheDrawMessage>(),
                 Req<ReqMoheSaveMessage>([](auto& m) {
                     m.RemoveCards({7});
                     m.AddCards({300});
                 }),
                 Req<ReqXinghaiEnterInfoMessage>(),
             };
         },
         {"onResJifenScoreHandler", "OnScoreRewardInfoMessage", "GetBuyPvpTimesReslut", "RefreshRank",
          "RefreshRecordList", "YuLeWinTime 4", "onResJinkuWinTimesHandler", "onResJinkuTurnTimesResultHandler",
          "onResJinkuGetGoldResultHandler", "onResZhousaiWinTimesHandler", "onResMoheWinTimesHandler",
          "onResMoheWinTimesHandler", "onResMoheWinTimesHandler", "onResSaveMoheFailHandler", "SetPurchaseInfo"}},
    };
}

// The client side: the fakes, the link with its heartbeat, and the purchase broadcast on the call log.
class ModesLoopbackClient {
public:
    // The catalogue is filled here because Connect passes it to the link, and incoming ids are
    // looked up in it. The callback keeps a pointer into the fakes member, which holds as long as
    // this object lives.
    ModesLoopbackClient() {
        protocol::RegisterAll(catalogue);
        Calls* calls = &fakes.calls;
        EventManager::Instance().RegisterEventHandle(UIEventDefine::UIBuyVitality,
                                                     Callback<std::int32_t>([calls](std::int32_t r) {
                                                         calls->push_back("UIBuyVitality " + std::to_string(r));
                                                     }));
    }
    // The link is closed first so that no further answer is handled, then the callback pointing
    // into fakes is dropped. Both happen before the members are destroyed, since a destructor's
    // body runs ahead of them.
    ~ModesLoopbackClient() {
        link.Close();
        EventManager::Instance().UnRegisterAll();
    }

    bool Connect(std::uint16_t port) { return link.Connect(port, catalogue); }

    // Sends the requests; the server's expected log line of each.
    std::vector<std::string> Send(const std::vector<std::shared_ptr<Message>>& requests) {
        // ASSERT can't be used in a function that returns a value, so a failed send is only
        // recorded and its line is still added. For an empty liveness request the line is "request
        // 107202 ReqLivenessMessage []", the same form the in-process server callback builds.
        std::vector<std::string> lines;
        for (const auto& m : requests) {
            EXPECT_TRUE(net.SendMessage(*m, m->GetId())) << m->GetId();
            lines.push_back("request " + std::to_string(m->GetId()) + " " + m->ClassName() + " " + m->ToString());
        }
        return lines;
    }

    // At least count, not exactly: one pump step may handle several answers and overshoot. Surplus
    // calls are caught later, when the whole list is compared.
    bool PumpUntil(std::size_t count) {
        return link.Pump([&] { return fakes.calls.size() >= count; });
    }

    // The order of these members matters. They are destroyed from the bottom up, so the link goes
    // before the catalogue and the fakes that its answers reach.
    ModesFakes fakes;
    MessageCatalogue catalogue;
    loopbacklink::LoopbackLink link{Networker::Instance()};
    // Bound to a member of link, so it has to stay declared after it.
    Networker& net = link.net;
};

// What the answers carried past the link: the hundred rank rows with their faces, and the ladder points
// above 32 bits.
void ExpectCarriedValues(const ModesFakes& f, const std::string& script) {
    // Other scripts have no values to check and pass straight through. An ASSERT that fails in
    // here leaves only this helper; the calling test carries on.
    if (script == "pvp.json") {
        // The rank hook keeps the messages in arrival order, the ranks first and the records
        // second, as they were requested. The casts below give null for another class, which the
        // next assertion turns into a failure.
        ASSERT_EQ(f.ranks->kept.size(), 2u);
        const auto ranks = std::dynamic_pointer_cast<const ResRanksMessage>(f.ranks->kept[0]);
        const auto records = std::dynamic_pointer_cast<const ResRecordsMessage>(f.ranks->kept[1]);
        ASSERT_TRUE(ranks && records);
        EXPECT_EQ(ranks->RankType(), 4);
        // The size is settled before index 99 is read. Names count from one, so the last row is
        // "Rank100"; finding it there shows that the long list came through to its end.
        ASSERT_EQ(ranks->Ranks().size(), 100u);
        ASSERT_TRUE(ranks->Ranks()[99]->ShowInfo());
        EXPECT_EQ(ranks->Ranks()[99]->ShowInfo()->Name(), "Rank100");
        EXPECT_EQ(records->RecordType(), 4);
        ASSERT_EQ(records->Records().size(), 1u);
        EXPECT_EQ(records->Records()[0]->Parameter2(), 755);
        // at() throws on an empty list, where [] would be undefined. The score is 4294967301; had
        // it been cut to 32 bits anywhere on the way, it would read 5.
        const auto score = std::dynamic_pointer_cast<const ResJifenScoreMessage>(f.ladder->kept.at(0));
        ASSERT_TRUE(score);
        EXPECT_EQ(score->Score(), (std::int64_t{1} << 32) + 5);
    }
}

TEST(ModesTasksRanksLoopbackTest, EveryRequestIsLoggedAndTheAnswersReachTheHooksInOrder) {
    for (const ScriptCase& c : ScriptCases()) {
        SCOPED_TRACE(c.script);
        // The server is given a pointer to this client's catalogue and a callback that writes to
        // the lock and log below. All of them are declared before the server, so it is destroyed
        // first and never outlives what it uses.
        ModesLoopbackClient client;
        engine::test::ConsoleCapture capture;
        LocalGameServer::Options options;
        options.catalogue = &client.catalogue;
        std::mutex logLock;
        std::vector<std::string> serverLog;
        // Called from the server's side while the test thread reads the log, hence the lock. An
        // undecoded message becomes "?" and a failed check adds " BAD-CHECK", so either one makes
        // the line differ from what the client sent.
        options.onRequest = [&](const ServerRequest& r) {
            if (r.id == 100201) return;  // the client's heartbeat, on its own clock
            std::lock_guard lock(logLock);
            serverLog.push_back("request " + std::to_string(r.id) + " " +
                                (r.message ? r.message->ClassName() + " " + r.message->ToString() : "?") +
                                (r.checkOk ? "" : " BAD-CHECK"));
        };
        LocalGameServer server(options);
        // Loaded before the client connects, so the answers are in place when the first request
        // arrives.
        server.LoadScript(LoadServerScript(c.script), ScriptClasses());
        ASSERT_TRUE(client.Connect(server.Port()));

        const std::vector<std::string> sent = client.Send(c.requests());
        // Answers and log lines reach the test by different ways, so each has its own wait; having
        // all the calls does not by itself prove that the log is complete.
        ASSERT_TRUE(client.PumpUntil(c.calls.size()));
        ASSERT_TRUE(server.WaitUntil(
            [&] {
                std::lock_guard lock(logLock);
                return serverLog.size() >= sent.size();
            },
            std::chrono::seconds(5), "every request logged"));
        // Late answers would show up as extra calls.
        for (int i = 0; i < 20; ++i) client.net.FixedUpdate(0.02f);
        client.net.Uninitialize();

        EXPECT_EQ(client.fakes.calls, c.calls);
        {
            // The server is still running at this point, so the lock is needed for the comparison
            // as well.
            std::lock_guard lock(logLock);
            EXPECT_EQ(serverLog, sent);
        }
        ExpectCarriedValues(client.fakes, c.script);
        // Neither an unknown message id nor a missing hook may have been logged. The second text
        // is the tail of the "no ... is installed" error line that handlers write when their owner
        // is absent.
        EXPECT_FALSE(capture.Contains("Message Does Not Exist"));
        EXPECT_FALSE(capture.Contains("is installed"));
    }
}

// The server logs "request <id> connection 1 counter <n> <class> <log form>" per request.
TEST(ModesTasksRanksLoopbackCardServerTest, TheBuiltServerPlaysTheFamilyScripts) {
    for (const ScriptCase& c : ScriptCases()) {
        SCOPED_TRACE(c.script);
        // Port 0 lets the system choose a free port, so parallel runs don't collide. The child
        // reports the chosen one in its output, where ListeningPort picks it up.
        testsupport::ChildProcess server({CARDSERVER_LOCAL_PATH, "--port", "0", "--script",
                                          std::string(CARDCLIENT_SERVER_SCRIPTS_DIR) + "/" + c.script});
        ASSERT_TRUE(server.Started());
        const auto port = server.ListeningPort(testsupport::WaitBound(std::chrono::seconds(10)));
        ASSERT_TRUE(port.has_value()) << server.Text();

        ModesLoopbackClient client;
        ASSERT_TRUE(client.Connect(*port));
        const std::vector<std::string> sent = client.Send(c.requests());
        ASSERT_TRUE(client.PumpUntil(c.calls.size()));
        // "request " is eight characters long, so a search from position 8 starts at the id and
        // finds the space after it. "request 107202 ReqLivenessMessage []" gives the tail "
        // ReqLivenessMessage []". The last request's tail is the signal that the child's output
        // has been read far enough.
        const std::string lastTail = sent.back().substr(sent.back().find(' ', 8));
        ASSERT_TRUE(server.ReadUntil([&](const std::string& t) { return t.find(lastTail) != std::string::npos; },
                                     testsupport::WaitBound()));
        // Twenty steps of 0.02 make 0.4 seconds of client time, enough for a surplus answer
        // already delivered to reach the fakes before the lists are compared.
        for (int i = 0; i < 20; ++i) client.net.FixedUpdate(0.02f);
        client.net.Uninitialize();
        EXPECT_EQ(client.fakes.calls, c.calls);
        ExpectCarriedValues(client.fakes, c.script);
        EXPECT_EQ(server.Text().find("BAD-CHECK"), std::string::npos);
        // Each search starts where the previous line ended, so a request logged too early is not
        // found and the order is checked along with the content.
        std::size_t from = 0;
        for (const std::string& line : sent) {
            // In order: each request's line comes after the one before it.
            const std::string id = line.substr(0, line.find(' ', 8));
            const std::string tail = line.substr(line.find(' ', 8));
            // The counter's value follows this text and is not compared; the heartbeat shares the
            // connection, so the number isn't simply the request's index.
            const auto at = server.Text().find(id + " connection 1 counter ", from);
            ASSERT_NE(at, std::string::npos) << line;
            // If the last line has no newline yet, end is npos and substr simply runs to the end
            // of the text.
            const auto end = server.Text().find('\n', at);
            const std::string logged = server.Text().substr(at, end - at);
            // Compares only the end of the line, class name and log form, which leaves the counter
            // out. The length is tested first because the unsigned subtraction would wrap around
            // on a shorter line.
            EXPECT_TRUE(logged.size() >= tail.size() &&
                        logged.compare(logged.size() - tail.size(), tail.size(), tail) == 0)
                << logged << " / " << line;
            from = end;
        }
    }
}

}  // namespace ModesTasksRanksLoopback_thread_test
