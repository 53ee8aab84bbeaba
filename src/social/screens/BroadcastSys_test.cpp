/*
 * Runs the marquee and the announcement board on a small object tree built by hand, with time
 * moved on frame by frame. Lines enter through the lamp system and are watched on the bar, while
 * announcement lists and view results are encoded and passed straight to the board's handlers.
 * What the board sends or shows in a message box ends up in recording doubles. The player data,
 * save data, language and delay table are statics that SetUp fills anew and that some tests change
 * midway. Simulated time must advance through Frame alone, or the fixture's clock drifts from the
 * runtime's.
 */
#include "social/screens/BroadcastSys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/core/ClientSetting.h"
#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/lobby/LobbyNeighbours.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "support/app/player/PlayerTestTables.h"
#include "config/SrcFactory.h"
#include "config/tables/PlayerTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/UiRect.h"
#include "engine/tween/Tweener.h"
#include "foundation/FLogger.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/older/MsgType.h"
#include "net/older/OlderCodec.h"
#include "social/LampMessagelSystem.h"
#include "social/SocialSetup.h"
#include "social/SocialServices.h"
#include "support/social/screens/NoticeTestSupport.h"
#include "support/ConsoleCapture.h"
#include "support/NetHookDoubles.h"
#include "support/RecordingLobbyNeighbours.h"
#include "support/ScopedRuntime.h"
#include "support/ui/UiTestFixtures.h"

namespace BroadcastSys_test {

// Quarter seconds add up exactly, so waits and tweens land on frames.
constexpr double kStep = 0.25;

// Keeps type and body together in sending order, so one comparison checks which requests went out,
// for which announcement, and in what sequence.
class SentViews : public LobbyOlderLink {
public:
    void SendMsg(std::int32_t msgType, std::int32_t body) override { sent.emplace_back(msgType, body); }
    std::vector<std::pair<std::int32_t, std::int32_t>> sent;
};

// The callbacks are dropped, so no button of a box is ever pressed in these tests. Title and text
// are joined by a bar, as in "brul_提示|brul_该公告已失效".
class Boxes : public MessageBoxHookDouble {
public:
    void ShowMessage(const std::string& title, const std::string& text, bool, std::int32_t, Callback<>, Callback<>,
                     const std::string&, const std::string&) override {
        shown.push_back(title + "|" + text);
    }
    std::vector<std::string> shown;
};

engine::Text* MakeText(const std::string& name, engine::Transform* parent) {
    engine::SceneObject* o = engine::SceneObject::CreateUi(name);
    o->GetTransform()->SetParent(parent, false);
    return o->AddComponent<engine::Text>();
}

using noticetest::Announcement;

// Only the parts that the tests read are wired. The reward icon, for one, stays unset here and is
// checked on the real template in the lobby test.
class BroadcastSysTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Two tests look for log text in the captured console, so logging has to be on.
        FLogger::isWriteLog = true;
        uitest::UseRepoResources();
        InstallSocial();
        GameCenter::lampMessagelSystem = std::make_unique<LampMessagelSystem>();
        lamp = CurrentLampMessagelSystem();
        // With a scroll of five seconds, a delay of three makes a full cycle of eight seconds per
        // line, which the timing checks below rely on.
        SetDelayRow(3);
        // The fixture and the hook share ownership of the double, so a test can still read what
        // was recorded.
        TestNeighbours().gsLink = link;
        Hook<MessageBoxHook>::Set(boxes);
        Player::PlayerData = std::make_shared<PlayerDataInfo>();
        Player::SaveData = std::make_shared<PlayerSaveData>();
        ClientSetting::Language = LanguageEnum::Language_EN;

        root = engine::SceneObject::CreateUi("Lobby");
        // The root stays inactive while the fields are assigned and is switched on as the last
        // step of SetUp, so the board does not start with half of its references empty.
        root->SetActive(false);
        board = root->AddComponent<BroadcastSys>();
        bar = engine::SceneObject::CreateUi("Bar");
        bar->GetTransform()->SetParent(root->GetTransform(), false);
        board->broadTran = bar->GetTransform();
        marquee = MakeText("Marquee", bar->GetTransform());
        // The width is fixed so that the scroll can be worked out by hand: it ends at -720 - 500 =
        // -1220 and lasts 500 / 100 = 5 seconds.
        marquee->Owner()->GetTransform()->AsUiRect()->SetSizeDelta(engine::Vector2(500, 40));
        board->MarqueeText = marquee;

