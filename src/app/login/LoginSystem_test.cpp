/*
 * Drives LoginSystem through its public calls and checks what it leaves on the link, in
 * ClientSetting, in the stored prefs and in the hook doubles. The fixture maps a few names to
 * fixed addresses and hands the system a link of its own; connects on it fail at once, and the
 * tests step Update by hand to see the result acted on. Two tables cover the choice of a server
 * and the switch to another, and single tests cover refused servers, failed connects and the
 * hooks. Tests that need the live system of GameCenter build one there and reset it themselves.
 */
#include "app/login/LoginSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/core/ClientSetting.h"
#include "app/core/Define.h"
#include "app/core/GameCenter.h"
#include "app/core/StoredPrefs.h"
#include "app/login/LoginHooks.h"
#include "engine/objects/Scenes.h"
#include "net/LinkWait.h"
#include "net/Network.h"
#include "net/Networker.h"
#include "net/hooks/LobbyHook.h"
#include "net/hooks/ReconnectHost.h"
#include "protocol/login/LoginMessages.h"
#include "protocol/system/SystemHandlers.h"
#include "protocol/system/SystemMessages.h"
#include "support/NetHookDoubles.h"
#include "support/app/login/LoginTestFakes.h"

namespace LoginSystem_test {

using logintest::Server;

// One account's stored choice. `ip` is the resolved address, as UseServer stores it, not the
// server's name.
struct Stored {
    std::string id;
    std::string ip;
    std::string port;
};

// The link is never initialised, so a connect fails at once on the calling thread: these tests need no
// socket and no second thread.
class LoginSystemTest : public logintest::LoginTest {
protected:
    void SetUp() override {
        logintest::LoginTest::SetUp();
        // Names left out here, such as nowhere.example and gone.example, are the ones the tests
        // use as names that do not resolve.
        MapNames({{"a.example", "10.0.0.1"},
                  {"b.example", "10.0.0.2"},
                  {"c.example", "10.0.0.3"},
                  {"d.example", "10.0.0.4"},
                  {"e.example", "10.0.0.5"},
                  {"f.example", "10.0.0.6"}});
        // Keeps the tests off the shared Networker::Instance(), so the address and port can be
        // checked on this link alone.
        login.SetNetworker(&link);
    }

    // Plants a choice as if an earlier run had made it. FindStoredMatch looks under
    // ClientSetting::Account, so this and the two helpers below have an effect on the choice only
    // while that account is "acc1".
    static void Store(const Stored& s) {
        StoredPrefs::ServerID("acc1").Set(s.id);
        StoredPrefs::ServerIP("acc1").Set(s.ip);
        StoredPrefs::ServerPort("acc1").Set(s.port);
    }
    static Stored StoredChoice() {
        return {StoredPrefs::ServerID("acc1").Get(), StoredPrefs::ServerIP("acc1").Get(),
                StoredPrefs::ServerPort("acc1").Get()};
    }
    // SetServerList stores what it chose, so without this a second call with the same list would
    // find the stored match and draw nothing.
    static void ForgetChoice() {
        StoredPrefs::ServerID("acc1").Delete();
        StoredPrefs::ServerIP("acc1").Delete();
        StoredPrefs::ServerPort("acc1").Delete();
    }
    // The draw always returns `index`; `drawnFrom` records how many servers each draw chose among.
    void DrawAlways(std::size_t index) {
        login.SetIndexDraw([this, index](std::size_t count) {
            drawnFrom.push_back(count);
            return index;
        });
    }

