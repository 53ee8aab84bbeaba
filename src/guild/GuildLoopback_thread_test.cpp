// The guild system against the local game server's guild model on loopback: requests go out on the real
// link, the model answers, and the replies reach the system through the protocol's handlers.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "support/app/AppTestFixture.h"
#include "app/lobby/LobbyCalls.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "guild/LabourUnionSystem.h"
#include "net/MessageCatalogue.h"
#include "net/Networker.h"
#include "net/hooks/GuildHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "protocol/challenge/ChallengeMessages.h"
#include "protocol/Protocol.h"
#include "support/GuildPeer.h"
#include "support/LocalGameServer.h"
#include "support/LoopbackLink.h"

namespace GuildLoopback_thread_test {

constexpr std::int64_t kSelf = 10001;
constexpr std::int64_t kLeader = 30003;

// The guild system reaches the player data, the lobby, the message boxes and the network through
// static members, so SetUp installs new ones for each test. The model already lists the player in
// guild 5, while the client learns of it when SignInWithGuild pushes the record.
class GuildLoopbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        Hook<MessageBoxHook>::Set(boxes);
        Player::PlayerData = std::make_shared<PlayerDataInfo>();
        Player::PlayerData->PlayerId = kSelf;
        // The seams take the place of a lobby screen: it is reported as present, and what it is
        // told to show is recorded.
        LobbyCalls::Seams.exists = [] { return true; };
        LobbyCalls::Seams.showGuildTip = [this](bool on) { lobbyDots.push_back(on); };
        LobbyCalls::Seams.hideSearchGuildForm = [] {};
        system = std::make_shared<LabourUnionSystem>();
        system->Initialization();
        Hook<GuildHook>::Set(system);

        protocol::RegisterAll(catalogue);
        LocalGameServer::Options options;
        // The server is handed a pointer, so the catalogue has to outlive it; the member order
        // below sees to that.
        options.catalogue = &catalogue;
        server = std::make_unique<LocalGameServer>(options);
        peer = std::make_unique<GuildPeer>(*server, kSelf);
        // Guild 5 has the player and a leader, guild 6 a single stranger, so one can be left and
        // the other joined.
        peer->AddGuild(5, {"Owls", 2, 0, {{kLeader, 3}, {kSelf, 1}}});
        peer->AddGuild(6, {"Free", 1, 0, {{kLeader + 1, 3}}});

        ASSERT_TRUE(link.Connect(*server, catalogue));
        // The system's own requests take the same link as those the tests send. The hook holds
        // `this` and must not be called once the fixture is gone.
        LabourUnionSystem::SendHook = [this](const Message& m) { net.SendMessage(m, m.GetId()); };
    }

    void TearDown() override {
        link.Close();
        // The server first: its connection threads, which run the model's answers, end with it.
        server.reset();
        peer.reset();
        LabourUnionSystem::ResetStatics();
    }

    // The result tells whether `done` came true, so callers assert it before they read the state
    // it stands for.
    bool Pump(const std::function<bool()>& done) { return link.Pump(done); }

    // The player's own guild record, as the sign-in delivers it.
    void SignInWithGuild() {
        ResPlayerGuildInfoMessage info;
        // Taken from the model, so the client's record and the server's agree on the guild.
        info.Info(peer->Info(5));
        info.Job(1);
        // A failed ASSERT in this helper returns from the helper alone; the calling test goes on.
        ASSERT_TRUE(peer->Push(info));
        ASSERT_TRUE(Pump([&] { return Player::PlayerData->isJoinGuild; }));
    }

    std::shared_ptr<apptest::RecordingBoxes> boxes = std::make_shared<apptest::RecordingBoxes>();
    std::shared_ptr<LabourUnionSystem> system;
    std::vector<bool> lobbyDots;
    MessageCatalogue catalogue;
    std::unique_ptr<LocalGameServer> server;
    std::unique_ptr<GuildPeer> peer;
    loopbacklink::LoopbackLink link;
    // Bound to a part of `link`, so it must stay declared after it.
    Networker& net = link.net;
};

