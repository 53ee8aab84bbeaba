// Every request of the deck-saving, pack, shop, recharge, gift, cumulative-recharge, sign-in and head
// messages, with the economy modules' requests of modules 108 to 114 and 303, sent on the real link to the
// local game server playing the family scripts of data/samples/server: in this process, and as the built
// cardserver-local. The server decodes and logs each request under its class name; the scripted answers
// run this library's handlers, whose hooks are recording fakes.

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
#include "protocol/book/BookMessages.h"
#include "protocol/login/LoginMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "support/ShopCardsTestFakes.h"
#include "support/ChildProcess.h"
#include "support/ConsoleCapture.h"
#include "support/EconomyScriptClasses.h"
#include "support/ModesTasksRanksScriptClasses.h"
#include "support/MailGuildQqScriptClasses.h"
#include "support/LocalGameServer.h"
#include "support/LoopbackLink.h"
#include "support/ShopCardsScriptClasses.h"
#include "support/SocialCardsScriptClasses.h"
#include "support/WaitBounds.h"

namespace ShopCardsLoopback_thread_test {

using prototest::Calls;
using shopcardstest::ShopCardsFakes;

// The directory comes from a macro set by the build, so the tests do not depend on the working
// directory. Both tests go through here and therefore play the same script files.
std::string ScriptPath(const std::string& name) { return std::string(CARDCLIENT_SERVER_SCRIPTS_DIR) + "/" + name; }

// The classes cardserver-local knows.
ScriptCatalogue ScriptClasses() {
    // Built afresh and returned by value, so each server loads its script with a catalogue of its
    // own. The login and player answers are added one by one and the families through their
    // helpers; a new family needs its helper called here before its classes can be used in a
    // script.
    ScriptCatalogue classes;
    classes.Add<ResLoginUserSuccessMessage>();
    classes.Add<ResPlayerBaseInfoMessage>();
    classes.Add<ResPlayerNewbieInfoMessage>();
    AddSocialCardsScriptClasses(classes);
    AddEconomyScriptClasses(classes);
    AddShopCardsScriptClasses(classes);
    AddModesTasksRanksScriptClasses(classes);
    AddMailGuildQqScriptClasses(classes);
    return classes;
}

// Every request, with field values the log lines can be told apart by.
std::vector<std::shared_ptr<Message>> EveryRequest() {
    // The order of the pushes is part of the contract: the expected calls in kScriptCases follow
    // it, the server log is compared in it, and the first test picks requests 0 and 16 by index.
    // New messages are made on each call, so a caller may keep or change its own set freely. A
    // request inserted before ReqRechargesMessage moves that one away from index 16.
    std::vector<std::shared_ptr<Message>> out;
    auto rename = std::make_shared<ReqSetCardGroupNameMessage>();
    rename->GroupId(7001);
    rename->Name("Deck");
    out.push_back(rename);
    auto save = std::make_shared<ReqSetCardGroupMessage>();
    save->GroupId(7001);
    save->Cards({1001, 1002});
    out.push_back(save);
    auto seen = std::make_shared<ReqShowNewCardMessage>();
    seen->CardId(1001);
    out.push_back(seen);
    auto unlock = std::make_shared<ReqUnlockRecommendGroupMessage>();
    unlock->GroupId(300);
    out.push_back(unlock);
    auto pack = std::make_shared<ReqBuyCardPackageMessage>();
    // Two different numbers, so that swapped fields would show in the log line; the shop requests
    // below do the same with 1 and 2, and with 2, 3 and 1001.
    pack->PayTimes(2);
    pack->PackageId(3);
    out.push_back(pack);
    auto head = std::make_shared<ReqSetHeadMessage>();
    head->HeadId(5);
    out.push_back(head);
    // A request without values still counts: its log form ends in empty brackets, and the server
    // must log it in its place like the others.
    out.push_back(std::make_shared<ReqDealSignMessage>());
    out.push_back(std::make_shared<ReqGetStayRewardMessage>());
    auto times = std::make_shared<ReqShopRefreshTimesMessage>();
    times->ShopType(1);
    out.push_back(times);
    auto refresh = std::make_shared<ReqShopRefreshMessage>();
    refresh->ShopType(1);
    refresh->RefreshTimes(2);
    out.push_back(refresh);
    auto goods = std::make_shared<ReqBuyGoodsMessage>();
    goods->ShopType(2);
    goods->MallIndex(3);
    goods->GoodsId(1001);
    out.push_back(goods);
    out.push_back(std::make_shared<ReqHotCardShopMessage>());
    auto gift = std::make_shared<ReqGiftRewardMessage>();
    gift->GiftId(4);
    out.push_back(gift);
    out.push_back(std::make_shared<ReqGiftsMessage>());
    out.push_back(std::make_shared<ReqBooksYearMessage>());
    auto sum = std::make_shared<ReqSumActiveRewardMessage>();
    sum->Index(1);
    out.push_back(sum);
    out.push_back(std::make_shared<ReqRechargesMessage>());
    auto order = std::make_shared<ReqBuyRechargeMessage>();
    order->GoodsId("gem_60");
    // This goods id is a string, unlike the numeric one of ReqBuyGoodsMessage above. The delete
    // request below carries another id, so the two lines cannot be mistaken for each other.
    out.push_back(order);
    auto drop = std::make_shared<ReqDelRechargeMessage>();
    drop->GoodsId("gem_300");
    out.push_back(drop);
    return out;
}

// The hook calls and UI events each family script's answers give, in the order the requests go out.
struct ScriptCase {
    const char* script;
    // The complete list, not a sample: it is compared whole, so an extra, missing or reordered
    // call fails. Its size also tells PumpUntil how many calls to wait for.
    Calls calls;
};

// All the requests go out for each script, but a script brings only its own family's answers:
// cards.json yields two calls for nineteen requests. Hook calls and UI events share one list,
// which also pins their order against each other; in lobby.json the event "UIChangeHead 5" must
// come after the hooks "SetPlayerHead 5" and "RefreshPermanentHead". A change to a script file or
// to the order in EveryRequest has to be matched here.
const ScriptCase kScriptCases[] = {
    {"cards.json", {"OnReqChangeDeckNameCallback", "OnReqSaveDeckCallback"}},
    {"shop.json",
     {"SetPoints 120", "BuyPackCallback", "ShopRefreshTimes 1 2", "ShopRefreshResult 1 3 0", "UIShop_Refresh 1",
      "SetShopInfo 1", "BuyOneCardCallback", "SetShopInfo 3", "ShowGiftReward", "GetGiftMap 1", "GetGiftMap 4",
      "OnSetReward", "SetRechargeInfo 1", "SetRechargedDiamonds 60", "SetPayAmount 6", "SetMiraGemBoxOpenableCount 1",
      "SetMiraGemBoxLastCardCount 2", "SetPlayerFirstCharge 3", "SetPlayerSecondCharge 4", "RefreshPayItemType"}},
    // The PvP script's sign-in answer is the lobby's: its gift lists come before the books.
    {"pvp.json", {"GetGiftMap 1", "GetGiftMap 4", "ResBooksInfo"}},
    {"lobby.json",
     {"SetPlayerHead 5", "RefreshPermanentHead", "UIChangeHead 5", "ResSignReward", "UIGetPalyerStayDayAward 0",
      "GetGiftMap 1", "GetGiftMap 4"}},
};

// The client side: the fakes, the link with its heartbeat, and the UI events the answers raise.
class ShopCardsLoopbackClient {
public:
    // Fills the catalogue before anything can connect, then subscribes to the three UI events the
    // expected lists mention. The handlers capture a pointer to the fakes' call list rather than
    // the client itself, and write into the same list as the hooks. That pointer holds only while
    // this client lives, which is why the destructor has to unregister the handlers.
    ShopCardsLoopbackClient() {
        protocol::RegisterAll(catalogue);
        Calls* calls = &fakes.calls;
        EventManager& events = EventManager::Instance();
        events.RegisterEventHandle(UIEventDefine::UIShop_Refresh, Callback<std::int32_t>([calls](std::int32_t shop) {
                                       calls->push_back("UIShop_Refresh " + std::to_string(shop));
                                   }));
        events.RegisterEventHandle(UIEventDefine::UIChangeHead, Callback<std::int32_t>([calls](std::int32_t head) {
                                       calls->push_back("UIChangeHead " + std::to_string(head));
                                   }));
        events.RegisterEventHandle(
            UIEventDefine::UIGetPalyerStayDayAward,
            Callback<std::shared_ptr<const ResGetStayRewardResultMessage>>(
                [calls](std::shared_ptr<const ResGetStayRewardResultMessage> m) {
                    // A null message is recorded as -1 instead of being dereferenced, so it
                    // appears as a mismatch with the expected "UIGetPalyerStayDayAward 0" and not
                    // as a crash.
                    calls->push_back("UIGetPalyerStayDayAward " + std::to_string(m ? m->Result() : -1));
                }));
    }
    // The link is closed first, while the handlers and the fakes still exist. The handlers then
    // have to go, because EventManager is one instance for the whole process and would otherwise
    // keep pointers into this client's call list after it is destroyed, when the next script's
    // client raises the same events.
    ~ShopCardsLoopbackClient() {
        link.Close();
        EventManager::Instance().UnRegisterAll();
    }

