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
#include <utility>
#include <vector>

#include "app/core/CallLog.h"
#include "app/core/GameCenter.h"
#include "app/player/Player.h"
#include "battle/GamePhase.h"
#include "battle/HandCard.h"
#include "battle/playBattleData.h"
#include "battle_view/BattleViewSetup.h"
#include "support/battle_view/BattleViewTestWorld.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/hand/BattleUI_HandCard.h"
#include "battle_view/screens/BattleSessionSystem.h"
#include "battle_view/screens/BattleUI_Sys.h"
#include "battle_view/screens/BattleViewTemplate.h"
#include "battlesession/BattleAIChat.h"
#include "battlesession/BattleScreenSession.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
#include "config/GameDatas.h"
#include "config/dCard.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorLog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Selectable.h"
#include "engine/templates/Instantiate.h"
#include "foundation/TimerManager.h"
#include "net/hooks/BattleQueueHook.h"
#include "net/hooks/GameStateHook.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/hooks/PlayerHook.h"
#include "net/hooks/ReconnectHost.h"
#include "net/hooks/SdkHook.h"
#include "net/LinkSystems.h"
#include "net/LinkWait.h"
#include "net/MessageCatalogue.h"
#include "support/net/NetTestSupport.h"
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
#include "support/ConsoleCapture.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/framework/UIManagerSystem.h"
#include "ui/lang/LanguageTool.h"
#include "engine/math/Rng.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "support/WaitBounds.h"
#include "support/hooks/RecordingLayerHooks.h"

namespace BattleUI_Sys_Loopback_thread_test {

using battle::test::BattleReferee;
using battle::test::LoadRefereeFixture;
using battle::test::RefereeFaults;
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
        // The layers around the battle screen stand in by their recording doubles.
        InstallRecordingLayerHooks();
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
        settledConnection = 0;
        handedOverBefore = 0;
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
    // for the server. Both are counted on the current connection: after a reconnect the messages the first
    // one handed over do not stand for the second one's. The answer the link itself waits for (the
    // re-login's) is awaited too: it runs at once rather than through the battle queue, and frames run on
    // without it would let the link's time-out on the engine clock run out.
    void Settle() {
        const int connection = server->ConnectionCount();
        const auto current = connection > 0 ? server->WaitForConnection(connection) : nullptr;
        const bool live = net().IsConnected() && current && !current->Finished();
        // Only this function hands messages over, so none of a new connection's is counted yet.
        if (connection != settledConnection) {
            settledConnection = connection;
            handedOverBefore = queue->count;
        }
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
                return (!live || (serverDone && queue->count - handedOverBefore >= queuedSent)) && !LinkWait::Pending();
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
        std::string queued;
        if (BattleSessionSystem::Current() != nullptr) {
            for (const auto& handler : Session().MessagePool) {
                queued += " " + std::to_string(handler && handler->message() ? handler->message()->GetId() : 0);
            }
        }
        std::string watch = "no view";
        if (const BattleUI_Sys* s = Screen()) {
            watch = std::string(s->isDeploye ? "waiting " : "idle ") +
                    std::to_string(BattleScreenSession::MonotonicMs() - s->deployeTime) + " ms" +
                    (s->isBattleReconnect ? ", fired" : "");
        }
        ADD_FAILURE() << "after " << maxFrames << " frames: client phase "
                      << (state ? static_cast<int>(state->CurrentPhase) : -1) << " round "
                      << (state ? state->RoundNumber : -1) << ", referee round " << referee->Round() << ", sent" << sent
                      << "; queued" << queued << "; the acknowledgement watch " << watch << "; settle failures "
                      << settleFailures;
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
    // The connection Settle counts on, and the messages handed over before it.
    int settledConnection = 0;
    std::size_t handedOverBefore = 0;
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
                                  testsupport::WaitBound(), "the round's 105201"));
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
                                  testsupport::WaitBound(), "round 2's 105201"));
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

// ---- The shipped view's animators ----

