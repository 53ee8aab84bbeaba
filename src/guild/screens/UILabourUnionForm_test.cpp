/*
 * Exercises the guild home from outside: tests broadcast the client's events, click nodes by path,
 * and then read texts, list item names, message boxes and the ids of sent messages. Home() yields
 * the form while it is still hidden and OpenHome() shows it through the guild system, so a test
 * picks the state it needs. Config rows, stored history and the server clock are set by hand and
 * must be in place before the step that reads them. Behaviour with many variants is checked
 * through case tables, where SCOPED_TRACE names the failing row.
 */
#include "guild/screens/UILabourUnionForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/BattleViewHooks.h"
#include "cards/screens/Deck.h"
#include "config/DeckRecord.h"
#include "guild/screens/UIGuildLampMessage.h"
#include "guild/screens/UIGuildReplayInfo.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/Slider.h"
#include "support/guild/screens/GuildHomeTestFixture.h"
#include "guild/screens/UIFightNoticeItem.h"
#include "guild/screens/UIGuildFightInfo.h"
#include "protocol/guild/GuildReplyMessages.h"
#include "protocol/lamp/LampRecords.h"
#include "social/screens/UIExpressionForm.h"
#include "support/hooks/RecordingBattleViewHooks.h"

namespace UILabourUnionForm_test {

using guildhometest::Challenge;
using guildhometest::Chat;
using guildtest::kSelf;

// News and notice lines keep the name of their cloned template, while chat lines, challenges and
// replays are named by id. A list of names therefore shows both the kind and the order of the
// items.
constexpr const char* kLamp = "UnionLampItem(Clone)";
constexpr const char* kCenter = "LabourUnionMask/Center/";

// Adds the home screen's texts and short helpers to the shared fixture. The helpers that fill
// history write to the systems directly, whereas News goes through an event as live traffic does.
class HomeTest : public guildhometest::GuildHomeTest {
public:
    void SetUp() override {
        GuildHomeTest::SetUp();
        // Only the keys set up by the tests read as plain words; a key without a text comes back
        // as the key itself, which is why some message boxes below are compared with keys. The
        // countdown text is just "{0}", so the notice shows the bare number.
        ChallengeDeckAndTexts({{"brul_公会_挑战剩余时间", "{0}"},
                               {"brul_公会身份_会长", "leader"},
                               {"brul_公会身份_管理员", "admin"},
                               {"brul_公会身份_成员", "member"},
                               {"brul_公会权限被动变化_成员", "now member"},
                               {"brul_公会权限被动变化_管理员", "now admin"},
                               {"brul_公会权限被动变化_会长", "now leader"},
                               {"brul_暂无公告", "no notice"}});
    }

    void AddHistoryChat(std::int64_t id, std::int32_t time, std::int64_t sender = 2000) {
        // Written straight into the stored history, without an event. A form that already exists
        // does not pick this up until FillHistory runs.
        social().GetGuildChatHistory()[id] = Chat(id, sender, "hi", time);
    }
    // Stored news lives in two places that have to agree: the records grouped by send time, and
    // the list of send times. A group adds its time once, however many records it holds.
    void AddHistoryNews(std::int32_t time, int records) {
        auto group = std::make_shared<std::vector<std::shared_ptr<LampMessageInfo>>>();
        for (int i = 0; i < records; ++i) group->push_back(std::make_shared<LampMessageInfo>());
        system().mDicMessageInfo[time] = group;
        system().mMessInfoSendTimes.push_back(time);
    }
    void News(int count) {
        // The records are empty because only the number of items matters. News makes good filler,
        // as it never triggers trimming.
        for (int i = 0; i < count; ++i) Broadcast(UIEventDefine::UIGuildUpdateMeassage, std::make_shared<LampMessageInfo>());
    }
    // One frame of the client: the engine's frame, then the hub's update of the guild system.
    void Tick(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            system().Update(1.0f / 30.0f);
        }
    }
    void OpenHome() {
        // The form has to exist before the system opens it, so the hidden form is made first.
        Home();
        system().Open();
    }
    // Gives null when no item has that name. Challenge entries are named by challenge id.
    UIGuildFightInfo* Entry(const std::string& name) {
        engine::Transform* node = Home().ChatContent()->Find(name);
        return node != nullptr ? node->Owner()->GetComponent<UIGuildFightInfo>() : nullptr;
    }
    static bool Shown(const engine::Ref<engine::Button>& button) {
        // An empty handle counts as not shown. ActiveSelf reads the button's own flag and not its
        // parents', so this also works while the form is hidden.
        return button.TryGet() != nullptr && button->Owner()->ActiveSelf();
    }
    // The list must not be empty and must end in a news or notice line, since the last child is
    // read as a UIGuildLampMessage without a check.
    std::string LastItemText() {
        engine::Transform* content = Home().ChatContent();
        engine::Transform* last = content->GetChild(content->ChildCount() - 1);
        return last->Owner()->GetComponent<UIGuildLampMessage>()->LampText->GetText();
    }
};

// ---- history ----

