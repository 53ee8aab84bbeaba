/*
 * Checks the battle screen's session functions at two levels. ScreenSessionTest calls OnResDeploye
 * and RespawnUnits directly on a TestBattle state with a screen that counts requests.
 * HeadlessScreenTest drives a HeadlessBattleScreen frame by frame on a stepped clock, mostly
 * through BattleInputDriver, and reads back what reached the senders, the phase and the recorded
 * screen calls. Both fixtures install a RecordingReconnect in LinkSystems before the test and take
 * it out afterwards, so a started reconnect shows up as a tip text. Several tests loop over case
 * tables and must bring shared state back to a known start in each pass.
 */
#include "battlesession/BattleScreenSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battlesession/BattleScreen.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
#include "config/GameDatas.h"
#include "config/UnitData.h"
#include "engine/runtime/Runtime.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/Handler.h"
#include "net/LinkSystems.h"
#include "protocol/fight/FightMessages.h"
#include "protocol/fight/FightRecords.h"
#include "support/BattleInputDriver.h"
#include "support/BoardBuilder.h"
#include "support/HeadlessBattleScreen.h"
#include "support/ScopedRuntime.h"

namespace BattleScreenSession_test {

using battle::test::BattleInputDriver;
using battle::test::BoardBuilder;
using battle::test::HeadlessBattleScreen;
using battle::test::TestBattle;

// The link's reconnect, recording the tips it was started with.
class RecordingReconnect : public LinkReconnect {
public:
    // Repeated starts are kept as separate entries, so the tests can tell one reconnect from two
    // with the same tip.
    void StartReconnect(const std::string& tipKey) override { tips.push_back(tipKey); }
    std::vector<std::string> tips;
};

// A queued battle message that counts its runs.
class CountingHandler : public Handler {
public:
    // The counter is held by address, so it must outlive every run of the handler.
    explicit CountingHandler(int& runs) : runs_(&runs) {}
    void Action() override { ++*runs_; }

private:
    int* runs_;
};

// A queued battle message that runs the given action.
class CallingHandler : public Handler {
public:
    explicit CallingHandler(std::function<void()> action) : action_(std::move(action)) {}
    void Action() override { action_(); }

private:
    std::function<void()> action_;
};

// A screen that only counts what the acknowledgement asks of it.
class CountingScreen : public BattleScreen {
public:
    // Leaves IsAutoErrorLog alone, so when a test finds that flag set, OnResDeploye itself has set
    // it.
    void SendLog() override { ++uploads; }
    void ShowWaitMask(bool shown) override { waitMask = shown; }
    int uploads = 0;
    // Starts as shown, so a reply that leaves the mask alone can be told from one that hides it.
    bool waitMask = true;
};

// Builds the record through DeployOf, so the conversion is exercised too. The third entry value is
// fixed at 2, the number the fixture gives RoundNumber and the local plans carry. An x below 100
// is a board cell; 100 and 101 stand for a burn and a take-back.
std::shared_ptr<Deploy> MakeDeploy(std::int32_t cardId, std::int32_t guid, std::int32_t x, std::int32_t y,
                                   std::int32_t fighter) {
    return BattleScreenSession::DeployOf(DeployEntry{cardId, guid, 2, x, y, fighter});
}

ResDeployedMessage Reply(std::int32_t error, std::vector<std::shared_ptr<Deploy>> deploys) {
    ResDeployedMessage reply;
    reply.Error(error);
    reply.Deploys(std::move(deploys));
    return reply;
}

class ScreenSessionTest : public ::testing::Test {
protected:
    // The local player starts with cards 1001 and 1002 in hand and 6 mana. The screen is put in
    // the state of a sent deployment, with isDeploye set and a non-zero deployeTime, so that
    // ending the watch (false and 0) is a visible change.
    void SetUp() override {
        reconnect = std::make_shared<RecordingReconnect>();
        LinkSystems::SetReconnectSystem(reconnect);
        BoardBuilder::UnitCard(1001, 2, 3, RaceEnum::Empire, 2);
        BoardBuilder::UnitCard(1002, 1, 1, RaceEnum::Empire, 4);
        battle.state.RoundNumber = 2;
        battle.board.AddHandCard(0, 1001, 1);
        battle.board.AddHandCard(0, 1002, 2);
        Local().SetRemainingMana(6);
        screen.isDeploye = true;
        screen.deployeTime = 500;
    }
    // LinkSystems is global to the program, so the recorder is taken out again and later tests do
    // not reach it.
    void TearDown() override { LinkSystems::SetReconnectSystem(nullptr); }

