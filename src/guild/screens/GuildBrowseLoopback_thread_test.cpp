// Finding, founding and running a guild against the local game server's guild model on loopback: the
// requests go out on the real link, the model keeps the guilds, enforces the jobs' rights and answers, and
// the answers reach the guild system and its screens through the protocol's handlers.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/hooks/GuildHooks.h"
#include "engine/runtime/Runtime.h"
#include "guild/screens/UISearchGuildForm.h"
#include "net/MessageCatalogue.h"
#include "protocol/Protocol.h"
#include "protocol/guild/GuildMessages.h"
#include "protocol/guild/GuildReplyMessages.h"
#include "support/GuildPeer.h"
#include "support/LocalGameServer.h"
#include "support/LoopbackLink.h"
#include "support/WaitBounds.h"
#include "support/guild/screens/GuildBrowseTestFixture.h"

namespace GuildBrowseLoopback_thread_test {

using guildtest::kSelf;
constexpr std::int64_t kLeader = 2000;
constexpr std::int64_t kAdmin = 2001;
constexpr std::int64_t kMember = 2002;
constexpr std::int64_t kOwn = 5;

class GuildBrowseLoopbackTest : public guildbrowsetest::BrowseTest {
protected:
    void SetUp() override {
        BrowseTest::SetUp();
        protocol::RegisterAll(catalogue);
        LocalGameServer::Options options;
        options.catalogue = &catalogue;
        server = std::make_unique<LocalGameServer>(options);
        peer = std::make_unique<GuildPeer>(*server, kSelf);
        peer->AddGuild(6, {"Free Owls", 1, 0, {{kLeader + 10, 3}}});
        peer->AddGuild(7, {"Vetted Owls", 2, 1, {{kLeader + 20, 3}}});
        peer->AddGuild(8, {"Larks", 1, 0, {{kLeader + 30, 3}}});
        ASSERT_TRUE(link.Connect(*server, catalogue));
        LabourUnionSystem::SendHook = [this](const Message& m) {
            BrowseTest::sent.push_back(guildtest::Record(m));
            link.net.SendMessage(m, m.GetId());
        };
    }

    void TearDown() override {
        link.Close();
        // The server first: its connection threads, which run the model's answers, end with it.
        server.reset();
        peer.reset();
        BrowseTest::TearDown();
    }

    bool Pump(const std::function<bool()>& done) { return link.Pump(done); }

    // The player in guild 5 with `job`, as the sign-in delivers it.
    void JoinOwnGuild(std::int32_t job) {
        GuildPeer::Guild own("Own", 3, 1, {{kLeader, 3}, {kAdmin, 2}, {kMember, 1}, {kSelf, job}});
        own.applicants = {{3001, "Newcomer"}};
        peer->AddGuild(kOwn, own);
        if (job == 3) {
            own.members[kLeader] = 1;
            peer->AddGuild(kOwn, own);
        }
        ResPlayerGuildInfoMessage info;
        info.Info(peer->Info(kOwn));
        info.Job(job);
        ASSERT_TRUE(peer->Push(info));
        ASSERT_TRUE(Pump([&] { return Player::PlayerData->isJoinGuild && system().PlayerJob == job; }));
    }