// Every animator a battle sets a parameter on has that parameter: a whole battle logs no missing one while
// it drives each of them, the cloud cover is hidden once a clash started, and the board's blur follows a
// blinking unit on and off.
TEST_F(RealScreenBattle, EveryAnimatorTheBattleDrivesHasItsParametersAndFollowsThem) {
    engine::test::ConsoleCapture capture;
    const engine::test::AnimatorLog& animators = engine::test::AnimatorLog::Start();
    Begin(LoadRefereeFixture("loopback/loopback_vanilla.json"));
    ASSERT_TRUE(RunUntil([&] { return EndScreenShown(); }, 20000));

    std::vector<std::string> missing;
    for (const auto& e : capture.Entries()) {
        if (e.text.find("Animator at") != std::string::npos && e.text.find("does not exist") != std::string::npos) {
            missing.push_back(e.text);
        }
    }
    EXPECT_EQ(missing, std::vector<std::string>{});
    // The animators by the end of their object's path, each with a parameter the battle set on it.
    const std::pair<std::string, std::string> kDriven[] = {
        {"/Cloud", "SetBool HIDE true"},          {"/BurnZone/Hint", "SetBool In false"},
        {"/ManaRestoreHint", "SetTrigger IN"},    {"/MaxManaUpHint", "SetTrigger IN"},
        {"Arm/Hp", "SetTrigger blink"},
    };
    for (const auto& driven : kDriven) {
        const std::string& path = driven.first;
        EXPECT_TRUE(std::any_of(animators.Entries().begin(), animators.Entries().end(), [&](const auto& e) {
            return e.line == driven.second && e.object.size() >= path.size() &&
                   e.object.compare(e.object.size() - path.size(), path.size(), path) == 0;
        })) << path << ": " << driven.second;
    }

    BattleUI_Sys* s = Screen();
    EXPECT_EQ(s->CloudAnimator->CurrentState().name, "Hidden");
    engine::Animator& blur = *s->BlurAnimator;
    EXPECT_EQ(blur.CurrentState().name, "Off");
    BattleCell& cell = *s->CellsGird.At(0, 0);
    cell.BlinkUnitOnAbility(5, false);
    runtime.Get().Step(kFrame);
    EXPECT_EQ(blur.CurrentState().name, "On");
    cell.StopBlink();
    runtime.Get().Step(kFrame);
    EXPECT_EQ(blur.CurrentState().name, "Off");
}

// ---- What the real screen makes of the referee's acknowledgements ----

// A battle without a card change in which the test plays the client's side by hand between frames.
class RealScreenAck : public RealScreenBattle {
protected:
    // A support card of cost 1 played on an empty cell of the own half.
    static constexpr std::int32_t kSupport = 2105;

    // With `supports`, the client's deck holds only kSupport.
    static RefereeScript Script(bool supports = false) {
        RefereeScript script = LoadRefereeFixture("loopback/loopback_vanilla.json");
        script.PveBattlesFought = 0;
        if (supports) script.Players[static_cast<std::size_t>(script.LocalPlayerIndex)].Deck.assign(20, kSupport);
        return script;
    }

    bool InDeploy(std::int32_t round) const {
        return Screen() != nullptr && Session().State && Session().State->RoundNumber == round &&
               Session().State->CurrentPhase == GamePhase::DeployPhase;
    }

    // The local hand's GUIDs, lowest first.
    std::vector<std::int32_t> HandGuids() const {
        std::vector<std::int32_t> guids;
        for (const auto& pair : Session().LocalPlayerData().CardInHand) {
            if (pair.Value) guids.push_back(pair.Key);
        }
        std::sort(guids.begin(), guids.end());
        return guids;
    }

    // Plans the hand card `guid` on the first free cell of the own half; returns the cell.
    std::pair<std::int32_t, std::int32_t> PlanOnFreeCell(std::int32_t guid) {
        BattleUI_Sys& s = *Screen();
        const BattleStateClient& state = *Session().State;
        const playBattleData& own = Session().LocalPlayerData();
        const std::int32_t first = Session().LocalPlayerIndex * 3;
        for (std::int32_t x = first; x < first + 3; ++x) {
            for (std::int32_t y = 0; y < 3; ++y) {
                const bool planned = std::any_of(own.RoundDeployPlan.begin(), own.RoundDeployPlan.end(),
                                                 [&](const CardUsePlan& p) { return p.PosX == x && p.PosY == y; });
                if (planned || state.UnitAt(x, y) != nullptr || state.CellStates[x][y] != CellState::Normal) continue;
                const std::size_t before = own.RoundDeployPlan.size();
                s.RequestDeployCard(engine::Ref<BattleUI_HandCard>(s.HandView(guid, 0)), x, y);
                if (own.RoundDeployPlan.size() > before) return {x, y};
            }
        }
        ADD_FAILURE() << "card " << guid << " found no free cell";
        return {-1, -1};
    }

    // The strike button, confirming when the screen asks.
    void Strike() {
        BattleUI_Sys& s = *Screen();
        s.ClickEndTrunBu();
        if (s.ConfirmEndTurnWindow->ActiveSelf()) s.ConfirmEndTurn();
    }

