/*
 * Runs the fight handlers against prototest::Fakes and compares the list of calls, log lines and
 * sends they leave with the expected one. Tables drive the larger tests: a row supplies a message
 * or its field values, RunHandler runs the handler, and CompareCalls must return an empty string.
 * The state of the fakes is checked as well, such as the messages the battle kept, the deploy time
 * left and the sent frames. Every row makes its own Fakes before its handler runs, so no calls
 * carry over from the row before.
 */
#include "protocol/fight/FightHandlers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/HandlerTestLines.h"
#include "support/ProtocolTestSupport.h"

namespace FightHandlers_test {

using prototest::CompareCalls;
using prototest::Fakes;
using prototest::Line;
using prototest::RunHandler;

// Expected lines hold this marker in place of a tick count, so the lists are compared through
// CompareCalls and not by plain equality.
const std::string kTicks = "{N}";
// The text between the message id and the ticks, shared by most of the closing log lines below.
const std::string kIdAndTicks = "  ===   ";

std::string Id(std::int32_t id) { return std::to_string(id); }

// Each battle handler hands its own message object to the battle system, then writes its log lines.
TEST(FightHandlersTest, BattleMessagesGoToTheBattleSystemWithTheirLogLines) {
    // A row hides its concrete message type behind shared_ptr<Message>, so that messages of
    // different classes fit in one table.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Message>()> make;
        // Casts back without a check, so its type must be the one that `make` of the same row
        // creates; a mismatch would be undefined behaviour.
        std::function<void(std::shared_ptr<Message>)> run;
        std::vector<std::string> calls;
    };
    // Returns the concrete pointer type it was given, which then converts to shared_ptr<Message>.
    // The seed must match the digits "987654321" in the expected lines of the round info and round
    // start rows.
    auto seeded = [](auto m) {
        m->Seed(987654321);
        return m;
    };
    // An empty `calls` list is an expectation too: the card change start row requires that its
    // handler leaves no call and no log line, although its message carries a seed.
    const Case cases[] = {
        {"participants",
         [] { return std::make_shared<ResBoxerInfoMessage>(); },
         [](auto m) { RunHandler<ResBoxerInfoHandler>(std::static_pointer_cast<ResBoxerInfoMessage>(m)); },
         {"InitPlayerInfo", Line({Id(105102), kIdAndTicks, kTicks})}},
        {"round info",
         [&] { return seeded(std::make_shared<ResRoundInfoMessage>()); },
         [](auto m) { RunHandler<ResRoundInfoHandler>(std::static_pointer_cast<ResRoundInfoMessage>(m)); },
         {"InitDeployInfo", Line({"回合信息  =====   服务器同步的种子   ====  ", "987654321"}),
          Line({Id(105103), kIdAndTicks, "{D}"})}},
        {"result",
         [] { return std::make_shared<ResFightResultMessage>(); },
         [](auto m) { RunHandler<ResFightResultHandler>(std::static_pointer_cast<ResFightResultMessage>(m)); },
         {"FightResult", Line({"战斗结果信息"}), Line({Id(105104), kIdAndTicks, kTicks})}},
        {"deploy info",
         [] { return std::make_shared<ResDeployInfoMessage>(); },
         [](auto m) { RunHandler<ResDeployInfoHandler>(std::static_pointer_cast<ResDeployInfoMessage>(m)); },
         {"OnDeployRecordReceived", Line({"部署信息"}), Line({Id(105105), kIdAndTicks, kTicks})}},
        {"deploy start",
         [] { return std::make_shared<ResStartDeployMessage>(); },
         [](auto m) { RunHandler<ResStartDeployHandler>(std::static_pointer_cast<ResStartDeployMessage>(m)); },
         {"StartDeploy", Line({"开始部署"}), Line({Id(105106), kIdAndTicks, kTicks})}},
        {"card change info",
         [] { return std::make_shared<ResChangeCardInfoMessage>(); },
         [](auto m) { RunHandler<ResChangeCardInfoHandler>(std::static_pointer_cast<ResChangeCardInfoMessage>(m)); },
         {"OnChangeCardInfo", Line({Id(105107), kIdAndTicks, kTicks})}},
        {"reconnect",
         [] { return std::make_shared<ResReconnectFightMessage>(); },
         [](auto m) { RunHandler<ResReconnectFightHandler>(std::static_pointer_cast<ResReconnectFightMessage>(m)); },
         {"OnReconnectFight"}},
        {"round start",
         [&] { return seeded(std::make_shared<ResStartRoundMessage>()); },
         [](auto m) { RunHandler<ResStartRoundHandler>(std::static_pointer_cast<ResStartRoundMessage>(m)); },
         {Line({"【收到开始回合阶段随机种子并应用】  ==========  ", "987654321"}), "WaitMask false",
          "CountdownFlag false", "OnStartRound", Line({Id(105110), "开始回合阶段  ===   ", kTicks})}},
        {"card change start",
         [&] { return seeded(std::make_shared<ResStartChangeMessage>()); },
         [](auto m) { RunHandler<ResStartChangeHandler>(std::static_pointer_cast<ResStartChangeMessage>(m)); },
         {}},
        {"deploy acknowledgement",
         [] { return std::make_shared<ResDeployedMessage>(); },
         [](auto m) { RunHandler<ResDeployedHandler>(std::static_pointer_cast<ResDeployedMessage>(m)); },
         {"OnResDeploye"}},
        {"card change",
         [] { return std::make_shared<ResChangeCardMessage>(); },
         [](auto m) { RunHandler<ResChangeCardHandler>(std::static_pointer_cast<ResChangeCardMessage>(m)); },
         {"OnChangeCardHandler"}},
    };
    for (const Case& c : cases) {
        Fakes f;
        // Kept in a local so that the identity and the owners of the message can still be checked
        // after the handler has run.
        std::shared_ptr<Message> message = c.make();
        c.run(message);
        EXPECT_EQ(CompareCalls(f.calls, c.calls), "") << c.name;
        // The battle keeps the very message, which outlives its handler.
        if (!f.battle->messages.empty()) {
            // Stops the test on a wrong count.
            ASSERT_EQ(f.battle->messages.size(), 1u) << c.name;
            EXPECT_EQ(f.battle->messages[0], message) << c.name;
            // The two owners are the local `message` and the entry in the battle's list. The
            // copies passed through `run` are gone by now, so a third owner would mean that
            // something else still holds the message.
            EXPECT_EQ(message.use_count(), 2) << c.name;
        }
    }
}

