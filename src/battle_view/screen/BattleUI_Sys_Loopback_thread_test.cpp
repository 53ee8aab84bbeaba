// Whole battles on the shipped battle view: the real screen (BattleUI_Sys with its cells, hands and strike
// button) over the session and the real main link, against the battle referee of the local game server on
// loopback.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/core/GameCenter.h"
#include "app/player/Player.h"
#include "battle/GamePhase.h"
#include "battle/HandCard.h"
#include "battle/playBattleData.h"
#include "battle_view/BattleViewSetup.h"
#include "battle_view/BattleViewTestWorld.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/hand/BattleUI_HandCard.h"
#include "battle_view/screen/BattleSessionSystem.h"
#include "battle_view/screen/BattleUI_Sys.h"
#include "battle_view/screen/BattleViewTemplate.h"
#include "battlesession/BattleAIChat.h"
#include "battlesession/BattleScreenSession.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
#include "config/GameDatas.h"
#include "config/dCard.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Selectable.h"
#include "engine/templates/Instantiate.h"
#include "foundation/TimerManager.h"
#include "net/Hooks.h"
#include "net/LinkSystems.h"
#include "net/MessageCatalogue.h"
#include "net/NetTestSupport.h"
#include "net/Networker.h"
#include "net/ReconnectSystem.h"
#include "protocol/Protocol.h"
#include "protocol/fight/FightMessages.h"
#include "protocol/login/LoginMessages.h"
#include "support/BattleInputDriver.h"
#include "support/BattleReferee.h"
#include "support/LocalGameServer.h"
#include "support/LoopbackBattleDoubles.h"
#include "support/SampleGameData.h"
#include "support/ScopedRuntime.h"

namespace BattleUI_Sys_Loopback_thread_test {

using battle::test::BattleReferee;
using battle::test::LoadRefereeFixture;
using battle::test::RefereeScript;

constexpr double kFrame = 1.0 / 30.0;

// The app around the session: the signed-in player of the script, its PvE count and the battle scene
// entered (the test opens the shipped battle view when asked).
using loopbackbattle::ClientServices;
using loopbackbattle::CountingQueue;
using loopbackbattle::IsDrawLine;
using loopbackbattle::IsRefereeRequest;
using loopbackbattle::LoginHost;

// How the client's player plays the battle view.
enum class ClientPlay {
    // The battle loopback's player, through the screen's operations: the mulligan gives back the first card;
    // each deploy phase plans the affordable unit cards by ascending GUID on the first free cells of the own
    // half, then presses the strike button (confirming when the screen asks).
    Operations,
    // The same player through the input driver's pointer mode: every choice a gesture on the views.
    Gestures,
    // Nobody touches the screen.
    Idle,
};

class RealScreenBattle : public ::testing::Test {
protected:
    void SetUp() override {
        battle::test::LoadSampleGameData();
        battle_view::RegisterTypes();
        Player::SaveData = std::make_shared<PlayerSaveData>();
        previousLookup_ = GameDatas::SetResourceLookupHook(
            {[](const std::string& name) -> std::shared_ptr<engine::Sprite> {
                 auto sprite = std::make_shared<engine::Sprite>(name);
                 sprite->rect = engine::Rect(0, 0, 50, 100);
                 return sprite;
             },
             nullptr});
        CallLog::Enable(true);
        CallLog::Clear();
    }

    void TearDown() override {
        EndBattle();
        GameDatas::SetResourceLookupHook(previousLookup_);
        Player::SaveData.reset();
        Player::IsInBattle = false;
        BattleUI_HandCard::carddraging = false;
        CallLog::Enable(false);
        CallLog::Clear();
    }

    // The battle's view, session, link and server go; another battle can begin.
    void EndBattle() {
        driver.reset();
        targets.reset();
        if (engine::SceneObject* v = view.TryGet()) engine::SceneObject::DestroyImmediate(v);
        if (BattleSystem* s = BattleSessionSystem::Current()) s->UnregisterHooks();
        net().Uninitialize();
        server.reset();
        GameCenter::battleSystem.reset();
        referee.reset();
        viewsOpened = 0;
        settleFailures = 0;
        struckRound = -1;
        planned.clear();
    }