TEST_F(HomeTest, HistoryOf45ChatsShowsTheNewest30OldestFirst) {
    // Times rise with the ids, from 1001 to 1045, so both orders agree. The limit of 30 drops the
    // 15 oldest, which leaves 16 as the first item.
    for (std::int64_t id = 1; id <= 45; ++id) AddHistoryChat(id, static_cast<std::int32_t>(1000 + id));
    std::vector<std::string> expected;
    for (std::int64_t id = 16; id <= 45; ++id) expected.push_back(std::to_string(id));
    // No call to FillHistory is needed: the form fills its list when it is made, so the chats had
    // to be stored before this line.
    EXPECT_EQ(Items(), expected);
    EXPECT_FALSE(Home().IsShow());
}

// One stored history and the item names it should give from top to bottom, with one kLamp for each
// news record.
struct HistoryCase {
    const char* name;
    std::vector<std::pair<std::int64_t, std::int32_t>> chats;  // id, send time
    std::vector<std::pair<std::int32_t, int>> news;             // send time, records
    std::vector<std::string> items;
};

// Chat and news are merged by send time. In the second case the times are 50, 100 and 150, so the
// three news records land between chats 1 and 2. Where times are equal, chat comes before news and
// the lower chat id comes first, even though 9 was stored before 8.
TEST_F(HomeTest, HistoryShowsEachChatAndEachNewsRecordOnce) {
    const std::vector<HistoryCase> cases = {
        {"a chat and a news group in one second", {{5, 100}}, {{100, 1}}, {"5", kLamp}},
        {"three records in one second", {{1, 50}, {2, 150}}, {{100, 3}}, {"1", kLamp, kLamp, kLamp, "2"}},
        {"two chats in one second go by id", {{9, 100}, {8, 100}}, {}, {"8", "9"}},
    };
    // Made before the loop so that the fill at creation happens on an empty history and each case
    // sees only its own call to FillHistory.
    Home();
    for (const HistoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The list and its stored sources are separate and all have to be emptied, or items of one
        // case would show up in the next.
        Home().ClearChatObj();
        social().GetGuildChatHistory().Clear();
        system().mDicMessageInfo.Clear();
        system().mMessInfoSendTimes.clear();
        for (const auto& [id, time] : c.chats) AddHistoryChat(id, time);
        for (const auto& [time, records] : c.news) AddHistoryNews(time, records);
        Home().FillHistory();
        EXPECT_EQ(Items(), c.items);
    }
}

// ---- trimming ----

struct TrimCase {
    const char* name;
    int before;
    std::function<void(HomeTest&)> add;
    int after;
};

// Chat lines fill the list up to 50 and then push out one item for each new one. A challenge
// already does so at 49, so that 49 items stay 49. News and notice lines only add, which takes 50
// to 51.
TEST_F(HomeTest, ChatLinesChallengesAndReplaysTrimAtFiftyNewsDoesNot) {
    const auto chat = [](HomeTest& t) { t.Broadcast(UIEventDefine::UIGuildChatInfo, Chat(900, 2000, "hello", 1)); };
    const auto challenge = [](HomeTest& t) { t.Broadcast(UIEventDefine::UIGuildChallenge, Challenge(901, 2000, 0)); };
    const auto replay = [](HomeTest& t) {
        auto result = std::make_shared<ResChallengeFightResultMessage>();
        result->Challenge(Challenge(902, 2000, 3000));
        t.Broadcast(UIEventDefine::UIGuildChallengeOver, result);
    };
    const auto news = [](HomeTest& t) { t.News(1); };
    // Challenge 903 was never posted, so there is no entry to remove and the event's only effect
    // on the list is its notice line.
    const auto notice = [](HomeTest& t) { t.Broadcast(UIEventDefine::UITimeOutGuildChallenge, Challenge(903, 2000, 0)); };
    // Starting from 48, the first two lines reach 50 and the other three each push out an old
    // item, so five additions end at 50.
    const auto burst = [](HomeTest& t) {
        for (std::int64_t id = 910; id < 915; ++id) t.Broadcast(UIEventDefine::UIGuildChatInfo, Chat(id, 2000, "x", 1));
    };
    const std::vector<TrimCase> cases = {
        {"a chat line at 50", 50, chat, 50},       {"a challenge at 50", 50, challenge, 50},
        {"a challenge at 49", 49, challenge, 49},  {"a chat line at 49", 49, chat, 50},
        {"a replay at 50", 50, replay, 50},        {"news at 50", 50, news, 51},
        {"a notice line at 50", 50, notice, 51},   {"five chat lines at 48", 48, burst, 50},
    };
    for (const TrimCase& c : cases) {
        SCOPED_TRACE(c.name);
        Home().ClearChatObj();
        // News can set the exact starting size because it does not trim by itself.
        News(c.before);
        c.add(*this);
        EXPECT_EQ(Home().ChatItemCount(), c.after);
        // No frame runs between the event and this check, so trimmed items must leave the content
        // node at once; the child count would otherwise be higher than the count of live items.
        EXPECT_EQ(Home().ChatContent()->ChildCount(), c.after);
    }
}

// ---- sending ----

TEST_F(HomeTest, SendingClearsTheInputAndARefusedEmptySendKeepsIt) {
    // The sent id appears once and the field is emptied. The second click, on an empty field, must
    // leave the number of sent messages at one.
    OpenHome();
    engine::TextInput* input = At(std::string(kCenter) + "UnionInputField/SendText")->GetComponent<engine::TextInput>();
    input->SetText("hello guild");
    Click(std::string(kCenter) + "UnionChat");
    EXPECT_EQ(socialSent, (std::vector<std::int32_t>{131201}));
    EXPECT_EQ(input->GetText(), "");
    input->SetText("");
    Click(std::string(kCenter) + "UnionChat");
    EXPECT_EQ(socialSent.size(), 1u);
}

