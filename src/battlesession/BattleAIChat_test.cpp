/*
 * Tests the computer opponent's chat against in-memory tables and a screen that records what it is
 * asked to send. Rules and row 1 are built through the tables' own resolve code, so malformed
 * cells reach the chat as they would from real data. Randomness is controlled by seeding the
 * engine's generator or by ranges that hold a single integer. The last two tests leave this setup:
 * one runs the delayed broadcast on a scheduler, the other drives the chat from loaded config
 * tables.
 */
#include "battlesession/BattleAIChat.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/routines/RoutineScheduler.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "foundation/Callback.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"
#include "support/TableFileWriter.h"

namespace BattleAIChat_test {

using Rule = AIChatTables::Rule;

// A rule from its table cells, through the table's own resolve.
Rule MakeRule(std::int32_t id, AIState when, std::int32_t sendId, std::int32_t rate, const std::string& delay,
              const std::string& content) {
    // List cells are passed as text, so a test can hand in a short list such as "[4]" or a blank
    // cell and let the resolve decide what the chat sees.
    T_aiBehaviorBean bean;
    bean.SetId(id);
    bean.SetSend_time(static_cast<std::int32_t>(when));
    bean.SetSend_id(sendId);
    bean.SetRate(rate);
    bean.SetDelay_time(delay);
    bean.SetSend_content(content);
    return T_aiBehaviorResolve::From(bean);
}

// Row 1 of t_aiBehaviorOther from its cells, through the table's own resolve.
AIChatTables::Other MakeOther(const std::string& num, const std::string& expression, const std::string& txt,
                              const std::string& remain) {
    // In num, the second number of each pair is the weight: [[0, 50], [1, 30], [2, 20]] reads as
    // 50, 30, 20.
    T_aiBehaviorOtherBean bean;
    bean.SetId(1);
    bean.SetNum(num);
    bean.SetExpression(expression);
    bean.SetTxt(txt);
    bean.SetRemain_time(remain);
    return T_aiBehaviorOtherResolve::From(bean);
}

// Both lists end up in the one id-to-text map that the chat searches, so no id is used twice
// across them. A rule's send_id and send_content refer to these ids.
const std::string kExpressions = R"([[7, "&smile"], [8, "&cry"], [30, "&thanks"], [31, "&wave"]])";
const std::string kTexts = R"([[20, "hello"], [40, "good game"], [41, "too slow"]])";

// Stands in for the battle screen. It stores the delay and text instead of starting the routine,
// so tests see a send at once and no time has to pass.
class RecordingScreen : public AIChatScreen {
public:
    bool isPvpAI() const override { return pvpAI; }
    void AISendWord(float delay, const std::string& text) override { sent.emplace_back(delay, text); }

    bool pvpAI = true;
    std::vector<std::pair<float, std::string>> sent;
};

// The screen belongs to the fixture, so the raw pointer held by each chat stays valid for the
// whole test.
class BattleAIChatTest : public testing::Test {
protected:
    // A chat over `rules` whose cap allows `cap` lines.
    BattleAIChat Chat(std::vector<Rule> rules, std::int32_t cap = 10) {
        BattleAIChat chat(std::make_shared<MemoryAIChatTables>(
            std::move(rules), MakeOther("[[0, 50], [1, 30], [2, 20]]", kExpressions, kTexts, "[10, 12]")));
        chat.screen = &screen;
        chat.InitPVPAI();
        // Set after InitPVPAI, which would otherwise replace it with a drawn cap between 0 and 3.
        chat.AIMaxMsgCount = cap;
        return chat;
    }