        engine::SceneObject* rows = engine::SceneObject::CreateUi("Rows");
        rows->GetTransform()->SetParent(root->GetTransform(), false);
        board->content = rows->GetTransform();
        engine::SceneObject* row = engine::SceneObject::CreateUi("Row");
        // The row is a pattern to copy, not an entry, so it is kept hidden.
        row->SetActive(false);
        NoticeItem* item = row->AddComponent<NoticeItem>();
        item->AnnouncementTitle = MakeText("Title", row->GetTransform());
        item->AnnouncementTime = MakeText("Time", row->GetTransform());
        item->ReadState = MakeText("State", row->GetTransform());
        board->TemplateNoticeItem = row;
        badge = engine::SceneObject::CreateUi("Badge");
        badge->GetTransform()->SetParent(root->GetTransform(), false);
        board->NoticeTip = badge;
        detail = engine::SceneObject::CreateUi("Detail");
        detail->GetTransform()->SetParent(root->GetTransform(), false);
        // Starting hidden lets a test tell from ActiveSelf whether an announcement was opened.
        detail->SetActive(false);
        board->AnnouncementDetail = detail;
        board->AnnouncementTitle = MakeText("DetailTitle", detail->GetTransform());
        board->AnnouncementInfo = MakeText("DetailInfo", detail->GetTransform());
        board->AnnouncementButtonText = MakeText("Button", detail->GetTransform());
        board->RewardAmount = MakeText("Amount", detail->GetTransform());
        root->SetActive(true);
    }

    // Replaces the whole table. A negative value leaves the table present but without the delay
    // row, while 0 would still add a row with a delay of zero.
    void SetDelayRow(int seconds) {
        auto table = std::make_shared<playertest::RowsOf<T_globalContainer>>();
        if (seconds >= 0) {
            auto row = std::make_shared<T_globalBean>();
            row->SetId(BroadcastSys::kLampDelayRow);
            row->SetIntValue(seconds);
            table->Put(row);
        }
        SrcFactory::t_globalContainer = table;
    }
    float BarScale() const { return bar->GetTransform()->LocalScale().x; }
    float TextX() const { return marquee->Owner()->GetTransform()->LocalPosition().x; }

    // Goes through the lamp system instead of writing to LampList, because that call also tells
    // the board about the line. The first test sees the text on the marquee before any frame has
    // run.
    void Queue(const std::string& line) {
        auto info = std::make_shared<LampMessageInfo>();
        info->LampModel(2);
        info->LampContent(line);
        auto m = std::make_shared<ResLampMessage>();
        m->Lamp(info);
        lamp->SetLampMessageInfo(m);
    }

    // One frame; returns the line on the bar when the bar shows, else "".
    std::string Frame() {
        runtime.Get().StepFrames(1, kStep);
        now += kStep;
        // The scale is 0 when the bar is hidden and 1 when it shows, so 0.5 separates the two
        // without an exact float comparison.
        return BarScale() > 0.5f ? marquee->GetText() : std::string();
    }

    // The lines as they appeared on the bar, with the moment each appeared.
    std::vector<std::pair<std::string, double>> Watch(double seconds) {
        // A line counts as appeared when it differs from the line of the frame before. Hidden
        // frames reset that memory, so the same text shown twice with a gap counts twice. The
        // memory is also empty at the start, so a line already on the bar is reported at the first
        // frame watched.
        std::vector<std::pair<std::string, double>> appeared;
        std::string last;
        const double end = now + seconds;
        // Watch(4) runs 16 frames of a quarter second. The small margin keeps a rounding error in
        // the end time from adding one more.
        while (now < end - 1e-9) {
            const std::string line = Frame();
            if (!line.empty() && line != last) appeared.emplace_back(line, now);
            last = line;
        }
        return appeared;
    }

    void Deliver(const std::vector<std::shared_ptr<Notice>>& list) {
        std::istringstream body(VornNet::Encode(list));
        board->OnAnnouncementsUpdated(body);
    }
    // The body holds a result code and no announcement id, so the board can only match an answer
    // to a request by order.
    void Result(VornNet::AnnouncementViewResult result) {
        std::istringstream body(VornNet::Encode(result));
        board->OnAnnouncementViewResult(body);
    }
    std::vector<std::string> RowTitles() const {
        std::vector<std::string> titles;
        for (const auto& ref : board->AnnouncementItemCache) {
            NoticeItem* row = ref.TryGet();
            // Inactive rows are skipped, so the result is what a player would see, from top to
            // bottom.
            if (row != nullptr && row->Owner()->ActiveSelf()) titles.push_back(row->AnnouncementTitle.TryGet()->GetText());
        }
        return titles;
    }
    // Returns null for an announcement without a row, for instance one beyond the ten shown.
    // StateOf and OpenAndClaim use the result unchecked, so they need an id that is on the board.
    NoticeItem* RowOf(std::int32_t id) const {
        for (const auto& ref : board->AnnouncementItemCache) {
            if (NoticeItem* row = ref.TryGet(); row != nullptr && row->AnnouncementId == id) return row;
        }
        return nullptr;
    }
    std::string StateOf(std::int32_t id) const { return RowOf(id)->ReadState.TryGet()->GetText(); }
    // The claim takes no id and acts on the announcement opened last, so the two calls must stay
    // in this order.
    void OpenAndClaim(std::int32_t id) {
        NoticeItem* row = RowOf(id);
        board->ShowAnnouncementInfo(row->_NoticeInfo, row);
        board->ClaimAnnouncementReward();
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    engine::test::ScopedRuntime runtime;
    engine::test::ConsoleCapture console;
    LampMessagelSystem* lamp = nullptr;
    std::shared_ptr<SentViews> link = std::make_shared<SentViews>();
    std::shared_ptr<Boxes> boxes = std::make_shared<Boxes>();
    engine::SceneObject* root = nullptr;
    engine::SceneObject* bar = nullptr;
    engine::SceneObject* badge = nullptr;
    engine::SceneObject* detail = nullptr;
    engine::Text* marquee = nullptr;
    BroadcastSys* board = nullptr;
    double now = 0;
};