    // The local plans as "guid@x,y", in plan order.
    std::vector<std::string> Plans() const {
        std::vector<std::string> out;
        for (const CardUsePlan& p : Session().LocalPlayerData().RoundDeployPlan) out.push_back(At(p.CardGuid, p.PosX, p.PosY));
        return out;
    }
    static std::string At(std::int32_t guid, std::int32_t x, std::int32_t y) {
        return std::to_string(guid) + "@" + std::to_string(x) + "," + std::to_string(y);
    }

    std::size_t LogLines(const std::string& part) const {
        const auto& lines = Session().State->battleLog.strLog;
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
    static constexpr const char* kAccepted = "接收到部署消息返回";
    static constexpr const char* kRejected = "部署出现错误";
    const std::string reconnectBox = "box brul_提示 | brul_部署出现错误 | 1";

    // Strikes and runs until the screen has handled the round's acknowledgement (accepted or not); the
    // round's record follows on a later frame.
    void StrikeAndHandleTheReply() {
        const std::size_t accepted = LogLines(kAccepted);
        const std::size_t rejected = LogLines(kRejected);
        Strike();
        ASSERT_TRUE(RunUntil([&] { return LogLines(kAccepted) > accepted || LogLines(kRejected) > rejected; }, 600));
    }

    // Every preview the screen shows (units and support cards), as "guid@x,y".
    std::vector<std::string> Previews() const {
        std::vector<std::string> out;
        for (std::int32_t x = 0; x < CellGrid::kColumns; ++x) {
            for (std::int32_t y = 0; y < CellGrid::kRows; ++y) {
                const BattleCell* cell = Screen()->CellsGird.At(x, y);
                if (cell == nullptr) continue;
                for (const auto* shown : {&cell->DeployedUnitHandCard, &cell->OtherCard}) {
                    if (*shown) out.push_back(At((*shown)->CARDGUID, x, y));
                }
            }
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    bool Waiting() const { return Screen()->isDeploye && Screen()->WaitMask->ActiveSelf(); }

    static std::shared_ptr<Deploy> Record(std::int32_t guid, std::int32_t x, std::int32_t y, std::int32_t fighter = 1,
                                          std::int32_t round = 2) {
        auto d = std::make_shared<Deploy>();
        d->CardId(fighter == 1 ? 1001 : kSupport);
        d->Guid(guid);
        d->Round(round);
        d->X(x);
        d->Y(y);
        d->Fighter(fighter);
        return d;
    }
};

// Round 2 as player 0: the client plans the two lowest GUIDs of its hand (A on [0, 0], B on [0, 1]; units,
// or support cards where the case says) and strikes; the referee's acknowledgement carries the case's
// records. C is the next card of the hand.
TEST_F(RealScreenAck, TheAcknowledgementCorrectsThePlansOnTheRealScreenAsTheServerRecordsThem) {
    struct Rec {
        int card;  // 0 = A, 1 = B, 2 = C
        std::int32_t x, y;
    };
    struct Case {
        const char* name;
        bool echo;
        std::vector<Rec> records;
        std::vector<Rec> plans;  // the local plans afterwards, in order
        std::int32_t paid;       // mana paid beyond A and B
        const char* line;        // a correction line written once, or none
        std::size_t dropped;     // records logged as off the board
        bool supports = false;   // the hand holds support cards, the records name them (Fighter 0)
    };
    const Case cases[] = {
        {"all records match", true, {}, {{0, 0, 0}, {1, 0, 1}}, 0, nullptr, 0},
        {"a use the screen lacks is planned", true, {{2, 1, 0}}, {{0, 0, 0}, {1, 0, 1}, {2, 1, 0}}, 1, nullptr, 0},
        {"another GUID on a planned cell moves that plan there", false, {{0, 0, 1}}, {{0, 0, 1}, {1, 0, 1}}, 0,
         "【1】部署反馈前后端部署差异", 0},
        {"another support card on a planned cell moves that plan there", false, {{1, 0, 0}}, {{0, 0, 0}, {1, 0, 0}},
         0, "【0】部署反馈前后端部署差异", 0, true},
        {"a record of the burn column is ignored", true, {{2, 100, 0}}, {{0, 0, 0}, {1, 0, 1}}, 0, nullptr, 0},
        {"records off the board are dropped", true, {{2, 7, 0}, {2, -1, 0}, {2, 0, 3}}, {{0, 0, 0}, {1, 0, 1}}, 0,
         nullptr, 3},
    };
    player = ClientPlay::Idle;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Begin(Script(c.supports));
        ASSERT_TRUE(RunUntil([&] { return InDeploy(1); }, 3000));
        Strike();
        ASSERT_TRUE(RunUntil([&] { return InDeploy(2); }, 3000));
        const std::vector<std::int32_t> hand = HandGuids();
        ASSERT_GE(hand.size(), 3u);
        RefereeFaults::AckOverride crafted;
        crafted.Echo = c.echo;
        for (const Rec& r : c.records) {
            crafted.Deploys.push_back(Record(hand[static_cast<std::size_t>(r.card)], r.x, r.y, c.supports ? 0 : 1));
        }
        referee->SetAckOverride(2, crafted);
        ASSERT_EQ(PlanOnFreeCell(hand[0]), (std::pair<std::int32_t, std::int32_t>{0, 0}));
        ASSERT_EQ(PlanOnFreeCell(hand[1]), (std::pair<std::int32_t, std::int32_t>{0, 1}));
        const std::int32_t mana = Session().LocalPlayerData().RemainingMana();

        engine::test::ConsoleCapture capture;
        StrikeAndHandleTheReply();
        std::vector<std::string> plans;
        for (const Rec& r : c.plans) plans.push_back(At(hand[static_cast<std::size_t>(r.card)], r.x, r.y));
        EXPECT_EQ(Plans(), plans);
        // Every plan is previewed on its planned cell (two plans on one cell: the later shows).
        std::vector<std::string> previews;
        for (const CardUsePlan& p : Session().LocalPlayerData().RoundDeployPlan) {
            const BattleCell* cell = Screen()->CellsGird.At(p.PosX, p.PosY);
            ASSERT_NE(cell, nullptr);
            const engine::Ref<BattleUI_HandCard>& shown = p.IsUnit ? cell->DeployedUnitHandCard : cell->OtherCard;
            ASSERT_TRUE(shown);
            if (shown->CARDGUID == p.CardGuid) {
                EXPECT_EQ(shown->Deployed(), cell);
                previews.push_back(At(p.CardGuid, p.PosX, p.PosY));
            }
        }
        std::sort(previews.begin(), previews.end());
        EXPECT_EQ(Previews(), previews);
        EXPECT_EQ(Session().LocalPlayerData().RemainingMana(), mana - c.paid);
        EXPECT_FALSE(Waiting());
        EXPECT_EQ(Screen()->deployeTime, 0);
        EXPECT_FALSE(Screen()->isBattleReconnect);
        if (c.line != nullptr) {
            EXPECT_EQ(LogLines(c.line), 1u);
        }
        EXPECT_EQ(LogLines("部署反馈前后端部署差异"), c.line != nullptr ? 1u : 0u);
        std::size_t dropped = 0;
        for (const auto& e : capture.Entries()) dropped += e.text.find("is off the board; dropped") != std::string::npos ? 1 : 0;
        EXPECT_EQ(dropped, c.dropped);
        EXPECT_EQ(calls.Count(reconnectBox), 0);
        EXPECT_TRUE(referee->Uploads().empty());
        EXPECT_EQ(referee->Problems(), std::vector<std::string>{});
        if (c.records.empty()) {
            // Nothing changed: the battle goes on in step with the referee to its end.
            player = ClientPlay::Operations;
            struckRound = 2;
            ASSERT_TRUE(RunUntil([&] { return EndScreenShown(); }, 20000));
            EXPECT_EQ(referee->Problems(), std::vector<std::string>{});
            EXPECT_EQ(ClientLives(), *referee->ReportedLives());
            EXPECT_EQ(ClientDrawLines(), referee->DrawLines());
            player = ClientPlay::Idle;
        }
        EndBattle();
    }
}

// Error 3 in round 2 and error 5 in round 3 of the same view: each writes the error line and opens the
// reconnect box; the log goes up once (the referee reads the client's lines back); neither reply corrects
// a plan (round 3's carries another GUID on a planned cell) nor ends the wait.
TEST_F(RealScreenAck, EveryErrorOpensTheReconnectBoxWhileTheLogGoesUpOnceAndNothingIsCorrected) {
    RefereeScript script = Script();
    script.Faults.DeployErrors = {{2, 3}, {3, 5}};
    player = ClientPlay::Idle;
    Begin(script);
    ASSERT_TRUE(RunUntil([&] { return InDeploy(1); }, 3000));
    Strike();

    for (const std::int32_t round : {2, 3}) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_TRUE(RunUntil([&] { return InDeploy(round); }, 3000));
        const std::vector<std::int32_t> hand = HandGuids();
        ASSERT_GE(hand.size(), 2u);
        const auto a = PlanOnFreeCell(hand[0]);
        const auto b = PlanOnFreeCell(hand[1]);
        RefereeFaults::AckOverride crafted;
        crafted.Deploys.push_back(Record(hand[0], b.first, b.second, 1, round));
        referee->SetAckOverride(round, crafted);
        const std::vector<std::string> plans = Plans();
        ASSERT_EQ(plans, (std::vector<std::string>{At(hand[0], a.first, a.second), At(hand[1], b.first, b.second)}));

        StrikeAndHandleTheReply();
        EXPECT_EQ(LogLines(kRejected), static_cast<std::size_t>(round - 1));
        EXPECT_EQ(calls.Count(reconnectBox), round - 1);
        EXPECT_TRUE(Screen()->IsAutoErrorLog);
        EXPECT_TRUE(Waiting());
        EXPECT_EQ(Plans(), plans);
        EXPECT_EQ(LogLines("部署反馈前后端部署差异"), 0u);
        std::vector<std::string> previews{At(hand[0], a.first, a.second), At(hand[1], b.first, b.second)};
        std::sort(previews.begin(), previews.end());
        EXPECT_EQ(Previews(), previews);
        if (round == 2) {
            ASSERT_TRUE(server->WaitUntil([&] { return referee->Uploads().size() == 1; }, testsupport::WaitBound(),
                                          "the upload after the first error"));
            const auto upload = referee->Uploads().front();
            ASSERT_TRUE(upload.text);
            EXPECT_EQ(upload.fightId, script.FightId);
            EXPECT_EQ(server->RequestsOf(ReqSaveFightLogMessage::ID).size(), upload.pieces);
            // The client's lines up to the upload, each followed by "\n".
            std::string joined;
            for (const std::string& line : Session().State->battleLog.strLog) {
                if (joined.size() >= upload.text->size()) break;
                joined += line + "\n";
            }
            EXPECT_EQ(joined, *upload.text);
        }
    }
    // The second error sent nothing more.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(referee->Uploads().size(), 1u);
    const auto uploads = referee->Uploads();
    EXPECT_EQ(server->RequestsOf(ReqSaveFightLogMessage::ID).size(), uploads.front().pieces);
    EXPECT_EQ(referee->Problems(), std::vector<std::string>{});
}

// ---- The card change against the referee ----

class RealScreenMulligan : public RealScreenBattle {
protected:
    void SetUp() override {
        RealScreenBattle::SetUp();
        uitest::LoadLanguageTable({{.key = BattleUI_Sys::kKeepOrChangeKey, .en = "Keep or change"},
                                   {.key = BattleUI_Sys::kChangeCountdownKey, .en = "Change: {0} s"}});
        LanguageTool::LoadingLanguage();
        EventManager::Instance().RegisterEventHandle(UIEventDefine::UIBattleChaneCardEnd,
                                                     Callback<>([ends = changeEnds] { ++*ends; }));
        player = ClientPlay::Idle;
    }