    // Declared before `login` and therefore destroyed after it: SetNetworker hands over a bare
    // pointer, and the link has to outlive the system.
    Networker link;
    LoginSystem login;
    std::vector<std::size_t> drawnFrom;
};

// ---- the server choice ----

struct ChoiceCase {
    const char* name;
    std::vector<ServerJsonObject> servers;
    std::optional<Stored> stored;
    std::size_t draw;        // what the draw returns
    std::size_t drawnFrom;   // the number of eligible servers it is asked for; 0: no draw
    // An index into `servers`, whereas `draw` counts among the eligible servers only; the two
    // differ as soon as a server before the chosen one is filtered out.
    std::size_t chosen;
    std::string address;
    // The number before the mask; `serverId` below is the same number after it.
    std::int32_t serverKey;
    std::int32_t serverId;
};

class ServerChoiceTest : public LoginSystemTest, public ::testing::WithParamInterface<ChoiceCase> {};

// Runs one row through SetServerList and then checks each place the choice is written to: the
// system, the link, ClientSetting, Network and the three stored keys. A place that lagged behind
// the others would send the player to one server and name another.
TEST_P(ServerChoiceTest, ChoosesPointsTheLinkAndStoresTheChoice) {
    const ChoiceCase& c = GetParam();
    if (c.stored) Store(*c.stored);
    DrawAlways(c.draw);

    ASSERT_TRUE(login.SetServerList(c.servers));

    ASSERT_EQ(login.ChosenIndex(), c.chosen);
    const ServerJsonObject& chosen = c.servers[c.chosen];
    ASSERT_NE(login.ChosenServer(), nullptr);
    EXPECT_EQ(*login.ChosenServer(), chosen);
    EXPECT_EQ(login.ServersList(), c.servers);
    // Checks the number of draws as well as their range: one entry means a single draw among that
    // many servers, an empty vector means the stored match, the lone server or the fallback was
    // used without asking.
    EXPECT_EQ(drawnFrom, c.drawnFrom ? std::vector<std::size_t>{c.drawnFrom} : std::vector<std::size_t>{});
    EXPECT_EQ(link.IP, c.address);
    EXPECT_EQ(link.Port, std::stoi(chosen.port));
    EXPECT_EQ(Network::serverStatu, chosen.status);
    EXPECT_EQ(ClientSetting::ServerKey, c.serverKey);
    EXPECT_EQ(ClientSetting::ServerId, c.serverId);
    EXPECT_EQ(ClientSetting::ServerName, chosen.serverName);
    const Stored stored = StoredChoice();
    EXPECT_EQ(stored.id, chosen.serverId);
    // The stored address is the resolved one; the name from the list would never match on the next
    // start.
    EXPECT_EQ(stored.ip, c.address);
    EXPECT_EQ(stored.port, chosen.port);
}

// The third server has an empty status, which counts as open like any status but "debug" and
// "hide".
const std::vector<ServerJsonObject> kThreeOpen = {Server("a.example", "7001", "1", "open", "A"),
                                                  Server("b.example", "7002", "2", "open", "B"),
                                                  Server("c.example", "7003", "3", "", "C")};

INSTANTIATE_TEST_SUITE_P(
    Table, ServerChoiceTest,
    ::testing::Values(
        ChoiceCase{"StoredMatch", kThreeOpen, Stored{"2", "10.0.0.2", "7002"}, 0, 0, 1, "10.0.0.2", 2, 2},
        ChoiceCase{"StoredServerNowResolvingDifferentlyIsDrawnAgain", kThreeOpen,
                   Stored{"2", "10.0.0.99", "7002"}, 2, 3, 2, "10.0.0.3", 3, 3},
        ChoiceCase{"StoredPortDiffers", kThreeOpen, Stored{"2", "10.0.0.2", "7999"}, 0, 3, 0, "10.0.0.1", 1, 1},
        ChoiceCase{"StoredServerGone", kThreeOpen, Stored{"9", "10.0.0.9", "7009"}, 1, 3, 1, "10.0.0.2", 2, 2},
        ChoiceCase{"StoredMatchBeatsMaintenance",
                   {Server("a.example", "7001", "1", "open"), Server("b.example", "7002", "2", "debug")},
                   Stored{"2", "10.0.0.2", "7002"}, 0, 0, 1, "10.0.0.2", 2, 2},
        ChoiceCase{"StoredNameNoLongerResolves",
                   {Server("a.example", "7001", "1", "open"), Server("gone.example", "7005", "5", "open")},
                   Stored{"5", "10.0.0.5", "7005"}, 0, 2, 0, "10.0.0.1", 1, 1},
        ChoiceCase{"SingleDebugServer", {Server("a.example", "7001", "1", "debug")}, std::nullopt, 0, 0, 0,
                   "10.0.0.1", 1, 1},
        ChoiceCase{"AllDebugOrHideGiveTheFirst",
                   {Server("a.example", "7001", "1", "debug"), Server("b.example", "7002", "2", "hide"),
                    Server("c.example", "7003", "3", "debug")},
                   std::nullopt, 2, 0, 0, "10.0.0.1", 1, 1},
        ChoiceCase{"CapitalDebugCountsAsOpen",
                   {Server("a.example", "7001", "1", "debug"), Server("b.example", "7002", "2", "Debug"),
                    Server("c.example", "7003", "3", "hide")},
                   std::nullopt, 0, 1, 1, "10.0.0.2", 2, 2},
        ChoiceCase{"DrawAmongEligibleOnly",
                   {Server("a.example", "7001", "1", "hide"), Server("b.example", "7002", "2", "open"),
                    Server("c.example", "7003", "3", "debug"), Server("d.example", "7004", "4", "full")},
                   std::nullopt, 1, 2, 3, "10.0.0.4", 4, 4},
        ChoiceCase{"KeyMaskedToTheServerId", {Server("a.example", "7001", "8292", "open")}, std::nullopt, 0, 0, 0,
                   "10.0.0.1", 8292, 100},
        ChoiceCase{"KeyThatIsNoNumberGivesZero", {Server("a.example", "7001", "x1", "open")}, std::nullopt, 0, 0,
                   0, "10.0.0.1", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginSystemTest, TheRandomDrawPicksOnlyEligibleServers) {
    const std::vector<ServerJsonObject> list = {
        Server("a.example", "7001", "1", "debug"), Server("b.example", "7002", "2", "open"),
        Server("c.example", "7003", "3", "hide"),  Server("d.example", "7004", "4", ""),
        Server("e.example", "7005", "5", "Debug"), Server("f.example", "7006", "6", "debug")};
    // Index 3 has an empty status and index 4 the capitalised "Debug"; neither equals one of the
    // two filtered words.
    const std::set<std::size_t> eligible = {1, 3, 4};

    // A fixed seed makes the 60 draws the same on each run with the same library, so the later
    // check that all three eligible servers turned up does not depend on luck.
    std::mt19937 seeded(20261228);
    login.SetIndexDraw([&seeded](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(seeded);
    });
    std::set<std::size_t> seen;
    for (int i = 0; i < 60; ++i) {
        ForgetChoice();
        ASSERT_TRUE(login.SetServerList(list));
        ASSERT_TRUE(eligible.count(*login.ChosenIndex())) << "chose " << *login.ChosenIndex();
        seen.insert(*login.ChosenIndex());
    }
    EXPECT_EQ(seen, eligible);

    // The system's own generator obeys the same rule.
    login.SetIndexDraw(nullptr);
    for (int i = 0; i < 30; ++i) {
        ForgetChoice();
        ASSERT_TRUE(login.SetServerList(list));
        ASSERT_TRUE(eligible.count(*login.ChosenIndex())) << "chose " << *login.ChosenIndex();
    }
}

TEST_F(LoginSystemTest, AnEmptyListIsLoggedAndChangesNothing) {
    // Gives the system a known state first; otherwise values left unchanged could not be told from
    // values never set.
    ASSERT_TRUE(login.SetServerList({Server("a.example", "7001", "8292", "open", "A")}));
    const Stored before = StoredChoice();

    EXPECT_FALSE(login.SetServerList({}));

    EXPECT_TRUE(Logged("服务器列表获取失败！"));
    EXPECT_EQ(login.ServersList().size(), 1u);
    EXPECT_EQ(login.ChosenIndex(), 0u);
    EXPECT_EQ(link.IP, "10.0.0.1");
    EXPECT_EQ(ClientSetting::ServerKey, 8292);
    EXPECT_EQ(ClientSetting::ServerName, "A");
    EXPECT_EQ(StoredChoice().id, before.id);
}

// Each list holds a single server, which is chosen without a draw and whose id 9 differs from the
// stored 1, so the refusal comes from resolving the entry. The checks after it compare with the
// first, good list.
TEST_F(LoginSystemTest, AChosenServerThatCannotBeUsedLeavesEverythingAsItWas) {
    ASSERT_TRUE(login.SetServerList({Server("a.example", "7001", "1", "open", "A")}));
    const std::vector<std::vector<ServerJsonObject>> unusable = {
        {Server("nowhere.example", "7009", "9", "open", "N")},  // the name does not resolve
        {Server("b.example", "0", "9", "open", "N")},           // no port
        {Server("b.example", "70000", "9", "open", "N")},
        {Server("b.example", "http", "9", "open", "N")},
    };
    for (std::size_t i = 0; i < unusable.size(); ++i) {
        const auto& list = unusable[i];
        // The good list was attempt 1, so the list at i = 0 is reported as attempt 2 and the last
        // one, at i = 3, as attempt 5.
        EXPECT_FALSE(login.SetServerList(list)) << list[0].ip << ":" << list[0].port;
        // The title asks again and again: each failure names its attempt, the first list being the first.
        EXPECT_TRUE(Logged("the chosen server cannot be used (attempt " + std::to_string(i + 2) + "): "))
            << list[0].ip << ":" << list[0].port;
        EXPECT_EQ(login.ServersList()[0].serverId, "1");
        EXPECT_EQ(login.ChosenIndex(), 0u);
        EXPECT_EQ(link.IP, "10.0.0.1");
        EXPECT_EQ(link.Port, 7001);
        EXPECT_EQ(Network::serverStatu, "open");
        EXPECT_EQ(ClientSetting::ServerKey, 1);
        EXPECT_EQ(ClientSetting::ServerName, "A");
        EXPECT_EQ(StoredChoice().id, "1");
        EXPECT_EQ(StoredChoice().ip, "10.0.0.1");
        // The link's wait says it failed and why, naming the server, as a refused connect's does.
        EXPECT_EQ(LinkWait::Current().state, LinkWait::State::Failed) << list[0].ip << ":" << list[0].port;
        EXPECT_NE(LinkWait::Describe().find("the server " + list[0].ip + ":" + list[0].port + " cannot be used: "),
                  std::string::npos)
            << LinkWait::Describe();
        // The wait is begun and failed within the same call, so nothing may be left for a headless
        // run to wait on.
        EXPECT_FALSE(LinkWait::Pending());
    }
    // The description of the last failure is still readable after the loop and quotes the port as
    // the list wrote it, although it is no number.
    EXPECT_NE(LinkWait::Describe().find("http"), std::string::npos);
}

TEST_F(LoginSystemTest, TheConfiguredAddressesMakeAList) {
    // "Local" appears nowhere in the expected list: only the address, the port and the server id
    // are carried over. With one entry there is no draw, and 8292 masks to the id 100 checked
    // below.
    Define::ServerIP = {IPaddress{"Local", "b.example", "8292", 7002}};
    ASSERT_TRUE(login.SetServerList());
    EXPECT_EQ(login.ServersList(), (std::vector<ServerJsonObject>{Server("b.example", "7002", "8292")}));
    EXPECT_EQ(link.IP, "10.0.0.2");
    EXPECT_EQ(ClientSetting::ServerId, 100);
}

// ---- the white-list pick ----

TEST_F(LoginSystemTest, APickedServerIsTheOneTheLoginNames) {
    // Fixes the first choice at server 1, so that each value read after the pick must have come
    // from the pick.
    DrawAlways(0);
    ASSERT_TRUE(login.SetServerList(kThreeOpen));
    ASSERT_EQ(ClientSetting::ServerId, 1);

    ASSERT_TRUE(login.SetServerChoice(2));

    EXPECT_EQ(login.ChosenIndex(), 2u);
    EXPECT_EQ(link.IP, "10.0.0.3");
    EXPECT_EQ(link.Port, 7003);
    // The link holds the id as text and the system holds it as a number; the two login requests
    // read one each, so both are checked.
    EXPECT_EQ(link.ServerID, "3");
    EXPECT_EQ(ClientSetting::ServerKey, 3);
    EXPECT_EQ(ClientSetting::ServerId, 3);
    EXPECT_EQ(ClientSetting::ServerName, "C");
    EXPECT_EQ(login.ServerId(), 3);
    EXPECT_EQ(StoredChoice().id, "3");
    EXPECT_EQ(StoredChoice().ip, "10.0.0.3");
    EXPECT_EQ(StoredChoice().port, "7003");
}

TEST_F(LoginSystemTest, APickThatCannotBeUsedChangesNothing) {
    // A draw of 0 takes the usable first server, so the list is accepted and the name that does
    // not resolve is first looked up by the pick itself.
    DrawAlways(0);
    ASSERT_TRUE(login.SetServerList({Server("a.example", "7001", "1", "open", "A"),
                                     Server("nowhere.example", "7002", "2", "open", "B")}));
    EXPECT_FALSE(login.SetServerChoice(1));
    // The list has two servers, so index 2 is the first one out of range.
    EXPECT_FALSE(login.SetServerChoice(2));
    EXPECT_EQ(login.ChosenIndex(), 0u);
    EXPECT_EQ(link.IP, "10.0.0.1");
    EXPECT_EQ(ClientSetting::ServerId, 1);
    EXPECT_EQ(StoredChoice().id, "1");
}

// ---- the server switch ----

struct SwitchCase {
    const char* name;
    std::int32_t loginCont;
    // As the message would carry it, before ResetLogin masks it to 13 bits.
    std::int32_t serverID;
    const char* refusal;   // the reconnect dialog's key; none when the switch happens
    std::size_t index;     // the server switched to
    std::int32_t loginContAfter;
};

class ServerSwitchTest : public LoginSystemTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(ServerSwitchTest, MovesToTheNamedServerOrRefuses) {
    const SwitchCase& c = GetParam();
    // The second server is "hide" and can still be switched to: the status filter belongs to the
    // random choice, not to a move the game server asks for.
    const std::vector<ServerJsonObject> list = {Server("a.example", "7001", "1", "open", "A"),
                                                Server("b.example", "7002", "808", "hide", "B"),
                                                Server("c.example", "7003", "3", "", "C")};
    DrawAlways(0);
    ASSERT_TRUE(login.SetServerList(list));
    // Set after the list is taken, directly before the switch, to stand for that many earlier
    // switches.
    login.LoginCont = c.loginCont;
    const std::uint64_t attempts = login.CurrentAttempt();

    login.ResetLogin(c.serverID);

    EXPECT_EQ(login.LoginCont, c.loginContAfter);
    if (c.refusal) {
        EXPECT_EQ(reconnect->keys, std::vector<std::string>{c.refusal});
        // An unchanged attempt number shows that the refusal started no connect; the link must
        // still point at the first choice, 10.0.0.1.
        EXPECT_EQ(login.CurrentAttempt(), attempts);
        EXPECT_EQ(link.IP, "10.0.0.1");
        EXPECT_EQ(StoredChoice().id, "1");
        return;
    }
    const ServerJsonObject& to = list[c.index];
    EXPECT_TRUE(reconnect->keys.empty());
    EXPECT_EQ(link.IP, NameResolver::Resolve(to.ip));
    EXPECT_EQ(link.Port, std::stoi(to.port));
    EXPECT_EQ(link.ServerID, to.serverId);
    EXPECT_EQ(Network::serverStatu, to.status);
    EXPECT_EQ(ClientSetting::ServerKey, std::stoi(to.serverId));
    EXPECT_EQ(ClientSetting::ServerId, std::stoi(to.serverId));
    EXPECT_EQ(ClientSetting::ServerName, to.serverName);
    EXPECT_EQ(login.ServerId(), std::stoi(to.serverId));
    EXPECT_EQ(login.ChosenIndex(), c.index);
    EXPECT_EQ(StoredChoice().id, to.serverId);
    EXPECT_EQ(StoredChoice().ip, NameResolver::Resolve(to.ip));
    EXPECT_EQ(StoredChoice().port, to.port);
    // And the login goes there.
    EXPECT_EQ(login.CurrentAttempt(), attempts + 1);
    EXPECT_EQ(marks->Count(LoginSystem::kConnectGSStart), 1);
}

// The list has three servers, so a count of 3 passes and becomes 4, while 4 is refused and falls
// back to 0. An unknown server leaves the count at 2. The mask turns 9000 into 808, which is
// listed at index 1, and 8197 into 5, which is not listed.
INSTANTIATE_TEST_SUITE_P(Table, ServerSwitchTest,
                         ::testing::Values(SwitchCase{"ToTheNamedServer", 0, 3, nullptr, 2, 1},
                                           SwitchCase{"ThreeSwitchesOfThreeServersStillSwitch", 3, 1, nullptr, 0, 4},
                                           SwitchCase{"MoreSwitchesThanServers", 4, 1, "brul_服务器已满员", 0, 0},
                                           SwitchCase{"TheIdIsMasked", 0, 9000, nullptr, 1, 1},
                                           SwitchCase{"UnknownServer", 2, 5, "brul_登录_服务器异常", 0, 2},
                                           SwitchCase{"UnknownAfterTheMask", 0, 8197, "brul_登录_服务器异常", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginSystemTest, ASwitchToANameThatDoesNotResolveShowsTheBox) {
    DrawAlways(0);
    ASSERT_TRUE(login.SetServerList(
        {Server("a.example", "7001", "1", "open", "A"), Server("nowhere.example", "7002", "2", "open", "B")}));

    login.ResetLogin(2);

    EXPECT_TRUE(Logged("LoginSystem.ResetLogin: cannot move to server 2"));
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, "brul_提示");
    EXPECT_EQ(boxes->boxes[0].text, "brul_无法连接网络");
    EXPECT_TRUE(boxes->boxes[0].isWarning);
    EXPECT_EQ(boxes->boxes[0].mode, 1);
    // The name is resolved before the switch is counted and before the connect, so both the count
    // and the attempt number stay at 0.
    EXPECT_EQ(login.LoginCont, 0);
    EXPECT_EQ(login.CurrentAttempt(), 0u);
    EXPECT_EQ(link.IP, "10.0.0.1");
    EXPECT_EQ(ClientSetting::ServerId, 1);

    // OK returns the title screen to its start state.
    boxes->boxes[0].onOk();
    EXPECT_EQ(loginOuts, 1);
    EXPECT_EQ(tips->endLoading, 1);
}

TEST_F(LoginSystemTest, TheServerChangeMessageReachesTheLiveLoginSystem) {
    GameCenter::loginSystem = std::make_unique<LoginSystem>();
    GameCenter::loginSystem->SetNetworker(&link);
    GameCenter::loginSystem->SetIndexDraw([](std::size_t) { return 0; });
    ASSERT_TRUE(GameCenter::loginSystem->SetServerList(kThreeOpen));
    // Feeds a server id through the real message handler, so the path from the message to the
    // system in GameCenter is covered and not just ResetLogin.
    auto run = [](std::int32_t serverId) {
        auto message = std::make_shared<ResChangeServerMessage>();
        message->ServerId(serverId);
        ResChangeServerHandler handler;
        handler.message(message);
        handler.Action();
    };

    run(0);
    // This answer does not come from ResetLogin: with no switches made it would search for id 0,
    // not find it and give the key for an unknown server.
    EXPECT_EQ(reconnect->keys, std::vector<std::string>{"brul_服务器已满员"});
    EXPECT_EQ(GameCenter::loginSystem->LoginCont, 0);

    run(3);
    EXPECT_EQ(GameCenter::loginSystem->LoginCont, 1);
    EXPECT_EQ(GameCenter::loginSystem->ServerId(), 3);
    EXPECT_EQ(link.IP, "10.0.0.3");
    // Still the one key from the first message, so the move to server 3 was not refused.
    EXPECT_EQ(reconnect->keys.size(), 1u);
    // The system holds a pointer to this fixture's link, which ends with the test, so it has to go
    // first.
    GameCenter::loginSystem.reset();
}

// ---- the connect result ----

TEST_F(LoginSystemTest, AFailedConnectMarksTheErrorAndShowsTheBoxOnce) {
    ClientSetting::PlatformType = "quorvan";
    // The connect fails inside this call, but its result only waits in the hand-off: no mark of
    // failure and no box may appear yet.
    login.DoLogin("acc1", "tok-unit-5521", 100, "quorvan");
    EXPECT_EQ(marks->Count(LoginSystem::kConnectGSStart), 1);
    EXPECT_TRUE(boxes->boxes.empty()) << "the result waits for the main thread's Update";

    login.Update();
    // The second call finds the flag already taken down, which is why the counts below stay at
    // one.
    login.Update();

    EXPECT_EQ(marks->Count(LoginSystem::kConnectGSFail), 1);
    EXPECT_EQ(marks->LastText(LoginSystem::kConnectGSFail), "Socket连接失败 原因:the link is not initialised");
    EXPECT_EQ(marks->Count(LoginSystem::kConnectGSSuccess), 0);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "brul_无法连接网络");
    EXPECT_FALSE(login.IsConnecting());
    // The token was handed to DoLogin, so both the log and the texts of the marks are searched for
    // it.
    EXPECT_FALSE(Logged("tok-unit-5521"));
    for (const auto& [mark, text] : marks->All()) EXPECT_EQ(text.find("tok-unit-5521"), std::string::npos);

    boxes->boxes[0].onOk();
    EXPECT_EQ(loginOuts, 1);
    EXPECT_EQ(tips->endLoading, 1);
}

// SetTitle keeps a weak reference, so the test needs one failure with the title alive and one
// after its last owner has let go.
TEST_F(LoginSystemTest, AFailedConnectTellsTheLiveTitleOnly) {
    class Title : public LoginTitle {
    public:
        void OnConnectFailed() override { ++failures; }
        int failures = 0;
    };
    auto title = std::make_shared<Title>();
    login.SetTitle(title);
    login.doRealLogin();
    login.Update();
    EXPECT_EQ(title->failures, 1);

    std::weak_ptr<Title> gone = title;
    title.reset();
    login.doRealLogin();
    login.Update();  // nobody to tell; the box still shows
    EXPECT_TRUE(gone.expired());
    // One box for each failed connect, whether or not a title was there to be told.
    EXPECT_EQ(boxes->boxes.size(), 2u);
}

TEST_F(LoginSystemTest, TheLoginIdentityIsKept) {
    login.DoLogin("acc9", "tok-unit-77", 42, "quorvan");
    EXPECT_EQ(login.Account(), "acc9");
    EXPECT_EQ(login.Password(), "tok-unit-77");
    EXPECT_EQ(login.ServerId(), 42);
    EXPECT_EQ(login.PlatformType(), "quorvan");
    // Brings a new account and password only, so server id 42 from the call before must survive.
    // No Update runs in between: the second login simply supersedes the first and becomes attempt
    // 2.
    login.DoLogion("acc10", "pw");
    EXPECT_EQ(login.Account(), "acc10");
    EXPECT_EQ(login.Password(), "pw");
    EXPECT_EQ(login.ServerId(), 42);
    EXPECT_EQ(login.CurrentAttempt(), 2u);
}

TEST_F(LoginSystemTest, TheConnectTimeOutSetting) {
    EXPECT_EQ(login.ConnectTimeoutSeconds(), 10.0);
    login.ConnectTimeoutSeconds(2.5);
    EXPECT_EQ(login.ConnectTimeoutSeconds(), 2.5);
    // NaN is in the list because it passes a plain test for zero or less.
    for (double bad : {0.0, -1.0, std::nan("")}) {
        login.ConnectTimeoutSeconds(bad);
        EXPECT_EQ(login.ConnectTimeoutSeconds(), 10.0) << bad;
    }
}

// ---- the hooks ----

TEST_F(LoginSystemTest, TheReconnectReadsTheLiveIdentityAndTheDeviceFacts) {
    GameCenter::loginSystem = std::make_unique<LoginSystem>();
    GameCenter::loginSystem->Account("acc7");
    GameCenter::loginSystem->Password("tok-reconnect-31");
    GameCenter::loginSystem->ServerId(100);
    ClientSetting::AndroidId = "android-1";
    ClientSetting::PhoneModel = "Pixel";
    ClientSetting::SystemVersion = "Android 14";
    ClientSetting::AdvertisingId = "ga-1";
    ClientSetting::Language = LanguageEnum::Language_CN;

    // The host is fetched once and kept to the end, which shows that it asks GameCenter for the
    // system at each call and holds no copy of the identity.
    auto host = Hook<ReconnectHost>::Get();
    ASSERT_TRUE(host);
    EXPECT_EQ(host->ServerId(), 100);
    EXPECT_EQ(host->Account(), "acc7");
    EXPECT_EQ(host->Token(), "tok-reconnect-31");
    EXPECT_EQ(host->AndroidId(), "android-1");
    EXPECT_EQ(host->PhoneModel(), "Pixel");
    EXPECT_EQ(host->OsVersion(), "Android 14");
    EXPECT_EQ(host->AdvertisingId(), "ga-1");
    // The language goes out as the name of the enum member, not as its number.
    EXPECT_EQ(host->LanguageName(), "Language_CN");

    // Imei and Mac are left unset on purpose of the check below, which expects them to arrive as
    // empty text; the other fields must come through unchanged.
    SdkLoginFields fields;
    fields.platformName = "tesmir";
    fields.serverId = 100;
    fields.name = "acc7";
    fields.token = "tok-reconnect-31";
    fields.deviceOs = "Android 14";
    fields.device = "Pixel";
    fields.language = "Language_CN";
    fields.androidId = "android-1";
    fields.gaId = "ga-1";
    fields.phone = "ANDROID";
    auto request = std::dynamic_pointer_cast<ReqLoginUserForSDKMessage>(host->MakeSdkLoginRequest(fields));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->PlatformName(), "tesmir");
    EXPECT_EQ(request->ServerId(), 100);
    EXPECT_EQ(request->Name(), "acc7");
    EXPECT_EQ(request->Token(), "tok-reconnect-31");
    EXPECT_EQ(request->DeviceOs(), "Android 14");
    EXPECT_EQ(request->Device(), "Pixel");
    EXPECT_EQ(request->Language(), "Language_CN");
    EXPECT_EQ(request->AndroidId(), "android-1");
    EXPECT_EQ(request->GaId(), "ga-1");
    EXPECT_EQ(request->Phone(), "ANDROID");
    EXPECT_EQ(request->Imei(), "");
    EXPECT_EQ(request->Mac(), "");
    // The text form of the request must not contain the token, since such text can end up in a
    // log.
    EXPECT_EQ(request->ToString().find("tok-reconnect-31"), std::string::npos);

    // Without a live login system the identity is empty and the gap is logged.
    GameCenter::loginSystem.reset();
    EXPECT_EQ(host->Token(), "");
    EXPECT_TRUE(Logged("the login system does not exist"));
}

// The static ReLogin of Network must have the same two effects as the one here, one LoginOut and
// one EndLoading. It must also clear the login flag and bring up the Title scene, which is checked
// after one frame.
TEST_F(LoginSystemTest, TheOlderLinksReLoginReturnsToTheTitle) {
    Network::isLogin = true;
    Network::ReLogin();
    Frames(1);
    EXPECT_FALSE(Network::isLogin);
    EXPECT_EQ(loginOuts, 1);
    EXPECT_EQ(tips->endLoading, 1);
    EXPECT_TRUE(engine::Scenes::IsLoaded("Title"));
}

TEST_F(LoginSystemTest, AnInstalledLobbyHookIsKept) {
    class Lobby : public LobbyHookDouble {
    public:
        bool Exists() override { return true; }
        void CrossDayMess() override {}
    };
    auto lobby = std::make_shared<Lobby>();
    Hook<LobbyHook>::Set(lobby);
    // Run with a lobby hook already in place. The comparison is by pointer, so putting in a fresh
    // hook of the same kind would fail as well.
    InstallLoginHooks();
    EXPECT_EQ(Hook<LobbyHook>::Get(), lobby);
}

}  // namespace LoginSystem_test