// Covers both ways into a battle. The flag `battleBreak` chooses between "OnEnterFight" and
// clearing the flag, while `changeCard` 0 gives a card change phase and 1 gives none. The two rows
// vary both inputs together.
TEST(FightHandlersTest, EnteringABattle) {
    struct Case {
        bool battleBreak;
        std::int32_t changeCard;
        std::vector<std::string> calls;
    };
    // 4294967303 is 0x100000007, that is 2^32 + 7. An id cut to 32 bits anywhere on the way would
    // show up as 7.
    const std::string fightIdLine = Line({"进入战斗 ===  ID号 === ", "4294967303"});
    const Case cases[] = {
        {false,
         0,
         {"HideLoadingBattle", "OnEnterFight", Line({"进入战斗"}), "FightId 4294967303", "CardChangeDone 0 false",
          "CardChangeDone 1 false", "fightType 5", "HasCardChangePhase true", fightIdLine,
          Line({Id(105101), kIdAndTicks, kTicks, "  ==  是否换牌  ==  ", "True"}), "InitPVPAI"}},
        // Re-entering a running battle: the scene is not entered again, everything else is stored.
        {true,
         1,
         {"HideLoadingBattle", "isBattleBreak false", Line({"进入战斗"}), "FightId 4294967303",
          "CardChangeDone 0 false", "CardChangeDone 1 false", "fightType 5", "HasCardChangePhase false", fightIdLine,
          Line({Id(105101), kIdAndTicks, kTicks, "  ==  是否换牌  ==  ", "False"}), "InitPVPAI"}},
    };
    for (const Case& c : cases) {
        Fakes f;
        // Must be set before the handler runs, because it decides which of the two paths is taken.
        f.battle->battleBreak = c.battleBreak;
        auto m = std::make_shared<ResEnterFightMessage>();
        m->FightId(0x100000007);
        m->FightType(5);
        m->ChangeCard(c.changeCard);
        RunHandler<ResEnterFightHandler>(m);
        EXPECT_EQ(CompareCalls(f.calls, c.calls), "") << "battle break " << c.battleBreak;
        // Holds for both rows: the first starts with the flag false, the second needs the handler
        // to clear it. Otherwise the next entry would again count as a return to a running battle.
        EXPECT_FALSE(f.battle->battleBreak);
    }
}

