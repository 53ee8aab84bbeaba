// Whole battles between a headless client (its BattleSystem, the headless screen and the real main link)
// and the battle referee of the local game server on loopback.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "battle/GamePhase.h"
#include "battle/HandCard.h"
#include "battle/playBattleData.h"
#include "battlesession/BattleEndCheck.h"
#include "battlesession/BattleScreenSession.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
#include "config/dCard.h"
#include "foundation/FieldJson.h"
#include "net/hooks/BattleQueueHook.h"
#include "net/hooks/GameStateHook.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/hooks/PlayerHook.h"
#include "net/hooks/ReconnectHost.h"
#include "net/hooks/ReplayHook.h"
#include "net/hooks/SdkHook.h"
#include "net/LinkSystems.h"
#include "net/LinkWait.h"
#include "net/MessageCatalogue.h"
#include "support/net/NetTestSupport.h"
#include "net/Networker.h"
#include "net/ReconnectSystem.h"
#include "protocol/Protocol.h"
#include "protocol/fight/FightMessages.h"
#include "protocol/fightrecord/FightRecordMessages.h"
#include "protocol/records/PlayerRecords.h"
#include "protocol/login/LoginMessages.h"
#include "support/BattleInputDriver.h"
#include "support/BattleReferee.h"
#include "support/HeadlessBattleScreen.h"
#include "support/LocalGameServer.h"
#include "support/LoopbackBattleDoubles.h"
#include "support/SampleGameData.h"
#include "support/TempFolder.h"
#include "support/WaitBounds.h"

namespace BattleLoopback_test {

using battle::test::BattleInputDriver;
using battle::test::BattleReferee;
using battle::test::HeadlessBattleScreen;
using battle::test::LoadRefereeFixture;
using battle::test::RefereeScript;

constexpr double kBattleLoopbackDt = BattleInputDriver::kFrame;
constexpr const char* kErrorLine = "部署出现错误  上传日志 ==============  错误标记  ===  ";

// The app around the session: the signed-in player of the script, its PvE count, and the battle scene
// entered (the test opens the headless screen when asked).
using loopbackbattle::ClientServices;
using loopbackbattle::CountingQueue;
using loopbackbattle::IsDrawLine;
using loopbackbattle::IsRefereeRequest;
using loopbackbattle::LoginHost;

// The reconnect's login request, as the sign-in flow would make it.

std::int32_t HeadId(const BattleSystem& system) {
    if (system.MessagePool.empty() || !system.MessagePool.front() || !system.MessagePool.front()->message()) return 0;
    return system.MessagePool.front()->message()->GetId();
}

// One client against the referee of one battle script.
class LoopbackBattle : public ::testing::Test {
protected:
    void SetUp() override { battle::test::LoadSampleGameData(); }

    void TearDown() override {
        driver.reset();
        screen.reset();
        if (system) system->UnregisterHooks();
        net().Uninitialize();
        server.reset();
        system.reset();
    }

    static Networker& net() { return Networker::Instance(); }

    void Begin(RefereeScript script) {
        protocol::RegisterAll();
        referee = std::make_unique<BattleReferee>(std::move(script));
        services = std::make_unique<ClientServices>(referee->Script().ClientPlayerId, referee->Script().PveBattlesFought);
        system = std::make_unique<BattleSystem>(*services);
        system->RegisterHooks();
        queue = std::make_shared<CountingQueue>(*system);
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

    // Waits (in real time, bounded) until the referee has answered every request the client sent on the
    // current connection and the link has handed over every battle message sent on it, so no engine time
    // passes while the client only waits for the server. A reconnect's socket connect is awaited too: the
    // screen's watches run on engine time, and frames that race ahead of a slow connect would time out what
    // only waits for it. So is the answer the link itself waits for (the re-login's): it runs at once rather
    // than through the battle queue, and before the server has even accepted the new connection nothing
    // above is counted on it, so frames would otherwise run on and the link's time-out on the engine clock
    // would fire while the answer is merely slow to arrive.
    void Settle() {
        if (reconnect->ConnectInFlight()) {
            nettest::WaitFor([&] { return !reconnect->ConnectInFlight(); }, testsupport::WaitBound());
        }
        const int connection = server->ConnectionCount();
        if (connection != settleConnection) {
            settleConnection = connection;
            queueBase = queue->count;
        }
        const auto current = connection > 0 ? server->WaitForConnection(connection) : nullptr;
        // A link the server closed is awaited until the client has seen it go, for the same reason.
        if (current && current->Finished() && closeSeenConnection != connection) {
            closeSeenConnection = connection;
            nettest::WaitFor(
                [&] {
                    net().FixedUpdate(0.0f);
                    return !net().IsConnected();
                },
                testsupport::WaitBound());
        }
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
                const bool done =
                    (!live || (serverDone && queue->count - queueBase >= queuedSent)) && !LinkWait::Pending();
                if (!done && whileUnsettled) whileUnsettled();
                return done;
            },
            settleFailures > 0 ? std::chrono::milliseconds(20) : testsupport::WaitBound(std::chrono::seconds(1)),
            // A loopback answer takes tens of microseconds: a millisecond's poll would be most of a battle.
            std::chrono::microseconds(100));
        settleFailures = settled ? 0 : settleFailures + 1;
    }

    // Opens the battle screen whenever the session entered the battle scene (again).
    void OpenScreenWhenEntered() {
        if (services->enters == screensOpened) return;
        screensOpened = services->enters;
        driver.reset();
        screen.reset();
        screen = std::make_unique<HeadlessBattleScreen>(*system);
        driver = std::make_unique<BattleInputDriver>(*screen);
    }