TEST_F(GuildLoopbackTest, SigningInWithAGuildAsksForTheMembersAndRedPointsLightTheLobby) {
    SignInWithGuild();
    // The test sends no such request itself: it has to come from the system's reaction to the
    // sign-in.
    const auto members = server->WaitForRequest(ReqGuildMembersMessage::ID);
    ASSERT_TRUE(members.has_value());
    auto* request = dynamic_cast<const ReqGuildMembersMessage*>(members->message.get());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->GuildId(), 5);
    ASSERT_TRUE(Pump([&] { return system->guildMembersInfo != nullptr; }));
    EXPECT_EQ(system->guildMembersInfo->size(), 2u) << "the model's member list arrived";
    EXPECT_EQ(system->PlayerJob, 1);

    // Dots recorded during the sign-in are dropped, so what follows comes from the red points.
    lobbyDots.clear();
    ResGuildRedPointMessage points;
    points.Position() = {1, 3};
    ASSERT_TRUE(peer->Push(points));
    // Both positions arrive in one message, so once 3 is set, 1 must be set as well.
    ASSERT_TRUE(Pump([&] { return system->GetGuildType(3); }));
    EXPECT_TRUE(system->GetGuildType(1));
    ASSERT_FALSE(lobbyDots.empty());
    EXPECT_TRUE(lobbyDots.back());
}

TEST_F(GuildLoopbackTest, ApplyingToAFreeEntryGuildJoinsIt) {
    ReqApplyGuildMessage apply;
    apply.GuildId(6);
    net.SendMessage(apply, apply.GetId());
    ASSERT_TRUE(Pump([&] { return Player::PlayerData->isJoinGuild; }));
    EXPECT_EQ(Player::PlayerData->joinGuildID, 6);
    // The client's view was checked above; this asks the model, and the two must agree.
    EXPECT_EQ(peer->GuildOf(kSelf), 6);
}

TEST_F(GuildLoopbackTest, LeavingResetsTheStateAndAKickCancelsTheChallenge) {
    SignInWithGuild();
    ReqQuitGuildMessage leave;
    leave.PlayerId(kSelf);
    // The same id in both fields means the player leaves; a different target asks for someone's
    // removal.
    leave.TargetId(kSelf);
    net.SendMessage(leave, leave.GetId());
    ASSERT_TRUE(Pump([&] { return !Player::PlayerData->isJoinGuild; }));
    // Without a guild the job is -1 and the guild id 0.
    EXPECT_EQ(system->PlayerJob, -1);
    EXPECT_EQ(Player::PlayerData->joinGuildID, 0);
    EXPECT_EQ(peer->GuildOf(kSelf), 0);

    // The helper waits for isJoinGuild to turn true, which tells something here because the leave
    // has just cleared it.
    SignInWithGuild();
    ResKickedMessage kicked;
    kicked.CanJoinTime(1234);
    ASSERT_TRUE(peer->Push(kicked));
    // 1234 is an arbitrary mark: once it shows up, the handler of the kick has stored it.
    ASSERT_TRUE(Pump([&] { return system->canJoinTime == 1234; }));
    EXPECT_TRUE(server->WaitForRequest(ReqCancelChallengeMessage::ID).has_value());
    EXPECT_FALSE(Player::PlayerData->isJoinGuild);
}

TEST_F(GuildLoopbackTest, TheServerRefusesARemovalByAPlainMember) {
    SignInWithGuild();
    ReqQuitGuildMessage kick;
    kick.PlayerId(kSelf);
    kick.TargetId(kLeader);
    net.SendMessage(kick, kick.GetId());
    // Waits for the first box of the test, so the sign-in must not raise one.
    ASSERT_TRUE(Pump([&] { return !boxes->boxes.empty(); }));
    EXPECT_EQ(boxes->boxes[0].text, "brul_公会异常检测8_权限不足");
    EXPECT_EQ(peer->GuildOf(kLeader), 5) << "the leader stays";
}

}  // namespace GuildLoopback_thread_test
