// Every request of the challenge, friend, chat, mail, binding, book, guild, card and card-pack modules sent
// on the real link to the local game server running each family script (in process, and as the built
// cardserver-local): the server logs each request under its class name, and the scripted answers reach the
// recording hooks through this library's handlers.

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
#include "protocol/mail/MailMessages.h"
#include "protocol/qq/QQMessages.h"
#include "support/SocialCardsTestFakes.h"
#include "support/ChildProcess.h"
#include "support/EconomyScriptClasses.h"
#include "support/ShopCardsScriptClasses.h"
#include "support/SocialCardsScriptClasses.h"
#include "support/ModesTasksRanksScriptClasses.h"
#include "support/LocalGameServer.h"
#include "support/LoopbackLink.h"
#include "support/MailGuildQqScriptClasses.h"
#include "support/WaitBounds.h"

namespace SocialGuildLoopback_thread_test {

using prototest::Calls;

// Every request of these modules, as a message of its class with default fields.
std::vector<std::shared_ptr<Message>> AllRequests(const MessageCatalogue& catalogue) {
    const std::vector<std::int32_t> ids = {132201, 132204, 130201, 130202, 130203, 131201, 116201, 116203,
                                           116204, 116205, 133204, 134201, 136202, 136203, 136205, 136206,
                                           136207, 136208, 136210, 136211, 136212, 136213, 136215, 136216,
                                           136217, 104201, 104204, 104206, 104207, 106201, 106202, 106203};
    std::vector<std::shared_ptr<Message>> out;
    for (std::int32_t id : ids) out.push_back(catalogue.CreateRequest(id));
    return out;
}

// The hook calls each family script's answers give, in request order; every script starts from the lobby
// script, so each also answers the binding-reward request.
struct ScriptCase {
    const char* file;
    Calls want;
};

const Calls kBindAnswer = {"ShowReward 1 0 true", "isBindChannel true", "RefreshAccountStatus"};

std::vector<ScriptCase> ScriptCases() {
    auto with = [](Calls before, Calls after) {
        before.insert(before.end(), after.begin(), after.end());
        return before;
    };
    return {
        {"social.json", with({"OnChallengeRequest", "OnDelFriend", "OnReceiveChatMsg"}, kBindAnswer)},
        {"cards.json",
         with(kBindAnswer, {"OnCreateReplyArrived 0", "OnResCreateCardGroup", "OnResRemoveDeckCallback 7002",
                            "OnReqCopyDeckCallback", "UICardStatistics_Refresh 1001"})},
        // The pack purchase's answer writes the card points (its pack-system call has no fake here).
        {"shop.json",
         with(kBindAnswer, {"SetPoints 120", "GetPackPayTimes 3 2", "UICardPackage_Refresh", "ResIntegralRewards"})},
        // The lobby script also answers today's pack counts (106202), as the lobby asks on opening.
        {"lobby.json", with(kBindAnswer, {"GetPackPayTimes 3 2", "UICardPackage_Refresh"})},
    };
}

nlohmann::json ReadScript(const std::string& file) {
    std::ifstream in(std::string(CARDCLIENT_SERVER_SCRIPTS_DIR) + "/" + file);
    return nlohmann::json::parse(in);
}

// The answers' classes, as cardserver-local knows them.
ScriptCatalogue ScriptClasses() {
    ScriptCatalogue classes;
    classes.Add<ResLoginUserSuccessMessage>();
    classes.Add<ResPlayerBaseInfoMessage>();
    classes.Add<ResPlayerNewbieInfoMessage>();
    AddSocialCardsScriptClasses(classes);
    // The default script also sends the economy and mode answers; the same classes as cardserver-local's.
    AddEconomyScriptClasses(classes);
    // and the answers of the deck-saving, pack, shop, recharge, gift, sign-in and head messages
    AddShopCardsScriptClasses(classes);
    AddModesTasksRanksScriptClasses(classes);
    AddMailGuildQqScriptClasses(classes);
    return classes;
}

class SocialGuildLoopbackTest : public ::testing::Test {
protected:
    SocialGuildLoopbackTest() {
        protocol::RegisterAll(catalogue);
        EventManager::Instance().RegisterEventHandle(UIEventDefine::UICardStatistics_Refresh, statistics);
        EventManager::Instance().RegisterEventHandle(UIEventDefine::UICardPackage_Refresh, packs);
    }
    ~SocialGuildLoopbackTest() override {
        Networker::Instance().Uninitialize();
        EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UICardStatistics_Refresh, statistics);
        EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UICardPackage_Refresh, packs);
    }

    // Connects the Networker to 127.0.0.1:`port`, sends every request and pumps until `want.size()` hook
    // calls arrived.
    void SendAllAndPump(std::uint16_t port, std::size_t wantCalls) {
        loopbacklink::LoopbackLink link(Networker::Instance());
        ASSERT_TRUE(link.Connect(port, catalogue));
        for (const auto& request : AllRequests(catalogue)) {
            ASSERT_NE(request, nullptr);
            ASSERT_TRUE(link.net.SendMessage(*request, request->GetId())) << request->GetId();
        }
        EXPECT_TRUE(link.Pump([&] { return fakes.calls.size() >= wantCalls; })) << ::testing::PrintToString(fakes.calls);
        link.Settle();
        link.Close();
    }

    MessageCatalogue catalogue;
    prototest::SocialCardsFakes fakes;
    Callback<std::shared_ptr<CardStatisticsInfo>> statistics{[this](const std::shared_ptr<CardStatisticsInfo>& card) {
        fakes.calls.push_back("UICardStatistics_Refresh " + std::to_string(card ? card->CardId() : -1));
    }};
    Callback<> packs{[this] { fakes.calls.push_back("UICardPackage_Refresh"); }};
};

