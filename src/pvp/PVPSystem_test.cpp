/*
 * Feeds matchmaking, entry and purchase answers straight into the PvP system and checks what comes
 * out: console lines, message boxes, requests and the system's own fields. The fixture supplies
 * the system, a server clock, a recording request list and frame stepping, so no network is
 * involved. A code-0 match answer opens the searching box, and a found answer, a failed answer or
 * the player then ends it. Purchases depend on two pieces of state together: the offers loaded by
 * OfferRow and the count in PvpBuyTimes, which picks the next offer. Many tests loop over cases on
 * one system, so they reset logs, requests or boxes between cases.
 */
#include "pvp/PVPSystem.h"

#include <gtest/gtest.h>

#include <limits>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/hooks/PvpHooks.h"
#include "net/hooks/PvpHook.h"
#include "support/pvp/PvpTestFixture.h"

namespace PVPSystem_test {

using pvptest::MatchAnswer;
using pvptest::PVPSystemTest;

// ---- the matchmaking answers ----

struct AnswerCase {
    std::string name;
    std::int32_t fightType;
    std::int32_t code;
    std::int32_t buyTimes;  // PvpBuyTimes before the answer, with two offers loaded
    std::string text;
    bool warning;
    std::int32_t mode;  // 1 OK only, 2 OK and cancel
    // Of the answers listed here, only the purchase offer expects its buttons swapped; the plain
    // refusals do not.
    bool swapped;
};

// The table's refusals run as ladder answers (fight type 5) with the count at -1, so none of them
// depends on an offer. The rows added by hand cover the fallback text and code 13, whose result
// depends on fight type and count.
std::vector<AnswerCase> AnswerCases() {
    std::vector<AnswerCase> cases;
    // Every plain refusal comes from the system's own table, so the table and the test cannot drift.
    for (const auto& r : PVPSystem::kMatchRefusals) {
        cases.push_back({"code " + std::to_string(r.code), 5, r.code, -1, std::string(r.key), true, 1, false});
    }
    cases.push_back({"unknown code", 5, 99, -1, "brul_匹配失败", true, 1, false});
    // The count is a zero-based index into the offers: 1 picks the second one, {13, 80, 10}, hence
    // the price 80 and the 10 fights in the text.
    cases.push_back({"ladder, one offer left", 5, 13, 1, "offer 80 10 1", false, 2, true});
    // A count of 2 equals the number of offers, so nothing is left to sell and the limit text
    // takes the offer's place.
    cases.push_back({"ladder, offers used up", 5, 13, 2, "brul_天梯赛_挑战次数达到上限", true, 1, false});
    cases.push_back({"ladder, count not reported", 5, 13, -1, "brul_天梯赛_挑战次数达到上限", true, 1, false});
    // The same code under fight type 3 gets its own text and no offer, even though a count of 0
    // would leave both offers open on the ladder.
    cases.push_back({"treasury", 3, 13, 0, "brul_匹配次数已达上限", true, 1, false});
    return cases;
}

TEST_F(PVPSystemTest, EveryMatchAnswerLogsEndsTheOverlayAndShowsItsBox) {
    OfferRow("[[13;50;5];[\"13\";\"80\";\"10\"]]");
    for (const AnswerCase& c : AnswerCases()) {
        SCOPED_TRACE(c.name);
        console->Clear();
        // The overlay's counter runs on across the cases, so each case compares with its own
        // starting value.
        const int endsBefore = overlay->ends;
        Pvp().PvpBuyTimes = c.buyTimes;

        Pvp().ResMatchPVP(MatchAnswer(c.fightType, c.code));

        EXPECT_TRUE(
            console->Contains("ResMatchPvpMessage 匹配结果 = " + std::to_string(c.code), engine::LogKind::Error));
        EXPECT_EQ(overlay->ends, endsBefore + 1);
        const modestest::BoxView box = LastBox();
        // Stops here when no box came up, because the checks below read the box's fields.
        ASSERT_TRUE(box);
        EXPECT_EQ(box.title, "brul_提示");
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.warning, c.warning);
        EXPECT_EQ(box.mode, c.mode);
        EXPECT_EQ(box.swapped, c.swapped);
        EXPECT_EQ(box.okLabel, "brul_确定");
        EXPECT_FALSE(Pvp().IsSearching());
        EXPECT_TRUE(TimeBoxes().empty());
        // The box is closed and given a frame to go, so that LastBox in the next case finds that
        // case's box and not this one.
        box.box->CloseWin();
        Frames(1);
    }
    // Even the offer box sends nothing by itself; a purchase request needs its OK button.
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PVPSystemTest, CodeZeroOpensOneSearchingBoxThatCountsUp) {
    console->Clear();
    // The answer is given twice on purpose: each one ends the overlay, giving two ends, but the
    // second must not open another searching box.
    Pvp().ResMatchPVP(MatchAnswer(5, 0));
    Pvp().ResMatchPVP(MatchAnswer(5, 0));
    EXPECT_TRUE(console->Contains("ResMatchPvpMessage 匹配结果 = 0"));
    EXPECT_EQ(overlay->ends, 2);
    Frames(1);
    ASSERT_EQ(TimeBoxes().size(), 1u);
    EXPECT_TRUE(Pvp().IsSearching());
    MessageBoxTime* box = TimeBoxes().front();
    EXPECT_EQ(box, Pvp().m_messageboxTime.TryGet());
    EXPECT_EQ(mbtest::TextOf(box->title), "brul_提示");
    EXPECT_EQ(mbtest::TextOf(box->message), "brul_搜索对手");
    // The single button shown is okBtn2, carrying the cancel label; cancelBtn itself stays hidden.
    EXPECT_TRUE(mbtest::Shown(box->okBtn2));
    EXPECT_FALSE(mbtest::Shown(box->cancelBtn));
    EXPECT_EQ(mbtest::LabelOf(box->okBtn2), "brul_取消");
    EXPECT_EQ(LastBox().box, nullptr);  // no button box besides it

    // Seconds since it opened, on the stepped clock (one frame of 1/30 s has run).
    EXPECT_EQ(mbtest::TextOf(box->m_timeText), "0s");
    // 590 steps of 0.1 s add 59 s to the first 1/30 s, which shows as 59s. Ten more steps pass 60
    // s, and the text changes to minutes and seconds without padding, 1:0.
    Rt().StepFrames(590, 0.1);
    EXPECT_EQ(mbtest::TextOf(box->m_timeText), "59s");
    Rt().StepFrames(10, 0.1);
    EXPECT_EQ(mbtest::TextOf(box->m_timeText), "1:0");
    EXPECT_TRUE(Sent().empty());
}