    bool Connect(std::uint16_t port) { return link.Connect(port, catalogue); }

    // Sends every request; the log form the server should write of each: "<id> <class> <fields>".
    std::vector<std::string> SendEveryRequest() {
        // Each line is built from the message object itself, in the form both tests expect from
        // the server. ReqRechargesMessage, for example, gives "303201 ReqRechargesMessage []".
        std::vector<std::string> lines;
        for (const auto& m : EveryRequest()) {
            // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a
            // value. A failed send is reported with its id and the loop goes on; its line is still
            // added, so the later log comparison misses it too.
            EXPECT_TRUE(net.SendMessage(*m, m->GetId())) << m->GetId();
            lines.push_back(std::to_string(m->GetId()) + " " + m->ClassName() + " " + m->ToString());
        }
        return lines;
    }

    // Pumps the main thread's dispatch until the fakes hold `count` calls, then a few more times: an answer
    // beyond the expected ones would show up.
    bool PumpUntil(std::size_t count) {
        // The test is "at least count", as one round of dispatch may deliver several answers and
        // step past the exact number. The result is taken before the extra settling, so it says
        // only whether enough calls came; surplus ones are caught by the callers' comparison of
        // the whole list.
        const bool reached = link.Pump([&] { return fakes.calls.size() >= count; });
        link.Settle();
        return reached;
    }