TEST_F(HomeTest, TheViewMovesToTheBottomOnTheNextFrameAndStaysWhenScrolledBack) {
    OpenHome();
    engine::UiRect* content = Home().UnionChatContent.TryGet();
    ASSERT_NE(content, nullptr);
    // Ten lines are meant to make the content taller than its view; the assertion below stops the
    // test if they do not, since there would be nothing to scroll.
    for (std::int64_t id = 1; id <= 10; ++id) Broadcast(UIEventDefine::UIGuildChatInfo, Chat(id, 2000, "line", 1));
    // The view moves on the frame after a line arrives, so the position is read only once frames
    // have run.
    Tick(2);
    const float view = content->Parent()->AsUiRect()->Size().y;
    ASSERT_GT(content->Size().y, view);
    // At the bottom, the content is shifted up by the part that does not fit: its height minus the
    // height of the view.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, content->Size().y - view);
    // Stands in for a player scrolling back. Without a new line the position must stay at 10; chat
    // 11 then brings the view to the bottom again.
    content->SetAnchoredPosition(engine::Vector2(content->AnchoredPosition().x, 10));
    Tick(2);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 10);
    Broadcast(UIEventDefine::UIGuildChatInfo, Chat(11, 2000, "more", 1));
    Tick(2);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, content->Size().y - view);
}

// ---- challenges ----

TEST_F(HomeTest, TheOwnChallengeShowsItsNoticeAndCountsDownToOne) {
    // Gives the challenge's match row a waiting time of 30 seconds, which the notice counts down
    // from. The row must exist before the challenge arrives.
    matches->Row(9, 30);
    OpenHome();
    Click(std::string(kCenter) + "UnionFight");
    ASSERT_EQ(deckAnchors.size(), 1u);
    EXPECT_EQ(deckAnchors[0], At(std::string(kCenter) + "DeckList"));
    // Plays the player's confirmation in the deck chooser. Opening the chooser alone sends
    // nothing.
    deckConfirm.Invoke();
    EXPECT_EQ(socialSent, (std::vector<std::int32_t>{132201}));
    EXPECT_TRUE(Items().empty());  // the entry waits for the server's echo

    // The echo from the server, with the player as challenger. This event, and not the click,
    // creates the entry and sets IsInFight.
    Broadcast(UIEventDefine::UIGuildChallenge, Challenge(500, kSelf, 0));
    EXPECT_TRUE(Home().IsInFight);
    UIFightNoticeItem* notice = Home().fightNotice.TryGet();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->IsShown());
    std::vector<std::string> texts;
    const std::int64_t start = serverTime;
    for (int second = 0; second <= 32; ++second) {
        // The countdown follows the server's clock, so that clock is moved and one frame is run
        // for the label to update.
        serverTime = start + second;
        Frames(1);
        texts.push_back(notice->mDownTime->GetText());
    }
    EXPECT_EQ(texts.front(), "30");
    // After 29 of the 30 seconds, 1 is left and is written with two digits. The samples at 30, 31
    // and 32 seconds still read "01", as the label does not go down to zero or below.
    EXPECT_EQ(texts[29], "01");
    EXPECT_EQ(texts.back(), "01");
    UIGuildFightInfo* own = Entry("500");
    ASSERT_NE(own, nullptr);
    // The player's own entry offers only the cancel button; another member's offers only the
    // accept button.
    EXPECT_TRUE(Shown(own->CancelBtn));
    EXPECT_FALSE(Shown(own->ChanllageBtn));
    EXPECT_EQ(own->PlayerContent->GetText(), "Sam challenges");
}

TEST_F(HomeTest, TheNoticeDrawsTheCurrentDeckAndHidesTheTileWithoutOne) {
    Player::PlayerData->DeckList[0]->Name = "Owl deck";
    OpenHome();
    Player::CurrentDeckNumber(0);
    Broadcast(UIEventDefine::UIGuildChallenge, Challenge(520, kSelf, 0));
    ASSERT_NE(Home().fightNotice.TryGet(), nullptr);
    Deck* tile = Home().fightNotice->deck.TryGet();
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->Owner()->ActiveSelf());
    EXPECT_EQ(tile->DeckNameText->GetText(), "Owl deck");
    EXPECT_EQ(tile->GroupID(), 7001);
    EXPECT_FALSE(tile->Tip->Owner()->ActiveSelf());
    // Ends the first challenge so that the next one brings up the notice afresh with no deck to
    // draw.
    Broadcast(UIEventDefine::UICancelGuildChallenge, Challenge(520, kSelf, 0));

    // No deck at all: the current deck number points outside the list, and the tile hides.
    Player::PlayerData->DeckList.clear();
    Broadcast(UIEventDefine::UIGuildChallenge, Challenge(521, kSelf, 0));
    // Checked through the pointer taken earlier, so the notice and its deck tile are expected to
    // be reused for the second challenge.
    EXPECT_FALSE(tile->Owner()->ActiveSelf());
}