    static Networker& net() { return Networker::Instance(); }
    static BattleSystem& Session() { return *BattleSessionSystem::Current(); }

    void Begin(RefereeScript script) {
        protocol::RegisterAll();
        referee = std::make_unique<BattleReferee>(std::move(script));
        services = std::make_unique<ClientServices>(referee->Script().ClientPlayerId, referee->Script().PveBattlesFought);
        GameCenter::battleSystem = std::make_unique<BattleSessionSystem>(
            *services, std::make_shared<MemoryAIChatTables>(std::vector<AIChatTables::Rule>{}, nullptr));
        Session().RegisterHooks();
        queue = std::make_shared<CountingQueue>(Session());
        Hook<BattleQueueHook>::Set(queue);

        net().SetCatalogue(MessageCatalogue::Instance());
        net().Initialize();
        reconnect = std::make_shared<ReconnectSystem>();
        LinkSystems::SetReconnectSystem(reconnect);
        reconnect->Initialize();
        Hook<MessageBoxHook>::Set(box);
        Hook<LoadingTipHook>::Set(std::make_shared<nettest::RecordingTips>(calls));
        Hook<GameStateHook>::Set(std::make_shared<nettest::RecordingState>(calls));
        Hook<PlayerHook>::Set(std::make_shared<nettest::RecordingPlayer>(calls));
        Hook<SdkHook>::Set(std::make_shared<nettest::RecordingSdk>(calls, net()));
        Hook<ReconnectHost>::Set(std::make_shared<LoginHost>());

        server = std::make_unique<LocalGameServer>();
        referee->Attach(*server);
        net().IP = "127.0.0.1";
        net().Port = server->Port();
        ASSERT_TRUE(nettest::ConnectAndWait(net()).first);
        net().StartThread();
        auto connection = server->WaitForConnection(1);
        ASSERT_TRUE(connection);
        referee->Start(*connection);
    }

    // Waits (in real time, bounded) until the referee has answered every request the client sent and the
    // link has handed over every battle message sent, so no engine time passes while the client only waits
    // for the server.
    void Settle() {
        const int connection = server->ConnectionCount();
        const auto current = connection > 0 ? server->WaitForConnection(connection) : nullptr;
        const bool live = net().IsConnected() && current && !current->Finished();
        const bool settled = nettest::WaitFor(
            [&] {
                bool serverDone = true;
                std::size_t queuedSent = 0;
                if (live) {
                    std::int32_t onConnection = 0;
                    std::int32_t refereeRequests = 0;
                    for (const ServerRequest& r : server->Requests()) {
                        if (r.connection == connection) ++onConnection;
                        if (IsRefereeRequest(r.id)) ++refereeRequests;
                    }
                    serverDone = onConnection >= net().SendCounter() && referee->Handled() >= refereeRequests;
                    for (const auto& sent : referee->Sent()) {
                        if (sent.connection == connection && sent.id != 105101 && sent.id != 105109) ++queuedSent;
                    }
                }
                net().FixedUpdate(0.0f);
                return !live || (serverDone && queue->count >= queuedSent);
            },
            std::chrono::milliseconds(settleFailures > 0 ? 20 : 1000));
        settleFailures = settled ? 0 : settleFailures + 1;
    }

    // The lobby's battle entry: the shipped battle view, opened whenever the session entered the battle
    // scene.
    void OpenViewWhenEntered() {
        if (services->enters == viewsOpened) return;
        viewsOpened = services->enters;
        driver.reset();
        targets.reset();
        if (engine::SceneObject* v = view.TryGet()) engine::SceneObject::DestroyImmediate(v);
        const auto made = battle_view::BattleViewTemplate().Build();
        view = engine::Instantiate(*made);
        screen = view->GetComponent<BattleUI_Sys>();
        targets = std::make_unique<battle_view::test::ViewTargets>(*screen);
        driver = std::make_unique<battle::test::BattleInputDriver>(*targets, runtime.Get(), upFirst);
    }