    RecordingScreen screen;
};

// Checks the cap against an independent table of ranges, for weights 50, 30, 20 and draws from 0
// to 99.
TEST(BattleAIChatCapTest, TheCapIsTheFirstIndexWhoseEarlierWeightsReachTheDraw) {
    BattleAIChat chat(std::make_shared<MemoryAIChatTables>(
        std::vector<Rule>{}, MakeOther("[[0, 50], [1, 30], [2, 20]]", "[]", "[]", "[10, 20]")));
    chat.InitAIInfo();
    EXPECT_EQ(chat.AIWeights, (std::vector<std::int32_t>{50, 30, 20}));
    EXPECT_EQ(chat.AIWeightTotal, 100);
    EXPECT_EQ(chat.AIOverTimes, (std::array<std::int32_t, 2>{10, 20}));
    // The draw the cap will make, read ahead from the same state of the general generator.
    const auto expected = [](int r) { return r == 0 ? 0 : r <= 50 ? 1 : r <= 80 ? 2 : 3; };
    std::set<int> seen;
    // Tries seeds until all four caps have been seen at an edge of their range; the limit of 3000
    // keeps the loop finite.
    for (std::uint32_t seed = 1; seed < 3000 && seen.size() < 4; ++seed) {
        engine::Random::Seed(seed);
        // Saving and restoring the state makes the cap's own draw return the same r that was just
        // read.
        const std::string state = engine::Random::State();
        const int r = engine::Random::Range(0, 100);
        ASSERT_TRUE(engine::Random::SetState(state));
        EXPECT_EQ(chat.GetThisBattleAICount(), expected(r)) << "r = " << r;
        // Only draws at the edges count as seen, because an off-by-one in the comparison would
        // show there and not in the middle of a range.
        if (r == 0 || r == 1 || r == 50 || r == 51 || r == 80 || r == 81 || r == 99) seen.insert(expected(r));
    }
    // Each bucket was hit at one of its edges.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
}

// The rule has rate 100 and a valid line, so the cap of 0 is the only thing that keeps the chat
// silent. The single error line comes from InitPVPAI; the trigger adds none.
TEST(BattleAIChatCapTest, AMissingRowGivesAnErrorLineAndACapOfZero) {
    engine::test::ConsoleCapture capture;
    RecordingScreen screen;
    BattleAIChat chat(std::make_shared<MemoryAIChatTables>(
        std::vector<Rule>{MakeRule(1, AIState::FirstRoundBegin, 0, 100, "[1, 2]", "[20]")}, nullptr));
    chat.screen = &screen;
    chat.InitPVPAI();
    EXPECT_EQ(chat.AIMaxMsgCount, 0);
    EXPECT_EQ(capture.Count(engine::LogKind::Error), 1);
    chat.TriggerAIState(AIState::FirstRoundBegin, "");
    EXPECT_TRUE(screen.sent.empty());
}

TEST_F(BattleAIChatTest, ACapOfZeroNeverSends) {
    BattleAIChat chat(std::make_shared<MemoryAIChatTables>(
        std::vector<Rule>{MakeRule(1, AIState::FirstRoundBegin, 0, 100, "[1, 2]", "[20]"),
                          MakeRule(2, AIState::OverTime, 0, 100, "[1, 2]", "[20]")},
        // One weight of 1: the draw is always 0, so the cap is always 0.
        MakeOther("[[0, 1]]", kExpressions, kTexts, "[10, 12]")));
    chat.screen = &screen;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::Seed(seed);
        chat.InitPVPAI();
        EXPECT_EQ(chat.AIMaxMsgCount, 0);
        chat.TriggerAIState(AIState::FirstRoundBegin, "");
        // The seed doubles as a new round number, so the once-per-round check lets each call
        // through and only the cap can stop it.
        chat.RaiseOverTimeOncePerRound(static_cast<std::int32_t>(seed));
        chat.SendOverTimeLineWhenDue(0);
    }
    EXPECT_TRUE(screen.sent.empty());
}

// The first two triggers find counts 0 and 1, below the cap of 2; the third and fourth find 2 and
// are refused without raising the count.
TEST_F(BattleAIChatTest, LinesStopAtTheCap) {
    BattleAIChat chat = Chat({MakeRule(1, AIState::AIBeInjured, 0, 100, "[1, 2]", "[40]")}, 2);
    for (int i = 0; i < 4; ++i) chat.TriggerAIState(AIState::AIBeInjured, "");
    EXPECT_EQ(screen.sent.size(), 2u);
    EXPECT_EQ(chat.AISendMsgCount, 2);
}

