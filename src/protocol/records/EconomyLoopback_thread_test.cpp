// Every request of the economy, campaign, star-sea and PvP-mode modules, sent on the real link to the
// local game server playing the family scripts of data/samples/server: in this process, and as the
// built cardserver-local. The server decodes and logs each request; the scripted answers run this
// library's handlers, whose hooks are recording fakes.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/MessageCatalogue.h"
#include "net/Networker.h"
#include "net/hooks/SignHook.h"
#include "protocol/Protocol.h"
#include "protocol/currency/CurrencyMessages.h"
#include "protocol/gift/GiftMessages.h"
#include "protocol/jifen/JifenMessages.h"
#include "protocol/jinku/JinkuMessages.h"
#include "protocol/login/LoginMessages.h"
#include "protocol/recharge/RechargeMessages.h"
#include "support/EconomyTestSupport.h"
#include "protocol/shop/ShopMessages.h"
#include "protocol/signin/SigninMessages.h"
#include "protocol/vitality/VitalityMessages.h"
#include "support/ChildProcess.h"
#include "support/ConsoleCapture.h"
#include "support/LocalGameServer.h"
#include "support/LoopbackLink.h"
#include "support/EconomyScriptClasses.h"
#include "support/ModesTasksRanksScriptClasses.h"
#include "support/MailGuildQqScriptClasses.h"
#include "support/SocialCardsScriptClasses.h"
// the answers of the deck-saving, shop, recharge, gift, sign-in and head messages
#include "support/ShopCardsTestFakes.h"
#include "support/ShopCardsScriptClasses.h"
#include "support/WaitBounds.h"

extern char** environ;

