// The social system against the local game server on loopback: requests go out on the real link, the
// server's social peer answers, and this system's replies arrive through the protocol's handlers.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/EventManager.h"
#include "app/lobby/LobbyCalls.h"
#include "foundation/UIEventDefine.h"
#include "net/MessageCatalogue.h"
#include "net/Networker.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/hooks/SocialHook.h"
#include "protocol/Protocol.h"
#include "support/social/SocialTestFixture.h"
#include "social/WordFilter.h"
#include "support/LocalGameServer.h"
#include "support/LoopbackLink.h"
#include "support/SocialPeer.h"
#include "support/TableFileWriter.h"
#include "app/hooks/AppHook.h"
#include "support/hooks/RecordingGuildHooks.h"
#include "support/hooks/RecordingTutorialHooks.h"

namespace SocialLoopback_thread_test {

// The two accounts must differ: the social system tells its own lines from a partner's by
// comparing the sender with its own id.
constexpr std::int64_t kSelf = 10001;
constexpr std::int64_t kOther = 20002;

// Each test gets its own system, server, peer and link. A request runs from the system through
// SendHook to the server, the peer answers, and the reply comes back while the test pumps the
// link.
class SocialLoopbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The filter table has to be loaded before the word tree is built from it. Its one word,
        // "secret", is what the guild test expects to come back starred.
        ASSERT_EQ(folders.LoadSample("t_sensitiveWords",
                                     nlohmann::json{{"version", 1}, {"rows", {{{"id", 1}, {"sensitiveWords", "secret"}}}}}),
                  "");
        WordFilter::BuildTreeOfBlockInGame();
        Hook<LoadingTipHook>::Set(tips);
        Hook<MessageBoxHook>::Set(boxes);
        // The challenge asks the tutorial form, a later layer: its recording double (no tutorial).
        AppHook<TutorialHooks>::Set(std::make_shared<RecordingTutorialHooks>());
        // A guild line lights the guild's chat point through the guild layer, which stands in here.
        AppHook<GuildHooks>::Set(std::make_shared<RecordingGuildHooks>());
        // The system reads its own id from here through SelfId(). The one deck gives the group id
        // 7001 that the challenge test expects in its request.
        Player::PlayerData = std::make_shared<PlayerDataInfo>();
        Player::PlayerData->PlayerId = kSelf;
        Player::Name = "Player1";
        // This flag is static and the battle test sets it to true, so it is put back here before
        // each test.
        Player::IsInBattle = false;
        auto deck = std::make_shared<DeckRecord>();
        deck->GroupId = 7001;
        Player::PlayerData->DeckList = {deck};
        // These seams stand in for the lobby: none exists, its social form is hidden and the red
        // point does nothing, so an arriving line needs no screen.
        LobbyCalls::Seams.exists = [] { return false; };
        LobbyCalls::Seams.isSocilaVisible = [] { return false; };
        LobbyCalls::Seams.showSocilaRedPoint = [](bool) {};
        system = std::make_shared<SocialSystem>();
        system->Initialization();
        Hook<SocialHook>::Set(system);

        // The server and the link both work from this catalogue, so it is filled before either is
        // started.
        protocol::RegisterAll(catalogue);
        LocalGameServer::Options options;
        options.catalogue = &catalogue;
        server = std::make_unique<LocalGameServer>(options);
        peer = std::make_unique<SocialPeer>(*server, kSelf, kOther, "Rival");

        ASSERT_TRUE(link.Connect(*server, catalogue));
        // SocialSystem's sends go through this static hook, so each request leaves on the link's
        // own Networker under its own message id.
        SocialSystem::SendHook = [this](const Message& m) { net.SendMessage(m, m.GetId()); };
    }

    void TearDown() override {
        // The link closes first, then the peer goes, and the server last, because the peer was
        // built on a reference to it.
        link.Close();
        peer.reset();
        server.reset();
    }

    // Replies are handled while the link is pumped, so the tests wait on a condition here instead
    // of sleeping.
    bool Pump(const std::function<bool()>& done) { return link.Pump(done); }

    engine::test::TableFolders folders;
    std::shared_ptr<socialtest::RecordingTips> tips = std::make_shared<socialtest::RecordingTips>();
    std::shared_ptr<socialtest::RecordingBoxes> boxes = std::make_shared<socialtest::RecordingBoxes>();
    std::shared_ptr<SocialSystem> system;
    MessageCatalogue catalogue;
    std::unique_ptr<LocalGameServer> server;
    std::unique_ptr<SocialPeer> peer;
    loopbacklink::LoopbackLink link;
    // A reference into link, so it stays declared after it.
    Networker& net = link.net;
};