// One moment with the player's text, and the line the computer should give back.
struct AnswerCase {
    const char* name;
    AIState state;
    std::string content;
    // The answer's text; empty: no answer.
    std::string answer;
};

class BattleAIChatAnswerTest : public BattleAIChatTest, public testing::WithParamInterface<AnswerCase> {};

// Send_id 7 appears under both SendIcon and SendWords, which shows that the moment is filtered
// before the id. For "&smile" as an icon the id is 7, rule 1 wants 8 and is passed over, and rule
// 2 answers with text 30, "&thanks". The same text sent as words reaches rule 4 and gets "too
// slow".
TEST_P(BattleAIChatAnswerTest, ThePlayersTextIsAnsweredOnlyByARuleForItsId) {
    BattleAIChat chat = Chat({
        MakeRule(1, AIState::SendIcon, 8, 100, "[1, 2]", "[31]"),
        MakeRule(2, AIState::SendIcon, 7, 100, "[1, 2]", "[30]"),
        MakeRule(3, AIState::SendWords, 20, 100, "[1, 2]", "[40]"),
        MakeRule(4, AIState::SendWords, 7, 100, "[1, 2]", "[41]"),
        MakeRule(5, AIState::PlayerWin, 0, 100, "[1, 2]", "[40]"),
    });
    chat.TriggerAIState(GetParam().state, GetParam().content);
    if (GetParam().answer.empty()) {
        EXPECT_TRUE(screen.sent.empty());
    } else {
        ASSERT_EQ(screen.sent.size(), 1u);
        EXPECT_EQ(screen.sent[0].second, GetParam().answer);
    }
}

// Two kinds of silence are covered: "&shrug" has no id in the map, while "hello" has id 20 but no
// SendIcon rule asks for it. The case names become parts of the test names, so they hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Texts, BattleAIChatAnswerTest,
                         testing::Values(AnswerCase{"EmoteOfId7", AIState::SendIcon, "&smile", "&thanks"},
                                         AnswerCase{"EmoteOfId8", AIState::SendIcon, "&cry", "&wave"},
                                         AnswerCase{"EmoteAbsentFromTheMap", AIState::SendIcon, "&shrug", ""},
                                         AnswerCase{"MappedTextWithoutAnIconRule", AIState::SendIcon, "hello", ""},
                                         AnswerCase{"WordOfId20", AIState::SendWords, "hello", "good game"},
                                         AnswerCase{"EmoteIdAnsweredAsAWord", AIState::SendWords, "&smile", "too slow"},
                                         AnswerCase{"NoContentTakesTheFirstRule", AIState::PlayerWin, "", "good game"},
                                         AnswerCase{"NoRuleForTheMoment", AIState::AIWin, "", ""}),
                         [](const testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

TEST_F(BattleAIChatTest, RateZeroNeverSendsAndRateHundredAlways) {
    struct RateCase {
        std::int32_t rate;
        std::size_t sent;
    };
    // A cap of 1000 stays out of the way of the 40 triggers, so the number of lines depends on the
    // rate alone.
    for (const RateCase& c : {RateCase{0, 0}, RateCase{100, 40}}) {
        // Both cases share the fixture's screen, so the lines of the earlier one must be dropped
        // first.
        screen.sent.clear();
        BattleAIChat chat = Chat({MakeRule(1, AIState::PlayerInjured, 0, c.rate, "[1, 2]", "[40]")}, 1000);
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            engine::Random::Seed(seed);
            chat.TriggerAIState(AIState::PlayerInjured, "");
        }
        EXPECT_EQ(screen.sent.size(), c.sent) << "rate " << c.rate;
    }
}

// With [2, 5] the delay may be 2, 3 or 4 but not 5. The 200 seeds are there so that each delay and
// both texts turn up; the sets then prove that nothing else does.
TEST_F(BattleAIChatTest, TheDelayIsDrawnFromMinToBelowMax) {
    BattleAIChat chat = Chat({MakeRule(1, AIState::PlayerInjured, 0, 100, "[2, 5]", "[40, 41]")}, 1000);
    std::set<float> delays;
    std::set<std::string> texts;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        engine::Random::Seed(seed);
        chat.TriggerAIState(AIState::PlayerInjured, "");
    }
    for (const auto& [delay, text] : screen.sent) {
        delays.insert(delay);
        texts.insert(text);
    }
    EXPECT_EQ(delays, (std::set<float>{2, 3, 4}));
    EXPECT_EQ(texts, (std::set<std::string>{"good game", "too slow"}));
}

