/*
 * Drives a BattleSystem with fight messages and checks what comes out: battle state, log lines,
 * sent requests, message boxes and screen calls. Messages go in by three ways: queued and run by
 * OnClickMessage, given to a protocol handler that runs at once, or passed straight to a method of
 * the system. The fixture builds a new system for each test and puts recording doubles into the
 * process-wide hooks and the send queue, which TearDown clears again. Tests that loop over a table
 * of cases mostly call UnInitialization first, which replaces the battle state, so references into
 * the old state must not be used after it.
 */
#include "battlesession/BattleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/BattleScreenRules.h"
#include "battlesession/BattleScreen.h"
#include "battlesession/BattleStateClient.h"
#include "engine/runtime/Time.h"
#include "net/hooks/BattleQueueHook.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/hooks/PlayerHook.h"
#include "net/Networker.h"
#include "net/SendQueue.h"
#include "protocol/fight/FightHandlers.h"
#include "protocol/fight/FightMessages.h"
#include "support/BoardBuilder.h"
#include "support/ConsoleCapture.h"
#include "support/NetHookDoubles.h"
#include "support/BattleServicesDouble.h"

namespace BattleSystem_test {

using battle::test::BoardBuilder;

// The id SessionServices reports as the signed-in player. A participant with this id becomes the
// local player, whichever of the two places it takes in the message.
constexpr std::int64_t kLocalId = 7001;
// The opponent's id. MakeBoxer also sets the computer-player mark for exactly this id, so tests
// that need two human players have to clear IsAI afterwards.
constexpr std::int64_t kOtherId = 7002;

// Stands in for the app core: it fixes the signed-in id, counts how often the battlefield scene is
// entered, and lets a test switch replay mode on through a plain field.
class SessionServices : public BattleServicesDouble {
public:
    std::int64_t PlayerId() const override { return kLocalId; }
    void EnterBattlefield() override { ++entered; }
    bool IsWatchingReplay() const override { return replay; }
    int entered = 0;
    bool replay = false;
};

// Keeps the request frames the link would send; the message id is the frame's third word.
class RecordingQueue : public SendQueue {
public:
    // Skips the first two four-byte words and joins bytes 8 to 11 with the highest byte first.
    // Bytes 00 01 9A 8D, for example, become 0x00019A8D, which is 105101. The second loop
    // condition guards short frames: one of eight bytes or fewer is recorded as id 0 instead of
    // being read past its end.
    void Post(std::vector<std::uint8_t> frame) override {
        std::int32_t id = 0;
        for (std::size_t i = 8; i < 12 && i < frame.size(); ++i) id = static_cast<std::int32_t>(id << 8 | frame[i]);
        ids.push_back(id);
    }
    int Count(std::int32_t id) const { return static_cast<int>(std::count(ids.begin(), ids.end(), id)); }
    std::vector<std::int32_t> ids;
};

// Joins title, text and mode with bars, so a test can compare a whole box as one string. The
// callbacks are dropped unrun, so no test may wait for an answer to a box.
class RecordingBox : public MessageBoxHookDouble {
public:
    void ShowMessage(const std::string& title, const std::string& text, bool, std::int32_t mode, Callback<>, Callback<>,
                     const std::string&, const std::string&) override {
        shown.push_back(title + "|" + text + "|" + std::to_string(mode));
    }
    std::vector<std::string> shown;
};

// Swallows the loading and reconnect tips, whose display plays no part in what these tests check.
class QuietTips : public LoadingTipHookDouble {
public:
    void BeginLoading(std::int32_t) override {}
    void ShowReconnect() override {}
    void HideReconnect() override {}
};

// Keeps only the last in-battle flag it was given; the fight step test reads it to see that the
// step marked the player as being in battle.
class QuietPlayer : public PlayerHookDouble {
public:
    void ClearInof() override {}
    void IsInBattle(bool value) override { inBattle = value; }
    bool inBattle = false;
};

// A screen that keeps the calls the session makes; the hands go into the rules as a real screen's would.
class RecordingScreen : public BattleScreen {
public:
    // Holds the system by reference and reads its State anew at each call, so the screen keeps
    // working after the state has been replaced. The two calls that change the rules dereference
    // State and need one to be present.
    explicit RecordingScreen(BattleSystem& system) : system_(system) {}
    void InitHandCards(const std::vector<std::shared_ptr<HandCard>>& local,
                       const std::vector<std::shared_ptr<HandCard>>& opponent) override {
        calls.push_back("InitHandCards " + std::to_string(local.size()) + " " + std::to_string(opponent.size()));
        BattleScreenRules::InitHandCards(*system_.State, local, opponent);
    }
    void ConfirmCancelDeployment(std::int32_t guid, std::int32_t side) override {
        calls.push_back("ConfirmCancelDeployment " + std::to_string(guid) + " " + std::to_string(side));
        BattleScreenRules::ConfirmCancelDeployment(*system_.State, guid, side);
    }
    void FreezeCell(std::int32_t x, std::int32_t y, float, bool frozen) override {
        // Only freezing calls are written to the list, while the counter below takes thawing ones
        // too. A test can so check which cells froze, and separately that the whole board was
        // refreshed.
        if (frozen) calls.push_back("FreezeCell " + std::to_string(x) + " " + std::to_string(y));
        ++freezeCalls;
    }
    void ShowWaitMask(bool shown) override { calls.push_back(std::string("ShowWaitMask ") + (shown ? "1" : "0")); }
    void ReturnToMenu() override { calls.push_back("ReturnToMenu"); }
    void ShowEndTurnButton(bool shown) override {
        calls.push_back(std::string("ShowEndTurnButton ") + (shown ? "1" : "0"));
    }
    void ShouldPromptReadyButton() override { calls.push_back("ShouldPromptReadyButton"); }
    void OnResDeploye(const ResDeployedMessage& message) override {
        calls.push_back("OnResDeploye " + std::to_string(message.Error()));
    }

