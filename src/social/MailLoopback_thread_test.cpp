// The mailbox and the marquee against the local game server on loopback: the server's mail peer lists the
// mailbox on connect, answers the mail requests sent on the real link, and pushes mails and marquee lines;
// every answer reaches the hub's systems through the protocol's handlers and the social layer's hooks.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/core/GameCenter.h"
#include "foundation/EventManager.h"
#include "foundation/TimeUtils.h"
#include "foundation/UIEventDefine.h"
#include "net/MessageCatalogue.h"
#include "net/Networker.h"
#include "protocol/Protocol.h"
#include "protocol/mail/MailMessages.h"
#include "social/EmailSystem.h"
#include "social/LampMessagelSystem.h"
#include "social/SocialSetup.h"
#include "social/SocialServices.h"
#include "support/LocalGameServer.h"
#include "support/LoopbackLink.h"
#include "support/MailPeer.h"

namespace MailLoopback_thread_test {

// The id also sets the age: mail 1 was sent one hour ago and mail 4 four hours ago, so a lower id
// is a newer mail. The order checks below rely on this.
std::shared_ptr<MailInfo> Mail(std::int64_t id, std::string items, std::int32_t read = 0) {
    auto m = std::make_shared<MailInfo>();
    m->MailId(id);
    m->Items(std::move(items));
    m->MailRead(read);
    m->SendTime(TimeUtils::GetNow() - 3600 * static_cast<std::int32_t>(id));
    m->MailSubject("mail " + std::to_string(id));
    return m;
}

class MailLoopbackTest : public ::testing::Test {
protected:
    // The systems and event handlers are in place before the link connects, because the server
    // lists the mailbox on connect. The final pump waits for all five mails, so each test starts
    // with a filled mailbox.
    void SetUp() override {
        InstallSocial();
        GameCenter::emailSystem = std::make_unique<EmailSystem>();
        GameCenter::lampMessagelSystem = std::make_unique<LampMessagelSystem>();
        mailbox = CurrentEmailSystem();
        lamp = CurrentLampMessagelSystem();
        EventManager::Instance().RegisterEventHandle(UIEventDefine::UIEmail_Refresh, Callback<>([this] { ++refreshes; }));
        EventManager::Instance().RegisterEventHandle(
            UIEventDefine::UIEmail_Receive_Item,
            Callback<std::vector<std::shared_ptr<Reward>>>(
                [this](std::vector<std::shared_ptr<Reward>> r) { claimed.push_back(r.size()); }));

        protocol::RegisterAll(catalogue);
        LocalGameServer::Options options;
        options.catalogue = &catalogue;
        server = std::make_unique<LocalGameServer>(options);
        peer = std::make_unique<MailPeer>(*server);
        // Mails 2, 3 and 4 carry attachments; 1 and 5 are plain, and only 1 is already read.
        peer->SetMailbox({Mail(1, "", 1), Mail(2, "[[1,10]]"), Mail(3, "[[1,20]]"), Mail(4, "[[2,1,5]]"), Mail(5, "")});
        peer->SetClaimAllLimit(2);

        ASSERT_TRUE(link.Connect(*server, catalogue));
        ASSERT_TRUE(Pump([&] { return mailbox->MailDatas.size() == 5; }));
    }

    // The link closes first, then the peer goes before the server it was built on. The systems are
    // released last, once no more messages can be pumped into them.
    void TearDown() override {
        link.Close();
        peer.reset();
        server.reset();
        GameCenter::emailSystem.reset();
        GameCenter::lampMessagelSystem.reset();
    }

    bool Pump(const std::function<bool()>& done) { return link.Pump(done); }

    // Flags for mails 2, 3 and 4 in that order, so {1, 0, 1} means that 3 is unclaimed. The three
    // mails must still be in the mailbox, as the lookup result is used unchecked.
    std::vector<std::int32_t> Claimed() const {
        std::vector<std::int32_t> flags;
        for (std::int64_t id : {2, 3, 4}) flags.push_back(mailbox->FindMail(id)->MailGetItems());
        return flags;
    }

