// Every request of the mail, friend, chat, duel, guild and QQ modules whose answers are the mail results,
// friend, chat and duel replies, guild replies and QQ and advert messages, sent on the real link to the
// local game server playing the family scripts (in this process, and as the built cardserver-local): the
// server logs each request under its class name, and the scripted answers reach the recording hooks in
// request order.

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

#include "net/MessageCatalogue.h"
#include "net/Networker.h"
#include "protocol/Protocol.h"
#include "protocol/login/LoginMessages.h"
#include "support/HandlerTestLines.h"
#include "support/MailGuildQqTestFakes.h"
#include "support/ChildProcess.h"
#include "support/ConsoleCapture.h"
#include "support/EconomyScriptClasses.h"
#include "support/ShopCardsScriptClasses.h"
#include "support/ModesTasksRanksScriptClasses.h"
#include "support/LocalGameServer.h"
#include "support/LoopbackLink.h"
#include "support/MailGuildQqScriptClasses.h"
#include "support/SocialCardsScriptClasses.h"
#include "support/WaitBounds.h"

namespace MailGuildQqLoopback_thread_test {

using prototest::Calls;

// The requests, the earlier ones whose answers are these classes and the new ones, module by module.
const std::vector<std::int32_t> kRequestIds = {116201, 116204, 116205, 116202, 130201, 130202, 131202, 131203,
                                               132202, 132203, 132204, 136202, 136203, 136204, 136205, 136206,
                                               136207, 136208, 136209, 136210, 136211, 136212, 136213, 136214,
                                               136215, 136216, 136217, 133201, 133202, 133203, 133205};

// Each family script's answers as the hooks and events see them, in request order; "{D}" stands for the
// text of the leave confirmation.
struct ScriptCase {
    const char* file;
    Calls calls;
};

const ScriptCase kScriptCases[] = {
    {"social.json",
     {"UIEmail_Receive_Item 1", "UIEmail_Receive_Item 2", "RemoveEmail 5", "RemoveEmail 6", "UIEmail_Refresh",
      "OnAddFriendResult", "OnAddFriendResult", "OnReadMoreChatMsg 20", "OnChallengeAccept", "OnChallengeCancel"}},
    {"guild.json",
     {"OnChallengeAccept", "OnChallengeCancel", "ResGuildsMsg", "ResGuildsOperationResult 0",
      "ResGuildsOperationResult 2", "ResGuildsOperationResult 3", "ResGuildsOperationResult 4", "GetGuildInfo", "ResGuildsOperationResult 5", "ResGuildsOperationResult 1",
      "RefreshMembers 1", "ResGuildsOperationResult 7", "RefreshWeekTask", "RefreshJoinGuild 1",
      "ShowMessage brul_提示 {D} false 2", "GetGuildTaskReward", "ResGuildsOperationResult 8", "GetGuildHonorList",
      "GetGuildHonorReward"}},
    {"lobby.json",
     {"GetGuildHonorList", "ShowReward 1 0 false", "GetVipReward 1", "RefreshQQInfo", "ShowReward 1 0 false",
      "SetNowAds 0 -1", "CloseAds"}},
};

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
    AddEconomyScriptClasses(classes);
    AddMailGuildQqScriptClasses(classes);
    AddShopCardsScriptClasses(classes);
    AddModesTasksRanksScriptClasses(classes);
    return classes;
}