// Checks what follows the phase report for a step, its finished mark and the milliseconds it has
// run. The time left is 30 seconds less the elapsed time, and a step already finished gets no
// countdown.
TEST(FightHandlersTest, FightStepBringsAReenteredBattleToTheServersPhase) {
    struct Case {
        std::int32_t step, finished;
        std::int64_t duration;
        std::vector<std::string> then;  // after the phase, the three log lines and the in-battle mark
        // Expected in every row. It stays at 30 unless an unfinished deploy step shortens it:
        // 12000 ms gives 30 - 12 = 18. The card change countdown leaves it alone.
        float deployTimeLeft;
    };
    // The rows for step 20 with 5000 and 5500 ms differ by half a second, so a division in whole
    // seconds would give 25 for both and fail on 24.5. With step 50 finished, deployment still
    // starts but the phase moves on to 110. Step 40 adds nothing of its own.
    const Case cases[] = {
        // A missed clash is not replayed: its end, and one round-finished request.
        {70, 0, 3000, {"CurrentPhase 80", "Send 105203"}, 30.0f},
        {50, 0, 12000, {"StartDeploy", "DeployTimeLeft 18  "}, 18.0f},
        {50, 1, 12000, {"StartDeploy", "CurrentPhase 110"}, 30.0f},
        {20, 0, 5000, {"CardChangeTimeLeft 25  "}, 30.0f},
        {20, 0, 5500, {"CardChangeTimeLeft 24.5  "}, 30.0f},
        {20, 1, 5000, {}, 30.0f},
        {40, 0, 800, {}, 30.0f},
    };
    for (const Case& c : cases) {
        Fakes f;
        auto m = std::make_shared<ResFightStepMessage>();
        m->FightStep(c.step);
        m->StepFinished(c.finished);
        m->DurationTime(c.duration);
        RunHandler<ResFightStepHandler>(m);
        // These five entries come first whatever the step is, so a row lists only what its own
        // step adds. The phase is set to the reported step even for 70, before it is moved on to
        // 80.
        std::vector<std::string> want = {
            "CurrentPhase " + std::to_string(c.step),
            Line({"战斗重连 阶段  ===   ", std::to_string(c.step)}),
            Line({"战斗重连 阶段是否操作完成  ===   ", std::to_string(c.finished)}),
            Line({"战斗重连 阶段经过时间  ===   ", std::to_string(c.duration)}),
            "IsInBattle true",
        };
        // Appended last because the in-battle mark precedes the actions of the step.
        want.insert(want.end(), c.then.begin(), c.then.end());
        EXPECT_EQ(CompareCalls(f.calls, want), "") << "step " << c.step << " finished " << c.finished;
        EXPECT_FLOAT_EQ(f.battle->deployTimeLeft, c.deployTimeLeft) << "step " << c.step;
        EXPECT_TRUE(f.player->inBattle);
    }
}

// The table above sees only "Send 105203"; this test looks at the frame itself.
// ReqPlayFinishMessage has no fields, so nothing may follow the header.
TEST(FightHandlersTest, TheRoundFinishedRequestOfAMissedClashHasNoBody) {
    Fakes f;
    auto m = std::make_shared<ResFightStepMessage>();
    // Step 70 is the one that triggers the request; the other two fields keep their initial
    // values.
    m->FightStep(70);
    RunHandler<ResFightStepHandler>(m);
    // Also proves that the request goes out exactly once, and guards the index below.
    ASSERT_EQ(f.sends->frames.size(), 1u);
    EXPECT_EQ(f.sends->frames[0].size(), 16u);  // the header only
}

}  // namespace FightHandlers_test