TEST_F(SocialGuildLoopbackTest, EachFamilyScriptInProcessLogsEveryRequestAndAnswersItsOwn) {
    for (const ScriptCase& c : ScriptCases()) {
        SCOPED_TRACE(c.file);
        fakes.calls.clear();
        std::mutex m;
        std::vector<std::string> log;
        LocalGameServer::Options options;
        options.catalogue = &catalogue;
        options.onRequest = [&](const ServerRequest& r) {
            std::lock_guard lock(m);
            log.push_back(std::to_string(r.id) + " " + (r.message ? r.message->ClassName() : "?"));
        };
        {
            LocalGameServer server(options);
            server.LoadScript(ReadScript(c.file), ScriptClasses());
            SendAllAndPump(server.Port(), c.want.size());
        }
        EXPECT_EQ(fakes.calls, c.want);
        std::vector<std::string> want;
        for (const auto& request : AllRequests(catalogue)) {
            want.push_back(std::to_string(request->GetId()) + " " + request->ClassName());
        }
        std::lock_guard lock(m);
        std::vector<std::string> got;
        for (const auto& line : log) {
            if (line.rfind("100201 ", 0) != 0) got.push_back(line);  // heartbeats come and go with the clock
        }
        EXPECT_EQ(got, want);
    }
}

TEST_F(SocialGuildLoopbackTest, TheBuiltServerPlaysEachFamilyScript) {
    for (const ScriptCase& c : ScriptCases()) {
        SCOPED_TRACE(c.file);
        fakes.calls.clear();
        testsupport::ChildProcess server({CARDSERVER_LOCAL_PATH, "--port", "0", "--script",
                                          std::string(CARDCLIENT_SERVER_SCRIPTS_DIR) + "/" + c.file});
        ASSERT_TRUE(server.Started());
        const auto port = server.ListeningPort(testsupport::WaitBound(std::chrono::seconds(10)));
        ASSERT_TRUE(port.has_value()) << server.Text();
        SendAllAndPump(*port, c.want.size());
        EXPECT_EQ(fakes.calls, c.want);
        // Each request is in the server's log under its class name.
        const auto requests = AllRequests(catalogue);
        const bool all = server.ReadUntil(
            [&](const std::string& text) {
                for (const auto& request : requests) {
                    if (text.find(" " + request->ClassName() + " [") == std::string::npos) return false;
                }
                return true;
            },
            std::chrono::seconds(10));
        EXPECT_TRUE(all) << server.Text();
        EXPECT_EQ(server.Text().find("BAD-CHECK"), std::string::npos);
    }
}

}  // namespace SocialGuildLoopback_thread_test
