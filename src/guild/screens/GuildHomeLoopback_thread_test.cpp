// The guild home screen against the local game server's guild model on loopback: what the screen sends
// goes out on the real link, the model answers every member, and the answers come back through the
// protocol's handlers and the social and guild systems into the screen's list.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/UiRect.h"
#include "engine/ui/TextInput.h"
#include "guild/screens/UIFightNoticeItem.h"
#include "guild/screens/UIGuildFightInfo.h"
#include "guild/screens/UIGuildReplayInfo.h"
#include "guild/screens/UIUnionNoticePanel.h"
#include "net/MessageCatalogue.h"
#include "protocol/Protocol.h"
#include "protocol/fightrecord/FightRecordMessages.h"
#include "protocol/guild/GuildReplyMessages.h"
#include "social/screens/ChatItemText.h"
#include "support/GuildPeer.h"
#include "support/LocalGameServer.h"
#include "support/LoopbackLink.h"
#include "support/guild/screens/GuildHomeTestFixture.h"

namespace GuildHomeLoopback_thread_test {

using guildtest::kSelf;
// The guild's other member, entered in the model with job 3 while the client's own player starts
// with job 1.
constexpr std::int64_t kLeader = 2000;
// 77 is 0x4D, the last of the eight guildId bytes the notice test compares.
constexpr std::int64_t kGuild = 77;
constexpr const char* kCenter = "LabourUnionMask/Center/";

// Joins the fixture's screen and systems to a running server. The tests drive the screen or the
// model, wait for the request on the server's side, then pump the client until the answer shows.
class GuildHomeLoopbackTest : public guildhometest::GuildHomeTest {
protected:
    void SetUp() override {
        GuildHomeTest::SetUp();
        ChallengeDeckAndTexts();
        matches->Row(9, 30);

        // The catalogue is filled before the server and the link are given it.
        protocol::RegisterAll(catalogue);
        LocalGameServer::Options options;
        options.catalogue = &catalogue;
        server = std::make_unique<LocalGameServer>(options);
        peer = std::make_unique<GuildPeer>(*server, kSelf);
        GuildPeer::Guild owls;
        owls.name = "Owls";
        owls.members = {{kLeader, 3}, {kSelf, 1}};
        peer->AddGuild(kGuild, owls);
        // A failed connection ends SetUp here, and gtest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(link.Connect(*server, catalogue));
        // Both systems send on the real link from here on.
        SocialSystem::SendHook = [this](const Message& m) { link.net.SendMessage(m, m.GetId()); };
        LabourUnionSystem::SendHook = [this](const Message& m) { link.net.SendMessage(m, m.GetId()); };
        // Nothing asked yet: the model's notices go to the newest connection, the client's.
        peer->Attach(kSelf, 1);
    }

    void TearDown() override {
        link.Close();
        // The server first: its connection threads, which run the model's answers, end with it.
        server.reset();
        peer.reset();
        GuildHomeTest::TearDown();
    }

    // Answers cross a real connection, so a test waits for a condition instead of reading the
    // screen straight after a send.
    bool Pump(const std::function<bool()>& done) { return link.Pump(done); }

    // State a test wants in place at opening is set before this call, as the result texts and the
    // notice test's PlayerJob are.
    void OpenHome() {
        Home();
        system().Open();
    }
    // List children are named by id: chat lines such as "40001", challenges by their challenge id.
    // Null when no child has the name.
    engine::Transform* Item(const std::string& name) { return Home().ChatContent()->Find(name); }
    // Null while no child has the name, so it can be polled before the entry arrives.
    UIGuildFightInfo* Entry(const std::string& name) {
        engine::Transform* node = Item(name);
        return node != nullptr ? node->Owner()->GetComponent<UIGuildFightInfo>() : nullptr;
    }
    // A missing button counts as hidden; only the button's own active flag is read, not its
    // parents'.
    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button.TryGet() != nullptr && button->Owner()->ActiveSelf();
    }
    std::string PendingId() {
        auto pending = peer->PendingChallenge();
        return pending ? std::to_string(pending->Challenge()->ChallengeId()) : "<none>";
    }

    // Declared ahead of the server, which is given a pointer to it, so it is destroyed later.
    MessageCatalogue catalogue;
    std::unique_ptr<LocalGameServer> server;
    std::unique_ptr<GuildPeer> peer;
    loopbacklink::LoopbackLink link;
};