// No match row is set here, unlike in the countdown test. The notice then has a waiting time of
// zero, so its end is the current server time, and the missing row is logged.
TEST_F(HomeTest, AMissingMatchRowGivesNoCountdown) {
    OpenHome();
    Broadcast(UIEventDefine::UIGuildChallenge, Challenge(500, kSelf, 0));
    EXPECT_EQ(Home().fightNotice->TimeOut, serverTime);
    EXPECT_TRUE(Logged("t_match row 9 is missing"));
}

TEST_F(HomeTest, CancelAndTimeOutRemoveTheEntryAndAddTheirLine) {
    Home();
    // A sender other than kSelf makes this another member's challenge, so no notice or pending
    // state is involved.
    Broadcast(UIEventDefine::UIGuildChallenge, Challenge(501, 2000, 0, "Sam"));
    UIGuildFightInfo* other = Entry("501");
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(Shown(other->ChanllageBtn));
    EXPECT_FALSE(Shown(other->CancelBtn));
    ASSERT_NE(system().GetGuildFightInfo(501), nullptr);
    Broadcast(UIEventDefine::UICancelGuildChallenge, Challenge(501, 2000, 0, "Sam"));
    // The entry is gone and one line has taken its place, so the item count is unchanged but the
    // name is now the lamp's.
    EXPECT_EQ(Items(), (std::vector<std::string>{kLamp}));
    EXPECT_EQ(LastItemText(), "【Sam withdrew】");
    EXPECT_EQ(system().GetGuildFightInfo(501), nullptr);  // the system's handle reads empty too
    Broadcast(UIEventDefine::UIGuildChallenge, Challenge(502, 2000, 0));
    Broadcast(UIEventDefine::UITimeOutGuildChallenge, Challenge(502, 2000, 0));
    EXPECT_EQ(Items(), (std::vector<std::string>{kLamp, kLamp}));
    EXPECT_EQ(LastItemText(), "【timed out】");
    EXPECT_TRUE(system().GetGuildType(6));
}

TEST_F(HomeTest, ALateCancelAfterClearingDestroysNothingAndStillAddsItsLine) {
    Home();
    Broadcast(UIEventDefine::UIGuildChallenge, Challenge(501, 2000, 0));
    // Removes the entry behind the challenge's back. Chat 7 is then added as a bystander: if the
    // late cancel removed by position or through a stale handle, that line would be the one to go.
    system().ClearChatItems();
    EXPECT_TRUE(Items().empty());
    Broadcast(UIEventDefine::UIGuildChatInfo, Chat(7, 2000, "after", 1));
    Broadcast(UIEventDefine::UICancelGuildChallenge, Challenge(501, 2000, 0, "Sam"));
    EXPECT_EQ(Items(), (std::vector<std::string>{"7", kLamp}));
}

TEST_F(HomeTest, AcceptingAnotherMembersChallengeSendsItsResponseAndLeavesForTheBattle) {
    OpenHome();
    Broadcast(UIEventDefine::UIGuildChallenge, Challenge(501, 2000, 0, "Sam"));
    // The handler is invoked directly on the entry's button; accepting uses the same deck chooser
    // and anchor as making a challenge.
    Entry("501")->ChanllageBtn->onClick.Invoke();
    ASSERT_EQ(deckAnchors.size(), 1u);
    EXPECT_EQ(deckAnchors[0], At(std::string(kCenter) + "DeckList"));
    deckConfirm.Invoke();
    // Accepting has its own message id, 132202, where a new challenge sends 132201.
    EXPECT_EQ(socialSent, (std::vector<std::int32_t>{132202}));
    // With the player as receiver, the accepted challenge concerns them, so the screen switches
    // off its mask and goes to the pre-battle page. The entry still turns into a line, which is
    // there when the player returns.
    Broadcast(UIEventDefine::UIGuildAccpetChallenge, Challenge(501, 2000, kSelf, "Sam", "Me"));
    EXPECT_FALSE(At("LabourUnionMask")->ActiveSelf());
    EXPECT_EQ(GameCenter::gameMainSystem->PreBattlePage, PreBattlePageKind::GuildChallenge);
    EXPECT_EQ(Items(), (std::vector<std::string>{kLamp}));
    EXPECT_EQ(LastItemText(), "【Me took on Sam】");
}

TEST_F(HomeTest, AResultAddsAReplayLineThatMarksTheWinner) {
    Texts({{"brul_胜利", "won"}, {"brul_失败", "lost"}});
    Home();
    struct Case {
        std::int32_t winner;
        const char* challenger;
        const char* receiver;
    };
    // Winner 1 means the receiver won and winner 0 the challenger. Player1 is the challenger's
    // side and Player2 the receiver's.
    for (const Case& c : {Case{1, "lost", "won"}, Case{0, "won", "lost"}}) {
        SCOPED_TRACE(c.winner);
        auto result = std::make_shared<ResChallengeFightResultMessage>();
        // The id includes the winner, giving 601 and 600, so each pass finds its own replay item
        // although the list is not cleared in between.
        result->Challenge(Challenge(600 + c.winner, 2000, 3000));
        result->Winner(c.winner);
        result->FightId(42);
        Broadcast(UIEventDefine::UIGuildChallengeOver, result);
        engine::Transform* item = Home().ChatContent()->Find(std::to_string(600 + c.winner));
        ASSERT_NE(item, nullptr);
        auto* replay = item->Owner()->GetComponent<UIGuildReplayInfo>();
        EXPECT_EQ(replay->Player1_Result->GetText(), c.challenger);
        EXPECT_EQ(replay->Player2_Result->GetText(), c.receiver);
        EXPECT_EQ(replay->FightID, 42);
    }
}