    BattleUI_Sys* Screen() const { return view.TryGet() != nullptr ? screen : nullptr; }

    void Play() {
        BattleUI_Sys* s = Screen();
        BattleSystem& system = Session();
        if (s == nullptr || !system.State) return;
        const bool gestures = player == ClientPlay::Gestures;
        BattleStateClient& state = *system.State;
        if (state.CurrentPhase == GamePhase::CardChangePhase && !s->m_isChangeCard && !s->changeCards.empty() &&
            s->CardChangePanelShown) {
            if (gestures) {
                ASSERT_TRUE(driver->PickMulliganCards({s->changeCards.front()}));
                driver->ConfirmMulligan();
                return;
            }
            engine::Transform* slot = s->m_ChangeCardPanel->GetTransform()->Find("changeCardRoot/cardPanel/Slot0");
            engine::Transform* keep = slot ? slot->Find(BattleUI_Sys::kNoSelectImagePath) : nullptr;
            ASSERT_NE(keep, nullptr);
            s->onClickChangeCard(keep->Owner());
            s->onChangeCard();
            return;
        }
        if (state.CurrentPhase != GamePhase::DeployPhase || struckRound == state.RoundNumber) return;
        playBattleData& own = system.LocalPlayerData();
        std::vector<std::shared_ptr<HandCard>> hand;
        for (const auto& pair : own.CardInHand) {
            if (pair.Value) hand.push_back(pair.Value);
        }
        std::sort(hand.begin(), hand.end(), [](const auto& a, const auto& b) { return a->GUID < b->GUID; });
        const std::int32_t firstColumn = system.LocalPlayerIndex * 3;
        for (const auto& card : hand) {
            if (!card->Template || card->Template->Type != CardType::Unit || card->ActualCost() > own.RemainingMana()) {
                continue;
            }
            BattleUI_HandCard* handView = s->HandView(card->GUID, 0);
            if (handView == nullptr) continue;
            bool placed = false;
            for (std::int32_t x = firstColumn; x < firstColumn + 3 && !placed; ++x) {
                for (std::int32_t y = 0; y < 3 && !placed; ++y) {
                    const bool planned =
                        std::any_of(own.RoundDeployPlan.begin(), own.RoundDeployPlan.end(),
                                    [&](const CardUsePlan& p) { return p.PosX == x && p.PosY == y; });
                    if (planned || state.UnitAt(x, y) != nullptr || state.CellStates[x][y] != CellState::Normal) continue;
                    const std::size_t before = own.RoundDeployPlan.size();
                    if (gestures) {
                        placed = driver->PlayCard(card->GUID, x, y);
                        continue;
                    }
                    s->RequestDeployCard(engine::Ref<BattleUI_HandCard>(handView), x, y);
                    placed = own.RoundDeployPlan.size() > before;
                }
            }
        }
        struckRound = state.RoundNumber;
        planned.push_back(s->deploys);
        if (gestures) {
            EXPECT_TRUE(driver->EndTurn()) << "round " << state.RoundNumber;
            return;
        }
        s->ClickEndTrunBu();
        // Nothing planned with time left: the screen asks first.
        if (s->ConfirmEndTurnWindow->ActiveSelf()) s->ConfirmEndTurn();
    }