    std::vector<std::string> calls;
    int freezeCalls = 0;

private:
    BattleSystem& system_;
};

// Builds a card as the server sends it. The last three values default to 0, meaning a hidden card
// without cost changes; revise becomes the hand card's CostModifier and forever its
// PermanentCostModifier.
std::shared_ptr<Card> MakeCard(std::int32_t id, std::int32_t guid, std::int32_t visible = 0, std::int32_t revise = 0,
                               std::int32_t forever = 0) {
    auto card = std::make_shared<Card>();
    card->Id(id);
    card->Guid(guid);
    card->Visible(visible);
    card->ReviseCost(revise);
    card->ReviseCostForever(forever);
    return card;
}

// Builds one card use of a round. The fighter number ends up as the flag that closes a
// CardUsePlan: 1 becomes true and 0 becomes false, as the record test further down checks.
std::shared_ptr<Deploy> MakeDeploy(std::int32_t cardId, std::int32_t guid, std::int32_t round, std::int32_t x,
                                   std::int32_t y, std::int32_t fighter = 1) {
    auto deploy = std::make_shared<Deploy>();
    deploy->CardId(cardId);
    deploy->Guid(guid);
    deploy->Round(round);
    deploy->X(x);
    deploy->Y(y);
    deploy->Fighter(fighter);
    return deploy;
}

// Builds a participant whose values differ from field to field where they can, so that a mix-up
// shows. The country is a parameter because the flag tests need to tell the two sides apart.
std::shared_ptr<BoxerInfo> MakeBoxer(std::int64_t id, const std::string& name, std::int32_t country) {
    auto show = std::make_shared<ShowInfo>();
    show->Name(name);
    show->Country(country);
    show->Head(31);
    show->DuanGrade(4);
    auto boxer = std::make_shared<BoxerInfo>();
    boxer->BoxerId(id);
    boxer->ShowInfo(show);
    // With -1 the player is expected to draw at random, and FixedDrawOrder keeps the -1.
    boxer->Random(-1);
    boxer->Race1(2);
    boxer->Race2(3);
    boxer->CardNum(5);
    boxer->Ai(id == kOtherId ? 1 : 0);
    boxer->AllGold(1);
    return boxer;
}

// Builds one side's part of a round state. Library and deck are fixed and differ by one card,
// 9003, so a test notices when the two lists are swapped.
std::shared_ptr<BoxerRoundInfo> MakeRoundInfo(std::vector<std::shared_ptr<Card>> hand, std::int32_t hp,
                                              std::int32_t mana) {
    auto info = std::make_shared<BoxerRoundInfo>();
    info->CardsInHand(std::move(hand));
    info->CardsInLib({9001, 9002});
    info->Cards({9001, 9002, 9003});
    info->Hp(hp);
    info->Mana(mana);
    return info;
}

// Owns the system under test and its doubles. The services member stands before the system, so it
// is constructed first and destroyed last, and the reference handed to the system stays valid
// throughout.
class BattleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The chat gets an empty rule list instead of the loaded tables, so the tests do not
        // depend on table files.
        system = std::make_unique<BattleSystem>(
            services, std::make_shared<MemoryAIChatTables>(std::vector<AIChatTables::Rule>{}, nullptr));
        system->RegisterHooks();
        Hook<MessageBoxHook>::Set(box);
        Hook<LoadingTipHook>::Set(std::make_shared<QuietTips>());
        Hook<PlayerHook>::Set(player);
        Networker::Instance().SetSendQueue(sends);
        // The time scale is global. It is set to 1 here and again in TearDown, because the result
        // test speeds it up and a failed assertion there could leave it changed for the next test.
        engine::Time::SetScale(1);
    }
    void TearDown() override {
        Networker::Instance().SetSendQueue(nullptr);
        Hook<MessageBoxHook>::Set(nullptr);
        Hook<LoadingTipHook>::Set(nullptr);
        Hook<PlayerHook>::Set(nullptr);
        engine::Time::SetScale(1);
        // Destroying the system makes its destructor unregister the battle hooks, so the next
        // test's SetUp can register a new system's hooks.
        system.reset();
    }

    // Both players named after their index, the local one by LocalPlayerIndex.
    void SetPlayers(std::int32_t localIndex) {
        auto message = std::make_shared<ResBoxerInfoMessage>();
        message->Boxer1(MakeBoxer(localIndex == 0 ? kLocalId : kOtherId, "P0", 1));
        message->Boxer2(MakeBoxer(localIndex == 0 ? kOtherId : kLocalId, "P1", 2));
        system->InitPlayerInfo(message);
        // A fatal assertion in a helper leaves only the helper, so the calling test runs on after
        // a failure here. A successful call also leaves kPlayersReady in msgType, which tests that
        // compare that list have to clear.
        ASSERT_EQ(system->LocalPlayerIndex, localIndex);
    }

    // Looks the player up in the current state at each call. The returned reference dies with that
    // state, so call this again after UnInitialization instead of keeping the result.
    playBattleData& Player(std::int32_t index) { return *system->State->PlayerStates[static_cast<std::size_t>(index)]; }

    // A hand card with a template of the given cost.
    std::shared_ptr<HandCard> GiveCard(std::int32_t index, std::int32_t cardId, std::int32_t guid, std::int32_t cost) {
        // Makes the template and the hand card together and files the card under its GUID, the key
        // by which plans and burns find it. An existing card with the same GUID is replaced.
        auto card =
            std::make_shared<HandCard>(guid, BoardBuilder::UnitCard(cardId, 1, 1, RaceEnum::Empire, cost), false);
        Player(index).CardInHand[guid] = card;
        return card;
    }

    // Runs a protocol handler at once, past the battle queue. H is named by the caller and M is
    // deduced from the message, which keeps the calls short; the handler lives only for this one
    // Action.
    template <class H, class M>
    static void Run(std::shared_ptr<M> message) {
        H handler;
        handler.message(std::move(message));
        handler.Action();
    }

    SessionServices services;
    std::unique_ptr<BattleSystem> system;
    std::shared_ptr<RecordingBox> box = std::make_shared<RecordingBox>();
    std::shared_ptr<QuietPlayer> player = std::make_shared<QuietPlayer>();
    std::shared_ptr<RecordingQueue> sends = std::make_shared<RecordingQueue>();
};

// ---- The battle message queue ----

std::vector<std::string>& QueueRuns() {
    // The list outlives the single test, since it is a static inside the function. Every test that
    // reads it must clear it first, or it sees notes from earlier runs.
    static std::vector<std::string> runs;
    return runs;
}

// A handler that leaves a trace when it runs and can then fail in one of two ways: 0 succeeds, 1
// throws a standard exception, 2 throws a plain int.
class NoteHandler : public Handler {
public:
    NoteHandler(std::string note, int failure = 0) : note_(std::move(note)), failure_(failure) {}
    void Action() override {
        // The note is written before the throw, so a failing handler still shows that it ran.
        QueueRuns().push_back(note_);
        if (failure_ == 1) throw std::runtime_error("bad round data");
        // An int is not derived from std::exception, so a catch clause for standard exceptions
        // alone would let it through. This case makes sure the queue survives such a throw as
        // well.
        if (failure_ == 2) throw 42;
    }

private:
    std::string note_;
    int failure_;
};

TEST_F(BattleSystemTest, MessagesAppendedInOneStepRunOnePerFrameInArrivalOrder) {
    QueueRuns().clear();
    // Goes through the registered hook, the way the link hands messages over, so the test also
    // proves that RegisterHooks connected the queue to this system.
    auto queue = Hook<BattleQueueHook>::Get();
    ASSERT_TRUE(queue);
    queue->Append(std::make_unique<NoteHandler>("first"));
    queue->Append(std::make_unique<NoteHandler>("second"));

    system->OnClickMessage();
    EXPECT_EQ(QueueRuns(), (std::vector<std::string>{"first"}));
    system->OnClickMessage();
    EXPECT_EQ(QueueRuns(), (std::vector<std::string>{"first", "second"}));
    // The queue is empty by now. The third call must do nothing, which leaves the list at two
    // notes.
    system->OnClickMessage();
    EXPECT_EQ(QueueRuns().size(), 2u);
}