TEST_F(BroadcastSysTest, ALineShowsAfterTheDelayAndScrollsItsWidthPastTheBar) {
    Queue("hello");
    EXPECT_EQ(marquee->GetText(), "hello");
    std::vector<float> xs;
    std::vector<float> scales;
    std::shared_ptr<engine::Tween> scroll;
    // Forty frames are ten seconds: three of delay, five of scroll and a rest in which the bar
    // must be hidden again.
    for (int i = 0; i < 40; ++i) {
        Frame();
        xs.push_back(TextX());
        scales.push_back(BarScale());
        // Keeps the first tween seen, so that its end and duration can still be checked after the
        // scroll is over.
        if (!scroll) scroll = board->BroadTweenPos;
    }
    // Hidden for the three seconds of delay (frames end at 0.25 s, 0.5 s ...), then shown.
    const auto shown = std::find(scales.begin(), scales.end(), 1.0f) - scales.begin();
    // Three seconds are 12 frames, so the frame that ends at 3.0 s has index 11. Index 12 allows
    // for the wait being noticed one frame later.
    EXPECT_TRUE(shown == 11 || shown == 12) << shown;
    auto tween = std::dynamic_pointer_cast<engine::Tweener<float>>(scroll);
    ASSERT_NE(tween, nullptr);
    EXPECT_FLOAT_EQ(tween->EndValue(), -1220.0f);
    EXPECT_FLOAT_EQ(tween->Duration(), 5.0f);
    // Half-way through the scroll the line has gone half the way, at a steady pace.
    EXPECT_NEAR(xs[shown + 10], -1220.0f / 2, 2 * 1220.0f / 20);
    // The scroll takes 20 frames of 61 units each, so the tolerance above is two frames of travel.
    // The loop stops short of the last frame because the text jumps back to 0 when the scroll
    // ends, which would break the steady decrease.
    for (auto i = shown + 1; i < shown + 19; ++i) EXPECT_LT(xs[i], xs[i - 1]) << i;
    // Shown for the five seconds of the scroll, hidden again after.
    EXPECT_EQ(scales[shown + 18], 1.0f);
    EXPECT_EQ(scales.back(), 0.0f);
    EXPECT_EQ(xs.back(), 0.0f);
    EXPECT_TRUE(lamp->LampList.empty());
    EXPECT_FALSE(board->LampBusy());
}

