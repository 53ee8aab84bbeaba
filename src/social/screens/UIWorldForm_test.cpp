/*
 * Drives the world page and the social form around it with chat and challenge records, then reads
 * back the names of the content's children, the scroll offset and the requests sent.
 * UISocialFormTest derives from UIWorldFormTest, so both groups share the helpers for history,
 * scrolling and expected names. History has to be loaded before Open, because the page draws its
 * newest block while opening; Frames then lets the page's per-frame scroll logic run.
 */
#include "social/screens/UIWorldForm.h"

#include <gtest/gtest.h>

#include "support/social/screens/SocialScreensTestFixture.h"

namespace UIWorldForm_test {

using namespace socialscreenstest;
using socialtest::Line;

class UIWorldFormTest : public SocialScreensTest {
protected:
    // The sign-in history: world text lines first…last from player 2000.
    void History(std::int64_t first, std::int64_t last) {
        // All the lines arrive in one message, with another player as sender, so none of them
        // counts as the player's own.
        auto history = std::make_shared<ResChatsMessage>();
        for (std::int64_t id = first; id <= last; ++id) history->Chats().push_back(Line(id, ChatType::ChatType_World, 2000, 0, "hi"));
        System().OnFriendChatHistory(history);
    }
    engine::Transform* Content() { return World().m_chatScrollView.TryGet(); }
    engine::UiRect* ContentRect() { return Content()->Owner()->GetComponent<engine::UiRect>(); }
    // The content offset at which the last line meets the lower edge of the view: a content of
    // 1000 in a view of 600 gives 400. Content that fits gives 0, never a negative offset.
    float Bottom() {
        const float view = Content()->Parent()->Owner()->GetComponent<engine::UiRect>()->GetRect().height;
        return std::max(0.0f, ContentRect()->GetRect().height - view);
    }
    // Both ends are included: Span(80, 82) gives "80", "81", "82".
    std::vector<std::string> Span(std::int64_t first, std::int64_t last) {
        std::vector<std::string> ids;
        for (std::int64_t id = first; id <= last; ++id) ids.push_back(std::to_string(id));
        return ids;
    }
    void ScrollTo(float y) {
        World().mscrollRect->SetVerticalNormalizedPosition(y);
        // The page notices a new scroll position only in OnFrame, so one frame has to pass before
        // SelfPostion reflects it.
        Frames(1);
    }
};

TEST_F(UIWorldFormTest, OpeningDrawsTheNewestBlockAndPinsToTheBottom) {
    History(1, 12);
    Open();
    Frames(2);
    EXPECT_EQ(Names(Content()), Span(1, 12));
    ASSERT_GT(Bottom(), 0.0f) << "twelve lines overflow the view";
    EXPECT_FLOAT_EQ(ContentRect()->AnchoredPosition().y, Bottom());
    EXPECT_TRUE(World().SelfPostion);
    EXPECT_EQ(Sent(131203), 0u) << "the bottom of the history asks for nothing";
}

TEST_F(UIWorldFormTest, OnlyThePlayersOwnLineTurnsFollowingBackOn) {
    History(1, 12);
    Open();
    Frames(2);
    // 0.5 lies above the follow threshold of 0.1 and below the read-more threshold of 0.9, so
    // following stops without older lines being requested.
    ScrollTo(0.5f);
    EXPECT_FALSE(World().SelfPostion);
    const float scrolled = ContentRect()->AnchoredPosition().y;

    Receive(Line(13, ChatType::ChatType_World, 2000, 0, "other"));
    Frames(2);
    EXPECT_FALSE(World().SelfPostion);
    EXPECT_FLOAT_EQ(ContentRect()->AnchoredPosition().y, scrolled) << "another player's line leaves the view";

    // The sender is what matters here: a line from kSelf switches following back on, though the
    // view is still scrolled up.
    Receive(Line(14, ChatType::ChatType_World, kSelf, 0, "mine"));
    Frames(2);
    EXPECT_TRUE(World().SelfPostion);
    EXPECT_FLOAT_EQ(ContentRect()->AnchoredPosition().y, Bottom()) << "the own line pins the view to the newest";
    EXPECT_EQ(Names(Content()).back(), "14");
}

TEST_F(UIWorldFormTest, NearTheTopOlderLinesComeOnceAndTheVisibleLinesStayInPlace) {
    // Starting at 100 leaves lower ids free for the older lines delivered later.
    History(100, 111);
    Open();
    Frames(2);
    ScrollTo(0.95f);
    // OnFrame asks again on each of these frames, so a count of one shows that SocialSystem drops
    // the repeats.
    Frames(3);
    ASSERT_EQ(Sent(131203), 1u) << "one request per oldest id, however long the player stays";
    // The request names the oldest line held, which is the first of 100 to 111.
    EXPECT_EQ(requests.back().chatId, 100);
    EXPECT_EQ(requests.back().chatNum, 20);

    // 20 older lines, oldest first; every fifth is an emote line.
    auto reply = std::make_shared<ResReadMoreChatsMessage>();
    float expected = 0;
    for (std::int64_t id = 80; id < 100; ++id) {
        const bool emote = id % 5 == 0;
        reply->Chats().push_back(Line(id, ChatType::ChatType_World, 2000, 0, emote ? "&01" : "old"));
        expected += emote ? UIWorldForm::kExpressionLineHeight : UIWorldForm::kTextLineHeight;
    }
    const float before = ContentRect()->AnchoredPosition().y;
    // The reply reaches RefreshMore through the event within this call, which is why the offset is
    // checked without running a frame first.
    System().OnReadMoreChatMsg(reply);
    EXPECT_FLOAT_EQ(ContentRect()->AnchoredPosition().y, before + expected);
    EXPECT_FLOAT_EQ(ContentRect()->AnchoredPosition().x, World().initPos.x);
    // The reply lists its lines oldest first, and the page must keep that order above the lines
    // already there.
    std::vector<std::string> order = Span(80, 99);
    for (const auto& id : Span(100, 111)) order.push_back(id);
    EXPECT_EQ(Names(Content()), order);

    // An empty answer changes nothing.
    const float after = ContentRect()->AnchoredPosition().y;
    World().RefreshMore(std::make_shared<std::vector<std::shared_ptr<ClientChatInfo>>>());
    EXPECT_FLOAT_EQ(ContentRect()->AnchoredPosition().y, after);
}

// The social form's tabs, hiding and challenge buttons, on the same lobby.
class UISocialFormTest : public UIWorldFormTest {};

TEST_F(UISocialFormTest, TabsSwitchPagesAndAWorldLineWaitsForTheWorldTab) {
    History(1, 3);
    UISocialForm& form = Open();
    // Player 2000 is the sender, so the entry is drawn without becoming the player's own
    // challenge.
    World().AddChallengeMsg(socialtest::Challenge(500, SocialSystem::ChallengeTypeEnum::ChallengeType_World, 2000, 0),
                            State::ChallengeStateRequest);
    ASSERT_EQ(Names(Content()), (std::vector<std::string>{"1", "2", "3", "500"}));

    // The guild tab only shows its box.
    form.ShowChatPage(Page::SocialPageGuild);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "brul_暂未开放敬请期待");
    // The guild tab does not become the selected page, which makes the next press on the world tab
    // a repeat.
    EXPECT_EQ(form.m_selectPage, Page::SocialPageWorld);
    EXPECT_EQ(Names(Content()).size(), 4u);