    // The client's player: the mulligan gives back its first card; each deploy phase plans the affordable
    // unit cards by ascending GUID on the first free cells of the own half, then strikes.
    void Play() {
        if (!screen || !system->State) return;
        BattleStateClient& state = *system->State;
        if (state.CurrentPhase == GamePhase::CardChangePhase && !screen->m_isChangeCard &&
            !screen->changeCards.empty()) {
            driver->PickMulliganCards({screen->changeCards.front()});
            driver->ConfirmMulligan();
            return;
        }
        if (state.CurrentPhase != GamePhase::DeployPhase || struckRound == state.RoundNumber) return;
        playBattleData& own = system->LocalPlayerData();
        std::vector<std::shared_ptr<HandCard>> hand;
        for (const auto& pair : own.CardInHand) {
            if (pair.Value) hand.push_back(pair.Value);
        }
        std::sort(hand.begin(), hand.end(), [](const auto& a, const auto& b) { return a->GUID < b->GUID; });
        const std::int32_t firstColumn = system->LocalPlayerIndex * 3;
        // Second thoughts, when asked for: the highest card burned, or the first one planned and taken back.
        if (state.RoundNumber == surrenderRound) {
            struckRound = state.RoundNumber;
            driver->Surrender();
            return;
        }
        if (state.RoundNumber == burnRound && hand.size() > 1 && driver->Burn(hand.back()->GUID)) hand.pop_back();
        if (state.RoundNumber == takeBackRound && !hand.empty() && driver->PlayCard(hand.front()->GUID, firstColumn, 0)) {
            driver->TakeBack(hand.front()->GUID);
        }
        for (const auto& card : hand) {
            if (!placeCards) break;
            if (!card->Template || card->Template->Type != CardType::Unit || card->ActualCost() > own.RemainingMana()) {
                continue;
            }
            bool placed = false;
            for (std::int32_t x = firstColumn; x < firstColumn + 3 && !placed; ++x) {
                for (std::int32_t y = 0; y < 3 && !placed; ++y) {
                    const bool planned =
                        std::any_of(own.RoundDeployPlan.begin(), own.RoundDeployPlan.end(),
                                    [&](const CardUsePlan& p) { return p.PosX == x && p.PosY == y; });
                    if (planned || state.UnitAt(x, y) != nullptr || state.CellStates[x][y] != CellState::Normal) continue;
                    placed = driver->PlayCard(card->GUID, x, y);
                }
            }
        }
        struckRound = state.RoundNumber;
        driver->EndTurn();
    }

    // One frame of the app: the link's fixed step, the screen (or the bare engine) and the reconnect.
    void Frame() {
        // Between two settled frames the client runs on without waiting for the server, so what the server
        // sends meanwhile meets the client a frame or two later or earlier.
        if (frameCount++ % settleEvery == 0) {
            Settle();
        } else {
            net().FixedUpdate(0.0f);
        }
        if (holdBeforeScreen && holdBeforeScreen()) {
            held = true;
            return;
        }
        OpenScreenWhenEntered();
        if (driver) {
            driver->Frame(frameDt);
        } else {
            engine::test::CurrentTestRuntime().Step(frameDt);
        }
        reconnect->Update();
        Play();
    }

    // Frames until `done` holds; false when `maxFrames` ran out first.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 20000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        if (done()) return true;
        std::string sent;
        for (std::int32_t id : referee->SentIds()) sent += " " + std::to_string(id);
        ADD_FAILURE() << "after " << maxFrames << " frames: client phase "
                      << (system->State ? static_cast<int>(system->State->CurrentPhase) : -1) << " round "
                      << (system->State ? system->State->RoundNumber : -1) << ", referee round " << referee->Round()
                      << ", connections " << server->ConnectionCount() << ", sent" << sent << "\n" << Trace();
        return false;
    }

    // What the client asked of the server (id@connection) and what it did on its own side, for a failure.
    std::string Trace() const {
        std::string text = "requests:";
        for (const ServerRequest& r : server->Requests()) {
            text += " " + std::to_string(r.id) + "@" + std::to_string(r.connection);
        }
        text += "\ncalls:";
        for (const std::string& call : calls.All()) text += "\n  " + call;
        return text;
    }

    // The ids the referee sent (id@connection:round) and the client's last battle log lines, for a failure.
    std::string Tail() const {
        std::string text = "sent:";
        for (const auto& sent : referee->Sent()) {
            text += " " + std::to_string(sent.id) + "@" + std::to_string(sent.connection) + ":" + std::to_string(sent.round);
        }
        text += "\nlog:";
        const auto& lines = system->State->battleLog.strLog;
        for (std::size_t i = lines.size() > 25 ? lines.size() - 25 : 0; i < lines.size(); ++i) text += "\n  " + lines[i];
        return text;
    }

    bool BattleOver() const { return referee->Finished() && system->IsResultApplied() && screen && screenClosed(); }
    bool screenClosed() const {
        return system->State && system->State->CurrentPhase == GamePhase::RoomClosedPhase;
    }

    std::vector<std::string> ClientDrawLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : system->State->battleLog.strLog) {
            if (IsDrawLine(line)) lines.push_back(line);
        }
        return lines;
    }

    bool LogHas(const std::string& text) const {
        const auto& lines = system->State->battleLog.strLog;
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }

    // The ids the referee sent, of one round (as the referee counted rounds when sending).
    std::vector<std::int32_t> SentIn(std::int32_t round) const {
        std::vector<std::int32_t> ids;
        for (const auto& s : referee->Sent()) {
            if (s.round == round) ids.push_back(s.id);
        }
        return ids;
    }

    std::unique_ptr<BattleReferee> referee;
    std::unique_ptr<ClientServices> services;
    std::unique_ptr<BattleSystem> system;
    std::shared_ptr<CountingQueue> queue;
    std::shared_ptr<ReconnectSystem> reconnect;
    nettest::Calls calls;
    std::shared_ptr<nettest::RecordingBox> box = std::make_shared<nettest::RecordingBox>(calls);
    std::unique_ptr<LocalGameServer> server;
    std::unique_ptr<HeadlessBattleScreen> screen;
    std::unique_ptr<BattleInputDriver> driver;
    int screensOpened = 0;
    int settleConnection = 0;
    std::size_t queueBase = 0;
    int settleFailures = 0;
    int closeSeenConnection = 0;
    // Checked after the link's step of each frame: when it holds, the frame stops there (held is set).
    std::function<bool()> holdBeforeScreen;
    bool held = false;
    // Called on each poll of Settle's wait that finds the client still waiting for the server.
    std::function<void()> whileUnsettled;
    std::int32_t struckRound = -1;
    // The rounds in which the client's player burns a card, and plans one and takes it back first.
    std::int32_t burnRound = -1;
    std::int32_t takeBackRound = -1;
    // The round in whose deployment the client's player surrenders.
    std::int32_t surrenderRound = -1;
    // Off: the client's player only strikes, placing nothing.
    bool placeCards = true;
    // The engine time of one frame, and every how many frames the client waits for the server (Settle).
    double frameDt = kBattleLoopbackDt;
    int settleEvery = 1;
    int frameCount = 0;

    // Ends the battle of this test and makes ready for the next Begin, as a new test would be.
    void Restart() {
        TearDown();
        referee.reset();
        services.reset();
        queue.reset();
        calls.Clear();
        screensOpened = 0;
        settleConnection = 0;
        queueBase = 0;
        settleFailures = 0;
        closeSeenConnection = 0;
        held = false;
        holdBeforeScreen = nullptr;
        whileUnsettled = nullptr;
        struckRound = -1;
        frameCount = 0;
    }
};

// ---- whole battles ----

struct WholeBattleCase {
    const char* name;
    const char* fixture;
    std::int32_t localPlayer;
};

void PrintTo(const WholeBattleCase& c, std::ostream* out) { *out << c.name; }

class WholeBattleTest : public LoopbackBattle, public ::testing::WithParamInterface<WholeBattleCase> {};