TEST_F(HomeTest, ReplayWaitsWhileTheOwnChallengeIsPending) {
    Home();
    auto result = std::make_shared<ResChallengeFightResultMessage>();
    result->Challenge(Challenge(700, 2000, 3000));
    result->FightId(88);
    Broadcast(UIEventDefine::UIGuildChallengeOver, result);
    auto* replay = Home().ChatContent()->Find("700")->Owner()->GetComponent<UIGuildReplayInfo>();
    // The player's own pending challenge blocks replays: the click only shows a message box and
    // sends no request. The cancel further down lifts the block, and the same button then works.
    Broadcast(UIEventDefine::UIGuildChallenge, Challenge(701, kSelf, 0));
    replay->ReplayBtn->onClick.Invoke();
    EXPECT_FALSE(Sent(119202));
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"brul_公会挑战无法查看录像"}));
    Broadcast(UIEventDefine::UICancelGuildChallenge, Challenge(701, kSelf, 0));
    replay->ReplayBtn->onClick.Invoke();
    EXPECT_TRUE(Sent(119202));
    // With no replay list to ask, the replay starts as fight type 9.
    EXPECT_EQ(fightTypes, (std::vector<std::int32_t>{9}));
    const auto& calls = CallLog::Entries();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "overlay 3"), calls.end());
}

TEST_F(HomeTest, ReplayTakesTheReplayListsKindWhileThatListExists) {
    Home();
    auto result = std::make_shared<ResChallengeFightResultMessage>();
    result->Challenge(Challenge(710, 2000, 3000));
    result->FightId(91);
    Broadcast(UIEventDefine::UIGuildChallengeOver, result);
    auto* replay = Home().ChatContent()->Find("710")->Owner()->GetComponent<UIGuildReplayInfo>();
    // The replay layer answers the list's kind while its list exists, none once it is gone.
    struct ReplayList : RecordingBattleViewHooks {
        // An empty optional means that no replay list exists, in which case the item falls back to
        // its own fight type.
        std::optional<std::int32_t> ReplayFightType() override { return kind; }
        std::optional<std::int32_t> kind;
    };
    auto list = std::make_shared<ReplayList>();
    auto previous = AppHook<BattleViewHooks>::Set(list);
    list->kind = 5;
    replay->ReplayBtn->onClick.Invoke();
    list->kind.reset();
    replay->ReplayBtn->onClick.Invoke();
    AppHook<BattleViewHooks>::Set(previous);
    // The first click takes 5 from the existing list; the second, after the reset, takes the
    // fallback 9.
    EXPECT_EQ(fightTypes, (std::vector<std::int32_t>{5, 9}));
}

TEST_F(HomeTest, BackWithAPendingChallengeAsksFirst) {
    OpenHome();
    Broadcast(UIEventDefine::UIGuildChallenge, Challenge(500, kSelf, 0));
    // With a challenge pending, going back only opens a question. The screen stays and no cancel
    // message is sent until OK is pressed.
    Click(std::string(kCenter) + "BackBtn");
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "brul_公会挑战退出提示");
    EXPECT_EQ(boxes->boxes[0].mode, 2);
    if (boxes->boxes[0].onCancel) boxes->boxes[0].onCancel.Invoke();  // Cancel only closes the box
    EXPECT_TRUE(At("LabourUnionMask")->ActiveSelf());
    EXPECT_TRUE(Home().IsInFight);
    EXPECT_FALSE(Sent(132204));
    // OK withdraws the challenge with message 132204, closes the screen and ends the pending
    // state, so the player does not leave an open challenge behind.
    boxes->boxes[0].onOk.Invoke();
    EXPECT_TRUE(Sent(132204));
    EXPECT_FALSE(At("LabourUnionMask")->ActiveSelf());
    EXPECT_FALSE(Home().IsInFight);
    EXPECT_TRUE(Home().IsShow());  // closing leaves the root to the manager
}

// ---- cards and buttons ----

TEST_F(HomeTest, JobNames) {
    // Only 3 and 2 have names of their own; 0, negative and too large values all read as member.
    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {3, "leader"}, {2, "admin"}, {1, "member"}, {0, "member"}, {-1, "member"}, {4, "member"}};
    for (const auto& [job, name] : cases) EXPECT_EQ(UILabourUnionForm::GetGuildPlayerJob(job), name) << job;
}

TEST_F(HomeTest, AJobChangeShowsTheTipAndAnUnknownJobKeepsItsText) {
    Home();
    const std::string tip = std::string(kCenter) + "JobChangeTip";
    Broadcast(UIEventDefine::UIGuildJobChanged, std::int32_t{2});
    EXPECT_TRUE(At(tip)->ActiveSelf());
    EXPECT_EQ(TextAt(tip + "/JobChangeText"), "now admin");
    EXPECT_EQ(TextAt("LabourUnionMask/Left/RoleBg/RoleInfoBg/RolePost"), "admin");
    // Job 4 has no change text, so the tip keeps the sentence of the change before it, while the
    // player card falls back to member.
    Broadcast(UIEventDefine::UIGuildJobChanged, std::int32_t{4});
    EXPECT_EQ(TextAt(tip + "/JobChangeText"), "now admin");
    EXPECT_EQ(TextAt("LabourUnionMask/Left/RoleBg/RoleInfoBg/RolePost"), "member");
}