TEST_F(BattleSystemTest, AFailingHandlerIsDroppedAndLoggedAndTheNextRunsOnTheNextFrame) {
    for (int failure : {1, 2}) {
        QueueRuns().clear();
        engine::test::ConsoleCapture console;
        system->Append(std::make_unique<NoteHandler>("bad", failure));
        system->Append(std::make_unique<NoteHandler>("good"));

        system->OnClickMessage();
        // Only "good" is left: the failing handler had been taken out before it ran, so it cannot
        // fail again on the next frame and block everything behind it.
        EXPECT_EQ(system->MessagePool.size(), 1u) << "failure " << failure;
        EXPECT_TRUE(console.Contains("failed", engine::LogKind::Error)) << "failure " << failure;
        system->OnClickMessage();
        EXPECT_EQ(QueueRuns(), (std::vector<std::string>{"bad", "good"})) << "failure " << failure;
        EXPECT_TRUE(system->MessagePool.empty());
    }
}

TEST_F(BattleSystemTest, AFreshEnterBattleDropsWhatAnEarlierBattleLeftQueuedButAReentryKeepsIt) {
    struct Case {
        bool battleBreak;
        std::size_t leftOver;  // earlier messages still queued after 105101
        int entered;
    };
    // Without the break flag the two old messages are dropped and the scene is entered once. With
    // it the player is returning to a running battle: both messages stay and the scene is not
    // entered again.
    const Case cases[] = {{false, 0, 1}, {true, 2, 0}};
    for (const Case& c : cases) {
        // The pool and the counter carry over from case to case, because this loop does not reset
        // the system.
        system->MessagePool.clear();
        services.entered = 0;
        system->isBattleBreak = c.battleBreak;
        QueueRuns().clear();
        system->Append(std::make_unique<NoteHandler>("old 1"));
        system->Append(std::make_unique<NoteHandler>("old 2"));

        auto enter = std::make_shared<ResEnterFightMessage>();
        enter->FightId(99);
        enter->FightType(5);
        Run<ResEnterFightHandler>(enter);
        // What the new battle sends next still waits for the screen.
        system->Append(std::make_unique<NoteHandler>("new"));

        // The extra 1 is the message appended after the enter message: 0 + 1 for a fresh battle, 2
        // + 1 for a re-entry.
        EXPECT_EQ(system->MessagePool.size(), c.leftOver + 1) << "break " << c.battleBreak;
        EXPECT_EQ(services.entered, c.entered) << "break " << c.battleBreak;
        // Entering uses the break flag up in both cases, so a later battle counts as fresh again.
        EXPECT_FALSE(system->isBattleBreak);
        EXPECT_EQ(system->FightId, 99);
        EXPECT_EQ(system->fightType, 5);
        while (!system->MessagePool.empty()) system->OnClickMessage();
        // In both cases the new battle's message runs last, behind whatever was kept from before.
        EXPECT_EQ(QueueRuns().back(), "new");
    }
}

TEST_F(BattleSystemTest, ReconnectSetsTheBreakAndEntersTheSceneOnce) {
    Run<ResReconnectFightHandler>(std::make_shared<ResReconnectFightMessage>());
    EXPECT_TRUE(system->isBattleBreak);
    EXPECT_EQ(services.entered, 1);
    // The enter message that follows the reconnect finds the break flag set. It clears the flag
    // and leaves the count at 1, because the reconnect has already entered the scene.
    Run<ResEnterFightHandler>(std::make_shared<ResEnterFightMessage>());
    EXPECT_FALSE(system->isBattleBreak);
    EXPECT_EQ(services.entered, 1);
}

// ---- The fight step of a re-entered battle ----

TEST_F(BattleSystemTest, FightStepSetsThePhaseAndTakesTheSpentTimeOff) {
    // One fight step message with the phase, the remaining times and the number of finish requests
    // it must lead to. The message gives its duration in milliseconds, while the state counts in
    // seconds.
    struct Case {
        std::int32_t step;
        std::int64_t durationMs;
        std::int32_t finished;
        GamePhase phase;
        float deployTakenOff;  // seconds
        float cardChangeLeft;  // -1: unchanged
        int finishRequests;
    };
    // Step 50 running for 12000 ms takes 12 s off the 40 s of deploy time and leaves 28. Once the
    // own part is finished, the same step leads to the waiting phase and leaves the 40 s alone.
    // Step 20 sets the card change time to 25 whatever it was before: merely subtracting 5 from
    // the 7 would give 2. Step 70 is the one that sends a finish request.
    const Case cases[] = {
        {50, 12000, 0, GamePhase::DeployPhase, 12.0f, -1, 0},
        {50, 12000, 1, GamePhase::OwnDeployDoneWaitingPhase, 0.0f, -1, 0},
        {20, 5000, 0, GamePhase::CardChangePhase, 0.0f, 25.0f, 0},
        {70, 3000, 0, GamePhase::ClashEndPhase, 0.0f, -1, 1},
    };
    for (const Case& c : cases) {
        // This must come before the reference below is taken, since it replaces the state the
        // reference points to.
        system->UnInitialization();
        sends->ids.clear();
        BattleStateClient& state = *system->State;
        state.DeployTimeLeft = 40.0f;
        state.CardChangeTimeLeft = 7.0f;
        auto step = std::make_shared<ResFightStepMessage>();
        step->FightStep(c.step);
        step->DurationTime(c.durationMs);
        step->StepFinished(c.finished);
        Run<ResFightStepHandler>(step);

        EXPECT_EQ(state.CurrentPhase, c.phase) << "step " << c.step << " finished " << c.finished;
        EXPECT_FLOAT_EQ(state.DeployTimeLeft, 40.0f - c.deployTakenOff) << "step " << c.step;
        // A negative expectation means the step must leave the card change time alone, so the 7
        // set above has to be still there.
        EXPECT_FLOAT_EQ(state.CardChangeTimeLeft, c.cardChangeLeft < 0 ? 7.0f : c.cardChangeLeft) << "step " << c.step;
        EXPECT_EQ(sends->Count(ReqPlayFinishMessage::ID), c.finishRequests) << "step " << c.step;
        EXPECT_TRUE(player->inBattle);
    }
}

// ---- The participants ----