// The client side: the fakes (the mail system knows mails 5 and 6) and the link with its heartbeat.
class Client {
public:
    Client() {
        protocol::RegisterAll(catalogue);
        fakes.email->Know(5);
        fakes.email->Know(6);
    }
    ~Client() { link.Close(); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    bool Connect(std::uint16_t port) { return link.Connect(port, catalogue); }

    // Sends every request; each one's "<id> <class>".
    std::vector<std::string> SendEveryRequest() {
        std::vector<std::string> sent;
        for (std::int32_t id : kRequestIds) {
            const auto m = catalogue.CreateRequest(id);
            if (!m) {
                ADD_FAILURE() << "no request class for " << id;
                continue;
            }
            EXPECT_TRUE(net.SendMessage(*m, id)) << id;
            sent.push_back(std::to_string(id) + " " + m->ClassName());
        }
        return sent;
    }

    // Pumps the main thread's dispatch until `count` calls arrived, then a few more turns, in which an
    // answer beyond the expected ones would show up.
    bool PumpUntil(std::size_t count) {
        const bool reached = link.Pump([&] { return fakes.calls.size() >= count; });
        link.Settle();
        return reached;
    }

    prototest::MailGuildQqFakes fakes;
    MessageCatalogue catalogue;
    loopbacklink::LoopbackLink link{Networker::Instance()};
    Networker& net = link.net;
};

TEST(MailGuildQqLoopbackTest, EachFamilyScriptInProcessLogsEveryRequestAndAnswersInOrder) {
    for (const ScriptCase& c : kScriptCases) {
        SCOPED_TRACE(c.file);
        Client client;
        std::mutex m;
        std::vector<std::string> log;
        LocalGameServer::Options options;
        options.catalogue = &client.catalogue;
        options.onRequest = [&](const ServerRequest& r) {
            if (r.id == 100201) return;  // heartbeats come and go with the clock
            std::lock_guard lock(m);
            log.push_back(std::to_string(r.id) + " " + (r.message ? r.message->ClassName() : "?") +
                          (r.checkOk ? "" : " BAD-CHECK"));
        };
        engine::test::ConsoleCapture capture;
        LocalGameServer server(options);
        server.LoadScript(ReadScript(c.file), ScriptClasses());
        ASSERT_TRUE(client.Connect(server.Port()));
        const std::vector<std::string> sent = client.SendEveryRequest();
        EXPECT_TRUE(client.PumpUntil(c.calls.size())) << ::testing::PrintToString(client.fakes.calls);
        ASSERT_TRUE(server.WaitUntil(
            [&] {
                std::lock_guard lock(m);
                return log.size() >= sent.size();
            },
            std::chrono::seconds(10), "every request logged"));
        client.net.Uninitialize();
        EXPECT_EQ(prototest::CompareCalls(client.fakes.calls, c.calls), "") << ::testing::PrintToString(client.fakes.calls);
        {
            std::lock_guard lock(m);
            EXPECT_EQ(log, sent);
        }
        EXPECT_FALSE(capture.Contains("Message Does Not Exist"));
        EXPECT_FALSE(capture.Contains(" is installed"));
    }
}

TEST(MailGuildQqLoopbackTest, TheBuiltServerPlaysEachFamilyScript) {
    for (const ScriptCase& c : kScriptCases) {
        SCOPED_TRACE(c.file);
        testsupport::ChildProcess server({CARDSERVER_LOCAL_PATH, "--port", "0", "--script",
                                          std::string(CARDCLIENT_SERVER_SCRIPTS_DIR) + "/" + c.file});
        ASSERT_TRUE(server.Started());
        const auto port = server.ListeningPort(testsupport::WaitBound(std::chrono::seconds(10)));
        ASSERT_TRUE(port.has_value()) << server.Text();
        Client client;
        ASSERT_TRUE(client.Connect(*port));
        const std::vector<std::string> sent = client.SendEveryRequest();
        EXPECT_TRUE(client.PumpUntil(c.calls.size())) << ::testing::PrintToString(client.fakes.calls);
        // Each request's line: "request <id> connection 1 counter <n> <class> <log form>".
        const bool all = server.ReadUntil(
            [&](const std::string& text) {
                for (const std::string& line : sent) {
                    const std::string id = line.substr(0, line.find(' '));
                    const std::string cls = line.substr(line.find(' ') + 1);
                    const auto at = text.find("request " + id + " connection 1 ");
                    if (at == std::string::npos) return false;
                    const auto end = text.find('\n', at);
                    if (end == std::string::npos) return false;
                    if (text.substr(at, end - at).find(" " + cls + " [") == std::string::npos) return false;
                }
                return true;
            },
            std::chrono::seconds(10));
        client.net.Uninitialize();
        EXPECT_TRUE(all) << server.Text();
        EXPECT_EQ(prototest::CompareCalls(client.fakes.calls, c.calls), "") << ::testing::PrintToString(client.fakes.calls);
        EXPECT_EQ(server.Text().find("BAD-CHECK"), std::string::npos);
    }
}

}  // namespace MailGuildQqLoopback_thread_test
