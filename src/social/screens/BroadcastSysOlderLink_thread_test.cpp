// The announcement board over the older link on loopback: the link's test peer sends the announcement
// lists and the view results as frames; the facade's pump hands them to the board's handlers, and the
// board's view requests go out on the real link.

#include "social/screens/BroadcastSys.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/app/AppTestFixture.h"
#include "app/hooks/AppHook.h"
#include "app/lobby/LobbyNeighbours.h"
#include "app/core/ClientSetting.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "net/older/Network.h"
#include "net/older/OlderCodec.h"
#include "social/SocialSetup.h"
#include "support/social/screens/NoticeTestSupport.h"
#include "support/OlderLinkPeer.h"
#include "support/RecordingLobbyNeighbours.h"
#include "support/WaitBounds.h"

namespace BroadcastSysOlderLink_thread_test {

using olderpeer::OlderLinkPeer;
using Result = VornNet::AnnouncementViewResult;

using noticetest::Announcement;

class BroadcastSysOlderLinkTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        InstallSocial();
        // The board sends through the lobby's older link, which the start-up hands the facade's.
        auto neighbours = std::make_shared<RecordingLobbyNeighbours>();
        neighbours->gsLink = FacadeOlderLink();
        AppHook<LobbyNeighbours>::Set(neighbours);
        ClientSetting::Language = LanguageEnum::Language_EN;
        Player::PlayerData = std::make_shared<PlayerDataInfo>();
        Player::SaveData = std::make_shared<PlayerSaveData>();
        peer = std::make_unique<OlderLinkPeer>(OlderLinkPeer::Family::V4);
        Network::serverIP = "127.0.0.1";
        Network::serverIPv6 = "127.0.0.1";
        Network::serverPort = peer->Port();
        Network::linkLingerSeconds = 0.2;
        Network::Instance().Connect();
        ASSERT_NE(Network::Instance().GSLink(), nullptr);
        ASSERT_TRUE(peer->WaitForClient());
        board = BroadcastSys::AttachTo(nullptr, nullptr);
        ASSERT_NE(board, nullptr);
    }
    void TearDown() override {
        Network::Instance().Disconnect();
        peer.reset();
        Player::ResetStatics();
        AppTest::TearDown();
    }

    // Pumps the facade until `done` holds; the bound only keeps a broken test from hanging.
    static bool Pump(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + testsupport::WaitBound();
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline) return done();
            Network::Instance().ProcessMessage();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    void List(const std::vector<std::shared_ptr<Notice>>& list) {
        peer->SendFrame(static_cast<std::uint16_t>(BroadcastSys::S2C_NoticeUpdate), VornNet::Encode(list));
    }
    void Answer(Result result) {
        peer->SendFrame(static_cast<std::uint16_t>(BroadcastSys::S2C_ViewNoticeResult), VornNet::Encode(result));
    }
    // The announcement ids of the view requests the peer received, in order.
    std::vector<std::int32_t> Views() const {
        std::vector<std::int32_t> ids;
        for (const auto& f : peer->Frames()) {
            if (f.type == BroadcastSys::C2S_ViewNotice) ids.push_back(VornNet::Decode<std::int32_t>(f.body));
        }
        return ids;
    }
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const auto& ref : board->AnnouncementItemCache) {
            NoticeItem* row = ref.TryGet();
            if (row != nullptr && row->Owner()->ActiveSelf()) titles.push_back(row->AnnouncementTitle->GetText());
        }
        return titles;
    }
    NoticeItem* Row(std::int32_t id) const {
        for (const auto& ref : board->AnnouncementItemCache) {
            if (NoticeItem* row = ref.TryGet(); row != nullptr && row->AnnouncementId == id) return row;
        }
        return nullptr;
    }
    void Claim(std::int32_t id) {
        NoticeItem* row = Row(id);
        ASSERT_NE(row, nullptr);
        row->OnClick();
        board->ClaimAnnouncementReward();
    }

    std::unique_ptr<OlderLinkPeer> peer;
    BroadcastSys* board = nullptr;
};

TEST_F(BroadcastSysOlderLinkTest, ListsFromThePeerFillTheBoardNewestFirstUpToTheFirstExpired) {
    std::vector<std::shared_ptr<Notice>> twelve;
    for (int i = 1; i <= 12; ++i) twelve.push_back(Announcement(i, i));
    List(twelve);
    ASSERT_TRUE(Pump([&] { return board->AnnouncementCache.size() == 12; }));
    std::vector<std::string> newest;
    for (int i = 12; i > 2; --i) newest.push_back("title " + std::to_string(i));
    EXPECT_EQ(Titles(), newest);

    // The second entry has expired: the walk ends there, the valid one after it left out. The link keeps
    // the order, so once a later list is in, the earlier one has been read.
    List({Announcement(20, 20), Announcement(21, 21, NoticePrizeKind::None, 0, true), Announcement(22, 22)});
    List({Announcement(30, 25)});
    ASSERT_TRUE(Pump([&] { return Row(30) != nullptr; }));
    std::vector<std::int32_t> added;
    for (std::size_t i = 0; i < board->AnnouncementCache.size(); ++i) {
        if (board->AnnouncementCache[i]->ID > 12) added.push_back(board->AnnouncementCache[i]->ID);
    }
    EXPECT_EQ(added, (std::vector<std::int32_t>{30, 20}));
    EXPECT_EQ(Titles().front(), "title 30");
}

TEST_F(BroadcastSysOlderLinkTest, ViewRequestsGoOnTheLinkAndEachResultMarksItsOwnAnnouncement) {
    List({Announcement(1, 1), Announcement(2, 2, NoticePrizeKind::Dust, 50)});
    ASSERT_TRUE(Pump([&] { return board->AnnouncementCache.size() == 2; }));
    EXPECT_TRUE(board->NoticeTip->ActiveSelf());
    // Two views before any answer.
    Claim(1);
    Claim(2);
    ASSERT_TRUE(peer->WaitForFrames(2));
    EXPECT_EQ(Views(), (std::vector<std::int32_t>{1, 2}));

    Answer(Result::AlreadyViewed);
    Answer(Result::Success);
    ASSERT_TRUE(Pump([&] { return Player::PlayerData->Dust == 50; }));
    EXPECT_EQ(Row(1)->ReadState->GetText(), "brul_未读") << "already viewed leaves the row unread";
    EXPECT_EQ(Row(2)->ReadState->GetText(), "brul_已读");
    EXPECT_EQ(Player::SaveData->ViewedNotices, (std::vector<std::int32_t>{2}));
    EXPECT_TRUE(board->NoticeTip->ActiveSelf()) << "1 is still unread";

    Claim(1);
    ASSERT_TRUE(peer->WaitForFrames(3));
    Answer(Result::Success);
    ASSERT_TRUE(Pump([&] { return Row(1)->ReadState->GetText() == "brul_已读"; }));
    EXPECT_FALSE(board->NoticeTip->ActiveSelf());
    EXPECT_EQ(Player::PlayerData->Dust, 50) << "announcement 1 has no prize";
}

}  // namespace BroadcastSysOlderLink_thread_test