TEST_F(HomeTest, AJobChangeBeforeTheFormExistedShowsOnTheFirstShow) {
    // The change is stored before the form exists, so no event can reach it. Showing the form must
    // pick it up and reset the value to -1, or the tip would return on every show.
    system().LeaveJob = 3;
    OpenHome();
    EXPECT_EQ(TextAt(std::string(kCenter) + "JobChangeTip/JobChangeText"), "now leader");
    EXPECT_EQ(system().LeaveJob, -1);
}

TEST_F(HomeTest, TheShopButtonAlwaysLooksLockedAndDoesNothing) {
    OpenHome();
    const std::string buttons = "LabourUnionMask/Left/ButtonGroup/";
    EXPECT_TRUE(At(buttons + "UnionShopBtn/UnionShopLock")->ActiveSelf());
    EXPECT_FALSE(At(buttons + "UnionHonorBtn/UnionHonorLock")->ActiveSelf());
    EXPECT_FALSE(At(buttons + "UnionTaskBtn/UnionTaskLock")->ActiveSelf());
    EXPECT_EQ(At(buttons + "UnionShopBtn")->GetComponent<engine::Button>()->onClick.PersistentListenerCount(), 0u);
    // Drops what opening the screen sent, so that anything found afterwards must come from the
    // click.
    sent.clear();
    Click(buttons + "UnionShopBtn");
    EXPECT_TRUE(sent.empty());
}

TEST_F(HomeTest, ShowingAsAMemberSendsNoApplicationOrMemberRequests) {
    system().PlayerJob = 1;
    system().myGuildInfo->GuildBriefInfo()->JoinMethod(1);
    OpenHome();
    EXPECT_TRUE(Sent(136212));
    EXPECT_FALSE(Sent(136213));
    EXPECT_FALSE(Sent(136210));
    // Cleared so that the second half sees only the requests of the leader's show. Hiding and
    // opening again is enough to repeat the requests with the new job.
    sent.clear();
    Home().Hide();
    system().PlayerJob = 3;
    system().Open();
    EXPECT_TRUE(Sent(136213));
    EXPECT_TRUE(Sent(136210));
}

TEST_F(HomeTest, HidingClearsRedPointsFourFiveAndSix) {
    OpenHome();
    // Red point 1 is set as a control: it must survive, which shows that hiding clears chosen keys
    // and not the whole set.
    for (std::int32_t key : {1, 4, 5, 6}) system().ChangeGuildType(key, true);
    Home().Hide();
    for (std::int32_t key : {4, 5, 6}) EXPECT_FALSE(system().GetGuildType(key)) << key;
    EXPECT_TRUE(system().GetGuildType(1));
}

TEST_F(HomeTest, MemberCountEventChangesOnlyTheCountAndMembersEventNothing) {
    unions->Levels(3);
    Home();
    system().myGuildInfo->GuildBriefInfo()->MemberNum(12);
    system().myGuildInfo->GuildBriefInfo()->MemberLimit(30);
    const std::vector<std::string> before = Items();
    // A new member list alone must not touch the count, so the text is still empty. The separate
    // count event then writes it from the guild record as 12/30.
    Broadcast(UIEventDefine::UIRefreshGuildMembers, std::make_shared<std::vector<std::shared_ptr<GuildMemberInfo>>>());
    EXPECT_EQ(TextAt(std::string(kCenter) + "UnionMember/UnionMemberText"), "");
    Broadcast(UIEventDefine::UIGuildMembersCount);
    EXPECT_EQ(TextAt(std::string(kCenter) + "UnionMember/UnionMemberText"), "12/30");
    EXPECT_EQ(Items(), before);
}

TEST_F(HomeTest, AnotherGuildsRecordLeavesTheCardAndRedPointFourAlone) {
    Home();
    // Guild 99 is not the player's guild, whose id is 77. Its record may be broadcast too, and it
    // must change neither the name on the card nor red point 4.
    auto other = guildtest::Guild(99, 5, 2);
    other->Notice("their notice");
    Broadcast(UIEventDefine::UIGuildInfoRefresh, other);
    EXPECT_EQ(TextAt("LabourUnionMask/Left/LabourUnionInfo/UnionTitle/UnionName"), "");
    EXPECT_FALSE(system().GetGuildType(4));
    auto mine = guildtest::Guild(77, kSelf, 1);
    mine->Notice("our notice");
    Broadcast(UIEventDefine::UIGuildInfoRefresh, mine);
    EXPECT_EQ(TextAt("LabourUnionMask/Left/LabourUnionInfo/UnionTitle/UnionName"), "g77");
    EXPECT_EQ(TextAt(std::string(kCenter) + "UnionNoticeBg/UnionNoticeText"), "our notice");
    EXPECT_TRUE(system().GetGuildType(4));
}

// One set of thresholds and the text and bar fill they should give. A recordLevel of 0 stands for
// the usual case, where record and system hold the same level.
struct ProgressCase {
    const char* name;
    std::vector<std::int32_t> levelUps;  // level_up of levels 1, 2, ...
    std::int32_t level;
    std::int32_t contribute;
    std::string text;
    float fill;
    // The level the guild record holds; 0: the same as `level`.
    std::int32_t recordLevel = 0;
};