    playBattleData& Local() { return battle.board.Player(0); }
    // The joined texts of the state's log lines.
    std::vector<std::string> LogLines() const {
        std::vector<std::string> lines;
        // Reads the calls recorded on the state and joins each one's arguments as the logger
        // would, so tests compare whole lines instead of separate arguments.
        for (const auto& call : battle.state.CallsOf("Logdebug")) {
            lines.push_back(FLogger::Combine(FLogger::Args(call.args.data(), call.args.size())));
        }
        return lines;
    }
    // The start of the rejected-deployment line for an error code.
    static std::string RejectedLine(std::int32_t error) {
        // Joined by the same FLogger::Combine as LogLines, so the number is formatted alike on
        // both sides. Lines are matched by their start, so code 3 would also match a line for 30;
        // codes used in one test must not be the start of one another.
        return FLogger::Combine({engine::Boxed("部署出现错误  上传日志 ==============  错误标记  ===  "), engine::Boxed(error)});
    }
    std::size_t LinesStartingWith(const std::string& prefix) const {
        std::size_t count = 0;
        // rfind with position 0 can match only at the start of the line, which makes it a
        // starts-with test.
        for (const std::string& line : LogLines()) count += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return count;
    }

    TestBattle battle;
    CountingScreen screen;
    std::shared_ptr<RecordingReconnect> reconnect;
};

// ---- The acknowledgement ----

TEST_F(ScreenSessionTest, AnAcceptedReplyReconcilesTheLocalPlanAndEndsTheWait) {
    struct Case {
        const char* name;
        std::vector<CardUsePlan> before;
        std::vector<std::shared_ptr<Deploy>> deploys;
        std::vector<CardUsePlan> after;
        std::int32_t mana;
        std::size_t mismatchLines;
    };
    // In the second case card 1001 is planned from the record and its cost of 2 is paid, so mana
    // goes from 6 to 4. In the third, the record puts card 1002 on cell (1, 1), where 1001 is
    // planned: the plan of 1002 moves there from (0, 2), the plan of 1001 stays in the list and
    // mana is untouched. The last case mixes x values of 100 and 101, a record whose last value is
    // 2, and a null entry; none of them adds a plan.
    const std::vector<Case> cases = {
        {"matching records change nothing", {{1001, 1, 2, 1, 1, true}}, {MakeDeploy(1001, 1, 1, 1, 1)},
         {{1001, 1, 2, 1, 1, true}}, 6, 0},
        {"a record on a cell without plan is planned", {}, {MakeDeploy(1001, 1, 1, 1, 1)},
         {{1001, 1, 2, 1, 1, true}}, 4, 0},
        {"another card on the cell: the server's card takes it",
         {{1001, 1, 2, 1, 1, true}, {1002, 2, 2, 0, 2, true}},
         {MakeDeploy(1002, 2, 1, 1, 1)},
         {{1001, 1, 2, 1, 1, true}, {1002, 2, 2, 1, 1, true}},
         6,
         1},
        {"burn, take-back and unknown kinds are not board records", {},
         {MakeDeploy(1001, 1, 100, 0, 0), MakeDeploy(1001, 1, 101, -1, 1), MakeDeploy(1001, 1, 1, 1, 2), nullptr},
         {}, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log counts below are per case. With the lines of earlier cases still recorded, the
        // single acknowledgement line expected would be two by the second case.
        battle.state.Clear();
        Local().RoundDeployPlan = c.before;
        Local().SetRemainingMana(6);
        // The previous case ended the wait, so the flags are set again; otherwise the checks that
        // they are cleared would pass without the reply doing anything.
        screen.isDeploye = true;
        screen.isBattleReconnect = true;
        screen.waitMask = true;
        BattleScreenSession::OnResDeploye(battle.state, screen, Reply(0, c.deploys));
        EXPECT_EQ(Local().RoundDeployPlan, c.after);
        EXPECT_EQ(Local().RemainingMana(), c.mana);
        EXPECT_EQ(LinesStartingWith("【1】部署反馈前后端部署差异 使用后端数据，取消部署  ID 【"), c.mismatchLines);
        EXPECT_EQ(LinesStartingWith("接收到部署消息返回 ==============  "), 1u);
        EXPECT_FALSE(screen.isDeploye);
        EXPECT_EQ(screen.deployeTime, 0);
        EXPECT_FALSE(screen.isBattleReconnect);
        EXPECT_FALSE(screen.waitMask);
    }
    // Uploads and reconnects add up over the loop, so one check here covers all cases.
    EXPECT_EQ(screen.uploads, 0);
    EXPECT_TRUE(reconnect->tips.empty());
}

TEST_F(ScreenSessionTest, EveryReplyWithAnErrorTakesTheErrorPathAndUploadsOnce) {
    const std::vector<CardUsePlan> plan = {{1001, 1, 2, 1, 1, true}, {1002, 2, 2, 0, 2, true}};
    Local().RoundDeployPlan = plan;
    // Records that an acknowledgement would use to correct and extend the plan.
    const std::vector<std::shared_ptr<Deploy>> records = {MakeDeploy(1002, 2, 1, 1, 1), MakeDeploy(1001, 1, 2, 0, 1)};

    BattleScreenSession::OnResDeploye(battle.state, screen, Reply(3, records));
    EXPECT_EQ(LinesStartingWith(RejectedLine(3)), 1u);
    EXPECT_EQ(screen.uploads, 1);
    EXPECT_TRUE(screen.IsAutoErrorLog);
    EXPECT_EQ(reconnect->tips, std::vector<std::string>{"brul_部署出现错误"});

    // The first reply has set IsAutoErrorLog, so this one uploads nothing and the count stays at
    // 1, yet it still logs its own code and starts another reconnect.
    BattleScreenSession::OnResDeploye(battle.state, screen, Reply(5, records));
    EXPECT_EQ(LinesStartingWith(RejectedLine(5)), 1u);
    EXPECT_EQ(screen.uploads, 1);
    EXPECT_EQ(reconnect->tips, (std::vector<std::string>{"brul_部署出现错误", "brul_部署出现错误"}));

    // Neither reply corrected the plan or ended the wait.
    EXPECT_EQ(Local().RoundDeployPlan, plan);
    // Planning the second record, card 1001 on the empty cell (2, 0), would have cost 2 mana, so
    // an unchanged 6 shows that the records were not applied.
    EXPECT_EQ(Local().RemainingMana(), 6);
    EXPECT_EQ(LinesStartingWith("接收到部署消息返回"), 0u);
    EXPECT_TRUE(screen.isDeploye);
    EXPECT_EQ(screen.deployeTime, 500);
    EXPECT_TRUE(screen.waitMask);
}

TEST_F(ScreenSessionTest, AnErrorAfterTheEndCheckUploadedStillReconnectsWithoutUploading) {
    // Stands for an upload made earlier in the battle: the flag stops only the upload, and the
    // reconnect is still started.
    screen.IsAutoErrorLog = true;
    BattleScreenSession::OnResDeploye(battle.state, screen, Reply(3, {}));
    EXPECT_EQ(screen.uploads, 0);
    EXPECT_EQ(reconnect->tips.size(), 1u);
}

// ---- The board of a round snapshot ----

TEST_F(ScreenSessionTest, RespawnUnitsRebuildsFromFightersAndSkipsWhatCannotStand) {
    auto buff = std::make_shared<UnitBuffMod>();
    buff->ID = 501;
    buff->Data = std::make_shared<UnitData>();
    buff->Data->Attack = 1;
    // Only buff 501 is registered here. The fighter below also carries 999, which has no entry
    // from this test.
    GameDatas::Buffs_Dic[501] = buff;
    // Makes a fighter as a snapshot would carry it. Each buff pair is the buff's id as key and its
    // count as value.
    auto fighter = [](std::int32_t id, std::int32_t x, std::int32_t y, std::int32_t hp,
                      std::vector<std::pair<std::int32_t, std::int32_t>> buffs, std::vector<std::int32_t> tes) {
        auto f = std::make_shared<BaseFighter>();
        f->Id(id);
        f->X(x);
        f->Y(y);
        f->Hp(hp);
        for (const auto& [key, value] : buffs) {
            auto pair = std::make_shared<HashMapBean>();
            pair->Key(key);
            pair->Value(value);
            f->Buffs().push_back(pair);
        }
        f->Tes(std::move(tes));
        return f;
    };
    // The entries to be skipped are null, off the board at x 6, and of the unknown card 4242. A
    // valid fighter comes after them, so the test also shows that a skipped entry does not stop
    // the rebuild.
    const std::vector<std::shared_ptr<BaseFighter>> fighters = {
        nullptr,
        fighter(1001, 1, 1, 4, {{501, 2}, {999, 1}}, {3, 40}),
        fighter(1001, 6, 1, 4, {}, {}),
        fighter(4242, 2, 2, 4, {}, {}),
        fighter(1002, 4, 0, 9, {}, {}),
    };
    EXPECT_EQ(BattleScreenSession::RespawnUnits(battle.state, fighters), 2u);
    BattlefieldUnit* unit = battle.state.UnitAt(1, 1);
    ASSERT_NE(unit, nullptr);
    // Both pairs are kept, but only 501 changes the attack: 2 from the card plus 1 for each of its
    // 2 counts gives 4, while 999 adds nothing.
    EXPECT_EQ(unit->Buffs.size(), 2u);
    EXPECT_EQ(unit->Data.Attack, 4);
    EXPECT_EQ(unit->Data.Life, 4);
    EXPECT_EQ(unit->TriggeredEvents, (std::vector<std::string>{"3", "40"}));
    ASSERT_NE(battle.state.UnitAt(4, 0), nullptr);
    // Life comes from the fighter's Hp, here 9, and is not capped by the card's own value of 1.
    EXPECT_EQ(battle.state.UnitAt(4, 0)->Data.Life, 9);
    EXPECT_EQ(battle.state.UnitAt(2, 2), nullptr);
}

// ---- Through the headless screen, on the engine's stepped clock ----

class HeadlessScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        reconnect = std::make_shared<RecordingReconnect>();
        LinkSystems::SetReconnectSystem(reconnect);
        // The two senders replace the network: requests are kept as message ids and log pieces as
        // their sizes, so nothing leaves the test.
        screen = std::make_unique<HeadlessBattleScreen>(
            system, [this](const Message& request) { sent.push_back(request.GetId()); },
            [this](const ReqSaveFightLogMessage& piece) { pieces.push_back(piece.LogSize()); });
        EventManager::Instance().RegisterEventHandle(UIEventDefine::UIBattleChaneCardEnd,
                                                     Callback<>([this] { ++changeEndEvents; }));
    }
    void TearDown() override {
        // Members are destroyed in reverse order of declaration, so without this reset `sent` and
        // `pieces` would go before the screen whose senders write to them.
        screen.reset();
        LinkSystems::SetReconnectSystem(nullptr);
    }