    // The selected tab again does nothing: no line is drawn twice.
    form.ShowChatPage(Page::SocialPageWorld);
    EXPECT_EQ(Names(Content()).size(), 4u);

    // Leaving the world page removes its lines and keeps the entry.
    form.ShowChatPage(Page::SocialPageFriend);
    // The lines are cleared through ChatObjs, while the entry is held only in the challenge map
    // and so survives.
    EXPECT_EQ(Names(Content()), std::vector<std::string>{"500"});
    EXPECT_FALSE(form.m_worldChatPanel->ActiveSelf());
    EXPECT_TRUE(form.m_friendChatPanel->ActiveSelf());

    Receive(Line(4, ChatType::ChatType_World, 2000, 0, "late"));
    EXPECT_EQ(Names(Content()), std::vector<std::string>{"500"}) << "not drawn on the friend tab";
    EXPECT_FALSE(form.m_friendRedPoint->ActiveSelf());

    form.ShowChatPage(Page::SocialPageWorld);
    const auto names = Names(Content());
    EXPECT_NE(std::find(names.begin(), names.end(), "4"), names.end()) << "drawn when the world tab returns";
}

TEST_F(UIWorldFormTest, EachStateChangeReplacesTheChallengeEntryAtTheBottom) {
    History(1, 2);
    Open();
    auto challenge = socialtest::Challenge(700, SocialSystem::ChallengeTypeEnum::ChallengeType_World, kSelf, 0);
    World().AddChallengeMsg(challenge, State::ChallengeStateRequest);
    EXPECT_EQ(World().SelfChallengeID(), 700);
    // This line lands below the first entry. Finding 700 last afterwards proves that the accepted
    // state made a new entry at the bottom and did not update the old one in place.
    Receive(Line(3, ChatType::ChatType_World, 2000, 0, "between"));
    World().AddChallengeMsg(challenge, State::ChallengeStateAccepted);
    EXPECT_EQ(World().SelfChallengeID(), 700) << "accepted leaves the own id";
    Frames(1);
    EXPECT_EQ(Names(Content()), (std::vector<std::string>{"1", "2", "3", "700"}));
    World().AddChallengeMsg(challenge, State::ChallengeStateOver);
    // The end of the challenge clears the stored id but leaves its entry drawn, so the cancels
    // below still have something to act on.
    EXPECT_EQ(World().SelfChallengeID(), 0);

    // A cancel of another id leaves this one; a cancel of it removes it.
    World().OnChallengeCancel(701);
    Frames(1);
    EXPECT_EQ(Names(Content()).back(), "700");
    World().OnChallengeCancel(700);
    Frames(1);
    EXPECT_EQ(Names(Content()), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(UISocialFormTest, HidingClearsTheLinesAndAlwaysSendsTheCancel) {
    History(1, 3);
    UISocialForm& form = Open();
    EXPECT_FALSE(AnimShown());
    form.Hide();
    EXPECT_EQ(Ids(), std::vector<std::int32_t>{132204}) << "sent with no challenge pending";
    EXPECT_EQ(form.m_selectPage, Page::socialNull);
    EXPECT_TRUE(World().ChatObjs.empty());
    EXPECT_FALSE(lobby->isSocilaVisible());
    EXPECT_TRUE(AnimShown());

    // The next opening draws the page afresh.
    Open();
    Frames(1);
    // Three lines again: six would mean the old ones had survived hiding, and none that the world
    // page still counted as selected.
    EXPECT_EQ(Names(Content()).size(), 3u);
}

TEST_F(UISocialFormTest, TheChallengeButtonChecksTheCoolDownAndTheFriends) {
    UISocialForm& form = Open();
    // On the friend tab a challenge needs a friend to receive it, and this player has none.
    form.ShowChatPage(Page::SocialPageFriend);
    form.Challenge();
    EXPECT_EQ(tips->tips, std::vector<std::string>{"brul_请先添加好友"});
    EXPECT_TRUE(requests.empty());

    System().m_challengeCD = 5;
    form.Challenge();
    // The friend list is still empty, so getting this tip instead of the first one shows that the
    // cool-down is checked before the friends.
    EXPECT_EQ(tips->tips.back(), "brul_对战请求冷却中");

    // On the world tab with the skip toggle on, the request goes out at once.
    System().m_challengeCD = 0;
    form.ShowChatPage(Page::SocialPageWorld);
    cards->skip = true;
    CurrentDeck(77);
    form.Challenge();
    ASSERT_EQ(Ids(), std::vector<std::int32_t>{132201});
    // A world challenge is addressed to no single player, hence receiver 0; the card group is the
    // one set by CurrentDeck.
    EXPECT_EQ(requests[0].receiver, 0);
    EXPECT_EQ(requests[0].cardGroupId, 77);
}

TEST_F(UIWorldFormTest, TheOldestChildIsTrimmedAndAStrayNameTouchesNoEntry) {
    Open();
    auto challenge = socialtest::Challenge(9, SocialSystem::ChallengeTypeEnum::ChallengeType_World, 2000, 0);
    World().AddChallengeMsg(challenge, State::ChallengeStateRequest);
    engine::SceneObject* stray = engine::SceneObject::CreateUi("not-a-number");
    stray->GetTransform()->SetParent(Content(), false);
    // Placed above entry 9, the stray object is the first candidate for trimming.
    stray->GetTransform()->SetAsFirstSibling();
    for (std::int64_t id = 1; id <= 28; ++id) World().AddSocialItem(Line(id, ChatType::ChatType_World, 2000, 0, "x"), false);
    // One stray object, one entry and 28 lines make exactly kMaxChildren, the smallest count at
    // which a trim removes anything.
    ASSERT_EQ(Names(Content()).size(), 30u);
    World().DestoryOldObj();  // the stray one goes; the map keeps its entry
    EXPECT_EQ(Names(Content()).front(), "9");
    EXPECT_TRUE(World().m_challengeObjMap.Item(9));
    // The first trim left 29 children, so one more line is needed before the second call acts.
    World().AddSocialItem(Line(29, ChatType::ChatType_World, 2000, 0, "x"), false);
    World().DestoryOldObj();  // now the entry goes, and its map slot reads as none
    EXPECT_EQ(Names(Content()).front(), "1");
    EXPECT_TRUE(World().m_challengeObjMap.ContainsKey(9));
    // The key stays with an empty reference, so a later state change for challenge 9 finds no old
    // object to destroy and simply stores its new entry.
    EXPECT_FALSE(World().m_challengeObjMap.Item(9));
}

}  // namespace UIWorldForm_test