    // One frame of the app: the link, the engine (the battle view's frame among its scripts), the fixed-step
    // timers as the app core steps them, the reconnect, then the player.
    void Frame() {
        Settle();
        OpenViewWhenEntered();
        runtime.Get().Step(kFrame);
        TimerManager::Instance().FixedUpdate(static_cast<float>(engine::Time::Delta()));
        reconnect->Update();
        if (player != ClientPlay::Idle) Play();
    }

    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        if (done()) return true;
        std::string sent;
        for (std::int32_t id : referee->SentIds()) sent += " " + std::to_string(id);
        const BattleStateClient* state = BattleSessionSystem::Current() ? Session().State.get() : nullptr;
        ADD_FAILURE() << "after " << maxFrames << " frames: client phase "
                      << (state ? static_cast<int>(state->CurrentPhase) : -1) << " round "
                      << (state ? state->RoundNumber : -1) << ", referee round " << referee->Round() << ", sent" << sent;
        return false;
    }

    // The result applied and the end screen up.
    bool EndScreenShown() const {
        BattleUI_Sys* s = Screen();
        if (s == nullptr || !referee->Finished() || !Session().IsResultApplied()) return false;
        return s->VictoryScreen->ActiveSelf() || s->DefeatScreen->ActiveSelf();
    }

    std::vector<std::string> ClientDrawLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : Session().State->battleLog.strLog) {
            if (IsDrawLine(line)) lines.push_back(line);
        }
        return lines;
    }

    std::array<std::int32_t, 2> ClientLives() const {
        return {Session().State->PlayerStates[0]->Life(), Session().State->PlayerStates[1]->Life()};
    }

    static std::size_t Logged(const std::string& entry) {
        const auto& entries = CallLog::Entries();
        return static_cast<std::size_t>(std::count(entries.begin(), entries.end(), entry));
    }

    engine::test::ScopedRuntime runtime;
    std::unique_ptr<BattleReferee> referee;
    std::unique_ptr<ClientServices> services;
    std::shared_ptr<CountingQueue> queue;
    std::shared_ptr<ReconnectSystem> reconnect;
    nettest::Calls calls;
    std::shared_ptr<nettest::RecordingBox> box = std::make_shared<nettest::RecordingBox>(calls);
    std::unique_ptr<LocalGameServer> server;
    engine::Ref<engine::SceneObject> view;
    BattleUI_Sys* screen = nullptr;
    std::unique_ptr<battle_view::test::ViewTargets> targets;
    std::unique_ptr<battle::test::BattleInputDriver> driver;
    // The pointer mode's release order.
    bool upFirst = true;
    int viewsOpened = 0;
    int settleFailures = 0;
    std::int32_t struckRound = -1;
    // The screen's operation list of each round as the strike button found it.
    std::vector<std::vector<DeployEntry>> planned;
    ClientPlay player = ClientPlay::Operations;

private:
    ResourceLookupHook previousLookup_;
};

// ---- The battle loopback's battle on the real screen ----

struct WholeBattleCase {
    const char* name;
    std::int32_t localPlayer;
};

void PrintTo(const WholeBattleCase& c, std::ostream* out) { *out << c.name; }

class WholeBattleOnTheRealScreen : public RealScreenBattle, public ::testing::WithParamInterface<WholeBattleCase> {};