// In the second case, 1500 - 1000 over 2000 - 1000 gives 500/1000. In the last, the level is 3 but
// the record still says 2, so counting starts at level 1's threshold: 1500 - 1000 over 3000 - 1000
// gives 500/2000, a quarter of the bar.
TEST_F(HomeTest, LevelProgressInsideTheCurrentLevel) {
    const std::vector<ProgressCase> cases = {
        {"the first level uses 0 as the previous threshold", {1000, 2000}, 1, 400, "400/1000", 0.4f},
        {"a later level counts from the previous one", {1000, 2000}, 2, 1500, "500/1000", 0.5f},
        {"an empty span shows a full bar", {1000, 1000}, 2, 1000, "0/0", 1.0f},
        // A level change the record has not caught up with: the previous threshold is the record's.
        {"the previous threshold is below the record's level", {1000, 2000, 3000}, 3, 1500, "500/2000", 0.25f, 2},
    };
    Home();
    for (const ProgressCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto rows = std::make_shared<guildtest::UnionRows>();
        rows->Levels(static_cast<std::int32_t>(c.levelUps.size()));
        for (std::size_t i = 0; i < c.levelUps.size(); ++i) {
            // Levels start at 1 while the vector starts at 0, hence i + 1. GetBean hands out const
            // rows, so the cast is needed to set the threshold.
            std::const_pointer_cast<T_unionBean>(rows->GetBean(static_cast<std::int32_t>(i + 1)))->SetLevel_up(c.levelUps[i]);
        }
        SrcFactory::t_unionContainer = rows;
        // The level is held both by the system and by the guild record, and the two are set
        // separately so that a case can make them differ.
        system().GuildLv = c.level;
        system().myGuildInfo->Contribute(c.contribute);
        ASSERT_NE(system().myGuildInfo->GuildBriefInfo(), nullptr);
        system().myGuildInfo->GuildBriefInfo()->GuildLevel(c.recordLevel != 0 ? c.recordLevel : c.level);
        // A null message repaints the cards from what the guild system already holds.
        Home().RefreshPlayerGuildInfo(nullptr);
        EXPECT_EQ(TextAt("LabourUnionMask/Left/LabourUnionInfo/UnionSlider/LabourUnionLvText"), c.text);
        const float value = At("LabourUnionMask/Left/LabourUnionInfo/UnionSlider")->GetComponent<engine::Slider>()->GetValue();
        // An empty span would divide zero by zero; the bar must show full and not receive NaN.
        EXPECT_FALSE(std::isnan(value));
        EXPECT_FLOAT_EQ(value, c.fill);
    }
}

TEST_F(HomeTest, AZeroDailyCapGivesAFullOrEmptyBar) {
    // Row 83 is kDailyCapRow, so the daily cap is 0 here and cannot be used as a divisor. A
    // contribution of 5 then fills the bar and 0 leaves it empty.
    globals->Row(83, 0);
    Home();
    const std::string bar = "LabourUnionMask/Left/RoleBg/Rolecontribution/contributionBg/RoleSlider";
    for (const auto& [given, fill] : std::vector<std::pair<std::int32_t, float>>{{5, 1.0f}, {0, 0.0f}}) {
        system().PlayerDailyContribute = given;
        Home().RefreshPlayerGuildInfo(nullptr);
        EXPECT_FLOAT_EQ(At(bar)->GetComponent<engine::Slider>()->GetValue(), fill) << given;
    }
    EXPECT_EQ(TextAt("LabourUnionMask/Left/RoleBg/Rolecontribution/contributionBg/ContributionValue"), "0/0");
}

// ---- level change ----

struct UnionLevel {
    std::int32_t num = 30;
    // Counted in tenths of a percent: 50 is shown as 5% and 100 as 10%.
    std::int32_t weekTaskReward = 50;
    // Relative weights of the four task grades; a chance is one weight over their sum. The
    // defaults add up to 100, so they read directly as percentages. The first grade gets no line
    // of its own.
    std::array<std::int32_t, 4> weights{70, 20, 8, 2};
};

// `from` fills the row of level 1 and `to` that of level 2. Empty braces keep the defaults, so
// only the fields named in a case differ.
struct LvChangeCase {
    const char* name;
    UnionLevel from;
    UnionLevel to;
    std::string lines;
};

// Supplies two adjacent guild levels and short benefit texts, so the expected strings show which
// benefit changed and how.
class LevelChangeTest : public HomeTest {
protected:
    void Rows(const UnionLevel& from, const UnionLevel& to) {
        auto rows = std::make_shared<guildtest::UnionRows>();
        rows->Levels(2);
        const auto set = [&rows](std::int32_t level, const UnionLevel& v) {
            auto row = std::const_pointer_cast<T_unionBean>(rows->GetBean(level));
            row->SetNum(v.num);
            row->SetWeek_task_reward(v.weekTaskReward);
            row->SetWeek_task_1(v.weights[0]);
            row->SetWeek_task_2(v.weights[1]);
            row->SetWeek_task_3(v.weights[2]);
            row->SetWeek_task_4(v.weights[3]);
        };
        set(1, from);
        set(2, to);
        SrcFactory::t_unionContainer = rows;
    }
    void SetUp() override {
        HomeTest::SetUp();
        Texts({{"brul_公会升级提示", "Level {0}"},
               {"brul_公会信息_公会人数上限", "Members "},
               {"brul_公会信息_周任务奖励加成", "Bonus "},
               {"brul_公会信息_稀有周任务概率", "Rare "},
               {"brul_公会信息_史诗周任务概率", "Epic "},
               {"brul_公会信息_传说周任务概率", "Legend "}});
    }
};