    std::size_t SentCount(std::int32_t id) const { return static_cast<std::size_t>(std::count(sent.begin(), sent.end(), id)); }

    // Declared before the screen, which is built on it and must not outlive it.
    BattleSystem system;
    std::unique_ptr<HeadlessBattleScreen> screen;
    std::shared_ptr<RecordingReconnect> reconnect;
    std::vector<std::int32_t> sent;
    std::vector<std::int64_t> pieces;
    int changeEndEvents = 0;
};

TEST_F(HeadlessScreenTest, TheAcknowledgementWatchFiresAfter9999MsOnTheMonotonicClockOnly) {
    engine::Runtime& runtime = engine::test::CurrentTestRuntime();
    system.State->CurrentPhase = GamePhase::DeployPhase;
    BattleInputDriver driver(*screen, runtime);
    ASSERT_TRUE(driver.EndTurn());
    EXPECT_EQ(SentCount(ReqDeployMessage::ID), 1u);
    EXPECT_TRUE(screen->WaitMaskShown);
    EXPECT_EQ(system.msgType, std::vector<std::int32_t>{BattleScreenSession::kEndDeployCode});
    // The clock moves only when the runtime is stepped, so reading it after the turn ended gives
    // exactly the time stored in deployeTime.
    const std::int64_t sentAt = BattleScreenSession::MonotonicMs();
    EXPECT_EQ(screen->deployeTime, sentAt);

    // The first frame takes the screen's own code: the phase waits for the opponent.
    EXPECT_EQ(screen->Frame(0.0f), BattleScreenSession::FrameStepResult::Ran);
    EXPECT_EQ(system.State->CurrentPhase, GamePhase::OwnDeployDoneWaitingPhase);
    EXPECT_FALSE(screen->EndTurnButtonShown);

    // The limit must be exceeded, not just reached: at 9999 ms the watch stays quiet, and one
    // millisecond more, 10000, fires it. The frames pass a frame time of 0, so only the monotonic
    // clock can be the cause.
    runtime.Step(9.999);
    // Makes sure the step in seconds became exactly 9999 whole milliseconds; a rounding slip would
    // move the boundary being tested.
    ASSERT_EQ(BattleScreenSession::MonotonicMs() - sentAt, 9999);
    EXPECT_NE(screen->Frame(0.0f), BattleScreenSession::FrameStepResult::Reconnecting);
    EXPECT_TRUE(reconnect->tips.empty());

    runtime.Step(0.001);
    EXPECT_EQ(screen->Frame(0.0f), BattleScreenSession::FrameStepResult::Reconnecting);
    EXPECT_EQ(reconnect->tips, std::vector<std::string>{"brul_点击出拳"});

    // Once reconnecting, the screen runs nothing more and starts no second reconnect.
    const float elapsed = system.State->PhaseElapsed;
    runtime.Step(30.0);
    EXPECT_EQ(screen->Frame(1.0f), BattleScreenSession::FrameStepResult::Reconnecting);
    // The frame was given a full second, so an unchanged PhaseElapsed proves that the rules did
    // not advance.
    EXPECT_EQ(system.State->PhaseElapsed, elapsed);
    EXPECT_EQ(reconnect->tips.size(), 1u);
}