    static RefereeScript Script(std::int32_t fightType, bool opponentAi = false) {
        RefereeScript script = LoadRefereeFixture("loopback/loopback_vanilla.json");
        script.FightType = fightType;
        script.OpponentAi = opponentAi;
        return script;
    }
    bool InChange() const {
        return Screen() != nullptr && Session().State && Session().State->CurrentPhase == GamePhase::CardChangePhase;
    }
    bool PastChange() const {
        return Screen() != nullptr && Session().State && Session().State->RoundNumber >= 1 &&
               Session().State->CurrentPhase >= GamePhase::DeployPhase;
    }
    engine::SceneObject& Panel() const { return *Screen()->m_ChangeCardPanel; }
    engine::Vector3 HandZone() const { return Screen()->HandCardsZone->LocalPosition(); }
    std::string Prompt() const { return Screen()->changeCardTime->GetText(); }
    void ClickSlot(std::size_t slot) { Screen()->m_ChangeCardObj.at(slot)->GetComponent<engine::Button>()->Press(); }
    std::vector<std::vector<std::int32_t>> Received() const {
        std::vector<std::vector<std::int32_t>> out;
        for (const auto& r : server->RequestsOf(ReqChangeCardMessage::ID)) {
            const auto* change = dynamic_cast<const ReqChangeCardMessage*>(r.message.get());
            out.push_back(change ? change->Changes() : std::vector<std::int32_t>{-1});
        }
        return out;
    }
    std::vector<std::int32_t> HandGuids() const {
        std::vector<std::int32_t> guids;
        for (const auto& pair : Session().LocalPlayerData().CardInHand) {
            if (pair.Value) guids.push_back(pair.Key);
        }
        return guids;
    }
    bool NoteShown() const { return Screen()->m_enemyChangeCarding->GetTransform()->Parent()->Owner()->ActiveSelf(); }