// Lines depend on chances and not on raw weights: 140, 40, 16 and 4 add up to 200 and give the
// same 70, 20, 8 and 2 percent, so nothing is listed. A sum of zero counts as no chance, which
// avoids a division by zero; going to 0, 1, 0, 1 then lists Rare and Legend at 50% and skips Epic,
// which stays at 0%.
TEST_F(LevelChangeTest, TheChangedBenefitsLineByLine) {
    const std::vector<LvChangeCase> cases = {
        {"the member limit", {}, {.num = 35}, "Members 30→35\n"},
        {"the task bonus", {}, {.weekTaskReward = 100}, "Bonus 5%→10%\n"},
        {"the chances", {}, {.weights = {60, 25, 10, 5}}, "Rare 20%→25%\nEpic 8%→10%\nLegend 2%→5%\n"},
        {"proportional weights keep every chance", {}, {.weights = {140, 40, 16, 4}}, ""},
        {"a zero weight sum reads as no chance", {.weights = {0, 0, 0, 0}}, {.weights = {0, 1, 0, 1}},
         "Rare 0%→50%\nLegend 0%→50%\n"},
        {"a third of the weights", {}, {.weights = {1, 1, 1, 0}}, "Rare 20%→33.33334%\nEpic 8%→33.33334%\nLegend 2%→0%\n"},
    };
    for (const LvChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rows(c.from, c.to);
        EXPECT_EQ(UILabourUnionForm::LvChangeInfo(2), c.lines);
    }
}

TEST_F(LevelChangeTest, TheEventOpensThePanelMovesTheLevelAndMarksRedPointFive) {
    // Only the member limit differs between the rows, so the panel must hold the level's title
    // line and that single benefit.
    Rows({}, {.num = 35});
    Home();
    auto msg = std::make_shared<ResGuildLevelChangeMessage>();
    msg->Level(2);
    Broadcast(UIEventDefine::UIGuildLvChange, msg);
    EXPECT_TRUE(At("LabourUnionMask/UnionLvUpBG")->ActiveSelf());
    EXPECT_EQ(TextAt("LabourUnionMask/UnionLvUpBG/UnionLvUpBg2/frame/Scroll View/Viewport/Content/LvChangeContent"),
              "Level 2\nMembers 30→35\n");
    // The event itself moves the system's level, without waiting for a new guild record.
    EXPECT_EQ(system().GuildLv, 2);
    EXPECT_TRUE(system().GetGuildType(5));
}

TEST_F(LevelChangeTest, ConfirmingShowsTheRewardsOnlyWhenOneCounts) {
    Rows({}, {});
    Home();
    const auto reward = [](RewardType type, std::int32_t number) {
        auto r = std::make_shared<Reward>();
        r->RewardType(type);
        r->RewardNumber(number);
        return r;
    };
    // A reward counts only if its number is above zero. The first list pairs an empty Gold reward
    // with 100 Dust and still gives one popup; an empty list and Gold 0 alone give none, though
    // the panel closes in each case.
    const std::vector<std::pair<std::vector<std::shared_ptr<Reward>>, std::size_t>> cases = {
        {{reward(RewardType::Gold, 0), reward(RewardType::Dust, 100)}, 1}, {{}, 0}, {{reward(RewardType::Gold, 0)}, 0}};
    for (const auto& [rewards, popups] : cases) {
        boxes->rewards.clear();
        auto msg = std::make_shared<ResGuildLevelChangeMessage>();
        msg->Level(2);
        msg->Rewards(rewards);
        Broadcast(UIEventDefine::UIGuildLvChange, msg);
        Click("LabourUnionMask/UnionLvUpBG/UnionLvUpBg2/frame/LvUpOkBtn");
        EXPECT_EQ(boxes->rewards.size(), popups) << rewards.size();
        EXPECT_FALSE(At("LabourUnionMask/UnionLvUpBG")->ActiveSelf());
    }
}

// The emote button opens the guild home's own picker, set to the guild channel for the player.
TEST_F(HomeTest, TheEmoteButtonOpensAPickerThatSendsOnTheGuildChannel) {
    OpenHome();
    ASSERT_NE(Home().UnionExpression.TryGet(), nullptr);
    Home().UnionExpression->Press();
    // The picker is made on first use, so this handle is read only after the press.
    engine::SceneObject* picker = Home().expressionForm.TryGet();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->ActiveSelf());
    UIExpressionForm* form = picker->GetComponent<UIExpressionForm>();
    ASSERT_NE(form, nullptr);
    // The picker must be set to the guild channel and the player's own id, as these decide where a
    // chosen emote goes.
    EXPECT_EQ(form->m_chatType, SocialSystem::ChatTypeEnum::ChatType_Guild);
    EXPECT_EQ(form->m_playerID, Player::PlayerData->PlayerId);
}

}  // namespace UILabourUnionForm_test