namespace EconomyLoopback_thread_test {

using economytest::EconomyFakes;
using prototest::Calls;

nlohmann::json LoadServerScript(const std::string& name) {
    std::ifstream in(std::string(CARDCLIENT_SERVER_SCRIPTS_DIR) + "/" + name);
    return nlohmann::json::parse(in);
}

ScriptCatalogue FamilyScriptClasses() {
    ScriptCatalogue classes;
    classes.Add<ResLoginUserSuccessMessage>();
    classes.Add<ResPlayerBaseInfoMessage>();
    classes.Add<ResPlayerNewbieInfoMessage>();
    classes.Add<ResChangePlayerNameMessage>();
    classes.Add<ResCurrencyChangeMessage>();
    classes.Add<ResEnterPvpMessage>();
    classes.Add<ResCancelMatchPvpMessage>();
    classes.Add<ResChallengeBattleMessage>();
    classes.Add<ResChallengeBattleResultMessage>();
    classes.Add<ResDungeonFailTimesMessage>();
    classes.Add<ResChallengeXinghaiBarrierMessage>();
    classes.Add<ResChallengeXinghaiBarrierResultMessage>();
    classes.Add<ResXinghaiBarriersMessage>();
    classes.Add<ResXinghaiEnterResultMessage>();
    // The default script also sends the other families' answers; the same classes as cardserver-local's.
    AddSocialCardsScriptClasses(classes);
    AddShopCardsScriptClasses(classes);
    // The family scripts also answer the vitality, task, ladder, treasury, side-mode and leaderboard requests,
    // some with the economy's own answers.
    AddEconomyScriptClasses(classes);
    AddModesTasksRanksScriptClasses(classes);
    AddMailGuildQqScriptClasses(classes);
    return classes;
}

// Every request of these modules, with field values the log lines can be told apart by.
std::vector<std::shared_ptr<Message>> EveryRequest() {
    std::vector<std::shared_ptr<Message>> out;
    auto add = [&out](auto m) { out.push_back(std::move(m)); };
    auto rename = std::make_shared<ReqChangePlayerNameMessage>();
    rename->Name("Neo");
    add(rename);
    auto push = std::make_shared<ReqChangeMsgPushMessage>();
    push->SwitchId(3);
    push->Operation(1);
    add(push);
    auto sign = std::make_shared<ReqDealSignMessage>();
    sign->Choose({1001, 2002});
    add(sign);
    add(std::make_shared<ReqGetStayRewardMessage>());
    auto goods = std::make_shared<ReqBuyGoodsMessage>();
    goods->ShopType(2);
    goods->MallIndex(3);
    goods->GoodsId(1001);
    add(goods);
    add(std::make_shared<ReqHotCardShopMessage>());
    auto gift = std::make_shared<ReqGiftRewardMessage>();
    gift->GiftId(4);
    add(gift);
    add(std::make_shared<ReqGetVitalityBalloonMessage>());
    auto vitality = std::make_shared<ReqBuyVitalityMessage>();
    vitality->BuyNum(1);
    add(vitality);
    auto recharge = std::make_shared<ReqBuyRechargeMessage>();
    recharge->GoodsId("gem_60");
    add(recharge);
    auto dropRecharge = std::make_shared<ReqDelRechargeMessage>();
    dropRecharge->GoodsId("gem_300");
    add(dropRecharge);
    auto challenge = std::make_shared<ReqChallengeBattleMessage>();
    challenge->BattleId(3);
    challenge->BarrierId("3_12");
    challenge->CardGroupId(5);
    add(challenge);
    auto enter = std::make_shared<ReqEnterBattleMessage>();
    enter->BattleId(4);
    add(enter);
    auto buyBattle = std::make_shared<ReqBuyBattleMessage>();
    buyBattle->BattleId(6);
    add(buyBattle);
    auto fails = std::make_shared<ReqDungoenFailTimesMessage>();
    fails->BattleId(3);
    add(fails);
    auto tries = std::make_shared<ReqBuyChallengeTimeMessage>();
    tries->TranspointId("3_12");
    tries->BuyTimes(2);
    add(tries);
    auto pvp = std::make_shared<ReqEnterPvpMessage>();
    pvp->FightType(5);
    add(pvp);
    add(std::make_shared<ReqCancelMatchPvpMessage>());
    add(std::make_shared<ReqJifenScoreMessage>());
    add(std::make_shared<ReqJifenScoreRewardInfoMessage>());
    add(std::make_shared<ReqJifenScoreRewardMessage>());
    auto fights = std::make_shared<ReqBuyJifenFightTimesMessage>();
    fights->Time(1);
    add(fights);
    auto turn = std::make_shared<ReqJinkuTurnTimesMessage>();
    turn->DiamondCost(50);
    turn->RewardTimes(2);
    add(turn);
    add(std::make_shared<ReqJinkuGetGoldMessage>());
    auto star = std::make_shared<ReqChallengeXinghaiBarrierMessage>();
    star->Date(20260101);
    star->CardGroupId(7);
    star->ChallengeBarrier("s1");
    add(star);
    add(std::make_shared<ReqEnterXinghaiMessage>());
    add(std::make_shared<ReqBuyXinghaiTicketMessage>());
    return out;
}

// The hook calls the answers of each family script make, in the order the requests above go out.
struct ScriptCase {
    const char* script;
    Calls calls;
};

const ScriptCase kScriptCases[] = {
    // The sign-in's answer goes to the sign-in system; the stay reward's answer is only broadcast.
    {"lobby.json", {"Name Player1", "ChangeNameCount 2", "RenameRefreshPlayerName", "ResSignReward"}},
    // The PvP script also answers the star-sea state, for the tournament list's expedition.
    {"pvp.json", {"ResEnterPVP", "onResXinghaiBarriersHandler"}},
    {"pve.json",
     {"UIPVEEnterFight", "OnChallengeBattleResult", "RefreshFailTimes", "onResChallengeXinghaiBarrierHandler",
      "onResChallengeXinghaiBarrierResultHandler", "onResXinghaiBarriersHandler", "SendEnterStarSea"}},
};

// The client side: the fakes, the link with its heartbeat, and the events the scripts' answers raise.
class EconomyLoopbackClient {
public:
    EconomyLoopbackClient() {
        protocol::RegisterAll(catalogue);
        fakes.economyPlayer->nameCount = 3;
        Calls* calls = &fakes.calls;
        EventManager::Instance().RegisterEventHandle(
            UIEventDefine::UIPVEEnterFight, Callback<bool, std::shared_ptr<const ResChallengeBattleMessage>>(
                                                [calls](bool, std::shared_ptr<const ResChallengeBattleMessage>) {
                                                    calls->push_back("UIPVEEnterFight");
                                                }));
        EventManager::Instance().RegisterEventHandle(UIEventDefine::RenameRefreshPlayerName, Callback<>([calls] {
                                                         calls->push_back("RenameRefreshPlayerName");
                                                     }));
        Hook<SignHook>::Set(sign);
    }
    ~EconomyLoopbackClient() {
        link.Close();
        // The next client of the same test registers its own listeners.
        EventManager::Instance().UnRegisterAll();
    }

    bool Connect(std::uint16_t port) { return link.Connect(port, catalogue); }

    // Sends every request; the server's expected log line of each.
    std::vector<std::string> SendEveryRequest() {
        std::vector<std::string> lines;
        for (const auto& m : EveryRequest()) {
            EXPECT_TRUE(net.SendMessage(*m, m->GetId())) << m->GetId();
            lines.push_back("request " + std::to_string(m->GetId()) + " " + m->ClassName() + " " + m->ToString());
        }
        return lines;
    }