TEST_F(GuildHomeLoopbackTest, GuildChatIsEchoedToTheMembersAndEachLineUsesItsWritersTemplate) {
    OpenHome();
    engine::TextInput* input = At(std::string(kCenter) + "UnionInputField/SendText")->GetComponent<engine::TextInput>();
    input->SetText("hello guild");
    Click(std::string(kCenter) + "UnionChat");
    // Checked before any pumping: the field empties on the send itself, not on the echo.
    EXPECT_EQ(input->GetText(), "");

    const auto sent = server->WaitForRequest(ReqChatMessage::ID);
    ASSERT_TRUE(sent.has_value());
    auto* request = dynamic_cast<const ReqChatMessage*>(sent->message.get());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->ChatType(), 4);
    EXPECT_EQ(request->Content(), "hello guild");
    // The player's own line also arrives through the server. Waiting for it before the leader
    // speaks fixes the order, so "40001" is the own line and "40002" the leader's.
    ASSERT_TRUE(Pump([&] { return Items().size() == 1; }));

    ASSERT_TRUE(peer->MemberSays(kLeader, "welcome"));
    ASSERT_TRUE(Pump([&] { return Items().size() == 2; }));
    ASSERT_EQ(Items(), (std::vector<std::string>{"40001", "40002"}));
    struct Line {
        const char* id;
        const char* text;
        bool own;  // the own template has the head on the right
    };
    for (const Line& line : {Line{"40001", "hello guild", true}, Line{"40002", "welcome", false}}) {
        SCOPED_TRACE(line.id);
        auto* item = Item(line.id)->Owner()->GetComponent<ChatItemText>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->m_chatText->GetText(), line.text);
        // The sign of the head's x tells the two templates apart: positive is the own one, zero or
        // negative the other.
        const float headX = item->m_playerBtn->Owner()->GetTransform()->AsUiRect()->AnchoredPosition().x;
        EXPECT_EQ(headX > 0, line.own);
    }
}

TEST_F(GuildHomeLoopbackTest, APostedChallengeComesBackAsTheOwnEntryAndItsNoticeAndIsWithdrawnByTheServer) {
    OpenHome();
    Click(std::string(kCenter) + "UnionFight");
    // Invoking the captured confirm callback takes the place of choosing a deck in the picker.
    deckConfirm.Invoke();
    const auto posted = server->WaitForRequest(ReqChallengeMessage::ID);
    ASSERT_TRUE(posted.has_value());
    auto* request = dynamic_cast<const ReqChallengeMessage*>(posted->message.get());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->ChallengeType(), 3);
    EXPECT_EQ(request->CardGroupId(), 7001);

    // The server having received the request does not mean the model has answered it, so the
    // pending id is read only after the client has seen its challenge come back.
    ASSERT_TRUE(Pump([&] { return Home().IsInFight; }));
    const std::string id = PendingId();
    UIGuildFightInfo* own = Entry(id);
    ASSERT_NE(own, nullptr);
    // The own entry offers cancel and not accept; the next test expects the reverse for another
    // member's challenge.
    EXPECT_TRUE(Shown(own->CancelBtn));
    EXPECT_FALSE(Shown(own->ChanllageBtn));
    ASSERT_NE(Home().fightNotice.TryGet(), nullptr);
    EXPECT_TRUE(Home().fightNotice->IsShown());

    // The back key asks first; OK withdraws, and the server's answer removes the entry and writes its line.
    Click(std::string(kCenter) + "BackBtn");
    ASSERT_EQ(boxes->boxes.size(), 1u);
    boxes->boxes[0].onOk.Invoke();
    ASSERT_TRUE(server->WaitForRequest(ReqCancelChallengeMessage::ID).has_value());
    // The id was saved beforehand because the model has no pending challenge to read it from once
    // this is withdrawn.
    ASSERT_TRUE(Pump([&] { return Item(id) == nullptr; }));
    EXPECT_FALSE(Home().IsInFight);
    EXPECT_FALSE(peer->PendingChallenge());
}

TEST_F(GuildHomeLoopbackTest, AcceptingAnotherMembersChallengeGoesToTheServerAndLeavesForTheBattle) {
    OpenHome();
    ASSERT_TRUE(peer->MemberChallenges(kLeader));
    // The model itself made this challenge in the call above, so its id can be read without
    // pumping first.
    const std::string id = PendingId();
    ASSERT_TRUE(Pump([&] { return Entry(id) != nullptr; }));
    UIGuildFightInfo* entry = Entry(id);
    EXPECT_TRUE(Shown(entry->ChanllageBtn));
    EXPECT_FALSE(Shown(entry->CancelBtn));

    entry->ChanllageBtn->onClick.Invoke();
    deckConfirm.Invoke();
    const auto accepted = server->WaitForRequest(ReqRespondsChallengeMessage::ID);
    ASSERT_TRUE(accepted.has_value());
    auto* request = dynamic_cast<const ReqRespondsChallengeMessage*>(accepted->message.get());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(std::to_string(request->ChallengeId()), id);
    // The page changes only after the request has gone out; by then the home screen is hidden and
    // the accepted entry has left the list.
    ASSERT_TRUE(Pump([&] { return GameCenter::gameMainSystem->PreBattlePage == PreBattlePageKind::GuildChallenge; }));
    EXPECT_FALSE(At("LabourUnionMask")->ActiveSelf());
    EXPECT_EQ(Item(id), nullptr);
}