TEST_F(BattleSystemTest, ParticipantsFillTheLocalAndTheOpponentsPlayerByTheSignedInId) {
    struct Case {
        const char* name;
        std::int64_t boxer1, boxer2;
        std::int32_t fightType;
        std::int32_t localIndex;  // -1: neither is the local player
        std::int32_t localFlag;
    };
    // The first participant has country 1 and the second country 2, so the local flag shows which
    // side was picked. Fight types 1 and 2 put -1 in its place. In the last case neither id is the
    // signed-in one.
    const Case cases[] = {
        {"first is local", kLocalId, kOtherId, 5, 0, 1},
        {"second is local", kOtherId, kLocalId, 5, 1, 2},
        {"PvE campaign hides the own flag", kLocalId, kOtherId, 1, 0, -1},
        {"star-sea hides the own flag", kOtherId, kLocalId, 2, 1, -1},
        {"neither", kOtherId, kOtherId + 5, 5, -1, 0},
    };
    for (const Case& c : cases) {
        system->UnInitialization();
        // Set before InitPlayerInfo runs, which reads it to decide whether the own flag is shown.
        system->fightType = c.fightType;
        box->shown.clear();
        auto message = std::make_shared<ResBoxerInfoMessage>();
        message->Boxer1(MakeBoxer(c.boxer1, "first", 1));
        message->Boxer2(MakeBoxer(c.boxer2, "second", 2));
        system->InitPlayerInfo(message);

        if (c.localIndex < 0) {
            // When no participant matches, the system shows one box and stops before it changes
            // anything: both names stay empty, the local index stays 0 and the screen gets no
            // code.
            EXPECT_EQ(box->shown, (std::vector<std::string>{"提示|初始化战斗角色信息失败|1"})) << c.name;
            EXPECT_EQ(system->LocalPlayerIndex, 0) << c.name;
            EXPECT_TRUE(Player(0).Name.empty() && Player(1).Name.empty()) << c.name;
            EXPECT_TRUE(system->msgType.empty()) << c.name;
            continue;
        }
        EXPECT_TRUE(box->shown.empty()) << c.name;
        EXPECT_EQ(system->LocalPlayerIndex, c.localIndex) << c.name;
        playBattleData& own = system->LocalPlayerData();
        playBattleData& other = system->OpponentPlayerData();
        // Compares addresses, so the accessor must return the player stored in the state and not a
        // copy.
        EXPECT_EQ(&own, &Player(c.localIndex)) << c.name;
        EXPECT_EQ(own.Name, c.localIndex == 0 ? "first" : "second") << c.name;
        EXPECT_EQ(own.playerID, kLocalId) << c.name;
        EXPECT_EQ(own.Flag, c.localFlag) << c.name;
        // The opponent's flag is not hidden, not even in the fight types that hide the own one.
        EXPECT_EQ(other.Flag, c.localIndex == 0 ? 2 : 1) << c.name;
        EXPECT_FALSE(own.IsAI) << c.name;
        EXPECT_TRUE(other.IsAI) << c.name;
        EXPECT_TRUE(own.RandomDraw) << c.name;
        EXPECT_EQ(own.FixedDrawOrder, -1) << c.name;
        EXPECT_EQ(own.InitialHandCount, 5) << c.name;
        EXPECT_EQ(own.Head, 31) << c.name;
        EXPECT_EQ(own.RankTier, 4) << c.name;
        EXPECT_EQ(own.DeckRace1, static_cast<RaceEnum>(2)) << c.name;
        EXPECT_EQ(own.DeckRace2, static_cast<RaceEnum>(3)) << c.name;
        EXPECT_TRUE(own.IsAllGoldCard) << c.name;
        EXPECT_EQ(system->msgType, (std::vector<std::int32_t>{BattleSystem::kPlayersReady})) << c.name;
    }
}

// ---- The round state ----

TEST_F(BattleSystemTest, RoundInfoLoadsHandsLibrariesLivesManaAndTheSeed) {
    SetPlayers(1);
    // Called for the card table entry it makes, which is why the result is not kept: id 301 then
    // resolves to a template with cost 4, while 999999 stays unknown.
    BoardBuilder::UnitCard(301, 2, 2, RaceEnum::Empire, 4);
    auto message = std::make_shared<ResRoundInfoMessage>();
    // The local player is the second participant: its round info is Boxer2.
    message->Boxer1(MakeRoundInfo({MakeCard(301, 11)}, 17, 3));
    // Card 21 is visible, costs 1 less for now and 2 more for good. Card 22 has an id the table
    // lacks and raises both modifiers by 1.
    message->Boxer2(MakeRoundInfo({MakeCard(301, 21, 1, -1, 2), MakeCard(999999, 22, 0, 1, 1)}, 12, 5));
    message->Seed(424242);
    message->Round(4);
    message->Index(23);
    message->FightStep(static_cast<std::int32_t>(GamePhase::ClashEndPhase));
    auto fighter = [](std::int32_t id, std::int32_t x, std::int32_t y) {
        auto f = std::make_shared<BaseFighter>();
        f->Id(id);
        f->X(x);
        f->Y(y);
        f->Hp(7);
        f->Tes({5});
        return f;
    };
    // Without a screen the board is rebuilt all the same; a unit off the board is skipped.
    message->Fighters({fighter(301, 4, 1), fighter(301, 9, 1), nullptr});
    BattleState& before = *system->State;
    // Leaves a unit of the old board at (0, 0). The round state describes the whole board, so this
    // unit must be gone afterwards.
    before.UnitEnter(before.CreateBattlefieldUnit(301, 0, 0, 0, true), 0, 0, true);
    system->InitDeployInfo(message);

    BattleStateClient& state = *system->State;
    // Compared with a factory built from the same number, so the test does not depend on how a
    // factory derives its stored seed.
    EXPECT_EQ(system->randomFactory.seed, RandomFactory(424242).seed);
    EXPECT_EQ(state.CurrentPhase, GamePhase::ClashEndPhase);
    EXPECT_EQ(state.RoundNumber, 4);
    EXPECT_EQ(state.LastReceivedRound, 4);
    EXPECT_EQ(state.CardSerial, 23);
    playBattleData& own = system->LocalPlayerData();
    playBattleData& other = system->OpponentPlayerData();
    // The values of Boxer2 must arrive at the local player, who sits at index 1. Reading the
    // message in its own order as "own first" would give 17 here.
    EXPECT_EQ(own.Life(), 12);
    EXPECT_EQ(own.RemainingMana(), 5);
    EXPECT_EQ(own.RoundMana, 5);
    EXPECT_EQ(other.Life(), 17);
    EXPECT_EQ(other.RemainingMana(), 3);
    EXPECT_EQ(own.CardInLib, (std::vector<std::int32_t>{9001, 9002}));
    EXPECT_EQ(own.Deck, (std::vector<std::int32_t>{9001, 9002, 9003}));
    ASSERT_EQ(own.HandCount(), 2);
    ASSERT_EQ(other.HandCount(), 1);
    EXPECT_TRUE(other.CardInHand.ContainsKey(11));

    std::shared_ptr<HandCard> known = own.CardInHand[21];
    ASSERT_TRUE(known && known->Template);
    EXPECT_EQ(known->ID, 301);
    EXPECT_TRUE(known->Exposed);
    EXPECT_EQ(known->CostModifier, -1);
    EXPECT_EQ(known->PermanentCostModifier, 2);
    // The template's cost plus both modifiers: 4 - 1 + 2 = 5.
    EXPECT_EQ(known->ActualCost(), 5);
    // A card the table lacks stays in the hand under its GUID, so serials stay in step; its cost is guarded.
    std::shared_ptr<HandCard> unknown = own.CardInHand[22];
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->ID, 999999);
    EXPECT_EQ(unknown->Template, nullptr);
    // Without a template the base cost counts as 0, so only the modifiers remain: 0 + 1 + 1 = 2.
    EXPECT_EQ(unknown->ActualCost(), 2);

    EXPECT_EQ(state.UnitAt(0, 0), nullptr);
    BattlefieldUnit* unit = state.UnitAt(4, 1);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->ID, 301);
    EXPECT_EQ(unit->Data.Life, 7);
    // The message carries event numbers, the unit keeps them as text: 5 becomes "5".
    EXPECT_EQ(unit->TriggeredEvents, (std::vector<std::string>{"5"}));

    const auto& lines = state.battleLog.strLog;
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        FLogger::Combine({engine::Boxed("收到   回合信息   回合数"), engine::Boxed(std::int32_t{4})})),
              lines.end());
}