TEST_F(HeadlessScreenTest, AnAcknowledgementInTimeStopsTheWatch) {
    engine::Runtime& runtime = engine::test::CurrentTestRuntime();
    system.State->CurrentPhase = GamePhase::DeployPhase;
    screen->EndTrun();
    runtime.Step(5.0);
    screen->OnResDeploye(Reply(0, {}));
    EXPECT_FALSE(screen->WaitMaskShown);
    // 25 seconds have now passed since the deployment was sent, far over the limit, so only the
    // ended watch explains the silence.
    runtime.Step(20.0);
    EXPECT_NE(screen->Frame(0.0f), BattleScreenSession::FrameStepResult::Reconnecting);
    EXPECT_TRUE(reconnect->tips.empty());
}

// Replies that came in before the limit but wait in the battle queue (one runs a frame) when a slow frame
// passes the limit: a waiting acknowledgement keeps the watch from firing and ends it when it runs; any
// other waiting message does not.
TEST_F(HeadlessScreenTest, AnAcknowledgementWaitingInTheQueueIsHandledInsteadOfTheWatchFiring) {
    struct Case {
        const char* name;
        bool acknowledgementQueued;
        std::vector<std::string> tips;
    };
    const Case cases[] = {
        {"the acknowledgement behind another message", true, {}},
        {"only another message", false, {"brul_点击出拳"}},
    };
    engine::Runtime& runtime = engine::test::CurrentTestRuntime();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case a new screen and a new recorder within one test. The battle system is
        // not rebuilt, so its queue carries over: the first case leaves it empty by running both
        // of its messages, and the second may leave its message behind because no case follows.
        TearDown();
        SetUp();
        system.State->CurrentPhase = GamePhase::DeployPhase;
        screen->EndTrun();
        ASSERT_EQ(screen->Frame(0.0f), BattleScreenSession::FrameStepResult::Ran);
        runtime.Step(9.9);
        int otherRuns = 0;
        system.Append(std::make_unique<CountingHandler>(otherRuns));
        if (c.acknowledgementQueued) {
            auto ack = std::make_unique<CallingHandler>([this] { screen->OnResDeploye(Reply(0, {})); });
            // The action alone does not show the watch what is waiting. The attached
            // ResDeployedMessage is what marks this queued handler as an acknowledgement.
            ack->message(std::make_shared<ResDeployedMessage>());
            system.Append(std::move(ack));
        }
        // Brings the time since sending to 10.1 s, past the limit, with the messages already
        // queued since 9.9 s.
        runtime.Step(0.2);
        const bool fired = screen->Frame(0.0f) == BattleScreenSession::FrameStepResult::Reconnecting;
        EXPECT_EQ(fired, !c.acknowledgementQueued);
        EXPECT_EQ(otherRuns, fired ? 0 : 1);
        // True in both cases for different reasons: either this frame ran only the message in
        // front and the reply still waits, or the watch fired, which does not clear the flag.
        EXPECT_TRUE(screen->isDeploye);
        if (c.acknowledgementQueued) {
            // The second frame reaches the reply, which ends the watch; the 20 s step that follows
            // shows that it stays ended.
            EXPECT_NE(screen->Frame(0.0f), BattleScreenSession::FrameStepResult::Reconnecting);
            EXPECT_FALSE(screen->isDeploye);
            EXPECT_FALSE(screen->WaitMaskShown);
            runtime.Step(20.0);
            EXPECT_NE(screen->Frame(0.0f), BattleScreenSession::FrameStepResult::Reconnecting);
        }
        EXPECT_EQ(reconnect->tips, c.tips);
    }
}