// Both rules would fire at rate 100, so silence can only come from the screen check. It is tried
// with a screen that reports no computer opponent and then with no screen at all.
TEST_F(BattleAIChatTest, NothingIsSentWithoutAComputerPvpBattleOnScreen) {
    BattleAIChat chat = Chat({MakeRule(1, AIState::FirstRoundBegin, 0, 100, "[1, 2]", "[40]"),
                              MakeRule(2, AIState::OverTime, 0, 100, "[1, 2]", "[41]")});
    screen.pvpAI = false;  // a replay, a PvE battle or a human opponent
    chat.TriggerAIState(AIState::FirstRoundBegin, "");
    chat.RaiseOverTimeOncePerRound(1);
    chat.SendOverTimeLineWhenDue(0);
    chat.screen = nullptr;
    chat.TriggerAIState(AIState::FirstRoundBegin, "");
    EXPECT_TRUE(screen.sent.empty());
    EXPECT_EQ(chat.AISendMsgCount, 0);
}

// Follows one overtime line through its whole life: raised, held back while time remains, sent
// once, and raised again only in a later round.
TEST_F(BattleAIChatTest, TheOvertimeLineWaitsForTheDeployTimeToDropBelowTheIconTime) {
    BattleAIChat chat = Chat({MakeRule(1, AIState::OverTime, 0, 100, "[1, 2]", "[41]")});
    chat.AIOverTimes = {10, 11};  // the icon time is always 10
    chat.RaiseOverTimeOncePerRound(3);
    EXPECT_TRUE(chat.isAIOverTime);
    EXPECT_EQ(chat.AIOverTimeState, 3);
    EXPECT_EQ(chat.AIIconTime, 10);
    // The last value equals the icon time exactly and must still not send, because the comparison
    // is strict.
    for (float left : {30.0f, 12.5f, 10.0f}) chat.SendOverTimeLineWhenDue(left);
    EXPECT_TRUE(screen.sent.empty());
    chat.SendOverTimeLineWhenDue(9.9f);
    // A second call below the limit proves that sending cleared the pending flag.
    chat.SendOverTimeLineWhenDue(5.0f);
    ASSERT_EQ(screen.sent.size(), 1u);
    EXPECT_EQ(screen.sent[0], (std::pair<float, std::string>{1.0f, "too slow"}));
    EXPECT_FALSE(chat.isAIOverTime);

    // Once per round: the same round raises nothing more; the next one does.
    chat.RaiseOverTimeOncePerRound(3);
    chat.SendOverTimeLineWhenDue(1.0f);
    EXPECT_EQ(screen.sent.size(), 1u);
    // Mirrors the order of a real round: the round start clears any pending line before the deploy
    // handler raises the next.
    chat.OnRoundStart();
    chat.RaiseOverTimeOncePerRound(4);
    chat.SendOverTimeLineWhenDue(1.0f);
    EXPECT_EQ(screen.sent.size(), 2u);
}

TEST_F(BattleAIChatTest, AFailedOvertimeDrawDoesNotResendTheLastLine) {
    // The test keeps its own pointer to the rule, so it can change the rate later in the same
    // object the chat reads.
    auto overtime = MakeRule(1, AIState::OverTime, 0, 100, "[1, 2]", "[41]");
    BattleAIChat chat = Chat({overtime});
    chat.AIOverTimes = {10, 11};
    chat.RaiseOverTimeOncePerRound(1);
    chat.SendOverTimeLineWhenDue(0);
    ASSERT_EQ(screen.sent.size(), 1u);
    // Rate 0 makes the second round's roll fail while AISendWord still holds "too slow" from the
    // first round.
    overtime->SetRate(0);
    chat.OnRoundStart();
    chat.RaiseOverTimeOncePerRound(2);
    EXPECT_FALSE(chat.isAIOverTime);
    chat.SendOverTimeLineWhenDue(0);
    EXPECT_EQ(screen.sent.size(), 1u);
}