// All three ways close the box and end the search, but they differ in what the server hears: the
// button and the back key send one cancel request, the close-current-form event sends none.
TEST_F(PVPSystemTest, TheButtonAndTheBackKeyCancelTheSearchButCloseCurrentFormDoesNot) {
    const struct {
        const char* name;
        void (*close)(MessageBoxTime&);
        std::size_t cancels;
    } cases[] = {
        {"its button", [](MessageBoxTime& b) { mbtest::Press(b.okBtn2); }, 1},
        {"the back key", [](MessageBoxTime&) { Back(); }, 1},
        {"close-current-form",
         [](MessageBoxTime&) { EventManager::Instance().Broadcast(UIEventDefine::CloseCurrentForm); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the record so that each case counts its own requests from zero.
        requests->sent.clear();
        Pvp().ResMatchPVP(MatchAnswer(6, 0));
        Frames(1);
        ASSERT_TRUE(Pvp().IsSearching());
        c.close(*Pvp().m_messageboxTime.TryGet());
        Frames(1);
        EXPECT_FALSE(Pvp().IsSearching());
        EXPECT_TRUE(TimeBoxes().empty());
        EXPECT_EQ(SentOf(ReqCancelMatchPvpMessage::ID).size(), c.cancels);
        // Together with the check by id, this shows that the cancel is the sole request sent.
        EXPECT_EQ(Sent().size(), c.cancels);
    }
}

TEST_F(PVPSystemTest, TheSearchCountDownArgumentFollowsTheFightType) {
    GameData([](MiscGameData& d) {
        d.TreasuryMatchingTimeLimit = 30;
        d.WeeklyMatchMatchingTimeLimit = 45;
    });
    // Type 3 takes the treasury limit, while 4 and 7 share the weekly one. Types 5 and 6 expect
    // 60, which neither configured value supplies.
    const struct {
        std::int32_t type;
        float seconds;
    } cases[] = {{3, 30.0f}, {4, 45.0f}, {7, 45.0f}, {5, 60.0f}, {6, 60.0f}};
    for (const auto& c : cases) EXPECT_EQ(PVPSystem::SearchCountDown(c.type), c.seconds) << c.type;
}

// ---- found and failed ----

TEST_F(PVPSystemTest, AFoundMatchClosesTheBoxAndSetsThePageOfItsFightType) {
    const struct {
        std::int32_t type;
        PreBattlePageKind page;
    } cases[] = {
        {3, PreBattlePageKind::Treasury}, {4, PreBattlePageKind::WeeklyMatch}, {5, PreBattlePageKind::PointsMatch},
        {6, PreBattlePageKind::FunMatch}, {7, PreBattlePageKind::MeteorBout},  {8, PreBattlePageKind::PVE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // A page the answer would not choose, so "unchanged" is visible.
        GameCenter::gameMainSystem->PreBattlePage = PreBattlePageKind::PVE;
        // A search is opened first, so that the found answer has a box to close.
        Pvp().ResMatchPVP(MatchAnswer(c.type, 0));
        Frames(1);
        ASSERT_TRUE(Pvp().IsSearching());
        ResMatchMessage found;
        found.FightType(c.type);
        Pvp().onResMatchHandler(found);
        Frames(1);
        EXPECT_FALSE(Pvp().IsSearching());
        EXPECT_TRUE(TimeBoxes().empty());
        // For type 8 the expected page equals the one set beforehand, so that case passes when the
        // answer leaves the page as it was.
        EXPECT_EQ(GameCenter::gameMainSystem->PreBattlePage, c.page);
    }
}

TEST_F(PVPSystemTest, AFailedMatchClosesTheBoxLogsTheTypeAndShowsItsReason) {
    // Each logged line carries the fight type's name and ends with the reason number. Reason 4 is
    // logged and closes the search like the others but has no text to show.
    const struct {
        std::int32_t type;
        std::int32_t reason;
        const char* text;  // none: no box
        const char* line;
    } cases[] = {
        {5, 1, "brul_状态错误", "返回匹配失败 == PvpPointsMatch  ==  == 1"},
        {3, 2, "brul_活动未开放", "返回匹配失败 == PvpTreasury  ==  == 2"},
        {6, 3, "brul_匹配对手超时", "返回匹配失败 == PvpFunMatch  ==  == 3"},
        {4, 4, nullptr, "返回匹配失败 == PvpWeeklyMatch  ==  == 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        console->Clear();
        Pvp().ResMatchPVP(MatchAnswer(c.type, 0));
        Frames(1);
        ResMatchFailedMessage failed;
        failed.FightType(c.type);
        failed.Reason(c.reason);
        Pvp().onResMatchFailedHandler(failed);
        Frames(1);
        EXPECT_FALSE(Pvp().IsSearching());
        EXPECT_TRUE(TimeBoxes().empty());
        EXPECT_TRUE(console->Contains(c.line, engine::LogKind::Error));
        // An empty string stands for no box. The null check comes first because a std::string must
        // not be built from a null pointer.
        ExpectRefusalBox(c.text == nullptr ? std::string() : std::string(c.text));
    }
}

// ---- the enter answers and the countdowns ----

TEST_F(PVPSystemTest, EnterAnswersSetTheCountdownTheOpenFlagAndBroadcastOnce) {
    ServerTime(1767225600);
    Listen(UIEventDefine::UIPVPRefresh, "refresh");
    struct Case {
        std::int32_t type;
        std::int32_t result;
        // Pointers to members let each row name the countdown and flag its fight type should
        // change, so one loop body serves all three modes.
        float PVPSystem::*countdown;
        bool PVPSystem::*flag;
        bool open;
    };
    const Case cases[] = {
        {4, 0, &PVPSystem::WeekOpenTime, &PVPSystem::isOpenWeek, true},
        {4, 1, &PVPSystem::WeekOpenTime, &PVPSystem::isOpenWeek, false},
        {5, 0, &PVPSystem::RankOpenTime, &PVPSystem::isOpenRank, true},
        {5, 1, &PVPSystem::RankOpenTime, &PVPSystem::isOpenRank, false},
        {6, 0, &PVPSystem::NewbieOpenTime, &PVPSystem::isOpenNewbie, true},
        {6, 1, &PVPSystem::NewbieOpenTime, &PVPSystem::isOpenNewbie, true},  // open whatever the result
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.result));
        events.clear();
        // The flag starts at the opposite of the expected value, so a handler that left it alone
        // would fail.
        Pvp().*c.flag = !c.open;
        ResEnterPvpMessage m;
        m.FightType(c.type);
        m.Result(c.result);
        // Adding the result makes the target differ between the two rows of a mode, 3600 and then
        // 3601 seconds ahead, so a countdown left over from the previous row would show. A refused
        // entry sets the countdown too.
        m.EnterTime(1767225600 + 3600 + c.result);
        Pvp().ResEnterPVP(m);
        EXPECT_EQ(Pvp().*c.countdown, static_cast<float>(3600 + c.result));
        EXPECT_EQ(Pvp().*c.flag, c.open);
        EXPECT_EQ(events, std::vector<std::string>{"refresh"});
    }
}

TEST_F(PVPSystemTest, AnExtremeTargetTimeGivesItsDistanceWithoutOverflow) {
    ServerTime(1767225600);
    ResEnterPvpMessage m;
    m.FightType(5);
    // The distance is -2147483648 - 1767225600 = -3914709248, which does not fit in 32 bits, so
    // the subtraction has to be done in 64 bits before the result becomes a float.
    m.EnterTime(std::numeric_limits<std::int32_t>::min());
    Pvp().ResEnterPVP(m);
    EXPECT_EQ(Pvp().RankOpenTime,
              static_cast<float>(std::int64_t{std::numeric_limits<std::int32_t>::min()} - 1767225600));
    // The countdown is already negative, so a single update brings it to zero.
    Pvp().Update(0.1f);
    EXPECT_EQ(Pvp().RankOpenTime, 0.0f);
}

TEST_F(PVPSystemTest, ACountdownDipsBelowZeroForOneFrameAndIsClampedOnTheNext) {
    for (float PVPSystem::*countdown :
         {&PVPSystem::NewbieOpenTime, &PVPSystem::RankOpenTime, &PVPSystem::WeekOpenTime, &PVPSystem::SeasonTime}) {
        // A fresh system for each field keeps the countdowns from affecting one another.
        PVPSystem system;
        system.*countdown = 0.5f;
        system.Update(0.7f);
        // 0.5 - 0.7 leaves about -0.2: a positive countdown is reduced without a clamp, and the
        // next update sets the negative value to exactly zero. The tolerance covers float rounding
        // in the subtraction.
        EXPECT_NEAR(system.*countdown, -0.2f, 1e-6f);
        system.Update(0.7f);
        EXPECT_EQ(system.*countdown, 0.0f);
        system.Update(0.7f);
        EXPECT_EQ(system.*countdown, 0.0f);
    }
}

TEST_F(PVPSystemTest, RequestsCarryTheirFields) {
    Pvp().EnterPVP(FightType::PvpPointsMatch);
    // The deck id needs all 64 bits and its bytes differ, so a shortened or reordered id would not
    // compare equal.
    Pvp().MatchPvp(FightType::PvpFunMatch, 0x1122334455667788LL);
    Pvp().CancelMatch();
    Pvp().RequestYuLeWinTimes();
    // The checks below index the record in call order, so the count must hold first.
    ASSERT_EQ(Sent().size(), 4u);
    ASSERT_NE(Sent()[0].As<ReqEnterPvpMessage>(), nullptr);
    EXPECT_EQ(Sent()[0].As<ReqEnterPvpMessage>()->FightType(), 5);
    ASSERT_NE(Sent()[1].As<ReqMatchPvpMessage>(), nullptr);
    EXPECT_EQ(Sent()[1].As<ReqMatchPvpMessage>()->FightType(), 6);
    EXPECT_EQ(Sent()[1].As<ReqMatchPvpMessage>()->CardGroupId(), 0x1122334455667788LL);
    EXPECT_EQ(Sent()[2].id, 120203);
    EXPECT_EQ(Sent()[3].id, 125201);
}

// ---- fight purchases ----

TEST_F(PVPSystemTest, TheOfferCellParsesWithSemicolonsAndQuotedNumbers) {
    OfferRow("[[13;50;5];[\"13\";\"80\";\"10\"]]");
    EXPECT_EQ(Pvp().PvpInfo, (std::vector<PvpBuyInfo>{{13, 50, 5}, {13, 80, 10}}));

    // The bad cells are an object, an array that is never closed and an array whose elements are
    // not arrays. Each one empties the list, dropping offers from an earlier load, and logs one
    // warning.
    const struct {
        const char* cell;
        bool warned;
    } bad[] = {{"{\"a\":1}", true}, {"[[1,2,3]", true}, {"[1,2]", true}};
    for (const auto& c : bad) {
        SCOPED_TRACE(c.cell);
        console->Clear();
        OfferRow(c.cell);
        EXPECT_TRUE(Pvp().PvpInfo.empty());
        EXPECT_EQ(console->Count(engine::LogKind::Warning), 1);
    }

    // No row at all: an empty list and nothing logged.
    SrcFactory::t_globalContainer.reset();
    console->Clear();
    Pvp().Initialization();
    EXPECT_TRUE(Pvp().PvpInfo.empty());
    EXPECT_EQ(console->Count(engine::LogKind::Warning), 0);
}

TEST_F(PVPSystemTest, BuyingWithEnoughDiamondsSendsTheCountOtherwiseOffersTheShop) {
    GameMain* lobby = Lobby();
    ASSERT_NE(lobby, nullptr);
    OfferRow("[[13;50;5];[13;80;10]]");
    // A count of 1 makes the second offer next, so the price is 80 diamonds: a balance of 100
    // covers it and 40 does not.
    Pvp().SetBuyInfo(1);

    Player::PlayerData->Diamonds = 100;
    Pvp().ResMatchPVP(MatchAnswer(5, 13));
    LastBox().PressOk();
    ASSERT_EQ(SentOf(ReqBuyJifenFightTimesMessage::ID).size(), 1u);
    EXPECT_EQ(SentOf(ReqBuyJifenFightTimesMessage::ID)[0].As<ReqBuyJifenFightTimesMessage>()->Time(), 1);
    // Sending the request leaves the local balance untouched.
    EXPECT_EQ(Player::PlayerData->Diamonds, 100);
    Frames(1);

    requests->sent.clear();
    Player::PlayerData->Diamonds = 40;
    // Calls the purchase step directly, without going through a new offer box.
    Pvp().GoBuy();
    EXPECT_TRUE(Sent().empty());
    const modestest::BoxView prompt = LastBox();
    ASSERT_TRUE(prompt);
    // The prompt names the offer's full price of 80, not the 40 diamonds still needed.
    EXPECT_EQ(prompt.text, "recharge 80");
    EXPECT_FALSE(prompt.warning);
    EXPECT_EQ(prompt.mode, 2);
    EXPECT_FALSE(prompt.swapped);
    // The shop opens on the prompt's OK button, not when the prompt appears.
    EXPECT_TRUE(shop->shown.empty());
    prompt.PressOk();
    EXPECT_EQ(shop->shown.size(), 1u);
}

TEST_F(PVPSystemTest, ASuccessfulPurchaseShowsTheFightsBoughtThenAdvancesTheCount) {
    OfferRow("[[13;50;5];[13;80;10]]");
    Pvp().SetBuyInfo(1);
    ResBuyJifenFightTimesResultMessage refused;
    // A non-zero result is a refusal: no box is shown and the count stays, so the same offer
    // remains next.
    refused.Result(1);
    Pvp().GetBuyPvpTimesReslut(refused);
    EXPECT_FALSE(LastBox());
    EXPECT_EQ(Pvp().PvpBuyTimes, 1);

    ResBuyJifenFightTimesResultMessage ok;
    ok.Result(0);
    Pvp().GetBuyPvpTimesReslut(ok);
    const modestest::BoxView box = LastBox();
    ASSERT_TRUE(box);
    // The text must be taken from the offer before the count moves on: index 1 grants 10 fights,
    // whereas index 2 would be past the end of the list.
    EXPECT_EQ(box.text, "bought 10");
    EXPECT_TRUE(box.warning);
    EXPECT_EQ(box.mode, 1);
    EXPECT_EQ(Pvp().PvpBuyTimes, 2);
    box.box->CloseWin();
    Frames(1);

    // Past the last offer (or before the count is known) a purchase changes nothing: a warning only.
    for (std::int32_t count : {2, -1}) {
        SCOPED_TRACE(count);
        Pvp().SetBuyInfo(count);
        console->Clear();
        Pvp().GetBuyPvpTimesReslut(ok);
        Pvp().GoBuy();
        EXPECT_FALSE(LastBox());
        EXPECT_EQ(Pvp().PvpBuyTimes, count);
        // One warning comes from the purchase result and one from GoBuy, since neither finds an
        // offer at this count.
        EXPECT_EQ(console->Count(engine::LogKind::Warning), 2);
    }
    EXPECT_TRUE(Sent().empty());
}

// ---- start-up ----

TEST_F(PVPSystemTest, TheInstalledHooksReachTheHubsSystem) {
    ASSERT_NE(CurrentPvpSystem(), nullptr);
    // The main link's answers reach it.
    auto answer = std::make_shared<ResMatchPvpMessage>(MatchAnswer(5, 2));
    Hook<PvpHook>::Get()->ResMatchPVP(answer);
    ASSERT_TRUE(LastBox());
    EXPECT_EQ(LastBox().text, "brul_抱歉，活动未开放");
    // The lobby's battle return reads its training-ground lists.
    CurrentPvpSystem()->YuLeString.push_back("line");
    // Comparing addresses shows that the hook hands out the system's own list and not a copy, so
    // lines added on one side are seen on the other.
    EXPECT_EQ(&AppHook<PvpHooks>::Current().YuLeString(), &CurrentPvpSystem()->YuLeString);
    EXPECT_EQ(PVPSystem::PlayerMaxPVPLevel, 39);
}

}  // namespace PVPSystem_test