    // Members are destroyed in reverse order, so the link goes before the catalogue and the fakes
    // it works with. Keep the fakes and the catalogue declared ahead of it.
    ShopCardsFakes fakes;
    MessageCatalogue catalogue;
    loopbacklink::LoopbackLink link{Networker::Instance()};
    // A shorthand for the link's own reference, so it must stay declared after link, from which it
    // is initialised.
    Networker& net = link.net;
};

// Runs the server inside the test process, which lets the test compare decoded requests directly
// instead of parsing printed output. For each script it connects a new client, sends the whole
// request list, pumps until the scripted answers have reached the hooks, waits for the server's
// log to fill, and then compares both lists exactly.
TEST(ShopCardsLoopbackTest, EveryRequestIsLoggedAndTheScriptedAnswersReachTheHooksInOrder) {
    for (const ScriptCase& c : kScriptCases) {
        SCOPED_TRACE(c.script);
        // Declared before the server on purpose. The server is given a pointer to this client's
        // catalogue, and its request handler refers to the lock and the log below; locals are
        // destroyed in reverse order, so the server is gone before any of them.
        ShopCardsLoopbackClient client;
        engine::test::ConsoleCapture capture;
        LocalGameServer::Options options;
        options.catalogue = &client.catalogue;
        // Guards serverLog, which the server's request handler appends to while the test thread
        // polls its size and later reads it.
        std::mutex logLock;
        std::vector<std::string> serverLog;
        options.onRequest = [&](const ServerRequest& r) {
            // Heartbeat lines would fall at unpredictable places between the requests, and the
            // exact comparison with the sent lines would then fail from one run to the next.
            if (r.id == 100201) return;  // the client's heartbeat, on its own clock
            std::lock_guard lock(logLock);
            // Same form as the lines of SendEveryRequest, so a good request matches as it stands.
            // A request that could not be decoded is written as "?" and a failed check adds "
            // BAD-CHECK"; either one makes the line differ, and the printed lists show which
            // request it was.
            serverLog.push_back(std::to_string(r.id) + " " +
                                (r.message ? r.message->ClassName() + " " + r.message->ToString() : "?") +
                                (r.checkOk ? "" : " BAD-CHECK"));
        };
        LocalGameServer server(options);
        std::ifstream in(ScriptPath(c.script));
        // The script is loaded before the client connects, so the answers are in place when the
        // first request arrives. A missing or malformed file makes the JSON parser throw, which
        // GoogleTest reports as a failure of this test.
        server.LoadScript(nlohmann::json::parse(in), ScriptClasses());
        ASSERT_TRUE(client.Connect(server.Port()));

        const std::vector<std::string> sent = client.SendEveryRequest();
        // A shortfall does not stop the test: the calls received so far are printed, and the log
        // is still checked, which shows whether the requests or the answers went missing.
        EXPECT_TRUE(client.PumpUntil(c.calls.size())) << ::testing::PrintToString(client.fakes.calls);
        // Having all the answers does not mean having all the requests logged, because many
        // requests get no answer that reaches a hook. With cards.json the pump may be satisfied
        // after two calls while later requests are still on their way, so the log is waited for
        // separately, for at most five seconds.
        ASSERT_TRUE(server.WaitUntil(
            [&] {
                std::lock_guard lock(logLock);
                return serverLog.size() >= sent.size();
            },
            std::chrono::seconds(5), "every request logged"));
        // The Networker is the process-wide instance and the next script's client uses it again,
        // so each pass takes it down when its traffic is done.
        client.net.Uninitialize();

        EXPECT_EQ(client.fakes.calls, c.calls);
        {
            // The server still exists at this point and its handler may run, so even the final
            // read takes the lock.
            std::lock_guard lock(logLock);
            EXPECT_EQ(serverLog, sent);
        }
        // These two texts must be absent from the console even when both lists match, since a
        // complaint that is only printed would not show in the comparisons above.
        EXPECT_FALSE(capture.Contains("Message Does Not Exist"));
        EXPECT_FALSE(capture.Contains("is installed"));
    }
    // The log form of two requests, written out.
    const auto requests = EveryRequest();
    // The loop compares ToString on one side with ToString on the other, so a wrong format would
    // agree with itself. These literals tie it down, once with fields and once without any.
    EXPECT_EQ(requests[0]->ClassName() + " " + requests[0]->ToString(),
              "ReqSetCardGroupNameMessage [groupId:7001,name:Deck]");
    EXPECT_EQ(requests[16]->ClassName() + " " + requests[16]->ToString(), "ReqRechargesMessage []");
}

// The same exchange against the separate executable, which also covers its command line and its
// printed log. Nothing can be read from the server's memory here, so the requests are checked by
// searching its output text.
TEST(ShopCardsLoopbackCardServerTest, TheBuiltServerPlaysTheFamilyScripts) {
    for (const ScriptCase& c : kScriptCases) {
        SCOPED_TRACE(c.script);
        // Port 0 lets the system choose a free port, so parallel runs do not collide; the number
        // is read back from the server's output below. The process is declared before the client,
        // so the client closes its link before the server object is destroyed.
        testsupport::ChildProcess server({CARDSERVER_LOCAL_PATH, "--port", "0", "--script", ScriptPath(c.script)});
        ASSERT_TRUE(server.Started());
        // Empty if no port was announced within the bound. The assertion then prints what the
        // server wrote and leaves the test before the optional is dereferenced.
        const auto port = server.ListeningPort(testsupport::WaitBound(std::chrono::seconds(10)));
        ASSERT_TRUE(port.has_value()) << server.Text();

        ShopCardsLoopbackClient client;
        ASSERT_TRUE(client.Connect(*port));
        const std::vector<std::string> sent = client.SendEveryRequest();
        EXPECT_TRUE(client.PumpUntil(c.calls.size())) << ::testing::PrintToString(client.fakes.calls);
        // Each request's line: "request <id> connection 1 counter <n> <class> <log form>", in order.
        const bool all = server.ReadUntil(
            [&](const std::string& text) {
                // The condition may be tried many times as output grows, so each try starts again
                // at the beginning of the text. Within one try the position only moves forward,
                // which is what enforces the order of the requests.
                std::size_t from = 0;
                for (const std::string& line : sent) {
                    // Cuts the line at its first space: "303201 ReqRechargesMessage []" gives the
                    // id "303201" and, below, the tail " ReqRechargesMessage []".
                    const std::string id = line.substr(0, line.find(' '));
                    // Each script gets a new server process and one client, hence connection 1.
                    // The counter's value is left out of the search and of the tail, so the match
                    // does not depend on it.
                    const auto at = text.find("request " + id + " connection 1 counter ", from);
                    if (at == std::string::npos) return false;
                    const auto end = text.find('\n', at);
                    // Without a line break the line may be only half read, and its end cannot be
                    // judged yet. Returning false asks for more output.
                    if (end == std::string::npos) return false;
                    const std::string logged = text.substr(at, end - at);
                    const std::string tail = line.substr(id.size());
                    // The length is checked first because the subtraction is unsigned: a line
                    // shorter than the tail would wrap round to a huge offset.
                    const bool endsWithTail = logged.size() >= tail.size() &&
                                              logged.compare(logged.size() - tail.size(), tail.size(), tail) == 0;
                    if (!endsWithTail) return false;
                    // The next search starts at this line's break, so one logged line cannot serve
                    // for two requests. Other lines in between, such as a heartbeat's, are passed
                    // over.
                    from = end;
                }
                return true;
            },
            std::chrono::seconds(10));
        client.net.Uninitialize();
        // The whole server output is printed on failure, as the yes-or-no result does not tell
        // which request's line was missing or wrong.
        EXPECT_TRUE(all) << server.Text();
        EXPECT_EQ(client.fakes.calls, c.calls);
        // Looks through all the output, including lines the ordered scan passed over, so a failed
        // check on a line that is not in the sent list counts as well.
        EXPECT_EQ(server.Text().find("BAD-CHECK"), std::string::npos);
    }
}

}  // namespace ShopCardsLoopback_thread_test