// A re-entry in the middle of a clash: the client has played row 0's strike on the king, its routine has
// row 1's unit still to strike and no wait left, when the server's record of the clash's outcome (both
// strikes taken) rebuilds the board. The frames that follow, until the fight step ends the clash, strike
// nobody: the record's lives and units stand.
TEST_F(BattleSystemTest, ARoundRecordInTheMiddleOfAClashEndsTheClashItReplaces) {
    SetPlayers(0);
    // A strike of this unit takes 2 lives from the king, so two strikes bring player 1 from 20 to
    // 18 and then to 16.
    BoardBuilder::UnitCard(311, 2, 4, RaceEnum::Empire, 1);
    BattleStateClient& state = *system->State;
    Player(0).SetLife(20);
    Player(1).SetLife(20);
    for (const std::int32_t row : {0, 1}) {
        state.UnitEnter(state.CreateBattlefieldUnit(311, 2, row, 0, true), 2, row, true);
    }
    state.CurrentPhase = GamePhase::ClashStartPhase;
    state.PhaseElapsed = 0;
    // Caps the wait at 400 frames of 0.05 s, about 20 s of battle time, so a clash that does not
    // start fails the assertion below instead of hanging the test.
    int frames = 0;
    while (Player(1).Life() == 20 && frames++ < 400) state.AdvanceTime(0.05f, 0.05f, 10);
    ASSERT_EQ(Player(1).Life(), 18) << "row 0's strike";
    ASSERT_EQ(state.CurrentPhase, GamePhase::ClashAnimationPhase);
    ASSERT_TRUE(state.unitproc.has_value());
    // The wait after the strike is over: the routine goes on at the next frame.
    state.PhaseElapsed = 0;

    auto record = std::make_shared<ResRoundInfoMessage>();
    record->Boxer1(MakeRoundInfo({}, 20, 3));
    // 16 is 20 less both strikes, although the client has played only the first. The record is
    // therefore ahead of the animation.
    record->Boxer2(MakeRoundInfo({}, 16, 3));
    record->Round(3);
    // The phase stays the clash animation, so the phase alone would not stop a leftover strike
    // routine. It has to be dropped together with the old board, as the check after the call
    // shows.
    record->FightStep(static_cast<std::int32_t>(GamePhase::ClashAnimationPhase));
    std::vector<std::shared_ptr<BaseFighter>> fighters;
    for (const std::int32_t row : {0, 1}) {
        auto fighter = std::make_shared<BaseFighter>();
        fighter->Id(311);
        fighter->X(2);
        fighter->Y(row);
        fighter->Hp(4);
        fighters.push_back(fighter);
    }
    record->Fighters(fighters);
    system->InitDeployInfo(record);
    EXPECT_FALSE(state.unitproc.has_value());

    // The frames until the step message and the clash end after it.
    for (int i = 0; i < 3; ++i) state.AdvanceTime(0.05f, 0.05f, 10);
    auto step = std::make_shared<ResFightStepMessage>();
    step->FightStep(static_cast<std::int32_t>(GamePhase::ClashAnimationPhase));
    Run<ResFightStepHandler>(step);
    // Another 60 frames, 3 s of battle time, give a surviving routine enough room to strike. Row
    // 1's unit would then take the king from 16 to 14.
    for (int i = 0; i < 60; ++i) state.AdvanceTime(0.05f, 0.05f, 10);

    EXPECT_EQ(Player(0).Life(), 20);
    EXPECT_EQ(Player(1).Life(), 16);
    for (const std::int32_t row : {0, 1}) {
        const BattlefieldUnit* unit = state.UnitAt(2, row);
        ASSERT_NE(unit, nullptr) << row;
        EXPECT_EQ(unit->Data.Life, 4) << row;
    }
}

// Player 0 gets 0 mana from the server and is lifted to 2, both in the round's mana and in what
// remains. Player 1's 3 is not below one and passes unchanged.
TEST_F(BattleSystemTest, AReplayLiftsManaBelowOneToTwo) {
    SetPlayers(0);
    services.replay = true;
    auto message = std::make_shared<ResRoundInfoMessage>();
    message->Boxer1(MakeRoundInfo({}, 10, 0));
    message->Boxer2(MakeRoundInfo({}, 10, 3));
    system->InitDeployInfo(message);
    EXPECT_EQ(Player(0).RoundMana, 2);
    EXPECT_EQ(Player(0).RemainingMana(), 2);
    EXPECT_EQ(Player(1).RoundMana, 3);
    EXPECT_EQ(Player(1).RemainingMana(), 3);
}

TEST_F(BattleSystemTest, CellStatesComeFromTheAreasRowByRow) {
    // The areas list runs row by row, so entry y * 6 + x is cell (x, y): entry 17 is 2 * 6 + 5,
    // the cell (5, 2). The frozen cells are counted in total and for each side.
    struct Case {
        const char* name;
        std::vector<std::int32_t> areas;
        std::vector<std::int32_t> frozenEntries;  // y * 6 + x
        std::int32_t count, side0, side1;
        bool errorLine;
    };
    auto areasWith = [](std::size_t size, std::vector<std::size_t> frozen) {
        std::vector<std::int32_t> areas(size, 1);
        // Fills the list with 1 for a normal cell and then marks the wanted entries with 2 for a
        // frozen one.
        for (std::size_t entry : frozen) areas[entry] = 2;
        return areas;
    };
    // Entries 2 and 3 lie side by side in the top row but belong to different sides: columns 0 to
    // 2 count for side 0, columns 3 to 5 for side 1. An empty list means a board without frozen
    // cells and is no error, whereas 5 or 20 entries instead of 18 write an error line.
    const Case cases[] = {
        {"entries 2 and 17", areasWith(18, {2, 17}), {2, 17}, 2, 1, 1, false},
        {"entries 3 and 17", areasWith(18, {3, 17}), {3, 17}, 2, 0, 2, false},
        {"none", {}, {}, 0, 0, 0, false},
        {"too few: the rest Normal", areasWith(5, {2, 4}), {2, 4}, 2, 1, 1, true},
        {"too many: the extra ignored", areasWith(20, {17, 19}), {17}, 1, 0, 1, true},
    };
    for (const Case& c : cases) {
        system->UnInitialization();
        RecordingScreen screen(*system);
        system->SetScreen(&screen);
        // Cells frozen by an earlier round state thaw unless the new one freezes them.
        for (std::int32_t x = 0; x < 6; ++x) system->State->SetCellState(x, 1, CellState::Frozen);
        engine::test::ConsoleCapture console;
        auto message = std::make_shared<ResRoundInfoMessage>();
        message->Boxer1(MakeRoundInfo({}, 10, 1));
        message->Boxer2(MakeRoundInfo({}, 10, 1));
        message->Areas(c.areas);
        system->InitDeployInfo(message);

        BattleStateClient& state = *system->State;
        std::vector<std::string> expectedViews;
        // Rows form the outer loop, because the expected views must come in the same order in
        // which the system walks the areas.
        for (std::int32_t y = 0; y < 3; ++y) {
            for (std::int32_t x = 0; x < 6; ++x) {
                const bool frozen =
                    std::find(c.frozenEntries.begin(), c.frozenEntries.end(), y * 6 + x) != c.frozenEntries.end();
                EXPECT_EQ(state.CellStates[x][y], frozen ? CellState::Frozen : CellState::Normal)
                    << c.name << " cell " << x << "," << y;
                if (frozen) expectedViews.push_back("FreezeCell " + std::to_string(x) + " " + std::to_string(y));
            }
        }
        EXPECT_EQ(state.FrozenCellCount, c.count) << c.name;
        EXPECT_EQ(state.SideFrozenCellCounts[0], c.side0) << c.name;
        EXPECT_EQ(state.SideFrozenCellCounts[1], c.side1) << c.name;
        std::vector<std::string> views;
        for (const auto& call : screen.calls) {
            // Keeps only the calls that start with FreezeCell; the round state also makes the
            // screen deal the hands, which is not compared here.
            if (call.rfind("FreezeCell", 0) == 0) views.push_back(call);
        }
        EXPECT_EQ(views, expectedViews) << c.name;
        // One call for each of the 6 * 3 cells, frozen or not. The normal ones must be sent as
        // well, so that the screen thaws cells frozen earlier.
        EXPECT_EQ(screen.freezeCalls, 18) << c.name;
        EXPECT_EQ(console.Contains("cell states instead of 18", engine::LogKind::Error), c.errorLine) << c.name;
        // The screen is a local of this loop pass, so the system has to let go of it before it is
        // destroyed.
        system->SetScreen(nullptr);
    }
}

