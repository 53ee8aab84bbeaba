// The chat screens against the local game server on loopback: the forms' requests go out on the real link,
// the server's social peer answers as the other player, and the answers reach the forms through the
// protocol's handlers and the social system's events.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "net/MessageCatalogue.h"
#include "protocol/Protocol.h"
#include "support/LocalGameServer.h"
#include "support/LoopbackLink.h"
#include "support/SocialPeer.h"
#include "support/social/screens/SocialScreensTestFixture.h"
#include "ui/dialogs/MessageBoxTime.h"

namespace SocialScreensLoopback_thread_test {

using namespace socialscreenstest;

constexpr std::int64_t kOther = 20002;

// The fixture swaps the send path of the social system for a connected link, so a form's request
// travels to the server and the answer is seen only once a test pumps the link.
class SocialScreensLoopbackTest : public SocialScreensTest {
protected:
    void SetUp() override {
        SocialScreensTest::SetUp();
        Player::Name = "Player1";
        // The catalogue is filled before the server and the link receive it, since both work from
        // this one object.
        protocol::RegisterAll(catalogue);
        LocalGameServer::Options options;
        options.catalogue = &catalogue;
        server = std::make_unique<LocalGameServer>(options);
        // The peer is built on a reference to the server, so the server must exist first and
        // outlive it.
        peer = std::make_unique<SocialPeer>(*server, kSelf, kOther, "Rival");
        ASSERT_TRUE(link.Connect(*server, catalogue));
        // Each message goes out under its own id; the hook captures this fixture, so it is of use
        // only while the link member lives.
        SocialSystem::SendHook = [this](const Message& m) { link.net.SendMessage(m, m.GetId()); };
        CurrentDeck(7001);
    }
    void TearDown() override {
        // Shutdown runs against the order of SetUp: the link closes while its server still exists,
        // and the peer goes before the server it refers to.
        link.Close();
        peer.reset();
        server.reset();
        SocialScreensTest::TearDown();
    }
    // The requests of `id` the server received.
    std::size_t Received(std::int32_t id) const {
        std::size_t n = 0;
        // A request without a message counts as zero instead of being dereferenced.
        for (const auto& r : server->Requests()) n += r.message && r.message->GetId() == id ? 1 : 0;
        return n;
    }

    // Declared first and so destroyed last, because the server's options hold a pointer to it.
    MessageCatalogue catalogue;
    std::unique_ptr<LocalGameServer> server;
    std::unique_ptr<SocialPeer> peer;
    loopbacklink::LoopbackLink link;
};

TEST_F(SocialScreensLoopbackTest, AWorldLineTypedInTheFormComesBackOnTheWorldPageAndHidingCancels) {
    UISocialForm& form = Open();
    form.m_inputText->SetText("hello world");
    form.SendChatText();
    EXPECT_EQ(form.m_inputText->GetText(), "");
    ASSERT_TRUE(server->WaitForRequest(ReqChatMessage::ID));
    engine::Transform* content = World().m_chatScrollView.TryGet();
    // The line appears only when the server's answer has been pumped through, not when it is
    // typed.
    ASSERT_TRUE(link.Pump([&] { return !Names(content).empty(); }));
    EXPECT_TRUE(World().SelfPostion) << "the own line follows";

    form.Hide();
    ASSERT_TRUE(server->WaitForRequest(ReqCancelChallengeMessage::ID));
    // Exactly one: hiding must not send the cancel twice.
    EXPECT_EQ(Received(ReqCancelChallengeMessage::ID), 1u);
}

TEST_F(SocialScreensLoopbackTest, AFriendChallengeFromTheOtherPlayerIsRefusedFromItsPopup) {
    // The challenger is entered as a friend before the form opens.
    Player::PlayerData->FriendMap[kOther] = socialtest::Friend(kOther, "Rival");
    UISocialForm& form = Open();
    form.ShowChatPage(Page::SocialPageFriend);
    ASSERT_TRUE(peer->SendChallengeFromOther(2, 801));
    // The challenge arrives over the link, so the popup has to be waited for before its id and
    // buttons are checked.
    ASSERT_TRUE(link.Pump([&] { return static_cast<bool>(Friends().m_messageBox); }));
    EXPECT_EQ(Friends().SelfChallengeID(), 801);
    EXPECT_FALSE(form.m_challengeBtn->Owner()->ActiveSelf()) << "a challenge is in progress";
    EXPECT_TRUE(form.m_cancelChallengeBtn->Owner()->ActiveSelf());

    // The popup's cancel button is the refusal: it must send back the id of the challenge
    // received, 801, with reason 0.
    Friends().m_messageBox->cancelBtn->Press();
    const auto refuse = server->WaitForRequest(ReqRefuseChallengeMessage::ID);
    ASSERT_TRUE(refuse);
    auto sent = std::dynamic_pointer_cast<ReqRefuseChallengeMessage>(refuse->message);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->ChallengeId(), 801);
    EXPECT_EQ(sent->Reason(), 0);
}

}  // namespace SocialScreensLoopback_thread_test