TEST_F(HeadlessScreenTest, TheCardChangeChoiceIsSentOncePerBattle) {
    engine::Runtime& runtime = engine::test::CurrentTestRuntime();
    BattleInputDriver driver(*screen, runtime);
    system.State->CurrentPhase = GamePhase::CardChangePhase;
    system.State->HasCardChangePhase = true;
    // Short enough to run out within the ten frames below, after which the rules themselves ask
    // for the choice.
    system.State->CardChangeTimeLeft = 0.1f;
    screen->changeCards = {11, 12, 13};
    ASSERT_TRUE(driver.PickMulliganCards({13, 11}));
    // The cards were picked as 13, 11 but are listed as 11, 13, so the list does not keep the
    // order of picking.
    EXPECT_EQ(screen->m_selCardList, (std::vector<std::int32_t>{11, 13}));

    // The time runs out on the first frames; the rules then ask on every frame.
    driver.Frames(10);
    const auto asks = screen->CallsOf("onChangeCard");
    // More than one ask is needed for the next check to mean anything: one request after a single
    // ask would not show that repeats are held back.
    ASSERT_GT(asks.size(), 1u);
    EXPECT_EQ(SentCount(ReqChangeCardMessage::ID), 1u);
    EXPECT_EQ(changeEndEvents, 1);
    EXPECT_TRUE(screen->m_isChangeCard);
    EXPECT_EQ(screen->CountOf("HideCardChangePanel"), asks.size());
    // Once the choice is sent, further picks are refused, so m_selCardList cannot drift from what
    // the server received.
    EXPECT_FALSE(driver.PickMulliganCards({12}));

    // The confirm button after the choice went only hides the panel too.
    driver.ConfirmMulligan();
    EXPECT_EQ(SentCount(ReqChangeCardMessage::ID), 1u);
}