// ---- The lockstep ----

// Hands: the local player holds guids 1 (cost 2) and 2 (cost 3), the opponent 11 (cost 2) and 12 (cost 4).
// The local player has planned guid 1 and burned guid 2 before the record arrives.
TEST_F(BattleSystemTest, ARoundRecordAppliesTheOpponentsBurnAndUsesAndChecksTheOwnPlan) {
    struct Case {
        const char* name;
        std::int32_t localIndex;
        bool ownUseListed;
        std::int32_t opponentBurnId;  // 0: no burn
        std::int32_t opponentUseGuid;
        // expected
        std::int32_t ownMana, opponentMana;
        bool ownBurnUndone;
        std::size_t opponentPlan;
    };
    // The own mana is 4 after the plan was paid and the burn credited. If the record lacks the own
    // use, the burn's mana goes back and the cost of guid 1 is refunded: 4 - 1 + 2 = 5. The
    // opponent starts at 6, gains 1 for a burn and pays 2 for guid 11, which gives 5. A use of
    // guid 77, which is not in its hand, is neither paid for nor planned.
    const Case cases[] = {
        {"own use listed, opponent burns 12 and uses 11", 0, true, 112, 11, 4, 6 + 1 - 2, false, 1},
        {"no own use: burn undone and plan cancelled", 0, false, 0, 11, 4 - 1 + 2, 6 - 2, true, 1},
        {"opponent use of a guid not in its hand costs nothing", 0, true, 0, 77, 4, 6, false, 0},
        {"burned id 0 is no burn", 0, true, 0, 11, 4, 6 - 2, false, 1},
        {"local is the second participant", 1, true, 112, 11, 4, 6 + 1 - 2, false, 1},
        {"local second, no own use", 1, false, 112, 77, 4 - 1 + 2, 6 + 1, true, 0},
    };
    for (const Case& c : cases) {
        system->UnInitialization();
        SetPlayers(c.localIndex);
        const std::int32_t own = c.localIndex;
        const std::int32_t other = 1 - own;
        // Matches the round of the record and of the card uses below.
        system->State->RoundNumber = 3;
        GiveCard(own, 101, 1, 2);
        std::shared_ptr<HandCard> burned = GiveCard(own, 102, 2, 3);
        GiveCard(other, 111, 11, 2);
        GiveCard(other, 112, 12, 4);
        // The own gestures of the round: guid 1 planned (paid), guid 2 burned (one more mana).
        Player(own).SetRemainingMana(4);
        // The column is 0 for player 0 and 3 for player 1, so the planned cell lies in the
        // player's own half either way.
        Player(own).RoundDeployPlan.push_back(CardUsePlan(101, 1, 3, own * 3, 0, true));
        Player(own).RoundBurnedCard = burned;
        // A burned card leaves the hand but stays reachable through RoundBurnedCard; undoing the
        // burn puts it back under the same GUID.
        Player(own).CardInHand.Remove(2);
        Player(other).SetRemainingMana(6);

        auto record = std::make_shared<ResDeployInfoMessage>();
        record->Round(3);
        record->Seed(555);
        std::vector<std::shared_ptr<Deploy>> ownUses;
        if (c.ownUseListed) ownUses.push_back(MakeDeploy(101, 1, 3, own * 3, 0));
        std::vector<std::shared_ptr<Deploy>> otherUses{MakeDeploy(111, c.opponentUseGuid, 3, other * 3 + 1, 1)};
        auto otherBurn = MakeCard(c.opponentBurnId, 12);
        // The record confirms the own burn in every case. What undoes it in two of them is the
        // missing own card use, not a missing burn.
        auto ownBurn = MakeCard(102, 2);
        if (own == 0) {
            record->Deploys1(ownUses);
            record->Deploys2(otherUses);
            record->ManaCard1(ownBurn);
            record->ManaCard2(otherBurn);
        } else {
            record->Deploys1(otherUses);
            record->Deploys2(ownUses);
            record->ManaCard1(otherBurn);
            record->ManaCard2(ownBurn);
        }
        system->OnDeployRecordReceived(record);
        BattleStateClient& state = *system->State;
        ASSERT_EQ(state.RoundDeployRecords.count(3), 1u) << c.name;
        // Receiving the record only stores it by round number. The test applies it directly
        // instead of playing the phases that lead up to it; the assertion before it keeps at()
        // from throwing when nothing was stored.
        state.ApplyRoundRecord(state.RoundDeployRecords.at(3));

        EXPECT_EQ(system->randomFactory.seed, RandomFactory(555).seed) << c.name;
        EXPECT_EQ(Player(own).RemainingMana(), c.ownMana) << c.name;
        EXPECT_EQ(Player(other).RemainingMana(), c.opponentMana) << c.name;
        if (c.ownBurnUndone) {
            EXPECT_EQ(Player(own).RoundBurnedCard, nullptr) << c.name;
            EXPECT_TRUE(Player(own).CardInHand.ContainsKey(2)) << c.name;
            EXPECT_TRUE(Player(own).RoundDeployPlan.empty()) << c.name;
        } else {
            EXPECT_EQ(Player(own).RoundBurnedCard, burned) << c.name;
            EXPECT_FALSE(Player(own).CardInHand.ContainsKey(2)) << c.name;
            EXPECT_EQ(Player(own).RoundDeployPlan.size(), 1u) << c.name;
        }
        const bool opponentBurned = c.opponentBurnId != 0;
        EXPECT_EQ(Player(other).RoundBurnedCard != nullptr, opponentBurned) << c.name;
        // A burned card has left the opponent's hand. With burn id 0 card 12 must stay, even
        // though the record still carries its GUID.
        EXPECT_EQ(Player(other).CardInHand.ContainsKey(12), !opponentBurned) << c.name;
        ASSERT_EQ(Player(other).RoundDeployPlan.size(), c.opponentPlan) << c.name;
        if (c.opponentPlan > 0) {
            EXPECT_EQ(Player(other).RoundDeployPlan[0].CardGuid, 11) << c.name;
        }
        // The opponent's played cards stay in the hand: the clash plays them.
        EXPECT_TRUE(Player(other).CardInHand.ContainsKey(11)) << c.name;
    }
}