TEST_F(GuildHomeLoopbackTest, ATimeOutAndAFightResultReachTheListAndTheReplayIsAskedForAsAGuildBattle) {
    Texts({{"brul_胜利", "won"}, {"brul_失败", "lost"}});
    OpenHome();
    ASSERT_TRUE(peer->MemberChallenges(kLeader));
    // Kept for the later check, since PendingId() no longer gives this id after the time-out.
    const std::string expired = PendingId();
    ASSERT_TRUE(Pump([&] { return Entry(expired) != nullptr; }));
    ASSERT_TRUE(peer->ChallengeTimesOut());
    ASSERT_TRUE(Pump([&] { return Item(expired) == nullptr; }));

    ASSERT_TRUE(peer->MemberChallenges(kLeader));
    const std::string fought = PendingId();
    ASSERT_TRUE(Pump([&] { return Entry(fought) != nullptr; }));
    // 4242 is the fight id that must travel through the result line into the replay request; the 1
    // is expected to read as a win for the second player.
    ASSERT_TRUE(peer->ChallengeFought(1, 4242));
    UIGuildReplayInfo* replay = nullptr;
    // The result line is named for the challenge too, beside the entry it reports on.
    ASSERT_TRUE(Pump([&] {
        // A lookup by name could return the challenge entry, which shares the name, so the
        // children are walked and the one with a replay component is taken.
        for (engine::Transform* child : Home().ChatContent()->Children()) {
            if (child->Owner()->Name() == fought) replay = child->Owner()->GetComponent<UIGuildReplayInfo>();
        }
        return replay != nullptr;
    }));
    EXPECT_EQ(replay->FightID, 4242);
    EXPECT_EQ(replay->Player2_Result->GetText(), "won");

    replay->ReplayBtn->onClick.Invoke();
    const auto asked = server->WaitForRequest(ReqFightRecordMessage::ID);
    ASSERT_TRUE(asked.has_value());
    auto* request = dynamic_cast<const ReqFightRecordMessage*>(asked->message.get());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->FightId(), 4242);
    // The record request carries the kind of fight beside its id, and a guild battle is expected
    // as 9.
    EXPECT_EQ(request->FightType(), 9);
}

TEST_F(GuildHomeLoopbackTest, TheNoticeEditReachesTheModelWithItsEmojiStarredAndAMemberIsRefusedByTheServer) {
    constexpr const char* kLine = "LabourUnionMask/Center/UnionNoticeBg";
    GuildPeer::Guild owls = peer->GuildAt(kGuild);
    // The job is raised in the model and, through PlayerJob, on the client, so both sides agree
    // that this player may edit. Adding the guild again under the same id puts the changed copy in
    // place.
    owls.members[kSelf] = 2;
    peer->AddGuild(kGuild, owls);
    system().PlayerJob = 2;
    OpenHome();
    Click(kLine);
    UIUnionNoticePanel* panel = Home().noticePanel.TryGet();
    ASSERT_NE(panel, nullptr);
    // The four bytes are one emoji in UTF-8. It goes out as two stars, so the notice is "ok **",
    // five bytes long, which is the 0x05 ahead of its text in the body.
    panel->NoticeInput->SetText("ok \xF0\x9F\x98\x80");
    panel->SaveButton->onClick.Invoke();

    const auto sent = server->WaitForRequest(ReqUpdateGuildInfoMessage::ID);
    ASSERT_TRUE(sent.has_value());
    EXPECT_TRUE(sent->checkOk);
    // guildId as eight bytes, name, icon, notice, introduce and join method as the record holds them.
    const std::vector<std::uint8_t> body = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x4D, 0x03, 'g', '7', '7', 0x07,
                                            0x05, 'o', 'k', ' ', '*', '*', 0x00, 0x00};
    // Must be asserted first: with fewer bytes than the body's 21, the subtraction below would
    // step before the start of the buffer.
    ASSERT_GE(sent->raw.size(), body.size());
    // Only the tail is compared, which leaves whatever precedes the body out of the test.
    EXPECT_EQ(std::vector<std::uint8_t>(sent->raw.end() - static_cast<std::ptrdiff_t>(body.size()), sent->raw.end()), body);
    // The model's confirmation changes the line.
    ASSERT_TRUE(Pump([&] { return TextAt(std::string(kLine) + "/UnionNoticeText") == "ok **"; }));
    EXPECT_EQ(peer->GuildAt(kGuild).notice, "ok **");

    // A plain member who still has the editor open is refused by the server, and the model keeps its notice.
    owls = peer->GuildAt(kGuild);
    // Only the model's job drops; the client's PlayerJob stays 2, so the request is still sent and
    // the refusal comes from the server.
    owls.members[kSelf] = 1;
    peer->AddGuild(kGuild, owls);
    system().SendNotice("mine now");
    // No box has been shown earlier in this test, so the first one marks the refusal's arrival,
    // and the unchanged notices below are read after it.
    ASSERT_TRUE(Pump([&] { return !boxes->boxes.empty(); }));
    EXPECT_EQ(boxes->boxes.back().text, "brul_公会异常检测8_权限不足");
    EXPECT_EQ(peer->GuildAt(kGuild).notice, "ok **");
    EXPECT_EQ(TextAt(std::string(kLine) + "/UnionNoticeText"), "ok **");
}

}  // namespace GuildHomeLoopback_thread_test
