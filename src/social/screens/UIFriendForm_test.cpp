/*
 * Exercises the friend tab of the social form: its rows, the selected conversation, the red points
 * and the challenge popup. A test writes friends and chat lines straight into the player data and
 * the social system, then calls the form or feeds it a system message, and reads back rows, texts
 * and the recorded requests. Part of the state is global (Player, GameCenter), so the test that
 * sets the battle flag and the PVP system also puts them back.
 */
#include "social/screens/UIFriendForm.h"

#include <gtest/gtest.h>

#include "pvp/PVPSystem.h"
#include "social/screens/FriendItem.h"
#include "support/social/screens/SocialScreensTestFixture.h"
#include "ui/dialogs/MessageBoxTime.h"

namespace UIFriendForm_test {

using namespace socialscreenstest;
using socialtest::Line;
using Type = SocialSystem::ChallengeTypeEnum;

class UIFriendFormTest : public SocialScreensTest {
protected:
    // The form is opened after the base set-up and kept as a plain pointer, which the tests use to
    // switch pages.
    void SetUp() override {
        SocialScreensTest::SetUp();
        form = &Open();
    }
    // Writes the map entry directly, so rows that are already shown follow only after
    // RefreshFriendItem or a switch to the friend page, which calls it.
    void AddFriend(std::int64_t id, const std::string& name, std::int32_t level = 1, std::int32_t online = 1) {
        Player::PlayerData->FriendMap[id] = socialtest::Friend(id, name, level, online);
    }
    void AddTemp(std::int64_t id, const std::string& name) { System().m_tempFriendList.push_back(socialtest::Friend(id, name)); }
    // The names of the shown rows, in order.
    std::vector<std::string> Rows() {
        // Hidden rows are left out, because the list keeps rows it no longer needs; the result can
        // be shorter than ChildCount.
        std::vector<std::string> names;
        engine::Transform* list = Friends().m_friendScrollView.TryGet();
        for (int i = 0; i < list->ChildCount(); ++i) {
            engine::SceneObject* row = list->GetChild(i)->Owner();
            if (row->ActiveSelf()) names.push_back(row->GetComponent<FriendItem>()->m_playerName->GetText());
        }
        return names;
    }
    // Searches the form's item list without asking whether the row is shown. Null means no row
    // holds the id; the tests use the result directly, so the friend must be added and the list
    // refreshed first.
    FriendItem* Row(std::int64_t id) {
        for (const auto& r : Friends().m_friendItemList) {
            if (r && r->PlayerAccount() == id) return r.TryGet();
        }
        return nullptr;
    }
    engine::Transform* ChatArea() { return Friends().m_chatScrollView.TryGet(); }
    // Both ends of the id range are included: first 1 and last 30 make 30 lines, each from
    // `account` to the player. The last argument of Line is 0 for unread and 1 for read.
    void History(std::int64_t account, std::int64_t first, std::int64_t last, bool unread) {
        auto history = std::make_shared<ResChatsMessage>();
        for (std::int64_t id = first; id <= last; ++id) {
            history->Chats().push_back(Line(id, ChatType::ChatType_Private, account, kSelf, "hi", 0, unread ? 0 : 1));
        }
        System().OnFriendChatHistory(history);
    }
    // The sender is shown as Ann whichever side sends, so only the two ids tell a received
    // challenge from an own one.
    std::shared_ptr<ClientChallengeInfo> FriendChallenge(std::int64_t id, std::int64_t sender, std::int64_t receiver) {
        auto info = socialtest::Challenge(id, Type::ChallengeType_Friend, sender, receiver);
        info->SenderShowInfo()->Name("Ann");
        return info;
    }
    UISocialForm* form = nullptr;
};

TEST_F(UIFriendFormTest, TheListShowsTemporaryFriendsFirstAndCountsOnlyFriends) {
    form->ShowChatPage(Page::SocialPageFriend);
    EXPECT_EQ(Friends().m_friendCount->GetText(), "0/100");
    EXPECT_TRUE(Rows().empty());

    AddFriend(11, "low", 3);
    AddFriend(12, "offline", 50, 0);
    AddFriend(13, "high", 40);
    AddFriend(14, "unread", 1);
    AddTemp(20, "temp");
    // The unread mark is set before the refresh, since the refresh is what puts the rows in order.
    System().UpdateUnreadState(14, true);
    Friends().RefreshFriendItem();
    // Temporary friends lead, then an unread conversation beats level (level 1 before 40), and
    // being online beats level too (level 3 before the offline 50). Five rows show, yet the count
    // is 4 because the temporary friend is not counted.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"temp", "unread", "high", "low", "offline"}));
    EXPECT_EQ(Friends().m_friendCount->GetText(), "4/100");

    // Rows are reused by index; the surplus ones are hidden, not destroyed.
    Player::PlayerData->FriendMap.Clear();
    // The list is built from both sources, so both must be emptied before no row is left to show.
    System().m_tempFriendList.clear();
    Friends().RefreshFriendItem();
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Friends().m_friendScrollView->ChildCount(), 5);
    EXPECT_EQ(Friends().m_friendCount->GetText(), "0/100");
}