TEST_F(BattleSystemTest, TheRoundRecordKeepsBothPlayersUsesAndBurnsWithTheirLogLines) {
    SetPlayers(1);
    auto message = std::make_shared<ResDeployInfoMessage>();
    message->Round(2);
    message->Seed(-9);
    // The null entry is skipped, so the record holds one use for player 1 and not two.
    message->Deploys1({MakeDeploy(101, 5, 2, 1, 2, 1), nullptr});
    // Column 100 is far off the board and is still kept as sent: storing a record does not check
    // positions.
    message->Deploys2({MakeDeploy(202, 6, 2, 4, 0, 0), MakeDeploy(203, 7, 2, 100, 0, 0)});
    message->ManaCard1(MakeCard(0, 8));
    message->ManaCard2(MakeCard(204, 9));
    system->OnDeployRecordReceived(message);

    BattleStateClient& state = *system->State;
    ASSERT_EQ(state.RoundDeployRecords.count(2), 1u);
    const RoundDeployRecord& record = state.RoundDeployRecords.at(2);
    EXPECT_EQ(record.Seed, -9);
    EXPECT_EQ(record.Player1CardUses, (std::vector<CardUsePlan>{CardUsePlan(101, 5, 2, 1, 2, true)}));
    EXPECT_EQ(record.Player2CardUses,
              (std::vector<CardUsePlan>{CardUsePlan(202, 6, 2, 4, 0, false), CardUsePlan(203, 7, 2, 100, 0, false)}));
    EXPECT_EQ(record.Player1BurnedCard, Vect());
    // A burn is kept as a pair with the GUID first and the card id second. Player 1's burn has id
    // 0 and is stored as an empty Vect, although its GUID was 8.
    EXPECT_EQ(record.Player2BurnedCard, Vect(9, 204));
    using engine::Boxed;
    // The number in the first part tells whose use it is, here the second player's, followed by
    // the local player's index, which SetPlayers made 1.
    const std::string line =
        FLogger::Combine({Boxed("卡牌使用方案2 = 本机玩家编号 ="), Boxed(std::int32_t{1}), Boxed(" = 卡牌ID ="),
                          Boxed(std::int32_t{202}), Boxed(" = 卡牌guID = "), Boxed(std::int32_t{6}),
                          Boxed(" = 使用回合 = "), Boxed(std::int32_t{2}), Boxed(" = 位置X = "), Boxed(std::int32_t{4}),
                          Boxed(" = 位置Y = "), Boxed(std::int32_t{0})});
    const auto& lines = state.battleLog.strLog;
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end());
}

// ---- Card change ----

TEST_F(BattleSystemTest, TheSideTheChangeInfoNamesChangesSecond) {
    struct Case {
        std::int32_t localIndex;
        std::int64_t boxerId;
        std::vector<std::string> order;
    };
    // The id in the message marks the player who changes second, independent of who is local. The
    // four cases cross both seats with both ids, so an order taken from the local player's view
    // would fail two of them.
    const Case cases[] = {
        // BoxerId names player 0 (the local player): player 1 first.
        {0, kLocalId, {"P1", "P0"}},
        {0, kOtherId, {"P0", "P1"}},
        // BoxerId names player 0 (the opponent): player 1, the local player, first.
        {1, kOtherId, {"P1", "P0"}},
        {1, kLocalId, {"P0", "P1"}},
    };
    for (const Case& c : cases) {
        system->UnInitialization();
        SetPlayers(c.localIndex);
        // MakeBoxer marked the opponent as a computer player. Both marks are cleared so that both
        // sides go through the change in the same way.
        Player(0).IsAI = Player(1).IsAI = false;
        auto message = std::make_shared<ResChangeCardInfoMessage>();
        message->BoxerId(c.boxerId);
        system->OnChangeCardInfo(message);
        std::vector<std::string> order;
        for (const std::string& line : system->State->battleLog.strLog) {
            // The order is read from the battle log, where each finished change leaves a line. The
            // two characters after the prefix are the name, P0 or P1.
            if (line.rfind("换牌结束 == ", 0) == 0)
                order.push_back(line.substr(std::string("换牌结束 ==   ").size(), 2));
        }
        EXPECT_EQ(order, c.order) << "local " << c.localIndex << " boxer " << c.boxerId;
        EXPECT_TRUE(Player(0).CardChangeDone && Player(1).CardChangeDone);
    }
}

// ---- Result and surrender ----

TEST_F(BattleSystemTest, TheResultKeepsTheServersLivesAndEndsAtOnceOnlyForDisconnectAndSurrender) {
    struct Case {
        std::int32_t reason;
        std::int64_t winner;
        bool endsAtOnce;
    };
    // Reasons 3 and 4 move the battle to its end at once. With 5 and 2 the running clash is played
    // out first, so the phase stays as it was. The winners vary to cover both outcomes.
    const Case cases[] = {{3, kLocalId, true}, {4, kOtherId, true}, {5, kLocalId, false}, {2, kOtherId, false}};
    for (const Case& c : cases) {
        system->UnInitialization();
        SetPlayers(0);
        // Removes the kPlayersReady code that SetPlayers caused, so the list compared below holds
        // the result's code alone.
        system->msgType.clear();
        RecordingScreen screen(*system);
        system->SetScreen(&screen);
        system->State->CurrentPhase = GamePhase::ClashAnimationPhase;
        // A battle played at triple speed must fall back to normal speed when the result arrives.
        engine::Time::SetScale(3);
        EXPECT_FALSE(system->IsResultApplied());
        auto result = std::make_shared<ResFightResultMessage>();
        result->Reason(c.reason);
        result->Vectory(c.winner);
        result->Hp1(14);
        // A life below zero has to be kept as sent, since the end check compares it with the
        // client's own figure.
        result->Hp2(-2);
        system->FightResult(result);

        const bool won = c.winner == kLocalId;
        EXPECT_TRUE(system->IsResultApplied()) << c.reason;
        EXPECT_EQ(system->HP1, 14) << c.reason;
        EXPECT_EQ(system->HP2, -2) << c.reason;
        EXPECT_FLOAT_EQ(engine::Time::Scale(), 1.0f) << c.reason;
        EXPECT_EQ(screen.EndReason, static_cast<GameOverReason>(c.reason)) << c.reason;
        EXPECT_EQ(screen.IsVictorious, won) << c.reason;
        EXPECT_EQ(screen.IsDefeated, !won) << c.reason;
        EXPECT_EQ(system->msgType,
                  (std::vector<std::int32_t>{won ? BattleSystem::kLocalWon : BattleSystem::kLocalLost}))
            << c.reason;
        EXPECT_EQ(system->State->CurrentPhase,
                  c.endsAtOnce ? GamePhase::BattleEndPhase : GamePhase::ClashAnimationPhase)
            << c.reason;
        system->SetScreen(nullptr);
    }
}