// Reset clears the counters but leaves the last overtime round in place, so a new battle that
// reaches the same round number is treated as already handled.
TEST_F(BattleAIChatTest, TheOvertimeRoundSurvivesTheResetBetweenBattles) {
    BattleAIChat chat = Chat({MakeRule(1, AIState::OverTime, 0, 100, "[1, 2]", "[41]")});
    chat.RaiseOverTimeOncePerRound(2);
    chat.Reset();
    EXPECT_EQ(chat.AIWeightTotal, 0);
    EXPECT_EQ(chat.AISendMsgCount, 0);
    EXPECT_EQ(chat.AIOverTimeState, 2);
    // The next battle reads the weights again; its round 2 raises no overtime chat.
    chat.InitPVPAI();
    EXPECT_EQ(chat.AIWeightTotal, 100);
    // The cap just drawn could be 0, which would also keep the chat silent; 10 leaves the
    // remembered round as the only reason.
    chat.AIMaxMsgCount = 10;
    chat.OnRoundStart();
    chat.RaiseOverTimeOncePerRound(2);
    EXPECT_FALSE(chat.isAIOverTime);
}

// The cells of one faulty setup: a rule's delay_time and send_content, and the moment that makes
// the chat read them.
struct BadRowCase {
    const char* name;
    AIState state;
    std::string delay;
    std::string content;
    // remain_time of t_aiBehaviorOther row 1.
    std::string remain;
};

class BattleAIChatBadRowTest : public BattleAIChatTest, public testing::WithParamInterface<BadRowCase> {};

// Each case must fail in exactly one place: one error line, nothing sent, nothing counted and no
// overtime line left pending.
TEST_P(BattleAIChatBadRowTest, ARowThatCannotGiveALineSendsNothingWithOneErrorLine) {
    const BadRowCase& c = GetParam();
    BattleAIChat chat(
        std::make_shared<MemoryAIChatTables>(std::vector<Rule>{MakeRule(9, c.state, 0, 100, c.delay, c.content)},
                                             MakeOther("[[0, 50], [1, 30], [2, 20]]", kExpressions, kTexts, c.remain)));
    chat.screen = &screen;
    chat.InitPVPAI();
    chat.AIMaxMsgCount = 10;
    // Capturing starts after InitPVPAI, so only errors from the trigger are counted.
    engine::test::ConsoleCapture capture;
    chat.TriggerAIState(c.state, "");
    // A time far below any icon time would release an overtime line that had wrongly stayed
    // pending.
    chat.SendOverTimeLineWhenDue(-100.0f);
    EXPECT_TRUE(screen.sent.empty());
    EXPECT_EQ(chat.AISendMsgCount, 0);
    EXPECT_FALSE(chat.isAIOverTime);
    EXPECT_EQ(capture.Count(engine::LogKind::Error), 1);
}

// The short lists fail the range check: [4] is padded to (4, 0) and 0 is less than 4, and a
// remain_time of [10] fails likewise, but only for OverTime. Id 999 passes the earlier checks and
// fails at the text lookup.
INSTANTIATE_TEST_SUITE_P(
    Rows, BattleAIChatBadRowTest,
    testing::Values(BadRowCase{"EmptyContent", AIState::FirstRoundBegin, "[1, 2]", "[]", "[10, 12]"},
                    BadRowCase{"ContentCellBlank", AIState::FirstRoundBegin, "[1, 2]", "", "[10, 12]"},
                    BadRowCase{"NoDelay", AIState::FirstRoundBegin, "", "[40]", "[10, 12]"},
                    BadRowCase{"EmptyDelay", AIState::FirstRoundBegin, "[]", "[40]", "[10, 12]"},
                    BadRowCase{"OneDelayNumber", AIState::FirstRoundBegin, "[4]", "[40]", "[10, 12]"},
                    BadRowCase{"TextIdNotInTheMap", AIState::FirstRoundBegin, "[1, 2]", "[999]", "[10, 12]"},
                    BadRowCase{"OneRemainNumber", AIState::OverTime, "[1, 2]", "[40]", "[10]"}),
    [](const testing::TestParamInfo<BadRowCase>& info) { return info.param.name; });