    // Runs to the first frame of the card change; the panel opens on it with the hand moved away.
    void OpenThePanel() {
        ASSERT_TRUE(RunUntil([&] { return InChange(); }, 3000));
        if (!Screen()->CardChangePanelShown) Frame();
        ASSERT_TRUE(Panel().ActiveSelf());
        EXPECT_EQ(HandZone(), engine::Vector3(5000, 0, 0));
        ASSERT_EQ(Screen()->changeCards.size(), 4u);
        EXPECT_EQ(Received().size(), 0u);
    }

    std::shared_ptr<int> changeEnds = std::make_shared<int>(0);
};

// A PvP battle: the plain prompt at 16 s left, the countdown from 15; two of four slots marked and the
// button pressed send the two GUIDs in slot order once, broadcast the change's end once and bring the
// hand back; the note shows while the opponent chooses; the rest of the phase's calls send nothing, and
// the referee's replacements come into the hand.
TEST_F(RealScreenMulligan, TwoMarkedSlotsAreSentOnceInSlotOrderAndTheServersReplacementsArrive) {
    Begin(Script(5));
    OpenThePanel();
    ASSERT_TRUE(RunUntil([&] { return Session().State->CardChangeTimeLeft < 17.0f; }, 1000));
    EXPECT_EQ(Prompt(), "Keep or change");
    ASSERT_TRUE(RunUntil([&] { return Session().State->CardChangeTimeLeft < 16.0f; }, 60));
    EXPECT_EQ(Prompt(), "Change: 15 s");
    EXPECT_FALSE(NoteShown());

    const std::vector<std::int32_t> slots = Screen()->changeCards;
    ClickSlot(3);
    ClickSlot(1);
    ClickSlot(2);
    ClickSlot(2);
    Screen()->m_changeCardBtn->Press();
    EXPECT_FALSE(Panel().ActiveSelf());
    EXPECT_EQ(HandZone(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(*changeEnds, 1);
    Frame();
    EXPECT_TRUE(NoteShown());
    ASSERT_TRUE(RunUntil([&] { return PastChange(); }, 2000));
    EXPECT_EQ(Received(), (std::vector<std::vector<std::int32_t>>{{slots[1], slots[3]}}));
    EXPECT_EQ(*changeEnds, 1);
    EXPECT_FALSE(Panel().ActiveSelf());
    // The two given back left the hand; the two kept stayed.
    const std::vector<std::int32_t> hand = HandGuids();
    for (const std::size_t slot : {std::size_t{1}, std::size_t{3}}) {
        EXPECT_EQ(std::count(hand.begin(), hand.end(), slots[slot]), 0) << slot;
    }
    for (const std::size_t slot : {std::size_t{0}, std::size_t{2}}) {
        EXPECT_EQ(std::count(hand.begin(), hand.end(), slots[slot]), 1) << slot;
    }
    for (const std::int32_t guid : hand) EXPECT_NE(Screen()->HandView(guid, 0), nullptr) << guid;
    EXPECT_EQ(referee->Problems(), std::vector<std::string>{});
}

// A PvE battle nobody touches: the plain prompt on every frame of the change, and when its time runs out
// the server receives one empty choice although the rules call onChangeCard on every frame left.
TEST_F(RealScreenMulligan, TimeRunningOutSendsOneEmptyChoiceAndAPveBattleNeverCountsDown) {
    Begin(Script(1));
    OpenThePanel();
    int frames = 0;
    while (InChange() && frames < 2000) {
        EXPECT_EQ(Prompt(), "Keep or change") << Session().State->CardChangeTimeLeft;
        Frame();
        ++frames;
    }
    ASSERT_TRUE(RunUntil([&] { return PastChange(); }, 2000));
    EXPECT_EQ(Received(), (std::vector<std::vector<std::int32_t>>{{}}));
    EXPECT_EQ(*changeEnds, 1);
    EXPECT_FALSE(Panel().ActiveSelf());
    EXPECT_EQ(HandZone(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(referee->Problems(), std::vector<std::string>{});
}

// The back key on the open panel sends the current choice; a press with nothing marked sends none.
TEST_F(RealScreenMulligan, TheBackKeySendsTheCurrentChoiceAndAPressWithNothingMarkedSendsNone) {
    for (const bool backKey : {true, false}) {
        SCOPED_TRACE(backKey ? "back key, slot 0 marked" : "button, nothing marked");
        UIManagerSystem backKeys;
        backKeys.Initialization();
        Begin(Script(5));
        OpenThePanel();
        const std::int32_t first = Screen()->changeCards.front();
        if (backKey) {
            ClickSlot(0);
            EventManager::Instance().Broadcast(UIEventDefine::UICURRENT_CLOSE);
        } else {
            Screen()->m_changeCardBtn->Press();
        }
        EXPECT_FALSE(Panel().ActiveSelf());
        ASSERT_TRUE(RunUntil([&] { return PastChange(); }, 2000));
        EXPECT_EQ(Received(), (std::vector<std::vector<std::int32_t>>{backKey ? std::vector<std::int32_t>{first}
                                                                              : std::vector<std::int32_t>{}}));
        EXPECT_EQ(referee->Problems(), std::vector<std::string>{});
        EndBattle();
        *changeEnds = 0;
    }
}

// Against a fake player (the opponent's boxer is a computer) with the engine's generator giving r = 4: the
// note follows the local choice and the opponent's views are remade 4 s after the panel opened, not before.
TEST_F(RealScreenMulligan, AgainstAFakePlayerItsViewsAreReplacedTheDrawnSecondsAfterThePanelOpened) {
    Begin(Script(5, true));
    ASSERT_TRUE(RunUntil([&] { return InChange(); }, 3000));
    ASSERT_FALSE(Screen()->CardChangePanelShown) << "the panel opened with the phase";
    ASSERT_TRUE(Screen()->m_haveAI);
    // A seed whose first draw in 1-14 is 4, set just before the panel's frame.
    std::uint32_t seed = 0;
    for (std::uint32_t candidate = 1; candidate < 1000 && seed == 0; ++candidate) {
        engine::Rng probe;
        probe.Seed(candidate);
        if (probe.Range(1, 15) == 4) seed = candidate;
    }
    ASSERT_NE(seed, 0u);
    runtime.Get().Random().Seed(seed);
    Frame();
    ASSERT_TRUE(Panel().ActiveSelf());
    ASSERT_FALSE(Screen()->EmHandCards.Count() == 0);
    const std::int32_t firstGuid = Screen()->EmHandCards.begin()->Key;
    const engine::Ref<BattleUI_HandCard> first(Screen()->HandView(firstGuid, 1));
    Screen()->m_changeCardBtn->Press();
    Frame();
    EXPECT_TRUE(NoteShown());
    // 4 s from the panel's frame, less one frame: the same views.
    for (int i = 1; i < 4 * 30 - 1; ++i) Frame();
    EXPECT_EQ(Screen()->HandView(firstGuid, 1), first.TryGet());
    Frame();
    Frame();
    EXPECT_NE(Screen()->HandView(firstGuid, 1), first.TryGet());
    EXPECT_NE(Screen()->HandView(firstGuid, 1), nullptr);
    ASSERT_TRUE(RunUntil([&] { return PastChange(); }, 2000));
    EXPECT_EQ(Received(), (std::vector<std::vector<std::int32_t>>{{}}));
    EXPECT_EQ(referee->Problems(), std::vector<std::string>{});
}

// ---- A reconnect during a clash, on the real screen ----

// The link drops in round 3's clash; the client logs in again and the re-entry opens a second view. On it
// the snapshot rebuilds every unit on its cell, showing its life and attack 0.2 s later, the hands as views
// and no banner; the battle then runs on to its end in step with the referee.
TEST_F(RealScreenBattle, AReconnectDuringAClashRebuildsTheBoardAndHandsOnTheNewView) {
    RefereeScript script = LoadRefereeFixture("loopback/loopback_vanilla.json");
    script.Faults.DropInClashRound = 3;
    Begin(script);
    auto anyUnitShown = [&] {
        const BattleUI_Sys* s = Screen();
        if (s == nullptr || viewsOpened < 2) return false;
        for (std::int32_t x = 0; x < CellGrid::kColumns; ++x) {
            for (std::int32_t y = 0; y < CellGrid::kRows; ++y) {
                if (const BattleCell* cell = s->CellsGird.At(x, y); cell != nullptr && cell->TwinkleID() != 0) return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(RunUntil(anyUnitShown, 20000));
    EXPECT_EQ(server->ConnectionCount(), 2);
    EXPECT_EQ(services->enters, 2);
    // The snapshot's frame, then 0.2 s and a frame.
    for (int i = 0; i < 7; ++i) Frame();
    const BattleUI_Sys& s = *Screen();
    const BattleStateClient& state = *Session().State;
    std::size_t units = 0;
    for (std::int32_t x = 0; x < CellGrid::kColumns; ++x) {
        for (std::int32_t y = 0; y < CellGrid::kRows; ++y) {
            SCOPED_TRACE("cell " + std::to_string(x) + "," + std::to_string(y));
            const BattleCell& cell = *s.CellsGird.At(x, y);
            const BattlefieldUnit* unit = state.UnitAt(x, y);
            EXPECT_EQ(cell.HasUnit, unit != nullptr);
            if (unit == nullptr) continue;
            ++units;
            EXPECT_EQ(cell.TwinkleID(), unit->ID);
            EXPECT_EQ(cell.HPtext->GetText(), std::to_string(unit->Data.Life));
            EXPECT_EQ(cell.ATKtext->GetText(), std::to_string(unit->Data.Attack));
        }
    }
    EXPECT_GT(units, 0u);
    for (const std::size_t side : {std::size_t{0}, std::size_t{1}}) {
        const playBattleData& hand = side == 0 ? Session().LocalPlayerData() : Session().OpponentPlayerData();
        std::int32_t cards = 0;
        for (const auto& pair : hand.CardInHand) {
            if (!pair.Value) continue;
            ++cards;
            EXPECT_NE(Screen()->HandView(pair.Key, static_cast<std::int32_t>(side)), nullptr) << side << " " << pair.Key;
        }
        EXPECT_EQ((side == 0 ? s.MyHandCards : s.EmHandCards).Count(), cards) << side;
    }
    EXPECT_EQ(s.OwnTriggerEffectInfoArea->GetTransform()->ChildCount(), 0);
    EXPECT_EQ(s.EnemyTriggerEffectInfoArea->GetTransform()->ChildCount(), 0);

    ASSERT_TRUE(RunUntil([&] { return EndScreenShown(); }, 20000));
    EXPECT_FALSE(Screen()->isBattleReconnect);
    EXPECT_EQ(server->ConnectionCount(), 2);
    EXPECT_EQ(referee->Problems(), std::vector<std::string>{});
    const auto reported = referee->ReportedLives();
    ASSERT_TRUE(reported);
    EXPECT_EQ(ClientLives(), *reported);
    EXPECT_TRUE(referee->Uploads().empty());
}

// The link drops while the client plays round 3's clash, its routine part-way through and with strikes
// still to make. The re-entry's snapshot of the clash's outcome rebuilds the board, and the server's fight
// step comes a second of frames later: in the meantime nothing of the replaced clash lands on the rebuilt
// board, whose lives stay the referee's, and the battle ends with the referee's lives.
TEST_F(RealScreenBattle, AReconnectWhileTheClientStillPlaysTheClashTakesNoLifeTwice) {
    RefereeScript script = LoadRefereeFixture("loopback/loopback_vanilla.json");
    script.Faults.HoldReentryStep = true;
    Begin(script);
    auto clashUnderWay = [&] {
        const BattleSystem* s = BattleSessionSystem::Current();
        return s != nullptr && s->State && s->State->RoundNumber == 3 &&
               s->State->CurrentPhase == GamePhase::ClashAnimationPhase && s->State->unitproc.has_value();
    };
    ASSERT_TRUE(RunUntil(clashUnderWay, 20000));
    server->WaitForConnection(1)->Close();
    // The second view's log starts empty; the snapshot writes its round line.
    auto snapshotApplied = [&] {
        if (viewsOpened < 2) return false;
        const auto& lines = Session().State->battleLog.strLog;
        return std::any_of(lines.begin(), lines.end(),
                           [](const std::string& line) { return line.find("收到   回合信息   回合数") != std::string::npos; });
    };
    ASSERT_TRUE(RunUntil(snapshotApplied, 20000));
    const auto snapshotLives = referee->EngineLives();
    EXPECT_EQ(ClientLives(), snapshotLives);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(ClientLives(), snapshotLives);
    ASSERT_TRUE(referee->ReleaseReentryStep());

    ASSERT_TRUE(RunUntil([&] { return EndScreenShown(); }, 20000));
    EXPECT_EQ(server->ConnectionCount(), 2);
    EXPECT_EQ(services->enters, 2);
    EXPECT_EQ(referee->Problems(), std::vector<std::string>{});
    const auto reported = referee->ReportedLives();
    ASSERT_TRUE(reported);
    EXPECT_EQ(ClientLives(), *reported);
}

}  // namespace BattleUI_Sys_Loopback_thread_test