TEST_F(BroadcastSysTest, LinesQueuedDuringAScrollEachGetTheirOwnDelay) {
    Queue("one");
    // Three seconds of delay and about one of scroll, so the next lines arrive while the bar is in
    // use.
    Watch(4);  // "one" is scrolling
    Queue("two");
    Queue("three");
    Queue("four");
    const auto appeared = Watch(40);
    ASSERT_EQ(appeared.size(), 4u);
    EXPECT_EQ(appeared[0].first, "one");  // still scrolling
    EXPECT_EQ(appeared[1].first, "two");
    EXPECT_EQ(appeared[2].first, "three");
    EXPECT_EQ(appeared[3].first, "four");
    // Scroll of 5 s, then 3 s of delay, between each.
    EXPECT_NEAR(appeared[2].second - appeared[1].second, 8.0, 2 * kStep);
    // The gap between "one" and "two" is not measured, because "one" was already showing and its
    // recorded time is only the start of this watch. The tolerance of two frames is half a second.
    EXPECT_NEAR(appeared[3].second - appeared[2].second, 8.0, 2 * kStep);
    EXPECT_TRUE(lamp->LampList.empty());
}

TEST_F(BroadcastSysTest, ALineArrivingDuringTheDelayStartsNoSecondRoutine) {
    Queue("first");
    Frame();
    Queue("second");
    // Busy covers the delay as well as the scroll. That is what keeps the second line from
    // starting a wait of its own while the first is still hidden.
    EXPECT_TRUE(board->LampBusy());
    // Thirty seconds leave room for both cycles of eight seconds and for any surplus showing,
    // which would raise the count above two.
    const auto appeared = Watch(30);
    ASSERT_EQ(appeared.size(), 2u);
    EXPECT_EQ(appeared[0].first, "first");
    EXPECT_EQ(appeared[1].first, "second");
    EXPECT_TRUE(lamp->LampList.empty());
}

TEST_F(BroadcastSysTest, WithoutTheDelayRowTheLineStaysQueued) {
    SetDelayRow(-1);
    Queue("waiting");
    EXPECT_TRUE(Watch(10).empty());
    EXPECT_EQ(lamp->LampList, (std::vector<std::string>{"waiting"}));
    // The board must not stay busy after giving up for lack of a delay, or no later line could
    // start it again.
    EXPECT_FALSE(board->LampBusy());
    SetDelayRow(1);
    // Putting the row back is followed by a new line, and that arrival sets the board going. The
    // older line is still at the front of the list and so comes out first.
    Queue("next");
    const auto appeared = Watch(20);
    ASSERT_EQ(appeared.size(), 2u);
    EXPECT_EQ(appeared[0].first, "waiting");
    EXPECT_EQ(appeared[1].first, "next");
}

TEST_F(BroadcastSysTest, TheBoardShowsAtMostTenRowsNewestFirst) {
    std::vector<std::shared_ptr<Notice>> list;
    // Sent oldest first, so the newest-first order of the rows has to come from the board.
    for (int i = 1; i <= 12; ++i) list.push_back(Announcement(i, i));
    Deliver(list);
    std::vector<std::string> expected;
    for (int i = 12; i > 2; --i) expected.push_back("title " + std::to_string(i));
    EXPECT_EQ(RowTitles(), expected);
    // The limit of ten applies to the rows only; the cache keeps all twelve, including 1 and 2,
    // which get no row.
    EXPECT_EQ(board->AnnouncementCache.size(), 12u);
    EXPECT_TRUE(badge->ActiveSelf());
    // A repeated list adds nothing.
    Deliver(list);
    // The second delivery is decoded into new objects, so repeats have to be recognised by their
    // content and not by pointer.
    EXPECT_EQ(board->AnnouncementCache.size(), 12u);
}

TEST_F(BroadcastSysTest, TheFirstExpiredAnnouncementEndsTheList) {
    // Number 3 is valid, yet it is left out because it follows the expired one in the list. Number
    // 1 comes before it and stays.
    Deliver({Announcement(1, 1), Announcement(2, 2, NoticePrizeKind::None, 0, true), Announcement(3, 3)});
    EXPECT_EQ(RowTitles(), (std::vector<std::string>{"title 1"}));
}