// The same player as the headless loopback battle, through the shipped view's operations: the client ends
// with the referee's lives, and its draw lines are the referee's (which the headless run also matches).
TEST_P(WholeBattleOnTheRealScreen, EndsWithTheRefereesLivesAndDraws) {
    RefereeScript script = LoadRefereeFixture("loopback/loopback_vanilla.json");
    script.LocalPlayerIndex = GetParam().localPlayer;
    Begin(script);
    ASSERT_TRUE(RunUntil([&] { return EndScreenShown(); }, 20000));

    EXPECT_EQ(referee->Problems(), std::vector<std::string>{});
    const auto reported = referee->ReportedLives();
    ASSERT_TRUE(reported);
    EXPECT_EQ(ClientLives(), *reported);
    EXPECT_EQ(Session().LocalPlayerIndex, GetParam().localPlayer);
    const std::vector<std::string> draws = ClientDrawLines();
    EXPECT_FALSE(draws.empty());
    EXPECT_EQ(draws, referee->DrawLines());
    EXPECT_TRUE(referee->Uploads().empty());
    // One deployment per round, each carrying the round's operation list in order; one card change.
    const auto deploys = server->RequestsOf(ReqDeployMessage::ID);
    EXPECT_EQ(deploys.size(), static_cast<std::size_t>(referee->Round()));
    ASSERT_EQ(deploys.size(), planned.size());
    bool anyPlan = false;
    for (std::size_t round = 0; round < deploys.size(); ++round) {
        const auto* request = dynamic_cast<const ReqDeployMessage*>(deploys[round].message.get());
        ASSERT_NE(request, nullptr);
        std::vector<DeployEntry> received;
        for (const auto& d : request->Deploys()) received.push_back(BattleScreenSession::EntryOf(*d));
        EXPECT_EQ(received, planned[round]) << "round " << round + 1;
        anyPlan = anyPlan || !received.empty();
    }
    EXPECT_TRUE(anyPlan);
    EXPECT_EQ(server->RequestsOf(ReqChangeCardMessage::ID).size(), 1u);
    const bool won = referee->Winner() == Session().LocalPlayerIndex;
    EXPECT_EQ(Screen()->VictoryScreen->ActiveSelf(), won);
    EXPECT_EQ(Screen()->DefeatScreen->ActiveSelf(), !won);
    EXPECT_EQ(services->enters, 1);
}