TEST_F(HeadlessScreenTest, FiveManaTapsWithinTheWindowOfferTheUploadAndOkUploads) {
    BattleInputDriver driver(*screen, engine::test::CurrentTestRuntime());
    system.State->CurrentPhase = GamePhase::WaitForPlayersPhase;
    // The taps are counted towards the upload box only while the upload is switched on.
    BattleSystem::IsOpenLogUp = true;

    // Four taps, then the window runs out: the count starts again.
    driver.TapManaButton(4);
    // These frames must add up to more than the 2 s window. If the four taps still counted, the
    // single tap after them would be the fifth and open the box; instead the new count runs 1, 4,
    // 5 and the box opens on the last tap.
    driver.Frames(70);
    driver.TapManaButton(1);
    EXPECT_FALSE(screen->UploadBoxOpen());
    driver.TapManaButton(3);
    EXPECT_FALSE(screen->UploadBoxOpen());
    driver.TapManaButton(1);
    ASSERT_TRUE(screen->UploadBoxOpen());
    EXPECT_EQ(screen->LogUploads, 0u);
    ASSERT_TRUE(driver.AnswerUploadBox(true));
    EXPECT_EQ(screen->LogUploads, 1u);
    EXPECT_FALSE(pieces.empty());
    // The first answer closed the box, so a second one finds nothing to answer and cannot upload
    // again.
    EXPECT_FALSE(driver.AnswerUploadBox(true));
}