TEST_P(WholeBattleTest, ClientEndsWithTheRefereesLivesAndDrawsInLockstep) {
    RefereeScript script = LoadRefereeFixture(GetParam().fixture);
    script.LocalPlayerIndex = GetParam().localPlayer;
    Begin(script);
    ASSERT_TRUE(RunUntil([&] { return BattleOver(); })) << "the battle did not end; referee round " << referee->Round();

    EXPECT_EQ(referee->Problems(), std::vector<std::string>{});
    const auto reported = referee->ReportedLives();
    ASSERT_TRUE(reported);
    // The client's own simulation ended with the lives the server reported (the end check has consumed
    // HP1 and HP2 by now), which are the referee engine's.
    EXPECT_EQ((std::array<std::int32_t, 2>{system->State->PlayerStates[0]->Life(), system->State->PlayerStates[1]->Life()}),
              *reported);
    EXPECT_EQ(referee->EngineLives(), *reported);
    EXPECT_EQ(system->LocalPlayerIndex, GetParam().localPlayer);
    EXPECT_TRUE(referee->Uploads().empty());
    EXPECT_TRUE(server->RequestsOf(ReqSaveFightLogMessage::ID).empty());
    EXPECT_FALSE(screen->IsAutoErrorLog);

    const std::vector<std::string> draws = ClientDrawLines();
    EXPECT_FALSE(draws.empty());
    EXPECT_EQ(draws, referee->DrawLines());

    // The order of the server's side: the start, the card change, then every round.
    const std::vector<std::int32_t> start = SentIn(0);
    EXPECT_EQ(start, (std::vector<std::int32_t>{105101, 105102, 105103, 105113, 105107, 105110, 105106}));
    const std::int32_t last = referee->Round();
    ASSERT_GE(last, 2);
    for (std::int32_t round = 1; round < last; ++round) {
        EXPECT_EQ(SentIn(round), (std::vector<std::int32_t>{105112, 105105, 105110, 105106})) << "round " << round;
    }
    const std::vector<std::int32_t> end = SentIn(last);
    ASSERT_FALSE(end.empty());
    EXPECT_EQ(end.back(), 105104);
    // One 105201 per round, one 105203 per round that went on.
    EXPECT_EQ(server->RequestsOf(ReqDeployMessage::ID).size(), static_cast<std::size_t>(last));
    EXPECT_EQ(server->RequestsOf(ReqChangeCardMessage::ID).size(), 1u);
    // The display follows the server's verdict.
    const bool won = referee->Winner() == system->LocalPlayerIndex;
    EXPECT_EQ(screen->IsVictorious, won);
    EXPECT_EQ(screen->CountOf(won ? "ShowVictory" : "ShowDefeat"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Battles, WholeBattleTest,
                         ::testing::Values(WholeBattleCase{"VanillaAsPlayer0", "loopback/loopback_vanilla.json", 0},
                                           WholeBattleCase{"VanillaAsPlayer1", "loopback/loopback_vanilla.json", 1},
                                           WholeBattleCase{"AbilityAsPlayer0", "loopback/loopback_ability.json", 0},
                                           WholeBattleCase{"AbilityAsPlayer1", "loopback/loopback_ability.json", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A small recording the server can send: both players, one round record, the result.
namespace referee_recording_fixture {
std::shared_ptr<RecordingInfo> Sound() {
    auto boxers = std::make_shared<ResBoxerInfoMessage>();
    for (int i = 0; i < 2; ++i) {
        auto boxer = std::make_shared<BoxerInfo>();
        boxer->BoxerId(10001 + i);
        boxer->ShowInfo(std::make_shared<ShowInfo>());
        if (i == 0) boxers->Boxer1(std::move(boxer));
        else boxers->Boxer2(std::move(boxer));
    }
    auto round = std::make_shared<ResRoundInfoMessage>();
    round->Boxer1(std::make_shared<BoxerRoundInfo>());
    round->Boxer2(std::make_shared<BoxerRoundInfo>());
    auto recording = std::make_shared<RecordingInfo>();
    recording->FightId(7);
    recording->BoxerInfo(std::move(boxers));
    recording->RoundInfos({round});
    recording->ResultInfo(std::make_shared<ResultInfo>());
    return recording;
}
}  // namespace referee_recording_fixture

// ---- the recording of a refereed battle ----

// The replay answers as the link hands them over.
struct RecordingReplays : ReplayHook {
    void OnFightRecord(std::shared_ptr<ResFightRecordMessage> message) override { records.push_back(std::move(message)); }
    void OnFightRecordList(std::shared_ptr<ResFightRecordListMessage> message) override { lists.push_back(std::move(message)); }
    std::vector<std::shared_ptr<ResFightRecordMessage>> records;
    std::vector<std::shared_ptr<ResFightRecordListMessage>> lists;
};

TEST_F(LoopbackBattle, TheRefereeRecordsTheBattleItRefereesAndTheServerListsAndServesIt) {
    burnRound = 2;
    takeBackRound = 4;
    Begin(LoadRefereeFixture("loopback/loopback_vanilla.json"));
    ASSERT_TRUE(RunUntil([&] { return BattleOver(); }));
    ASSERT_EQ(referee->Problems(), std::vector<std::string>{});
    const std::shared_ptr<RecordingInfo> recording = referee->Recording();
    ASSERT_TRUE(recording);
    EXPECT_EQ(recording->FightId(), 880001);

    // The players as the boxer info gave them; a round record for the battle start and every round.
    ASSERT_TRUE(recording->BoxerInfo() && recording->BoxerInfo()->Boxer1() && recording->BoxerInfo()->Boxer2());
    EXPECT_EQ(recording->BoxerInfo()->Boxer1()->BoxerId(), referee->PlayerId(0));
    EXPECT_EQ(recording->BoxerInfo()->Boxer2()->BoxerId(), referee->PlayerId(1));
    const std::int32_t last = referee->Round();
    ASSERT_EQ(recording->RoundInfos().size(), static_cast<std::size_t>(last + 1));
    for (std::int32_t round = 0; round <= last; ++round) {
        const auto& record = recording->RoundInfos()[static_cast<std::size_t>(round)];
        ASSERT_TRUE(record && record->Boxer1() && record->Boxer2()) << round;
        EXPECT_EQ(record->Round(), round);
        EXPECT_EQ(record->FightStep(), static_cast<std::int32_t>(GamePhase::BattleStartPhase)) << round;
    }
    EXPECT_TRUE(recording->RoundInfos()[0]->Boxer1()->CardsInHand().empty()) << "round 0 is before the deal";
    EXPECT_FALSE(recording->RoundInfos()[1]->Boxer1()->CardsInHand().empty());

    // Round 0: both sides' change requests, player 1's last, then the end of the card change.
    const auto changes = server->RequestsOf(ReqChangeCardMessage::ID);
    ASSERT_EQ(changes.size(), 1u);
    std::vector<std::pair<std::int32_t, std::int32_t>> expectedChanges;
    for (std::int32_t side = 0; side < 2; ++side) {
        const std::vector<std::int32_t> guids = side == referee->ClientIndex()
                                                    ? dynamic_cast<const ReqChangeCardMessage&>(*changes[0].message).Changes()
                                                    : referee->Script().Players[static_cast<std::size_t>(side)].Mulligan;
        for (const std::int32_t guid : guids) expectedChanges.emplace_back(side, guid);
    }
    const auto& ops = recording->OperateInfos();
    std::vector<std::pair<std::int32_t, std::int32_t>> recordedChanges;
    std::size_t next = 0;
    for (; next < ops.size() && ops[next]->OperateType() == 1; ++next) {
        recordedChanges.emplace_back(ops[next]->BoxerIndex(), ops[next]->Deploy()->Guid());
    }
    EXPECT_EQ(recordedChanges, expectedChanges);
    ASSERT_LT(next, ops.size());
    EXPECT_EQ(ops[next]->OperateType(), 2);
    EXPECT_EQ(ops[next++]->Round(), 0);

    // Every round: the client's uses as it sent them and the opponent's (with any burn), both deployment
    // ends, then the deploy phase's end carrying the clash seed.
    const auto deploys = server->RequestsOf(ReqDeployMessage::ID);
    ASSERT_EQ(deploys.size(), static_cast<std::size_t>(last));
    std::int32_t opponentUses = 0;
    for (std::int32_t round = 1; round <= last; ++round) {
        SCOPED_TRACE(round);
        // The client's requests in the order sent: a burn on column 100, a take-back on column 101.
        std::vector<std::pair<std::int32_t, std::int32_t>> clientOps;
        for (const auto& d : dynamic_cast<const ReqDeployMessage&>(*deploys[static_cast<std::size_t>(round - 1)].message).Deploys()) {
            clientOps.emplace_back(d->X() == 100 ? 3 : d->X() == 101 ? 7 : 0, d->Guid());
        }
        if (round == takeBackRound) {
            ASSERT_FALSE(clientOps.empty());
            EXPECT_NE(std::find(clientOps.begin(), clientOps.end(), std::pair{7, clientOps.front().second}), clientOps.end())
                << "the first card planned is taken back";
        }
        if (round == burnRound) {
            ASSERT_FALSE(clientOps.empty());
            EXPECT_EQ(clientOps.front().first, 3) << "a card is burned first";
        }
        std::vector<std::pair<std::int32_t, std::int32_t>> recordedOps;
        std::vector<std::int32_t> ends;
        for (; next < ops.size() && ops[next]->Round() == round; ++next) {
            const OperateInfo& op = *ops[next];
            ASSERT_TRUE(op.BoxerIndex() == 0 || op.BoxerIndex() == 1);
            EXPECT_GE(op.DurationRoundTime(), 0);
            const std::int32_t type = op.OperateType();
            if (type == 0 || type == 7) {
                // A cancel names the cell the card was planned on.
                EXPECT_TRUE(op.Deploy()->X() >= 0 && op.Deploy()->X() <= 5 && op.Deploy()->Y() >= 0 && op.Deploy()->Y() <= 2);
            }
            if (type == 0 || type == 3 || type == 7) {
                if (op.BoxerIndex() == referee->ClientIndex()) recordedOps.emplace_back(type, op.Deploy()->Guid());
                else if (type == 0) ++opponentUses;
            } else {
                ends.push_back(type);
            }
        }
        EXPECT_EQ(recordedOps, clientOps);
        EXPECT_EQ(ends, (std::vector<std::int32_t>{4, 4, 6}));
        EXPECT_NE(ops[next - 1]->Seed(), 0);
    }
    EXPECT_EQ(next, ops.size());
    EXPECT_GT(opponentUses, 0);
    ASSERT_TRUE(recording->ResultInfo());
    EXPECT_EQ(recording->ResultInfo()->Vectory(), referee->Winner());

    // Stored on the server at the end: listed under its fight type, winner first, and served whole; another
    // type lists nothing and an unknown fight id has expired.
    EXPECT_EQ(server->RecordingCount(), 1u);
    auto replays = std::make_shared<RecordingReplays>();
    Hook<ReplayHook>::Set(replays);
    const auto pump = [&](std::size_t lists, std::size_t records) {
        return nettest::WaitFor([&] {
            net().FixedUpdate(0.0f);
            return replays->lists.size() >= lists && replays->records.size() >= records;
        });
    };
    for (const std::int32_t type : {5, 7}) {
        ReqFightRecordListMessage list;
        list.FightType(type);
        net().SendMessage(list, ReqFightRecordListMessage::ID);
    }
    for (const std::int64_t id : {std::int64_t{880001}, std::int64_t{4}}) {
        ReqFightRecordMessage fetch;
        fetch.FightId(id);
        fetch.FightType(5);
        net().SendMessage(fetch, ReqFightRecordMessage::ID);
    }
    ASSERT_TRUE(pump(2, 2));
    ASSERT_EQ(replays->lists[0]->RecordList().size(), 1u);
    const auto& entry = *replays->lists[0]->RecordList()[0];
    EXPECT_EQ(entry.FightId(), 880001);
    EXPECT_EQ(entry.FightType(), 5);
    EXPECT_EQ(entry.Boxer1()->BoxerId(), referee->PlayerId(*referee->Winner()));
    EXPECT_GT(entry.FightTime(), 0);
    EXPECT_TRUE(replays->lists[1]->RecordList().empty());
    EXPECT_EQ(replays->records[0]->Result(), 0);
    ASSERT_TRUE(replays->records[0]->Record());
    EXPECT_EQ(ToJson(*replays->records[0]->Record()), ToJson(*recording));
    EXPECT_EQ(replays->records[1]->Result(), 3);
    Hook<ReplayHook>::Set(nullptr);
}

// While the client's 105110 waits unread, its clash-end notice goes again each second; the referee counts
// the repeats and starts the round once.
TEST_F(LoopbackBattle, PlayFinishRepeatsEachSecondUntilTheRoundStarts) {
    Begin(LoadRefereeFixture("loopback/loopback_vanilla.json"));
    ASSERT_TRUE(RunUntil([&] { return system->State && system->State->RoundNumber == 1 &&
                                      system->State->CurrentPhase == GamePhase::ClashEndPhase; }));
    // No fixed step for 3.3 s of frames: the next round's start is not taken in.
    for (int i = 0; i < 100; ++i) {
        driver->Frame(kBattleLoopbackDt);
        reconnect->Update();
    }
    ASSERT_TRUE(server->WaitUntil([&] { return server->RequestsOf(ReqPlayFinishMessage::ID).size() >= 2; },
                                  testsupport::WaitBound(), "the repeated 105203"));
    ASSERT_TRUE(RunUntil([&] { return system->State->RoundNumber == 2; }));
    EXPECT_GE(referee->IgnoredFinishes(), 1);
    EXPECT_EQ(SentIn(1), (std::vector<std::int32_t>{105112, 105105, 105110, 105106}));
}

// ---- the queue ----

// 105110 and 105106 of round 2 reach the client in one fixed step and run on two consecutive frames.
TEST_F(LoopbackBattle, TwoMessagesOfOneFixedStepRunOnConsecutiveFrames) {
    RefereeScript script = LoadRefereeFixture("loopback/loopback_vanilla.json");
    script.Faults.SameStepRounds = {2};
    Begin(script);
    holdBeforeScreen = [&] {
        return system->State && system->State->RoundNumber == 1 && system->MessagePool.size() == 2 &&
               HeadId(*system) == 105110;
    };
    ASSERT_TRUE(RunUntil([&] { return held; }));
    // Both came in one step of the link; each frame runs one.
    driver->Frame(kBattleLoopbackDt);
    EXPECT_EQ(system->State->RoundNumber, 2);
    EXPECT_EQ(system->MessagePool.size(), 1u);
    EXPECT_EQ(HeadId(*system), 105106);
    const std::size_t shownBefore = screen->CountOf("ShowEndTurnButton");
    driver->Frame(kBattleLoopbackDt);
    EXPECT_TRUE(system->MessagePool.empty());
    EXPECT_EQ(system->State->CurrentPhase, GamePhase::DeployPhase);
    EXPECT_GT(screen->CountOf("ShowEndTurnButton"), shownBefore);
}

// ---- reconnect ----

TEST_F(LoopbackBattle, ReconnectDuringRoundThreesClashRebuildsTheBattleAndFinishesInStep) {
    RefereeScript script = LoadRefereeFixture("loopback/loopback_vanilla.json");
    script.Faults.DropInClashRound = 3;
    Begin(script);
    ASSERT_TRUE(RunUntil([&] { return BattleOver(); }));
    ASSERT_EQ(server->ConnectionCount(), 2) << "the client did not connect again exactly once\n" << Trace();
    EXPECT_EQ(server->RequestsOf(101204).size(), 1u);
    const auto loaded = server->RequestsOf(ReqFightLoadFinishMessage::ID);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded.front().connection, 2);
    // The break entered the battle scene a second time; 105101 did not enter it a third time.
    EXPECT_EQ(services->enters, 2);
    EXPECT_EQ(screensOpened, 2);

    // After the re-entry: 105101, 105102, the snapshot 105103 and the step, and exactly one 105203 before
    // round 4 started.
    std::vector<std::int32_t> reentry;
    for (const auto& s : referee->Sent()) {
        if (s.connection == 2) reentry.push_back(s.id);
    }
    ASSERT_GE(reentry.size(), 6u);
    EXPECT_EQ(std::vector<std::int32_t>(reentry.begin(), reentry.begin() + 6),
              (std::vector<std::int32_t>{105109, 105101, 105102, 105103, 105108, 105110}));
    std::size_t finishesAfterLoad = 0;
    bool loadedSeen = false;
    for (const ServerRequest& r : server->Requests()) {
        if (r.connection != 2) continue;
        if (r.id == ReqFightLoadFinishMessage::ID) loadedSeen = true;
        if (loadedSeen && r.id == ReqPlayFinishMessage::ID) ++finishesAfterLoad;
        if (loadedSeen && r.id == ReqDeployMessage::ID) break;
    }
    // The step's own notice, and at most one more of the once-a-second repeats of a client that had already
    // reached the clash end offline; the referee starts round 4 once.
    EXPECT_GE(finishesAfterLoad, 1u);
    EXPECT_LE(finishesAfterLoad, 2u);
    EXPECT_FALSE(system->isBattleBreak);
    EXPECT_EQ(referee->Problems(), std::vector<std::string>{});
    const auto reported = referee->ReportedLives();
    ASSERT_TRUE(reported);
    EXPECT_EQ((std::array<std::int32_t, 2>{system->State->PlayerStates[0]->Life(), system->State->PlayerStates[1]->Life()}),
              *reported);
    EXPECT_TRUE(referee->Uploads().empty());
}

// The server has read the re-login of round 3's break but its answer has not reached the client: it goes
// out only once the client's frames wait for it. However long it takes, no engine time passes meanwhile, so
// the link's time-out for the answer does not run out and the client signs in once on its second
// connection.
TEST_F(LoopbackBattle, AReloginAnswerSlowToArriveIsAwaitedWithoutEngineTimePassing) {
    RefereeScript script = LoadRefereeFixture("loopback/loopback_vanilla.json");
    script.Faults.DropInClashRound = 3;
    script.Faults.HoldReloginAnswer = true;
    Begin(script);
    bool released = false;
    whileUnsettled = [&] { released = referee->ReleaseReloginAnswer() || released; };
    ASSERT_TRUE(RunUntil([&] { return BattleOver(); })) << Trace();
    EXPECT_TRUE(released);
    EXPECT_EQ(server->ConnectionCount(), 2) << Trace();
    EXPECT_EQ(server->RequestsOf(101204).size(), 1u) << Trace();
    EXPECT_EQ(reconnect->FailedLogins(), 0);
    EXPECT_EQ(referee->Problems(), std::vector<std::string>{});
    const auto reported = referee->ReportedLives();
    ASSERT_TRUE(reported);
    const auto& players = system->State->PlayerStates;
    EXPECT_EQ((std::array<std::int32_t, 2>{players[0]->Life(), players[1]->Life()}), *reported);
}

// Every break of one battle is a reconnect of its own: a re-entry the server accepted ends the reconnect it
// answered, so the next loss starts afresh instead of counting as a failed re-login, and four breaks in
// a row never bring up the box that the link cannot be reached.
TEST_F(LoopbackBattle, FourBreaksInOneBattleEachReconnectAndTheBattleGoesOnToItsEnd) {
    RefereeScript script = LoadRefereeFixture("loopback/loopback_vanilla.json");
    script.Faults.DropInClashRound = 2;
    script.Faults.MoreDropsInClash = {3, 4, 5};
    Begin(script);
    ASSERT_TRUE(RunUntil([&] { return BattleOver() || calls.Count("box brul_提示 | brul_无法连接网络 | 1") > 0; }))
        << Trace();
    EXPECT_EQ(calls.Count("box brul_提示 | brul_无法连接网络 | 1"), 0) << Trace();
    ASSERT_TRUE(BattleOver()) << Trace();
    EXPECT_EQ(server->ConnectionCount(), 5) << Trace();
    EXPECT_EQ(server->RequestsOf(101204).size(), 4u) << Trace();
    EXPECT_EQ(server->RequestsOf(ReqFightLoadFinishMessage::ID).size(), 4u);
    EXPECT_EQ(reconnect->FailedLogins(), 0);
    EXPECT_EQ(services->enters, 5);
    EXPECT_FALSE(system->isBattleBreak);
    EXPECT_EQ(referee->Problems(), std::vector<std::string>{});
    const auto reported = referee->ReportedLives();
    ASSERT_TRUE(reported);
    const auto& players = system->State->PlayerStates;
    EXPECT_EQ((std::array<std::int32_t, 2>{players[0]->Life(), players[1]->Life()}), *reported);
}

// A server that never starts the next round: the client waits in the clash end of round 2, sending its
// notice every second, until the round-start watch runs out; then it says so in the battle log and takes the
// reconnect route (the box whose OK logs in again). Its new sign-in gets the battle back from the server,
// which starts round 3 once the client has shown the clash again, and the battle goes on to its end.
TEST_F(LoopbackBattle, AWithheldRoundStartTimesOutIntoTheReconnectRouteAndTheBattleGoesOn) {
    RefereeScript script = LoadRefereeFixture("loopback/loopback_vanilla.json");
    script.Faults.HoldRoundStart = 3;
    Begin(script);
    const std::string boxCall = std::string("box brul_提示 | ") + BattleScreenSession::kRoundStartTimeoutTip + " | 1";
    ASSERT_TRUE(RunUntil([&] { return calls.Count(boxCall) == 1; }, 5000)) << Trace();
    EXPECT_EQ(system->State->RoundNumber, 2);
    EXPECT_EQ(system->State->CurrentPhase, GamePhase::ClashEndPhase);
    EXPECT_TRUE(screen->isBattleReconnect);
    EXPECT_TRUE(LogHas("the server has not started the next round; reconnecting"));
    // One notice a second while it waited, none of them answered.
    EXPECT_GE(referee->IgnoredFinishes(), 20);
    // Nothing more while the box waits for its OK.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(calls.Count(boxCall), 1);

    box->PressOk();
    EXPECT_EQ(calls.Count("state login"), 1);
    // The login state signs in again on a new connection, as the sign-in flow does; closing the old link
    // for it is no loss (no reconnect starts on top of it).
    net().Uninitialize();
    ASSERT_TRUE(nettest::ConnectAndWait(net()).first);
    net().StartThread();
    reconnect->SendLoginMsgWithSDK();
    ASSERT_TRUE(RunUntil([&] { return BattleOver(); })) << Trace();
    EXPECT_EQ(server->ConnectionCount(), 2) << Trace();
    EXPECT_EQ(calls.Count("show overlay"), 0);
    EXPECT_EQ(services->enters, 2) << Trace();
    EXPECT_EQ(referee->Problems(), std::vector<std::string>{});
    const auto loaded = server->RequestsOf(ReqFightLoadFinishMessage::ID);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded.front().connection, 2);
    const auto reported = referee->ReportedLives();
    ASSERT_TRUE(reported);
    EXPECT_EQ((std::array<std::int32_t, 2>{system->State->PlayerStates[0]->Life(), system->State->PlayerStates[1]->Life()}),
              *reported);
    const bool won = referee->Winner() == system->LocalPlayerIndex;
    EXPECT_EQ(screen->CountOf(won ? "ShowVictory" : "ShowDefeat"), 1u);
}

// A surrender in round 3's deployment ends the battle for the opponent and is the recording's last
// operation, on the client's side and in that round.
TEST_F(LoopbackBattle, TheRefereeRecordsASurrenderAndEndsTheBattleForTheOpponent) {
    surrenderRound = 3;
    Begin(LoadRefereeFixture("loopback/loopback_vanilla.json"));
    ASSERT_TRUE(RunUntil([&] { return BattleOver(); }));
    EXPECT_EQ(referee->Problems(), std::vector<std::string>{});
    EXPECT_EQ(server->RequestsOf(ReqSurrenderMessage::ID).size(), 1u);
    const std::int32_t opponent = 1 - referee->ClientIndex();
    EXPECT_EQ(referee->Winner(), opponent);
    const std::shared_ptr<RecordingInfo> recording = referee->Recording();
    ASSERT_FALSE(recording->OperateInfos().empty());
    const OperateInfo& last = *recording->OperateInfos().back();
    EXPECT_EQ(last.OperateType(), 5);
    EXPECT_EQ(last.BoxerIndex(), referee->ClientIndex());
    EXPECT_EQ(last.Round(), 3);
    ASSERT_TRUE(recording->ResultInfo());
    EXPECT_EQ(recording->ResultInfo()->Vectory(), opponent);
    EXPECT_EQ(recording->ResultInfo()->Reason(), static_cast<std::int32_t>(GameOverReason::PlayerSurrendered));
    EXPECT_EQ(server->RecordingCount(), 1u);
}

// The battle of the shipped sample recording (data/samples/server/replay_880001.json, the replay list's
// first battle): change requests of both sides, uses of both sides, a burn in round 2, a take-back in round
// 4, an opponent unit that moves itself to a row without enemies as it enters, and the client's surrender in
// round 7, which is the recording's last operation.
TEST_F(LoopbackBattle, TheSampleRecordingsBattleHoldsEveryKindOfOperationAndEndsOnASurrender) {
    burnRound = 2;
    takeBackRound = 4;
    surrenderRound = 7;
    Begin(LoadRefereeFixture("loopback/loopback_recorded.json"));
    ASSERT_TRUE(RunUntil([&] { return BattleOver(); }));
    EXPECT_EQ(referee->Problems(), std::vector<std::string>{});
    const std::shared_ptr<RecordingInfo> recording = referee->Recording();
    const auto& ops = recording->OperateInfos();
    ASSERT_FALSE(ops.empty());
    const std::int32_t client = referee->ClientIndex();
    // (type, side) pairs present.
    std::set<std::pair<std::int32_t, std::int32_t>> kinds;
    for (const auto& op : ops) kinds.emplace(op->OperateType(), op->BoxerIndex());
    for (const auto& kind : {std::pair{1, 0}, std::pair{1, 1}, std::pair{0, 0}, std::pair{0, 1}, std::pair{3, client},
                             std::pair{7, client}, std::pair{6, 0}}) {
        EXPECT_EQ(kinds.count(kind), 1u) << "operation " << kind.first << " of side " << kind.second;
    }
    EXPECT_EQ(ops.back()->OperateType(), 5);
    EXPECT_EQ(ops.back()->BoxerIndex(), client);
    EXPECT_EQ(ops.back()->Round(), 7);
    EXPECT_EQ(recording->RoundInfos().size(), 8u) << "round 0 and rounds 1 to 7";
    EXPECT_NE(referee->EngineLog().find(" 转移单位"), std::string::npos) << "a unit moved on the board";
    ASSERT_TRUE(recording->ResultInfo());
    EXPECT_EQ(recording->ResultInfo()->Vectory(), 1 - client);
    EXPECT_EQ(recording->ResultInfo()->Reason(), static_cast<std::int32_t>(GameOverReason::PlayerSurrendered));
}

// A battle whose lives outlast its rounds: the server's start of round 12 ends it at the round limit on
// both sides, in lockstep, and the recording holds the records of round 0 to 11 only, since the limit's
// round is never played (a replay waited for its start forever).
TEST_F(LoopbackBattle, ABattleAtTheRoundLimitEndsInLockstepAndIsRecordedWithoutTheLimitsRound) {
    RefereeScript script = LoadRefereeFixture("loopback/loopback_vanilla.json");
    for (auto& side : script.Players) side.Life = 1000;
    Begin(script);
    ASSERT_TRUE(RunUntil([&] { return BattleOver(); }));
    EXPECT_EQ(referee->Problems(), std::vector<std::string>{});
    const std::int32_t limit = system->State->MaxRounds;
    EXPECT_EQ(system->State->RoundNumber, limit);
    EXPECT_EQ(referee->Round(), limit);
    const auto reported = referee->ReportedLives();
    ASSERT_TRUE(reported);
    EXPECT_EQ((std::array{system->State->PlayerStates[0]->Life(), system->State->PlayerStates[1]->Life()}), *reported);
    EXPECT_NE((*reported)[0], (*reported)[1]) << "the lives decide, so every draw is in lockstep";
    EXPECT_EQ(ClientDrawLines(), referee->DrawLines());
    const std::shared_ptr<RecordingInfo> recording = referee->Recording();
    ASSERT_EQ(recording->RoundInfos().size(), static_cast<std::size_t>(limit));
    EXPECT_EQ(recording->RoundInfos().back()->Round(), limit - 1);
    ASSERT_TRUE(recording->ResultInfo());
    EXPECT_EQ(recording->ResultInfo()->Reason(), static_cast<std::int32_t>(GameOverReason::RoundLimit));
    for (const auto& op : recording->OperateInfos()) EXPECT_LT(op->Round(), limit);
}

// Battles that run to the round limit, one per seed of a range: the battle's seeds and the opponent's
// chooser follow the seed, the client's frame rate and the frames on which it waits for the server vary, so
// the clash end meets the next round's start at different moments, and every other battle is played with no
// card placed by either side, which ends at the limit with equal lives and so with the two local tie-breaks.
// Each battle reaches its end screen, the one of the referee's winner. CARDCLIENT_ROUND_LIMIT_BATTLES sets
// how many (20 by default; the ctest battle_round_limit_battles plays 200).
TEST_F(LoopbackBattle, BattlesToTheRoundLimitReachTheEndScreenOfTheRefereesWinner) {
    int battles = 20;
    if (const char* text = std::getenv("CARDCLIENT_ROUND_LIMIT_BATTLES")) battles = std::max(1, std::atoi(text));
    const double frameTimes[] = {kBattleLoopbackDt, 1.0 / 60, 1.0 / 20, 0.1};
    const int settleSteps[] = {1, 2, 3};
    int equalLives = 0;
    int overruled = 0;
    for (int n = 0; n < battles; ++n) {
        const bool quiet = n % 2 == 1;
        RefereeScript script = LoadRefereeFixture("loopback/loopback_vanilla.json");
        for (auto& side : script.Players) side.Life = 1000;
        script.RoundSeeds.clear();
        script.Seed = 7000 + n;
        script.BaseSeed = 51000 + n;
        script.ChooserSeed = 1 + n;
        script.LocalPlayerIndex = (n / 2) % 2;
        if (quiet) {
            battle::test::HarnessUses none;
            none.Uses.emplace();
            script.OpponentRounds.assign(12, none);
        }
        placeCards = !quiet;
        frameDt = frameTimes[static_cast<std::size_t>(n) % std::size(frameTimes)];
        settleEvery = settleSteps[static_cast<std::size_t>(n / 4) % std::size(settleSteps)];
        const std::string label = "battle " + std::to_string(n) + " (seed " + std::to_string(script.Seed) +
                                  ", frame " + std::to_string(frameDt) + " s, settle every " +
                                  std::to_string(settleEvery) + (quiet ? ", no cards" : "") + ")";
        SCOPED_TRACE(label);
        Begin(script);
        // A client stuck in a phase takes the reconnect route after its watch: that ends the battle's run.
        const auto boxShown = [&] {
            for (const std::string& call : calls.All()) {
                if (call.rfind("box ", 0) == 0) return true;
            }
            return false;
        };
        ASSERT_TRUE(RunUntil([&] { return BattleOver() || boxShown(); }, 40000)) << label;
        ASSERT_FALSE(boxShown()) << label << ": client phase " << static_cast<int>(system->State->CurrentPhase)
                                 << " round " << system->State->RoundNumber << ", referee round " << referee->Round()
                                 << ", ignored notices " << referee->IgnoredFinishes() << "\n"
                                 << Trace() << "\n" << Tail();
        ASSERT_EQ(referee->Problems(), std::vector<std::string>{});
        const std::int32_t limit = system->State->MaxRounds;
        ASSERT_EQ(referee->Round(), limit) << "the battle ended before the round limit";
        ASSERT_TRUE(referee->Winner());
        const bool won = *referee->Winner() == system->LocalPlayerIndex;
        EXPECT_EQ(screen->IsVictorious, won);
        EXPECT_EQ(screen->CountOf("ShowVictory"), won ? 1u : 0u);
        EXPECT_EQ(screen->CountOf("ShowDefeat"), won ? 0u : 1u);
        const auto reported = referee->ReportedLives();
        ASSERT_TRUE(reported);
        EXPECT_EQ((std::array{system->State->PlayerStates[0]->Life(), system->State->PlayerStates[1]->Life()}), *reported);
        if ((*reported)[0] == (*reported)[1]) {
            ++equalLives;
            EXPECT_EQ(screen->EndReason, GameOverReason::RoundLimitDrawRandomWinner);
            // The client's own draw at the limit is its last draw line; the server's result overrules it.
            const std::vector<std::string> draws = ClientDrawLines();
            ASSERT_FALSE(draws.empty());
            if (referee->DrawLines().empty() || draws.back() != referee->DrawLines().back()) ++overruled;
        }
        if (::testing::Test::HasFailure()) break;
        Restart();
    }
    EXPECT_GE(equalLives, battles / 2) << "every battle without cards ends with equal lives";
    RecordProperty("equal_lives", equalLives);
    RecordProperty("tie_breaks_differing", overruled);
}

// A script's recorded battles are checked when they are loaded: a file outside the script's folder or
// through a link, or a record the server could not put on the wire, is refused before any client asks.
TEST(ServedReplays, AScriptsRecordingsAreCheckedWhenLoaded) {
    protocol::RegisterAll();
    engine::test::TempFolder folder;
    const std::filesystem::path dir = folder.Path() / "scripts";
    std::filesystem::create_directories(dir);
    const nlohmann::json sound = ToJson(*referee_recording_fixture::Sound());
    std::ofstream(dir / "sound.json") << sound.dump();
    std::ofstream(folder.Path() / "outside.json") << sound.dump();
    std::filesystem::create_symlink(folder.Path() / "outside.json", dir / "link.json");
    nlohmann::json noBoxers = sound;
    noBoxers.erase("boxerInfo");
    const auto file = [](const std::string& name) {
        return nlohmann::json{{"recordings", nlohmann::json::array({{{"file", name}}})}};
    };
    struct Case {
        const char* name;
        nlohmann::json replays;
        bool accepted;
    };
    const Case cases[] = {
        {"a file beside the script", file("sound.json"), true},
        {"a record in the script", {{"recordings", nlohmann::json::array({{{"record", sound}, {"fightType", 7}}})}}, true},
        {"a scripted list and result", {{"list", nlohmann::json::array()}, {"result", 3}}, true},
        {"a file above the script", file("../outside.json"), false},
        {"an absolute file", file((folder.Path() / "outside.json").string()), false},
        {"a file through a link", file("link.json"), false},
        {"a missing file", file("none.json"), false},
        {"a recording without its players", {{"recordings", nlohmann::json::array({{{"record", noBoxers}}})}}, false},
        {"both a record and a file", {{"recordings", nlohmann::json::array({{{"record", sound}, {"file", "sound.json"}}})}}, false},
        {"an unknown member", {{"lists", nlohmann::json::array()}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalGameServer server;
        if (c.accepted) {
            EXPECT_NO_THROW(server.LoadReplays(c.replays, dir));
        } else {
            EXPECT_THROW(server.LoadReplays(c.replays, dir), std::invalid_argument);
            EXPECT_EQ(server.RecordingCount(), 0u);
        }
    }
}

// ---- crafted acknowledgements ----

// The referee's acknowledgement of round 2 carries the client's own records and, after them, records off
// the board and a burn's column: the client passes them over without indexing the board, ends its wait on
// the accepted reply, and the battle goes on in step with the referee to its end.
TEST_F(LoopbackBattle, AnAcknowledgementWithRecordsOffTheBoardEndsTheWaitAndChangesNothing) {
    RefereeScript script = LoadRefereeFixture("loopback/loopback_vanilla.json");
    battle::test::RefereeFaults::AckOverride crafted;
    crafted.Echo = true;
    for (const auto& [x, y] : {std::pair{7, 0}, std::pair{-1, 1}, std::pair{2, 3}, std::pair{100, 0}}) {
        auto deploy = std::make_shared<Deploy>();
        deploy->CardId(1001);
        deploy->Guid(900 + x);
        deploy->X(x);
        deploy->Y(y);
        deploy->Fighter(1);
        crafted.Deploys.push_back(std::move(deploy));
    }
    script.Faults.AckOverrides = {{2, crafted}};
    Begin(script);
    ASSERT_TRUE(RunUntil([&] { return system->State && system->State->RoundNumber >= 3; }));
    // The wait ended on rounds 1 and 2 alike.
    const auto& lines = system->State->battleLog.strLog;
    EXPECT_GE(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("接收到部署消息返回") != std::string::npos; }),
              2);
    for (const auto& pair : system->LocalPlayerData().CardInHand) {
        EXPECT_LT(pair.Key, 900) << "no crafted card came into the hand";
    }
    ASSERT_TRUE(RunUntil([&] { return BattleOver(); }));
    EXPECT_EQ(referee->Problems(), std::vector<std::string>{});
    EXPECT_EQ(referee->EngineLives(), *referee->ReportedLives());
    EXPECT_EQ((std::array<std::int32_t, 2>{system->State->PlayerStates[0]->Life(), system->State->PlayerStates[1]->Life()}),
              *referee->ReportedLives());
    EXPECT_EQ(ClientDrawLines(), referee->DrawLines());
    EXPECT_TRUE(referee->Uploads().empty());
}

// ---- errors and the result check ----

// A rejected deployment takes the error path: the error line, one upload, the error mark and the
// reconnect box (the client then waits for the reconnect).
TEST_F(LoopbackBattle, RejectedDeploymentUploadsTheLogAndShowsTheReconnectBox) {
    RefereeScript script = LoadRefereeFixture("loopback/loopback_vanilla.json");
    script.Faults.DeployErrors = {{2, 3}};
    Begin(script);
    const std::string reconnectBox = "box brul_提示 | brul_部署出现错误 | 1";
    ASSERT_TRUE(RunUntil([&] { return calls.Count(reconnectBox) > 0; }));
    ASSERT_TRUE(server->WaitUntil([&] { return referee->Uploads().size() == 1; }, testsupport::WaitBound(),
                                  "the upload after the rejected deployment"));
    EXPECT_EQ(system->State->RoundNumber, 2);
    EXPECT_TRUE(LogHas(kErrorLine));
    EXPECT_TRUE(screen->IsAutoErrorLog);
    EXPECT_EQ(calls.Count(reconnectBox), 1);
    const auto uploads = referee->Uploads();
    ASSERT_TRUE(uploads.front().text);
    EXPECT_NE(uploads.front().text->find(kErrorLine), std::string::npos);
    EXPECT_EQ(server->RequestsOf(ReqSaveFightLogMessage::ID).size(), uploads.front().pieces);
}

TEST_F(LoopbackBattle, OwnLifeMismatchUploadsTheLogOnceWithTheOwnLineOnly) {
    RefereeScript script = LoadRefereeFixture("loopback/loopback_vanilla.json");
    script.Faults.FinalLife = battle::test::RefereeFaults::WrongLife{script.LocalPlayerIndex, 1};
    Begin(script);
    ASSERT_TRUE(RunUntil([&] { return BattleOver() && !referee->Uploads().empty(); }));
    ASSERT_TRUE(server->WaitUntil([&] { return referee->Uploads().size() == 1; }, testsupport::WaitBound(),
                                  "the result check's upload"));
    const auto uploads = referee->Uploads();
    ASSERT_EQ(uploads.size(), 1u);
    ASSERT_TRUE(uploads.front().text);
    EXPECT_EQ(uploads.front().fightId, script.FightId);
    const std::string& text = *uploads.front().text;
    EXPECT_NE(text.find(BattleEndCheck::kOwnMismatch), std::string::npos);
    EXPECT_EQ(text.find(BattleEndCheck::kOpponentMismatch), std::string::npos);
    EXPECT_TRUE(screen->IsAutoErrorLog);

    // The referee's text is the client's log, every line followed by "\n" as the upload joins them, up to
    // the upload (later lines may follow on the client).
    std::string joined;
    for (const std::string& line : system->State->battleLog.strLog) {
        if (joined.size() >= text.size()) break;
        joined += line + "\n";
    }
    EXPECT_EQ(joined, text);
}

}  // namespace BattleLoopback_test