    EmailSystem* mailbox = nullptr;
    LampMessagelSystem* lamp = nullptr;
    int refreshes = 0;
    std::vector<std::size_t> claimed;
    MessageCatalogue catalogue;
    std::unique_ptr<LocalGameServer> server;
    std::unique_ptr<MailPeer> peer;
    loopbacklink::LoopbackLink link;
    // Declared after link, since it binds to a member of it.
    Networker& net = link.net;
};

TEST_F(MailLoopbackTest, ClaimingMarksOnlyTheMailsTheServerCredits) {
    // Attachments first, newest first; plain mails after.
    std::vector<std::int64_t> order;
    for (const auto& m : mailbox->MailDatas) order.push_back(m->MailId());
    EXPECT_EQ(order, (std::vector<std::int64_t>{2, 3, 4, 5, 1}));
    EXPECT_TRUE(mailbox->UpdateMailTips());

    net.SendMessage(ReqGetMailItemsMessage{}, ReqGetMailItemsMessage::ID);  // mail 0: refused, nothing marked
    // A refusal changes nothing that a pump could wait for, so the test waits for the request to
    // reach the server instead.
    ASSERT_TRUE(server->WaitForRequest(ReqGetMailItemsMessage::ID));
    ReqGetMailItemsMessage one;
    one.MailId(4);
    net.SendMessage(one, one.GetId());
    ASSERT_TRUE(Pump([&] { return mailbox->FindMail(4)->MailGetItems() == 1; }));
    EXPECT_EQ(claimed, (std::vector<std::size_t>{1}));

    // The server credits two of the remaining mails; the third stays claimable.
    peer->SetClaimAllLimit(1);
    // Mail 4 is already claimed, which leaves 2 and 3 open; with the limit at 1 only mail 2 is
    // credited.
    net.SendMessage(ReqBatchGetMailItemsMessage{}, ReqBatchGetMailItemsMessage::ID);
    ASSERT_TRUE(Pump([&] { return claimed.size() == 2; }));
    EXPECT_EQ(Claimed(), (std::vector<std::int32_t>{1, 0, 1}));
    // Claiming also marks the mail as read; mail 2 started unread.
    EXPECT_EQ(mailbox->FindMail(2)->MailRead(), 1);
    EXPECT_EQ(server->RequestsOf(ReqBatchGetMailItemsMessage::ID).size(), 1u);
}

TEST_F(MailLoopbackTest, DeletesPushesAndMarqueeLinesReachTheSystems) {
    ReqDeleteMailMessage one;
    one.MailId(3);
    // Removed locally before the request goes out, so the lookup below finds nothing without any
    // answer being pumped.
    mailbox->RemoveEmail(3);
    net.SendMessage(one, one.GetId());
    ASSERT_TRUE(server->WaitForRequest(ReqDeleteMailMessage::ID));
    EXPECT_EQ(mailbox->FindMail(3), nullptr);

    // Drops the refreshes counted so far, so that the pump below waits for the one caused by the
    // batch delete.
    refreshes = 0;
    net.SendMessage(ReqBatchDeleteMailMessage{}, ReqBatchDeleteMailMessage::ID);
    ASSERT_TRUE(Pump([&] { return refreshes == 1; }));
    std::vector<std::int64_t> left;
    for (const auto& m : mailbox->MailDatas) left.push_back(m->MailId());
    // The plain mails 1 and 5 are gone, while 2 and 4 stay with their unclaimed attachments. The
    // server's own list must agree.
    EXPECT_EQ(left, (std::vector<std::int64_t>{2, 4}));
    EXPECT_EQ(peer->MailIds(), (std::vector<std::int64_t>{2, 4}));

    ASSERT_TRUE(peer->PushMail(Mail(9, "[[1,1]]")));
    ASSERT_TRUE(Pump([&] { return mailbox->FindMail(9) != nullptr; }));
    // Sent nine hours ago, it goes after the newer claimable mails.
    std::vector<std::int64_t> after;
    for (const auto& m : mailbox->MailDatas) after.push_back(m->MailId());
    EXPECT_EQ(after, (std::vector<std::int64_t>{2, 4, 9}));

    ASSERT_TRUE(peer->PushLamp("server line"));
    // A push arrives on the link in its own time, so the queue is pumped until it has a line.
    ASSERT_TRUE(Pump([&] { return !lamp->LampList.empty(); }));
    EXPECT_EQ(lamp->LampList, (std::vector<std::string>{"server line"}));
}

}  // namespace MailLoopback_thread_test