TEST_F(UIFriendFormTest, TheSelectedConversationKeepsThirtyLinesAndSelectingNoneClearsIt) {
    AddFriend(11, "Ann");
    // Thirty read lines fill the conversation exactly to kMaxChatLines, so the next single line
    // has to push one out.
    History(11, 1, 30, false);
    form->ShowChatPage(Page::SocialPageFriend);
    Friends().onSelectFriend(11);
    EXPECT_TRUE(Row(11)->m_selectMark->ActiveSelf());
    EXPECT_EQ(Names(ChatArea()).size(), 30u);

    System().UpdateUnreadState(11, true);  // as a received line leaves it
    Friends().AddSocialItem(Line(31, ChatType::ChatType_Private, 11, kSelf, "new"), true);
    const auto names = Names(ChatArea());
    // Stops the test here on a wrong size, as front() and back() need a list that is not empty.
    ASSERT_EQ(names.size(), 30u);
    EXPECT_EQ(names.front(), "2") << "the 31st line drops the oldest";
    EXPECT_EQ(names.back(), "31");
    EXPECT_EQ(Sent(131202), 1u) << "a new line of the shown conversation is marked read";

    // Account 0 stands for no selection; the social form passes the same value when a friend is
    // deleted.
    Friends().onSelectFriend(0);
    EXPECT_TRUE(Names(ChatArea()).empty());
    EXPECT_FALSE(Row(11)->m_selectMark->ActiveSelf());
}

TEST_F(UIFriendFormTest, ALineOfAnotherConversationLightsOnlyItsRowAndTheFriendTab) {
    AddFriend(11, "Ann");
    AddFriend(12, "Bob");
    // The friend page is shown first so that its rows exist, then the world page is selected,
    // because the tab's own red point depends on which page is open.
    form->ShowChatPage(Page::SocialPageFriend);
    form->ShowChatPage(Page::SocialPageWorld);
    EXPECT_FALSE(form->m_friendRedPoint->ActiveSelf());

    Receive(Line(5, ChatType::ChatType_Private, 12, kSelf, "psst"));
    EXPECT_TRUE(Row(12)->isUnread());
    EXPECT_FALSE(Row(11)->isUnread());
    EXPECT_TRUE(form->m_friendRedPoint->ActiveSelf()) << "not on the friend tab";
    EXPECT_TRUE(Names(ChatArea()).empty());
}

TEST_F(UIFriendFormTest, TheFriendChallengePopupFollowsTheChallenge) {
    AddFriend(11, "Ann");
    // The deck id 66 is what the accept request must carry as its cardGroupId below.
    CurrentDeck(66);
    const std::int64_t kOther = 11;
    // One way to answer the popup: who sends and receives the challenge, the button pressed, and
    // the request ids expected afterwards.
    struct Case {
        const char* name;
        std::int64_t sender;
        std::int64_t receiver;
        std::function<void(MessageBoxTime&)> press;
        std::vector<std::int32_t> sent;
    };
    const Case cases[] = {
        {"accept", kOther, kSelf, [](MessageBoxTime& b) { b.okBtn->Press(); }, {132202}},
        {"refuse", kOther, kSelf, [](MessageBoxTime& b) { b.cancelBtn->Press(); }, {132203}},
        {"cancel own", kSelf, kOther, [](MessageBoxTime& b) { b.okBtn2->Press(); }, {132204}},
    };
    std::int64_t id = 900;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so Ids() holds only what this press has sent.
        requests.clear();
        // Each case gets its own id (901, 902, 903), so the SelfChallengeID check cannot pass on a
        // value left by the case before.
        ++id;
        Friends().UpdateChallengeMsg(FriendChallenge(id, c.sender, c.receiver), State::ChallengeStateRequest);
        EXPECT_EQ(Friends().SelfChallengeID(), id);
        MessageBoxTime* box = Friends().m_messageBox.TryGet();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->okBtn2->Owner()->ActiveSelf(), c.sender == kSelf) << "the own challenge has one button";
        c.press(*box);
        // Accepting first asks for a deck and sends its request only once one is picked; refusing
        // and cancelling send at once.
        if (c.sent[0] == 132202) {
            ASSERT_TRUE(PickDeck());
        }
        EXPECT_EQ(Ids(), c.sent);
        if (c.sent[0] == 132202) {
            EXPECT_EQ(requests[0].cardGroupId, 66);
        }
        if (c.sent[0] == 132203) {
            EXPECT_EQ(requests[0].reason, 0);
        }
        // A frame passes before the next case opens its own popup.
        Frames(1);
    }
}