// Runs the routine itself, which the recording screen skips elsewhere, and checks that the delay
// follows game time rather than real time.
TEST(BattleAIChatRoutineTest, TheLineIsBroadcastAsTheComputersChatAfterTheScaledDelay) {
    std::vector<std::pair<std::int64_t, std::string>> heard;
    EventManager::Instance().RegisterEventHandle(
        UIEventDefine::UISocialReceivePVPMsg,
        Callback<std::int64_t, std::string>(
            [&](std::int64_t sender, std::string text) { heard.emplace_back(sender, text); }));
    engine::RoutineScheduler scheduler;
    auto& runtime = engine::test::CurrentTestRuntime();
    // At double speed the 3 second delay takes 1.5 real seconds, or 45 frames of 1/30 s. The
    // checks at 40 and 50 frames lie on either side of that.
    engine::Time::SetScale(2.0f);
    scheduler.Run(BattleAIChat::AISendWordRoutine(3.0f, "&smile"));
    runtime.StepFrames(40, 1.0 / 30.0);  // 1.33 s real, 2.67 s scaled
    EXPECT_TRUE(heard.empty());
    runtime.StepFrames(10, 1.0 / 30.0);  // 1.67 s real, 3.33 s scaled
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], (std::pair<std::int64_t, std::string>{1000, "&smile"}));
    // Two more real seconds show that the routine broadcasts once and ends.
    runtime.StepFrames(60, 1.0 / 30.0);
    EXPECT_EQ(heard.size(), 1u);
}

// The chat is built with its default argument, so it reads through SrcFactory. This covers the
// whole path from table rows to a sent line, which the in-memory tables bypass.
TEST(BattleAIChatTablesTest, TheLoadedTablesDriveTheChat) {
    engine::test::TableFolders folders;
    ASSERT_EQ(folders.LoadSample("t_aiBehavior", nlohmann::json::parse(R"({"rows": [
        {"id": 1, "send_time": 6, "send_id": 7, "rate": 100, "delay_time": [2, 3], "send_content": [30]},
        {"id": 2, "send_time": 1, "send_id": 0, "rate": 100, "delay_time": [4], "send_content": [30]}]})")),
              "");
    ASSERT_EQ(folders.LoadSample("t_aiBehaviorOther", nlohmann::json::parse(R"({"rows": [
        {"id": 1, "num": [[0, 0], [1, 0], [2, 1]], "expression": [[7, "&smile"], [30, "&thanks"]],
         "txt": [[40, "good game"]], "remain_time": [10, 20]}]})")),
              "");
    RecordingScreen screen;
    BattleAIChat chat;
    chat.screen = &screen;
    chat.InitPVPAI();
    // Weights [0, 0, 1]: the only draw, 0, already reaches the first index.
    EXPECT_EQ(chat.AIWeightTotal, 1);
    EXPECT_EQ(chat.AIMaxMsgCount, 0);
    EXPECT_EQ(chat.AIOverTimes, (std::array<std::int32_t, 2>{10, 20}));
    // Raised by hand because the drawn cap of 0 would block both triggers below.
    chat.AIMaxMsgCount = 5;
    // "&smile" has id 7, which row 1 answers with text 30. Its delay range [2, 3] holds only 2, so
    // the result is exact without seeding.
    chat.TriggerAIState(AIState::SendIcon, "&smile");
    ASSERT_EQ(screen.sent.size(), 1u);
    EXPECT_EQ(screen.sent[0], (std::pair<float, std::string>{2.0f, "&thanks"}));
    // delay_time [4] is one number short: no line, one error.
    engine::test::ConsoleCapture capture;
    chat.TriggerAIState(AIState::FirstRoundBegin, "");
    EXPECT_EQ(screen.sent.size(), 1u);
    EXPECT_EQ(capture.Count(engine::LogKind::Error), 1);
}

}  // namespace BattleAIChat_test