INSTANTIATE_TEST_SUITE_P(Battles, WholeBattleOnTheRealScreen,
                         ::testing::Values(WholeBattleCase{"AsPlayer0", 0}, WholeBattleCase{"AsPlayer1", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The battle of the operations run again by gestures on the views (as player 0 with pointer-up before
// end-drag, as player 1 with it after): the same lives, the same draw lines and the same operation lists as
// when the scenario calls the screen's operations directly.
TEST_F(RealScreenBattle, TheBattleByGesturesEndsAsTheOneByOperations) {
    for (const auto& [localPlayer, up] : {std::pair{0, true}, std::pair{1, false}}) {
        SCOPED_TRACE("player " + std::to_string(localPlayer) + (up ? ", pointer-up first" : ", end-drag first"));
        RefereeScript script = LoadRefereeFixture("loopback/loopback_vanilla.json");
        script.LocalPlayerIndex = localPlayer;
        player = ClientPlay::Operations;
        Begin(script);
        ASSERT_TRUE(RunUntil([&] { return EndScreenShown(); }, 20000));
        const auto lives = ClientLives();
        const auto draws = ClientDrawLines();
        const auto operations = planned;
        EndBattle();

        player = ClientPlay::Gestures;
        upFirst = up;
        Begin(script);
        ASSERT_TRUE(RunUntil([&] { return EndScreenShown(); }, 20000));
        EXPECT_EQ(ClientLives(), lives);
        EXPECT_EQ(ClientDrawLines(), draws);
        EXPECT_EQ(planned, operations);
        EXPECT_FALSE(operations.empty());
        EXPECT_EQ(referee->Problems(), std::vector<std::string>{});
        EndBattle();
    }
}

// ---- The strike button against the server ----

// Round 1: with nothing planned, payable cards and time left the press asks first and the server receives
// nothing; with a card planned the press sends at once (the server's 105201 carries the plan), the wait mask
// shows, 10001 is queued and the next frame is phase 110. Round 2: no fuse before 15.1 s left, one from
// then on; a press during it sends at once and puts the fuse out.
TEST_F(RealScreenBattle, TheStrikeButtonSendsTheRoundsPlansToTheServer) {
    player = ClientPlay::Idle;
    Begin(LoadRefereeFixture("loopback/loopback_vanilla.json"));
    auto inDeploy = [&](std::int32_t round) {
        return Screen() != nullptr && Session().State && Session().State->RoundNumber == round &&
               Session().State->CurrentPhase == GamePhase::DeployPhase;
    };
    ASSERT_TRUE(RunUntil([&] { return inDeploy(1); }, 3000));
    BattleUI_Sys& s = *Screen();
    ASSERT_GT(Session().State->DeployTimeLeft, 15.1f);
    ASSERT_FALSE(s.ReadyHint->ActiveSelf()) << "the fixture's first hand has a payable card";
    s.ClickEndTrunBu();
    EXPECT_TRUE(s.ConfirmEndTurnWindow->ActiveSelf());
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(server->RequestsOf(ReqDeployMessage::ID).empty());
    s.CloseConfirmEndTurnWindow();

    // The cheapest unit of the hand on the first cell of the own half.
    playBattleData& own = Session().LocalPlayerData();
    std::shared_ptr<HandCard> cheapest;
    for (const auto& pair : own.CardInHand) {
        if (!pair.Value || !pair.Value->Template || pair.Value->Template->Type != CardType::Unit) continue;
        if (!cheapest || pair.Value->ActualCost() < cheapest->ActualCost()) cheapest = pair.Value;
    }
    ASSERT_TRUE(cheapest);
    ASSERT_TRUE(driver->PlayCard(cheapest->GUID, 0, 0));
    const std::vector<DeployEntry> expected = s.deploys;
    ASSERT_EQ(expected.size(), 1u);
    Session().msgType.clear();
    s.ClickEndTrunBu();
    EXPECT_TRUE(s.WaitMask->ActiveSelf());
    EXPECT_EQ(Session().msgType, (std::vector<std::int32_t>{BattleScreenSession::kEndDeployCode}));
    EXPECT_TRUE(s.deploys.empty());
    runtime.Get().Step(kFrame);
    EXPECT_EQ(Session().State->CurrentPhase, GamePhase::OwnDeployDoneWaitingPhase);
    ASSERT_TRUE(server->WaitUntil([&] { return server->RequestsOf(ReqDeployMessage::ID).size() == 1; },
                                  std::chrono::seconds(5), "the round's 105201"));
    const auto* request =
        dynamic_cast<const ReqDeployMessage*>(server->RequestsOf(ReqDeployMessage::ID).front().message.get());
    ASSERT_NE(request, nullptr);
    std::vector<DeployEntry> received;
    for (const auto& d : request->Deploys()) received.push_back(BattleScreenSession::EntryOf(*d));
    EXPECT_EQ(received, expected);

    ASSERT_TRUE(RunUntil([&] { return inDeploy(2); }, 3000));
    ASSERT_TRUE(RunUntil([&] { return Session().State->DeployTimeLeft <= 15.2f; }, 3000));
    EXPECT_FALSE(s.isStartBoom);
    ASSERT_TRUE(RunUntil([&] { return Session().State->DeployTimeLeft <= 14.0f; }, 100));
    EXPECT_TRUE(s.isStartBoom);
    EXPECT_TRUE(s.CountdownHintShown);
    EXPECT_EQ(Logged("AudioPlayer.PlayAmbient LeadCombustion"), 1u);
    s.ClickEndTrunBu();
    EXPECT_FALSE(s.isStartBoom);
    EXPECT_FALSE(s.EndTurnButton->ActiveSelf());
    ASSERT_TRUE(server->WaitUntil([&] { return server->RequestsOf(ReqDeployMessage::ID).size() == 2; },
                                  std::chrono::seconds(5), "round 2's 105201"));
    EXPECT_EQ(Logged("AudioPlayer.PlayUI Blast"), 0u);
    EXPECT_EQ(referee->Problems(), std::vector<std::string>{});
}

// ---- A PvP battle nobody touches ----

// The local side never touches the screen and the opponent plays nothing: every turn ends when the strike
// button's fuse explodes, and the battle runs to its round limit.
TEST_F(RealScreenBattle, APvpBattleWithoutInputEndsEachTurnByTheFuseAndReachesTheRoundLimit) {
    RefereeScript script = LoadRefereeFixture("loopback/loopback_vanilla.json");
    script.OpponentRounds.assign(12, battle::test::HarnessUses{std::vector<CardUsePlan>{}, std::nullopt});
    player = ClientPlay::Idle;
    Begin(script);
    ASSERT_TRUE(RunUntil([&] { return EndScreenShown(); }, 40000));

    EXPECT_EQ(referee->Problems(), std::vector<std::string>{});
    // The last round's start ends the battle: every round before it had its deploy phase.
    const auto rounds = static_cast<std::size_t>(Session().State->MaxRounds - 1);
    EXPECT_EQ(server->RequestsOf(ReqDeployMessage::ID).size(), rounds);
    // Each deployment was the explosion's press: one fuse and one blast per round.
    EXPECT_EQ(Logged("AudioPlayer.PlayUI Blast"), rounds);
    EXPECT_EQ(Logged("AudioPlayer.PlayAmbient LeadCombustion"), rounds);
    EXPECT_TRUE(Screen()->EndReason == GameOverReason::RoundLimit ||
                Screen()->EndReason == GameOverReason::RoundLimitDrawRandomWinner)
        << static_cast<int>(Screen()->EndReason);
    const auto reported = referee->ReportedLives();
    ASSERT_TRUE(reported);
    EXPECT_EQ(ClientLives(), *reported);
    // Every draw of the battle as the referee's, up to the round limit's tie-break: that draw is the
    // client's own guess (the referee's engine draws it from another generator state), and the end screen
    // follows the server's winner.
    auto beforeTieBreak = [](std::vector<std::string> lines) {
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [](const std::string& l) { return l.find("回合数平局随机胜负") != std::string::npos; }),
                    lines.end());
        return lines;
    };
    const std::vector<std::string> draws = beforeTieBreak(ClientDrawLines());
    EXPECT_FALSE(draws.empty());
    EXPECT_EQ(draws, beforeTieBreak(referee->DrawLines()));
    const bool won = referee->Winner() == Session().LocalPlayerIndex;
    EXPECT_EQ(Screen()->VictoryScreen->ActiveSelf(), won);
}

// The battle loopback's player with lives no clash can use up: both boards fill, units fight every round,
// and the server's start of round 12 ends the battle at the round limit. The client leaves the clash end of
// round 11 for the battle end and shows the end screen; its draws are the referee's, the tie-break of equal
// lives included.
TEST_F(RealScreenBattle, ABattleWithUnitsOnBothSidesEndsAtTheRoundLimit) {
    for (const std::int32_t life : {1000, 40}) {
        SCOPED_TRACE("lives " + std::to_string(life));
        RefereeScript script = LoadRefereeFixture("loopback/loopback_vanilla.json");
        for (auto& side : script.Players) side.Life = life;
        player = ClientPlay::Operations;
        Begin(script);
        ASSERT_TRUE(RunUntil([&] { return EndScreenShown(); }, 40000));
        EXPECT_EQ(referee->Problems(), std::vector<std::string>{});
        EXPECT_EQ(Session().State->RoundNumber, Session().State->MaxRounds);
        EXPECT_EQ(server->RequestsOf(ReqDeployMessage::ID).size(), static_cast<std::size_t>(Session().State->MaxRounds - 1));
        const auto reported = referee->ReportedLives();
        ASSERT_TRUE(reported);
        EXPECT_EQ(ClientLives(), *reported);
        EXPECT_EQ(ClientDrawLines(), referee->DrawLines());
        EXPECT_TRUE(Screen()->EndReason == GameOverReason::RoundLimit ||
                    Screen()->EndReason == GameOverReason::RoundLimitDrawRandomWinner)
            << static_cast<int>(Screen()->EndReason);
        const bool won = referee->Winner() == Session().LocalPlayerIndex;
        EXPECT_EQ(Screen()->VictoryScreen->ActiveSelf(), won);
        EndBattle();
    }
}

}  // namespace BattleUI_Sys_Loopback_thread_test