    // Pumps the main thread's dispatch until the fakes hold `count` calls.
    bool PumpUntil(std::size_t count) {
        return link.Pump([&] { return fakes.calls.size() >= count; });
    }

    EconomyFakes fakes;
    MessageCatalogue catalogue;
    loopbacklink::LoopbackLink link{Networker::Instance()};
    Networker& net = link.net;
    std::shared_ptr<shopcardstest::RecordingSign> sign = std::make_shared<shopcardstest::RecordingSign>(fakes.calls);
};

TEST(EconomyLoopbackTest, EveryRequestIsDecodedAndTheScriptedAnswersAreHandled) {
    for (const ScriptCase& c : kScriptCases) {
        SCOPED_TRACE(c.script);
        EconomyLoopbackClient client;
        engine::test::ConsoleCapture capture;
        LocalGameServer::Options options;
        options.catalogue = &client.catalogue;
        std::mutex logLock;
        std::vector<std::string> serverLog;
        options.onRequest = [&](const ServerRequest& r) {
            if (r.id == 100201) return;  // the client's heartbeat, on its own clock
            std::lock_guard lock(logLock);
            serverLog.push_back("request " + std::to_string(r.id) + " " +
                                (r.message ? r.message->ClassName() + " " + r.message->ToString() : "?") +
                                (r.checkOk ? "" : " BAD-CHECK"));
        };
        LocalGameServer server(options);
        server.LoadScript(LoadServerScript(c.script), FamilyScriptClasses());
        ASSERT_TRUE(client.Connect(server.Port()));

        const std::vector<std::string> sent = client.SendEveryRequest();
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
            std::lock_guard lock(logLock);
            EXPECT_EQ(serverLog, sent);
        }
        EXPECT_FALSE(capture.Contains("Message Does Not Exist"));
        EXPECT_FALSE(capture.Contains("is installed"));
    }
    // The log form of one request, written out.
    const std::shared_ptr<Message> challenge = EveryRequest()[11];
    EXPECT_EQ(challenge->ClassName() + " " + challenge->ToString(),
              "ReqChallengeBattleMessage [battleId:3,barrierId:3_12,cardGroupId:5]");
}

// The built cardserver-local as a child process with its standard output on a pipe.
using EconomyServerProcess = testsupport::ChildProcess;

TEST(EconomyLoopbackCardServerTest, TheBuiltServerPlaysTheFamilyScripts) {
    for (const ScriptCase& c : kScriptCases) {
        if (std::string(c.script) == "lobby.json") continue;  // the sign-in's own end-to-end test runs it
        SCOPED_TRACE(c.script);
        EconomyServerProcess server({CARDSERVER_LOCAL_PATH, "--port", "0", "--script",
                                     std::string(CARDCLIENT_SERVER_SCRIPTS_DIR) + "/" + c.script});
        ASSERT_TRUE(server.Started());
        ASSERT_TRUE(server.ReadUntil([](const std::string& t) { return t.find('\n') != std::string::npos; },
                                     testsupport::WaitBound(std::chrono::seconds(10))));
        const std::string first = server.Text().substr(0, server.Text().find('\n'));
        const std::string prefix = "listening on 127.0.0.1:";
        ASSERT_EQ(first.rfind(prefix, 0), 0u) << first;

        EconomyLoopbackClient client;
        ASSERT_TRUE(client.Connect(static_cast<std::uint16_t>(std::stoi(first.substr(prefix.size())))));
        const std::vector<std::string> sent = client.SendEveryRequest();
        ASSERT_TRUE(client.PumpUntil(c.calls.size()));
        // Each request's line: "request <id> connection 1 counter <n> <class> <log form>".
        ASSERT_TRUE(server.ReadUntil(
            [&](const std::string& t) {
                return t.find(sent.back().substr(sent.back().find(' ', 8))) != std::string::npos;
            },
            std::chrono::seconds(5)));
        client.net.Uninitialize();
        EXPECT_EQ(client.fakes.calls, c.calls);
        EXPECT_EQ(server.Text().find("BAD-CHECK"), std::string::npos);
        for (const std::string& line : sent) {
            const std::string id = line.substr(0, line.find(' ', 8));
            const std::string tail = line.substr(line.find(' ', 8));
            const auto at = server.Text().find(id + " connection 1 counter ");
            ASSERT_NE(at, std::string::npos) << line;
            const std::string logged = server.Text().substr(at, server.Text().find('\n', at) - at);
            EXPECT_TRUE(logged.size() >= tail.size() &&
                        logged.compare(logged.size() - tail.size(), tail.size(), tail) == 0)
                << logged << " / " << line;
        }
    }
}

}  // namespace EconomyLoopback_thread_test