TEST_F(UIFriendFormTest, NoPopupInBattleOrBesideThePvpBoxAndACancelClosesIt) {
    const auto challenge = FriendChallenge(31, 11, kSelf);
    // The 5 is a marker: a request dropped because of the battle must leave it as it is, while the
    // over state must reset it to 0.
    Friends().SelfChallengeID(5);
    Player::IsInBattle = true;
    Friends().UpdateChallengeMsg(challenge, State::ChallengeStateRequest);
    EXPECT_FALSE(Friends().m_messageBox);
    EXPECT_EQ(Friends().SelfChallengeID(), 5);
    Friends().UpdateChallengeMsg(challenge, State::ChallengeStateOver);
    EXPECT_EQ(Friends().SelfChallengeID(), 0) << "the over state still clears it";
    Player::IsInBattle = false;

    GameCenter::pvpSystem = std::make_unique<PVPSystem>();
    Friends().UpdateChallengeMsg(challenge, State::ChallengeStateRequest);
    ASSERT_TRUE(Friends().m_messageBox);
    MessageBoxTime* pvpBox = Friends().m_messageBox.TryGet();
    // The friend popup is also entered as the PVP system's box, which makes the next request meet
    // an open PVP box. That request must close the popup and leave the marker 7 unchanged.
    CurrentPvpSystem()->m_messageboxTime = pvpBox;
    Friends().SelfChallengeID(7);
    Friends().UpdateChallengeMsg(FriendChallenge(32, 11, kSelf), State::ChallengeStateRequest);
    EXPECT_EQ(Friends().SelfChallengeID(), 7);
    EXPECT_FALSE(Friends().m_messageBox) << "the open popup closes, none opens";
    // With the PVP box cleared, the requests below can open a popup again.
    CurrentPvpSystem()->m_messageboxTime = nullptr;
    Frames(1);

    // A cancel or an expiry from the server closes the popup through the social form.
    const std::function<void(std::shared_ptr<ClientChallengeInfo>)> ends[] = {
        [this](std::shared_ptr<ClientChallengeInfo> c) {
            auto m = std::make_shared<ResCancelChallengeMessage>();
            m->Challenge(std::move(c));
            System().OnChallengeCancel(m);
        },
        [this](std::shared_ptr<ClientChallengeInfo> c) {
            auto m = std::make_shared<ResChallengeOverdueMessage>();
            m->Challenge(std::move(c));
            System().OnChallengeTimeOut(m);
        },
    };
    // The counter is raised before use, so the two endings run with the challenges 41 and 42.
    std::int64_t id = 40;
    for (const auto& end : ends) {
        // The same record opens the popup and travels in the ending message, so the ids match and
        // the social form hands the ending to the friend page.
        auto pending = FriendChallenge(++id, 11, kSelf);
        Friends().UpdateChallengeMsg(pending, State::ChallengeStateRequest);
        ASSERT_TRUE(Friends().m_messageBox);
        end(pending);
        EXPECT_FALSE(Friends().m_messageBox) << id;
        EXPECT_EQ(Friends().SelfChallengeID(), 0) << id;
        Frames(1);
    }
    // The PVP system is global and would otherwise stay for the tests that follow.
    GameCenter::pvpSystem.reset();
}

}  // namespace UIFriendForm_test