// Two rules on two sides. On sending, the emoji is two UTF-16 surrogates and becomes two stars,
// while "secret" leaves unchanged. On receiving, the filter stars the word's six letters, giving
// "a**b!******".
TEST_F(SocialLoopbackTest, AGuildLineComesBackStarredAndSurrogatesLeaveAsStars) {
    std::vector<std::string> guildLines;
    // The handler is registered before the line is sent, so the broadcast cannot come before there
    // is a listener.
    EventManager::Instance().RegisterEventHandle(
        UIEventDefine::UIGuildChatInfo,
        Callback<std::shared_ptr<ClientChatInfo>>([&](std::shared_ptr<ClientChatInfo> c) { guildLines.push_back(c->Chat()->Content()); }));
    ASSERT_TRUE(system->SendChatMsg(SocialSystem::ChatTypeEnum::ChatType_Guild, 0, "a😀b!secret"));
    const auto request = server->WaitForRequest(ReqChatMessage::ID);
    ASSERT_TRUE(request);
    auto sent = std::dynamic_pointer_cast<ReqChatMessage>(request->message);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->Content(), "a**b!secret");
    // The number ChatType_Guild has on the wire.
    EXPECT_EQ(sent->ChatType(), 4);
    ASSERT_TRUE(Pump([&] { return !guildLines.empty(); }));
    EXPECT_EQ(guildLines, std::vector<std::string>{"a**b!******"});
}

TEST_F(SocialLoopbackTest, AddingByNameFilesTheFriend) {
    system->AddFriendByName("Rival");
    const auto request = server->WaitForRequest(ReqAddFriendByNameMessage::ID);
    ASSERT_TRUE(request);
    // The friend appears only once the reply has been handled, so the look-up by name below has to
    // wait for this.
    ASSERT_TRUE(Pump([&] { return system->FindFriend(kOther) != nullptr; }));
    EXPECT_EQ(system->FindFriendByName("Rival")->FriendId(), kOther);
    EXPECT_EQ(tips->tips, std::vector<std::string>{"brul_添加好友成功"});
}

// Each step waits for its own broadcast before the peer takes the next one, so the collected
// states prove the order: 0 for the echoed request, 1 after the accept, 2 after the fight result.
TEST_F(SocialLoopbackTest, AFriendChallengeRunsToItsWinner) {
    std::vector<int> states;
    EventManager::Instance().RegisterEventHandle(
        UIEventDefine::UISocialReceiveChallenge,
        Callback<std::shared_ptr<ClientChallengeInfo>, SocialSystem::ChallengeStateEnum>(
            [&](std::shared_ptr<ClientChallengeInfo>, SocialSystem::ChallengeStateEnum s) { states.push_back(static_cast<int>(s)); }));
    system->SendChallengeMsg(kOther);
    const auto request = server->WaitForRequest(ReqChallengeMessage::ID);
    ASSERT_TRUE(request);
    auto sent = std::dynamic_pointer_cast<ReqChallengeMessage>(request->message);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->CardGroupId(), 7001);
    EXPECT_EQ(sent->ChallengeType(), 2);
    ASSERT_TRUE(Pump([&] { return states.size() == 1; }));
    EXPECT_EQ(system->ChallengeCD(), 30);  // the echo of the own request

    ASSERT_TRUE(peer->SendAccept());
    ASSERT_TRUE(Pump([&] { return states.size() == 2; }));
    ASSERT_TRUE(peer->SendFightResult(1, 55));
    ASSERT_TRUE(Pump([&] { return states.size() == 3; }));
    EXPECT_EQ(states, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(system->getChallengeResult(701), 1);
}

TEST_F(SocialLoopbackTest, AChallengeDuringABattleIsRefusedAtTheServer) {
    // Set before the challenge goes out, because the system looks at the flag when the challenge
    // arrives.
    Player::IsInBattle = true;
    ASSERT_TRUE(peer->SendChallengeFromOther(2, 812));
    std::optional<ServerRequest> refusal;
    // The refusal is sent only after this side has handled the incoming challenge, which happens
    // while the link is pumped. So the wait pumps and looks through the server's received requests
    // on each pass.
    ASSERT_TRUE(Pump([&] {
        if (!server->RequestsOf(ReqRefuseChallengeMessage::ID).empty()) refusal = server->RequestsOf(ReqRefuseChallengeMessage::ID).front();
        return refusal.has_value();
    }));
    auto sent = std::dynamic_pointer_cast<ReqRefuseChallengeMessage>(refusal->message);
    ASSERT_NE(sent, nullptr);
    // The refusal has to name the challenge that came in, 812, and nobody has to press anything
    // for it to be sent.
    EXPECT_EQ(sent->ChallengeId(), 812);
    EXPECT_EQ(sent->Reason(), 1);
}

}  // namespace SocialLoopback_thread_test