    MessageCatalogue catalogue;
    std::unique_ptr<LocalGameServer> server;
    std::unique_ptr<GuildPeer> peer;
    loopbacklink::LoopbackLink link;
};

TEST_F(GuildBrowseLoopbackTest, TheSearchListsTheInvitationFirstThenTheHitsAndNamesFilterTheHits) {
    peer->Invite(8);
    peer->Invite(8);
    auto form = std::static_pointer_cast<UISearchGuildForm>(AppHook<GuildHooks>::Current().OpenSearchGuildForm());
    ASSERT_NE(form, nullptr) << Logged();
    form->Show();
    const auto asked = server->WaitForRequest(ReqGuildsMessage::ID);
    ASSERT_TRUE(asked.has_value());
    auto ids = [&] {
        std::vector<std::int64_t> shown;
        if (form->resultList) {
            for (const auto& e : *form->resultList) shown.push_back(e->GuildBriefInfo()->GuildId());
        }
        return shown;
    };
    // Two invitations of one guild show once, before the hits, where the same guild is listed again.
    ASSERT_TRUE(Pump([&] { return !ids().empty(); }));
    EXPECT_EQ(ids(), (std::vector<std::int64_t>{8, 6, 7, 8}));
    EXPECT_EQ((*form->resultList)[0]->Type(), 0);

    ReqGuildsMessage byName;
    byName.IsDefault(0);
    byName.Name("Owls");
    byName.JoinMethod(1);
    LabourUnionSystem::Send(byName);
    ASSERT_TRUE(Pump([&] { return ids() == std::vector<std::int64_t>{8, 7}; })) << ids().size();
    form->Destroy();
}

TEST_F(GuildBrowseLoopbackTest, CreationIsRefusedForATakenNameAndForTheCostAndOtherwiseMakesTheLeader) {
    struct Case {
        const char* name;
        bool canPay;
        std::int32_t job;  // the player's job afterwards; 0 outside any guild
    };
    ReqCreateGuildMessage create;
    create.Icon(2);
    create.Introduce("hello");
    for (const Case& c : {Case{"Larks", true, 0}, Case{"Ravens", false, 0}, Case{"Ravens", true, 3}}) {
        SCOPED_TRACE(std::string(c.name) + (c.canPay ? " paid" : " unpaid"));
        peer->SetCanPayCreation(c.canPay);
        const std::size_t before = server->RequestsOf(ReqCreateGuildMessage::ID).size();
        create.Name(c.name);
        LabourUnionSystem::Send(create);
        ASSERT_TRUE(server->WaitUntil([&] { return server->RequestsOf(ReqCreateGuildMessage::ID).size() > before; },
                                      testsupport::WaitBound(), "the creation"));
        if (c.job == 0) {
            EXPECT_EQ(peer->JobOf(kSelf), 0);
        } else {
            ASSERT_TRUE(Pump([&] { return Player::PlayerData->isJoinGuild && system().PlayerJob == 3; }));
            EXPECT_EQ(peer->JobOf(kSelf), 3);
            EXPECT_NE(Player::PlayerData->joinGuildID, 0);
        }
    }
    ASSERT_TRUE(Pump([&] { return !boxes->boxes.empty(); }));
    EXPECT_EQ(boxes->boxes[0].text, "brul_公会异常检测6_创建公会时公会名已经存在");
}

TEST_F(GuildBrowseLoopbackTest, TheJobsRightsAreTheServersAndEachRefusalComesBackAsResultEight) {
    struct Case {
        std::int32_t job;
        std::function<void()> ask;
        bool allowed;
        std::function<bool()> done;  // the model's state once the request went through
    };
    const std::vector<Case> cases = {
        // A plain member may neither remove nor change jobs nor take in applicants.
        {1, [] { ReqQuitGuildMessage m; m.TargetId(kMember); LabourUnionSystem::Send(m); }, false, nullptr},
        {1, [] { ReqChangeJobMessage m; m.PlayerId(kMember); m.Job(2); LabourUnionSystem::Send(m); }, false, nullptr},
        {1, [] { ReqAgreeApplicationMessage m; m.PlayerId(3001); m.Type(1); LabourUnionSystem::Send(m); }, false, nullptr},
        // An administrator removes a member, not the other administrator's equal or better, and changes no job.
        {2, [] { ReqQuitGuildMessage m; m.TargetId(kLeader); LabourUnionSystem::Send(m); }, false, nullptr},
        {2, [] { ReqChangeJobMessage m; m.PlayerId(kMember); m.Job(2); LabourUnionSystem::Send(m); }, false, nullptr},
        {2, [] { ReqQuitGuildMessage m; m.TargetId(kMember); LabourUnionSystem::Send(m); }, true,
         [this] { return peer->GuildAt(kOwn).members.count(kMember) == 0; }},
        {2, [] { ReqAgreeApplicationMessage m; m.PlayerId(3001); m.Type(1); LabourUnionSystem::Send(m); }, true,
         [this] { return peer->JobOf(3001) == 1; }},
        // The leader changes jobs.
        {3, [] { ReqChangeJobMessage m; m.PlayerId(kMember); m.Job(2); LabourUnionSystem::Send(m); }, true,
         [this] { return peer->JobOf(kMember) == 2; }},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        JoinOwnGuild(c.job);
        boxes->boxes.clear();
        c.ask();
        if (c.allowed) {
            ASSERT_TRUE(Pump(c.done));
        } else {
            ASSERT_TRUE(Pump([&] { return !boxes->boxes.empty(); }));
            EXPECT_EQ(boxes->boxes[0].text, "brul_公会异常检测8_权限不足");
        }
    }
}

TEST_F(GuildBrowseLoopbackTest, AJobChangeAndARemovalReachTheMembersConnection) {
    JoinOwnGuild(3);
    // The member's connection is this link here: the change of its job arrives and is handled.
    peer->Attach(kMember, 1);
    ReqChangeJobMessage promote;
    promote.PlayerId(kMember);
    promote.Job(2);
    LabourUnionSystem::Send(promote);
    ASSERT_TRUE(server->WaitForRequest(ReqChangeJobMessage::ID).has_value());
    ASSERT_TRUE(Pump([&] { return system().PlayerJob == 2; }));
    EXPECT_EQ(peer->JobOf(kMember), 2);

    // The removed member's connection is this link here: its removal notice arrives and is handled.
    peer->Attach(kAdmin, 1);
    system().PlayerJob = 3;
    ReqQuitGuildMessage remove;
    remove.TargetId(kAdmin);
    LabourUnionSystem::Send(remove);
    ASSERT_TRUE(Pump([&] { return system().canJoinTime != 0; }));
    EXPECT_EQ(peer->GuildAt(kOwn).members.count(kAdmin), 0u);
}

TEST_F(GuildBrowseLoopbackTest, TheApplicantsTheSuccessorAndThePushedIdsAndRefusal) {
    JoinOwnGuild(3);
    LabourUnionSystem::Send(ReqGuildApplicationsMessage());
    ASSERT_TRUE(Pump([&] { return system().WaitJoinMembers != nullptr && !system().WaitJoinMembers->empty(); }));
    EXPECT_EQ((*system().WaitJoinMembers)[0]->PlayerId(), 3001);

    // The leader's successor is the administrator; alone, the leader is told the guild is dissolved.
    Texts({{"brul_公会提示_会长离开", "{1} leads"}, {"brul_公会提示_解散公会", "dissolved"}});
    LabourUnionSystem::Send(ReqNewBossNameMessage());
    ASSERT_TRUE(Pump([&] { return !boxes->boxes.empty(); }));
    EXPECT_EQ(boxes->boxes[0].text, GuildPeer::NameOf(kAdmin) + " leads");
    peer->AddGuild(kOwn, {"Own", 3, 1, {{kSelf, 3}}});
    LabourUnionSystem::Send(ReqNewBossNameMessage());
    ASSERT_TRUE(Pump([&] { return boxes->boxes.size() == 2; }));
    EXPECT_EQ(boxes->boxes[1].text, "dissolved");

    ResAppliedIdsMessage applied;
    applied.AppliedIds({6, 7});
    ASSERT_TRUE(peer->Push(applied));
    ASSERT_TRUE(Pump([&] { return system().AppliedIds().size() == 2; }));
    ResRejectedMessage rejected;
    rejected.GuildId(7);
    ASSERT_TRUE(peer->Push(rejected));
    ASSERT_TRUE(Pump([&] { return system().AppliedIds().size() == 1; }));
    EXPECT_EQ(system().AppliedIds()[0], 6);
}

}  // namespace GuildBrowseLoopback_thread_test