TEST_F(HeadlessScreenTest, TheFrameDrainsTheScreenCodesThenRunsOneQueuedMessage) {
    struct Case {
        const char* name;
        GamePhase phase;
        std::vector<std::int32_t> codes;
        BattleScreenSession::FrameStepResult result;
        GamePhase after;
        bool left;
        bool maskAfter;
    };
    // In the first case 7 is dropped, 10 hides the mask and leaves, and 10001 is thrown away with
    // the rest, which is why the phase does not change. In the second, 11 only hides the mask
    // because the phase is not the waiting one, and 6 is dropped. In the last, the codes are not
    // even read.
    const Case cases[] = {
        {"a result while waiting for the players leaves", GamePhase::WaitForPlayersPhase, {7, 10, 10001},
         BattleScreenSession::FrameStepResult::Left, GamePhase::WaitForPlayersPhase, true, false},
        {"a result in a round only hides the mask", GamePhase::DeployPhase, {11, 6},
         BattleScreenSession::FrameStepResult::Ran, GamePhase::DeployPhase, false, false},
        {"the end of the own deployment", GamePhase::DeployPhase, {10001},
         BattleScreenSession::FrameStepResult::Ran, GamePhase::OwnDeployDoneWaitingPhase, false, true},
        {"phase 100 takes nothing", GamePhase::RoomClosedPhase, {10001},
         BattleScreenSession::FrameStepResult::Closed, GamePhase::RoomClosedPhase, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessBattleScreen fresh(system, [](const Message&) {}, [](const ReqSaveFightLogMessage&) {});
        fresh.ShowWaitMask(true);
        system.State->CurrentPhase = c.phase;
        system.msgType = c.codes;
        int runs = 0;
        // Handlers left from the previous case point to that case's `runs`, which no longer
        // exists, so they must be gone before a frame can run one.
        system.MessagePool.clear();
        system.MessagePool.push_back(std::make_unique<CountingHandler>(runs));
        // Two messages are queued so that running one per frame can be told from emptying the
        // queue.
        system.MessagePool.push_back(std::make_unique<CountingHandler>(runs));
        EXPECT_EQ(fresh.Frame(0.0f, 0), c.result);
        const bool ran = c.result == BattleScreenSession::FrameStepResult::Ran;
        EXPECT_EQ(runs, ran ? 1 : 0);
        EXPECT_EQ(system.MessagePool.size(), ran ? 1u : 2u);
        EXPECT_EQ(system.State->CurrentPhase, c.after);
        EXPECT_EQ(fresh.LeftBattle, c.left);
        // Phase 100 is the one case that leaves its codes queued; leaving the battle empties the
        // list as well.
        EXPECT_EQ(system.msgType.empty(), c.phase != GamePhase::RoomClosedPhase);
        EXPECT_EQ(fresh.WaitMaskShown, c.maskAfter);
    }
}

TEST_F(HeadlessScreenTest, TheScreenMovesThePhaseWhereTheRulesWaitForIt) {
    BattleState& state = *system.State;
    state.CurrentPhase = GamePhase::OwnDeployDoneWaitingPhase;
    state.PhaseElapsed = 3.5f;
    screen->ShowEndTurnButton(true);
    // The phase is checked right after this call with no frame in between, so the screen must
    // handle the event within the broadcast itself.
    EventManager::Instance().Broadcast(UIEventDefine::UIDeployEndState);
    EXPECT_EQ(state.CurrentPhase, GamePhase::ClashStartPhase);
    EXPECT_EQ(state.PhaseElapsed, 0.0f);
    EXPECT_FALSE(screen->EndTurnButtonShown);

    struct Case {
        const char* name;
        bool victory;
        GameOverReason reason;
        std::int32_t destroyedSide;
        std::vector<std::string> shown;
    };
    // Side 0 is the local player and side 1 the opponent, so a victory destroys side 1 and a
    // defeat side 0. The surrender text appears only for the winner; the other two reasons give a
    // centre tip.
    const Case cases[] = {
        {"victory by surrender pops on the opponent's middle cell", true, GameOverReason::PlayerSurrendered, 1,
         {"PopText(4, 1, brul_战斗_对手投降, 0)"}},
        {"defeat by surrender shows nothing more", false, GameOverReason::PlayerSurrendered, 0, {}},
        {"defeat at the round limit", false, GameOverReason::RoundLimit, 0, {"CenterTip(brul_生命高的玩家获胜)"}},
        {"victory on equal lives", true, GameOverReason::DrawRandomWinner, 1, {"CenterTip(brul_最终回合生命相同)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen->ClearCalls();
        screen->TipInterval = 0;
        screen->EndReason = c.reason;
        // Set before both outcomes because only the defeat clears it: after a victory it is still
        // true, which lets the check below compare it with `victory`.
        system.isFail = true;
        state.CurrentPhase = GamePhase::BattleEndPhase;
        state.PhaseElapsed = 2;
        c.victory ? screen->ShowVictory() : screen->ShowDefeat();
        EXPECT_EQ(state.CurrentPhase, GamePhase::RoomClosedPhase);
        EXPECT_EQ(state.PhaseElapsed, 0.0f);
        const auto destroyed = screen->CallsOf("StrikeDestroyAnimation");
        // Stops the test here if the count is wrong, since the next line reads the first element.
        ASSERT_EQ(destroyed.size(), 1u);
        EXPECT_EQ(destroyed[0].Text(), "StrikeDestroyAnimation(" + std::to_string(c.destroyedSide) + ")");
        std::vector<std::string> shown;
        for (const auto& call : screen->Calls()) {
            if (call.name == "PopText" || call.name == "CenterTip") shown.push_back(call.Text());
        }
        EXPECT_EQ(shown, c.shown);
        // A centre tip sets the interval to 0.6, while a pop or no text leaves it at the 0 set
        // above.
        EXPECT_FLOAT_EQ(screen->TipInterval, c.shown.size() == 1 && c.shown[0].rfind("CenterTip", 0) == 0 ? 0.6f : 0.0f);
        EXPECT_EQ(system.isFail, c.victory);
    }
}

TEST_F(HeadlessScreenTest, GesturesWorkOnlyInTheDeployPhase) {
    BattleInputDriver driver(*screen, engine::test::CurrentTestRuntime());
    BoardBuilder::UnitCard(1001, 2, 3, RaceEnum::Empire, 2);
    auto card = std::make_shared<HandCard>(7, nullptr, false);
    card->ID = 1001;
    system.State->CurrentPhase = GamePhase::DeployPhase;
    screen->InitHandCards({card}, {});
    // Set after the hand is dealt, so the sums start from a known value: playing card 1001 costs 2
    // and leaves 1, and taking it back returns to 3.
    system.LocalPlayerData().SetRemainingMana(3);

    system.State->CurrentPhase = GamePhase::ClashAnimationPhase;
    EXPECT_FALSE(driver.PlayCard(7, 1, 1));
    EXPECT_FALSE(driver.Burn(7));
    EXPECT_FALSE(driver.EndTurn());
    EXPECT_TRUE(screen->deploys.empty());

    system.State->CurrentPhase = GamePhase::DeployPhase;
    ASSERT_TRUE(driver.PlayCard(7, 1, 1));
    EXPECT_EQ(system.LocalPlayerData().RemainingMana(), 1);
    EXPECT_TRUE(screen->ReadyHintShown);
    ASSERT_TRUE(driver.TakeBack(7));
    EXPECT_EQ(system.LocalPlayerData().RemainingMana(), 3);
    // The list is a record of operations, not of the final board: the take-back is added as a
    // second entry with x 101 and y -1, and the entry of the play stays.
    EXPECT_EQ(screen->deploys, (std::vector<DeployEntry>{{1001, 7, 0, 1, 1, 1}, {1001, 7, 0, 101, -1, 1}}));
    ASSERT_TRUE(driver.EndTurn());
    EXPECT_TRUE(screen->deploys.empty());
    // Also covers the refused end of turn above, which must not have sent a request.
    EXPECT_EQ(SentCount(ReqDeployMessage::ID), 1u);
}

}  // namespace BattleScreenSession_test