// The rules may reach the battle end before the result leaves the queue: the end check waits for it
// instead of comparing against lives of 0 and uploading a false mismatch.
TEST_F(BattleSystemTest, TheEndCheckWaitsForTheServersResult) {
    SetPlayers(0);
    BattleStateClient& state = *system->State;
    Player(0).SetLife(9);
    Player(1).SetLife(0);
    // The rules have finished with lives 9 and 0, but no result has been applied yet. Three frames
    // in this phase must not send a battle log.
    state.CurrentPhase = GamePhase::BattleEndPhase;
    for (int frame = 0; frame < 3; ++frame) state.HandleBattleEndPhase();
    EXPECT_EQ(sends->Count(ReqSaveFightLogMessage::ID), 0);

    auto result = std::make_shared<ResFightResultMessage>();
    result->Reason(2);
    result->Vectory(kLocalId);
    result->Hp1(9);
    result->Hp2(0);
    // Queues the result as the link would, through a handler filled in place, so that it is
    // applied only when OnClickMessage runs it. The lives match the client's 9 and 0.
    system->Append([&] {
        auto handler = std::make_unique<ResFightResultHandler>();
        handler->message(result);
        return handler;
    }());
    system->OnClickMessage();
    ASSERT_TRUE(system->IsResultApplied());
    state.HandleBattleEndPhase();
    // The lives matched: nothing uploaded, and the check cleared the server's lives as it ran.
    EXPECT_EQ(sends->Count(ReqSaveFightLogMessage::ID), 0);
    // HP1 was 9 after the result, so a 0 here shows that the check really ran this time and did
    // not wait once more.
    EXPECT_EQ(system->HP1, 0);
    EXPECT_EQ(system->HP2, 0);
}

TEST_F(BattleSystemTest, SurrenderSendsTheRequestAndTheSurrenderResultEndsAtOnce) {
    SetPlayers(0);
    RecordingScreen screen(*system);
    system->SetScreen(&screen);
    system->State->CurrentPhase = GamePhase::DeployPhase;
    system->Surrender();
    EXPECT_EQ(sends->ids, (std::vector<std::int32_t>{ReqSurrenderMessage::ID}));
    EXPECT_TRUE(system->isFail);
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"ShowWaitMask 1"}));
    // Sending the request does not end the battle yet; the phase changes only when the server's
    // result comes back.
    EXPECT_EQ(system->State->CurrentPhase, GamePhase::DeployPhase);

    auto result = std::make_shared<ResFightResultMessage>();
    result->Reason(static_cast<std::int32_t>(GameOverReason::PlayerSurrendered));
    // The other player wins, so the screen is marked as defeated. The second press of the button
    // below depends on that mark.
    result->Vectory(kOtherId);
    system->FightResult(result);
    EXPECT_EQ(system->State->CurrentPhase, GamePhase::BattleEndPhase);
    EXPECT_TRUE(screen.IsDefeated);

    // With the defeat already shown the button only ends the battle.
    sends->ids.clear();
    // Moves the phase away from the end, so that the second Surrender has something to change.
    system->State->CurrentPhase = GamePhase::ClashEndPhase;
    system->Surrender();
    EXPECT_TRUE(sends->ids.empty());
    EXPECT_EQ(system->State->CurrentPhase, GamePhase::BattleEndPhase);
    system->SetScreen(nullptr);
}

// ---- Hooks to the screen ----

TEST_F(BattleSystemTest, ScreenOperationsGoToTheOpenScreenAndNothingBreaksWithout) {
    struct Case {
        const char* name;
        std::function<void()> run;
        std::vector<std::string> calls;
    };
    // The acknowledgement's error code 3 must reach the screen unchanged. The join failure passes
    // no message at all, which the system has to accept. Every action is a function, so it runs
    // only after the loop has prepared the system.
    const Case cases[] = {
        {"deploy start",
         [&] { Run<ResStartDeployHandler>(std::make_shared<ResStartDeployMessage>()); },
         {"ShowEndTurnButton 1", "ShouldPromptReadyButton"}},
        {"acknowledgement",
         [&] {
             auto m = std::make_shared<ResDeployedMessage>();
             m->Error(3);
             Run<ResDeployedHandler>(m);
         },
         {"OnResDeploye 3"}},
        {"join failed", [&] { system->OnJoinFailed(nullptr); }, {"ReturnToMenu"}},
        {"round start",
         [&] { Run<ResStartRoundHandler>(std::make_shared<ResStartRoundMessage>()); },
         {"ShowWaitMask 0"}},
    };
    for (const bool withScreen : {true, false}) {
        for (const Case& c : cases) {
            system->UnInitialization();
            SetPlayers(0);
            RecordingScreen screen(*system);
            if (withScreen) system->SetScreen(&screen);
            c.run();
            // The recorder exists in both passes. Without SetScreen it must stay empty, and the
            // action itself must run through without a screen to call.
            EXPECT_EQ(screen.calls, withScreen ? c.calls : std::vector<std::string>{}) << c.name;
            system->SetScreen(nullptr);
        }
    }
    // Checks the state left by the very last case, the round start without a screen: the rules go
    // on to the deploy phase even when nothing is displayed.
    EXPECT_EQ(system->State->CurrentPhase, GamePhase::DeployPhase) << "the round start's deploy phase";
}

TEST_F(BattleSystemTest, UnInitializationResetsTheBattleButKeepsTheQueue) {
    // Seats the local player at index 1, so that the return of LocalPlayerIndex to 0 can be seen.
    // The lines below likewise give each checked field a value different from its reset one.
    SetPlayers(1);
    RecordingScreen screen(*system);
    system->SetScreen(&screen);
    system->isBattleBreak = true;
    system->FightId = 5;
    system->HP1 = 3;
    system->isFail = true;
    system->randomFactory = RandomFactory(77);
    system->AIChat.AISendMsgCount = 2;
    system->Append(std::make_unique<NoteHandler>("kept"));
    // The old state is marked: the allocator may give the fresh one the same address.
    system->State->RoundNumber = 9;
    auto result = std::make_shared<ResFightResultMessage>();
    // Applied only to set the result flag and add a code to msgType, both of which the reset has
    // to clear.
    system->FightResult(result);

    system->UnInitialization();
    EXPECT_FALSE(system->isBattleBreak);
    EXPECT_EQ(system->FightId, 0);
    EXPECT_EQ(system->HP1, 0);
    EXPECT_FALSE(system->isFail);
    EXPECT_FALSE(system->IsResultApplied());
    EXPECT_EQ(system->LocalPlayerIndex, 0);
    EXPECT_EQ(system->randomFactory.seed, RandomFactory().seed);
    EXPECT_EQ(system->AIChat.AISendMsgCount, 0);
    // The reset also lets go of the screen, so a screen that stays open must be set again before
    // the system can reach it.
    EXPECT_EQ(system->Screen(), nullptr);
    EXPECT_EQ(system->uiSys, nullptr);
    EXPECT_TRUE(system->msgType.empty());
    ASSERT_TRUE(system->State);
    EXPECT_EQ(system->State->RoundNumber, 0) << "a fresh client state";
    // The note appended before the reset is still waiting. Dropping old messages is the task of
    // entering a fresh battle, not of this reset.
    EXPECT_EQ(system->MessagePool.size(), 1u);
}

}  // namespace BattleSystem_test