TEST_F(BroadcastSysTest, ViewResultsApplyToTheAnnouncementsTheyAnswer) {
    using R = VornNet::AnnouncementViewResult;
    // Only number 2 has a prize, so the Dust count shows which announcement a success was applied
    // to. Number 3 is left for the other results.
    Deliver({Announcement(1, 1), Announcement(2, 2, NoticePrizeKind::Dust, 50), Announcement(3, 3)});
    // Two views before any answer: each answer belongs to its own request.
    OpenAndClaim(1);
    OpenAndClaim(2);
    EXPECT_FALSE(detail->ActiveSelf());
    EXPECT_EQ(link->sent, (std::vector<std::pair<std::int32_t, std::int32_t>>{{BroadcastSys::C2S_ViewNotice, 1}, {BroadcastSys::C2S_ViewNotice, 2}}));
    Result(R::Success);
    EXPECT_EQ(StateOf(1), "brul_已读");
    EXPECT_EQ(StateOf(2), "brul_未读");
    // Still zero, since the first answer belongs to number 1. Paying here would mean that the
    // answer had been matched to the request sent last.
    EXPECT_EQ(Player::PlayerData->Dust, 0);
    Result(R::Success);
    EXPECT_EQ(StateOf(2), "brul_已读");
    EXPECT_EQ(Player::PlayerData->Dust, 50);
    // Ids are saved in the order in which their successes arrive.
    EXPECT_EQ(Player::SaveData->ViewedNotices, (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(badge->ActiveSelf());  // 3 is still unread

    // Already viewed: the row stays unread and the badge stays.
    OpenAndClaim(3);
    Result(R::AlreadyViewed);
    EXPECT_EQ(StateOf(3), "brul_未读");
    EXPECT_TRUE(badge->ActiveSelf());
    EXPECT_TRUE(boxes->shown.empty());

    // An answer other than success uses up its request but leaves the announcement unread, so the
    // same one can be claimed again after each of them.
    OpenAndClaim(3);
    Result(R::NoSuchAnnouncement);
    OpenAndClaim(3);
    Result(R::Expired);
    EXPECT_EQ(boxes->shown, (std::vector<std::string>{"brul_提示|brul_该公告已被删除", "brul_提示|brul_该公告已失效"}));

    OpenAndClaim(3);
    Result(R::Success);
    EXPECT_FALSE(badge->ActiveSelf());
    // A viewed announcement sends nothing more, and a stray answer is ignored.
    const auto before = link->sent.size();
    OpenAndClaim(3);
    EXPECT_EQ(link->sent.size(), before);
    Result(R::Success);
    // With no request waiting there is nothing to match the answer to, so it is logged and the
    // saved ids stay as they were.
    EXPECT_TRUE(console.Contains("no view pending"));
    EXPECT_EQ(Player::SaveData->ViewedNotices, (std::vector<std::int32_t>{1, 2, 3}));
}

TEST_F(BroadcastSysTest, WithoutSaveDataASuccessCreditsButCannotRecord) {
    Player::SaveData.reset();
    Deliver({Announcement(5, 5, NoticePrizeKind::Gold, 7)});
    OpenAndClaim(5);
    Result(VornNet::AnnouncementViewResult::Success);
    // The prize is credited although there is no save data to note the view in. The row then stays
    // unread, as the last check shows.
    EXPECT_EQ(Player::PlayerData->Gold, 7);
    EXPECT_TRUE(console.Contains("cannot be recorded"));
    EXPECT_EQ(StateOf(5), "brul_未读");
}

TEST_F(BroadcastSysTest, TitlesFollowTheLanguageAndOthersLeaveThemAsTheyWere) {
    struct Case {
        std::int32_t language;
        std::string title;
    };
    // The order of the cases matters. Language 7 has no title of its own, so the rows keep the
    // text from the case before it; placed straight after language 1, it would expect "标题1".
    const std::vector<Case> cases = {{1, "标题1"}, {2, "title 1"}, {7, "title 1"}};
    Deliver({Announcement(1, 1)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        ClientSetting::Language = static_cast<LanguageEnum>(c.language);
        board->RefreshAllAnnouncements();
        EXPECT_EQ(RowTitles(), (std::vector<std::string>{c.title}));
    }
    // The loop leaves the language at 7, which would not choose a title for the detail panel
    // opened below.
    ClientSetting::Language = LanguageEnum::Language_EN;
    EXPECT_EQ(RowOf(1)->AnnouncementTime.TryGet()->GetText(), "2026-01-01 00:00:00");
    board->ShowAnnouncementInfo(RowOf(1)->_NoticeInfo, RowOf(1));
    EXPECT_TRUE(detail->ActiveSelf());
    EXPECT_EQ(board->AnnouncementTitle.TryGet()->GetText(), "title 1");
    EXPECT_EQ(board->AnnouncementButtonText.TryGet()->GetText(), "brul_确定");
}

}  // namespace BroadcastSys_test
