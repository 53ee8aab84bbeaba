// The PvP system on the real main link: the lobby reached over a connection to the local game server, the
// mode's entry and one match search played against the PvP family's script, in this process and through
// the built cardserver-local.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "support/app/AppTestFixture.h"
#include "app/core/GameCaseManager.h"
#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/lobby/GameMain.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "battle_view/screens/BattleSessionSystem.h"
#include "config/DeckRecord.h"
#include "config/GameDatas.h"
#include "config/MiscGameData.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/HeartSystem.h"
#include "net/hooks/PvpHook.h"
#include "net/Networker.h"
#include "protocol/Protocol.h"
#include "protocol/fight/FightMessages.h"
#include "protocol/match/MatchMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "pvp/PVPSystem.h"
#include "pvp/PvpSetup.h"
#include "pvp/RankListSystem.h"
#include "pvp/TreasuryPVPSystem.h"
#include "pvp/MagicBoxPVPSystem.h"
#include "pvp/magic_box/BoxTour.h"
#include "pvp/screens/PvpControl.h"
#include "pvp/screens/SceneTournament.h"
#include "pvp/screens/Tournament.h"
#include "pvp/treasury/UITreasuryForm.h"
#include "protocol/jinku/JinkuMessages.h"
#include "protocol/mohe/MoheMessages.h"
#include "protocol/records/RewardRecords.h"
#include "protocol/rank/RankMessages.h"
#include "support/ChildProcess.h"
#include "support/ConsoleCapture.h"
#include "support/FamilyScriptClasses.h"
#include "support/LocalGameServer.h"
#include "ui/UiSetup.h"
#include "ui/dialogs/MessageBoxTime.h"
#include "support/NetHookDoubles.h"
#include "support/WaitBounds.h"

namespace PvpLoopback_thread_test {

constexpr std::int64_t kDeckId = 0x0102030405060708LL;

nlohmann::json PvpScript() {
    std::ifstream in(std::string(CARDCLIENT_SERVER_SCRIPTS_DIR) + "/pvp.json");
    return nlohmann::json::parse(in);
}

std::size_t OpenTimeBoxes() {
    std::size_t open = 0;
    for (MessageBoxTime* box : engine::SceneObject::FindComponents<MessageBoxTime>()) {
        if (!box->Owner()->IsDestroyPending()) ++open;
    }
    return open;
}

// The local game server playing the PvP family's script, with the catalogues it reads kept beside it.
struct ScriptedServer {
    MessageCatalogue catalogue;
    ScriptCatalogue classes;
    std::unique_ptr<LocalGameServer> server;

    ScriptedServer() {
        protocol::RegisterAll(catalogue);
        AddFamilyScriptClasses(classes);
        LocalGameServer::Options options;
        options.catalogue = &catalogue;
        server = std::make_unique<LocalGameServer>(options);
        server->LoadScript(PvpScript(), classes);
    }
};

// The installed PvP hook with a look at the system right after each matchmaking answer ran: the search
// may end before the next frame when the opponent's answer follows closely.
class WatchedPvpHook : public PvpHookDouble {
public:
    explicit WatchedPvpHook(std::shared_ptr<PvpHook> inner) : inner_(std::move(inner)) {}
    void ResMatchPVP(std::shared_ptr<ResMatchPvpMessage> m) override {
        inner_->ResMatchPVP(std::move(m));
        const PVPSystem* pvp = CurrentPvpSystem();
        searchingAfterAnswer.push_back(pvp != nullptr && pvp->IsSearching());
        boxesAfterAnswer.push_back(OpenTimeBoxes());
    }
    void onResMatchFailedHandler(std::shared_ptr<ResMatchFailedMessage> m) override {
        inner_->onResMatchFailedHandler(std::move(m));
    }
    void onResMatchHandler(std::shared_ptr<ResMatchMessage> m) override { inner_->onResMatchHandler(std::move(m)); }
    void RequestYuLeWinTimes() override { inner_->RequestYuLeWinTimes(); }
    void RequestWinTimes() override { inner_->RequestWinTimes(); }
    void ResEnterPVP(std::shared_ptr<const ResEnterPvpMessage> m) override { inner_->ResEnterPVP(std::move(m)); }

    std::vector<bool> searchingAfterAnswer;
    std::vector<std::size_t> boxesAfterAnswer;

private:
    std::shared_ptr<PvpHook> inner_;
};

class PvpLoopbackTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        protocol::RegisterAll();
        InstallPvp();
        GameCenter::Initialize();
        SetUpPersistentDialogs();
        watched = std::make_shared<WatchedPvpHook>(Hook<PvpHook>::Get());
        Hook<PvpHook>::Set(watched);
        Frames(3);
        Player::PlayerData->PlayerId = 10001;
        Player::PlayerData->PlayerAccount = "local-player";
        auto deck = std::make_shared<DeckRecord>();
        deck->GroupId = kDeckId;
        Player::PlayerData->DeckList = {deck};
    }

    void TearDown() override {
        if (GameCenter::networker) GameCenter::networker->Uninitialize();
        GameDatas::clientGameData.reset();
        AppTest::TearDown();
    }

    std::shared_ptr<WatchedPvpHook> watched;

    // Connects the hub's link to `port` and opens the lobby through the world state, as the signed-in
    // client does.
    void ReachTheLobby(std::uint16_t port) {
        Networker& net = *GameCenter::networker;
        net.IP = "127.0.0.1";
        net.Port = port;
        auto connected = std::make_shared<std::atomic<int>>(0);
        net.Connect([connected](bool ok, const std::string&) { connected->store(ok ? 1 : 2); });
        ASSERT_TRUE(Pump([&] { return connected->load() != 0; }, "the connect"));
        ASSERT_EQ(connected->load(), 1);
        net.StartThread();
        GameCaseManager::Instance().ChangeGameState(GameStateId::World);
        GameCaseManager::Instance().World()->OnGmaeMainSceneLoadFinsh(true);
        // Started: its start-up (which closes what the world state left open) is over before the search.
        ASSERT_TRUE(Pump([] { return GameMain::Instance.TryGet() != nullptr && GameMain::Instance->IsStarted(); },
                         "the started lobby"));
        Frames(6);
    }

    // Runs frames until `done` holds; bounded, a failure names what was awaited.
    bool Pump(const std::function<bool()>& done, const std::string& what,
              std::chrono::milliseconds timeout = testsupport::WaitBound(std::chrono::seconds(10))) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            // The hub's fixed step dispatches the link's answers, as its script does in the client.
            GameCenter::FixedUpdate(1.0f / 30);
            GameCenter::Update(1.0f / 30);
            Frames(1);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ADD_FAILURE() << "timed out waiting for " << what;
        return false;
    }

    // One match search: the request carries the deck's id, the code-0 answer opens one searching box and
    // the found opponent closes it with the ladder's return page.
    void PlayOneMatchSearch(const std::function<bool()>& requestSeen) {
        PVPSystem* pvp = CurrentPvpSystem();
        ASSERT_NE(pvp, nullptr);
        pvp->MatchPvp(FightType::PvpPointsMatch, Player::PlayerData->DeckList.front()->GroupId);
        ASSERT_TRUE(requestSeen());
        ASSERT_TRUE(Pump([&] { return GameCenter::gameMainSystem->PreBattlePage == PreBattlePageKind::PointsMatch; },
                         "the found opponent"));
        // The code-0 answer left exactly one searching box; the found opponent closed it.
        EXPECT_EQ(watched->searchingAfterAnswer, std::vector<bool>{true});
        EXPECT_EQ(watched->boxesAfterAnswer, std::vector<std::size_t>{1});
        EXPECT_FALSE(pvp->IsSearching());
        Frames(1);
        EXPECT_EQ(OpenTimeBoxes(), 0u);
        EXPECT_EQ(GameCenter::gameMainSystem->PreBattlePage, PreBattlePageKind::PointsMatch);
    }
};

TEST_F(PvpLoopbackTest, TheLadderOpensAndOneMatchSearchIsPlayedOnTheLink) {
    ScriptedServer scripted;
    LocalGameServer& server = *scripted.server;
    // The ladder opens an hour after the server time the heartbeat carried.
    std::atomic<std::int32_t> enterTime{0};
    server.On(120201, [&enterTime](LocalGameServer::Connection& connection, const ServerRequest&) {
        ResEnterPvpMessage answer;
        answer.FightType(5);
        answer.Result(0);
        answer.PlayerState(0);
        answer.EnterTime(enterTime.load());
        connection.Send(answer);
    });
    ReachTheLobby(server.Port());
    ASSERT_TRUE(Pump([] { return GameCenter::heartSystem->ServerTime() != 0; }, "the heartbeat"));
    enterTime.store(GameCenter::heartSystem->ServerTime() + 3600);

    PVPSystem* pvp = CurrentPvpSystem();
    ASSERT_NE(pvp, nullptr);
    // Read when the answer is broadcast, before the next frame counts the countdown down.
    std::int32_t serverTimeAtAnswer = 0;
    float countdownAtAnswer = -1;
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIPVPRefresh, Callback<>([&, pvp] {
                                                     serverTimeAtAnswer = GameCenter::heartSystem->ServerTime();
                                                     countdownAtAnswer = pvp->RankOpenTime;
                                                 }));
    pvp->EnterPVP(FightType::PvpPointsMatch);
    const auto enter = server.WaitForRequest(120201);
    ASSERT_TRUE(enter.has_value());
    ASSERT_NE(enter->message, nullptr);
    EXPECT_TRUE(enter->checkOk);
    EXPECT_EQ(std::dynamic_pointer_cast<ReqEnterPvpMessage>(enter->message)->FightType(), 5);
    ASSERT_TRUE(Pump([&] { return pvp->isOpenRank; }, "the ladder's open state"));
    // The countdown is the target minus the server clock when the answer ran: an hour, less any second the
    // clock moved on since the heartbeat.
    EXPECT_EQ(countdownAtAnswer, static_cast<float>(enterTime.load() - serverTimeAtAnswer));
    EXPECT_LE(countdownAtAnswer, 3600.0f);
    EXPECT_GT(countdownAtAnswer, 3590.0f);

    PlayOneMatchSearch([&] {
        const auto match = server.WaitForRequest(120202);
        if (!match.has_value() || !match->message) return false;
        const auto* request = dynamic_cast<const ReqMatchPvpMessage*>(match->message.get());
        EXPECT_NE(request, nullptr);
        if (request == nullptr) return false;
        EXPECT_EQ(request->FightType(), 5);
        EXPECT_EQ(request->CardGroupId(), kDeckId);
        // The id travels as eight bytes, high byte first, after the fight type.
        const std::vector<std::uint8_t> tail(match->raw.end() - 8, match->raw.end());
        EXPECT_EQ(tail, (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
        return true;
    });
}

TEST_F(PvpLoopbackTest, TheLobbysTreasuryOpenerAsksTheServerAndTheStateOpensTheScreen) {
    ScriptedServer scripted;
    LocalGameServer& server = *scripted.server;
    ReachTheLobby(server.Port());

    TreasuryPVPSystem* treasury = CurrentTreasurySystem();
    ASSERT_NE(treasury, nullptr);
    GameMain* lobby = GameMain::Instance.TryGet();
    ASSERT_NE(lobby, nullptr);
    lobby->ShowTreasuryPVPForm(true);
    const auto asked = server.WaitForRequest(126201);
    ASSERT_TRUE(asked.has_value());
    EXPECT_TRUE(asked->checkOk);
    ASSERT_TRUE(Pump([&] { return lobby->isTreasuryPVPShow(); }, "the treasury screen"));
    // The script's state: two wins, the lucky races 3 and 5, a box of 300 above the best of 250.
    EXPECT_EQ(treasury->WinCount, 2);
    EXPECT_EQ(treasury->LuckRace_1, 3);
    EXPECT_EQ(treasury->LuckRace_2, 5);
    EXPECT_EQ(treasury->CoinBoxCount, 300);
    EXPECT_EQ(treasury->HistoryCoin, 300);
    EXPECT_EQ(treasury->WinDiamondCost, 50);
    std::int32_t second = 0;
    EXPECT_TRUE(treasury->HistoryReward.TryGetValue(2, second));
    EXPECT_EQ(second, 200);

    // The treasury board's request, answered with the script's list, is kept by the leaderboard system.
    ReqRanksMessage ranks;
    ranks.RankType(4);
    ranks.RankStart(0);
    ranks.RankEnd(99);
    Networker::Instance().SendMessage(ranks, ReqRanksMessage::ID);
    const auto rankAsked = server.WaitForRequest(123201);
    ASSERT_TRUE(rankAsked.has_value());
    const auto* request = dynamic_cast<const ReqRanksMessage*>(rankAsked->message.get());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->RankEnd(), 99);
    RankListSystem* boards = CurrentRankListSystem();
    ASSERT_NE(boards, nullptr);
    ASSERT_TRUE(Pump([&] { return boards->RanksOf(4) != nullptr; }, "the treasury board"));
    ASSERT_FALSE(boards->RanksOf(4)->empty());
    EXPECT_EQ(boards->RanksOf(4)->front()->PlayerId(), 20001);
}

TEST_F(PvpLoopbackTest, TheBuiltServerPlaysTheSameMatchSearch) {
    testsupport::ChildProcess server(
        {CARDSERVER_LOCAL_PATH, "--port", "0", "--script", std::string(CARDCLIENT_SERVER_SCRIPTS_DIR) + "/pvp.json"});
    ASSERT_TRUE(server.Started());
    const auto port = server.ListeningPort(testsupport::WaitBound(std::chrono::seconds(10)));
    ASSERT_TRUE(port.has_value()) << server.Text();
    ReachTheLobby(*port);
    PlayOneMatchSearch([&] {
        return server.ReadUntil([](const std::string& t) { return t.find("request 120202 ") != std::string::npos; },
                                testsupport::WaitBound());
    });
    if (HasFailure()) ADD_FAILURE() << "the server's log:\n" << server.Text();
}

// The script finds the ladder's opponent two seconds after the search starts. A cancel sent meanwhile
// reaches the server at once and is answered before the opponent is found: the server goes on reading
// while an answer of its is still to come, as the game server does, so a walk that cancels a search sees
// its cancel received and answered.
TEST_F(PvpLoopbackTest, ACancelSentDuringTheSearchIsReceivedAndAnsweredBeforeTheOpponentIsFound) {
    ScriptedServer scripted;
    LocalGameServer& server = *scripted.server;
    ReachTheLobby(server.Port());
    PVPSystem* pvp = CurrentPvpSystem();
    ASSERT_NE(pvp, nullptr);
    engine::test::ConsoleCapture capture;
    pvp->MatchPvp(FightType::PvpPointsMatch, Player::PlayerData->DeckList.front()->GroupId);
    ASSERT_TRUE(Pump([&] { return !watched->searchingAfterAnswer.empty(); }, "the search's code-0 answer"));
    EXPECT_EQ(watched->searchingAfterAnswer, std::vector<bool>{true});
    pvp->CancelMatch();
    const auto cancel = server.WaitForRequest(120203);
    ASSERT_TRUE(cancel.has_value());
    EXPECT_TRUE(cancel->checkOk);
    // Where the client took each answer from the link, in the order it did.
    auto taken = [&capture](std::int32_t id) {
        const std::string line = "取出消息 ： " + std::to_string(id) + " ";
        const auto entries = capture.Entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].text.rfind(line, 0) == 0) return static_cast<std::ptrdiff_t>(i);
        }
        return std::ptrdiff_t{-1};
    };
    ASSERT_TRUE(Pump([&] { return taken(120104) >= 0 && taken(150103) >= 0; },
                     "the cancel's answer (120104) and the found opponent (150103)"));
    EXPECT_LT(taken(120104), taken(150103)) << "the cancel was answered only after the opponent was found";
}

// The PvP lobby screen on the link: the lobby's opener shows it, its showing enters the three modes and asks
// for the training wins, and its match button starts a training-ground search.
class PvpScreensLoopbackTest : public PvpLoopbackTest {};

TEST_F(PvpScreensLoopbackTest, TheLobbysOpenerShowsThePvpLobbyWhichEntersTheModesAndMatches) {
    ScriptedServer scripted;
    LocalGameServer& server = *scripted.server;
    // The search is answered and nothing more: the script's own opponent (a ladder one, two seconds later)
    // would race the training-ground opponent this test sends, and on a slow machine land after it.
    server.On(120202, [](LocalGameServer::Connection& connection, const ServerRequest&) {
        ResMatchPvpMessage answer;
        answer.FightType(6);
        answer.Result(0);
        answer.PlayerState(0);
        answer.EnterTime(0);
        connection.Send(answer);
    });
    ReachTheLobby(server.Port());
    GameMain* lobby = GameMain::Instance.TryGet();
    ASSERT_NE(lobby, nullptr);
    lobby->ShowPVP(true);
    ASSERT_TRUE(Pump([] { return PvpControl::Instance.TryGet() != nullptr && PvpControl::Instance->IsStarted(); },
                     "the started PvP lobby"));
    EXPECT_TRUE(lobby->isPVPShow());
    ASSERT_TRUE(server.WaitForRequest(125201).has_value());
    std::vector<std::int32_t> entered;
    for (const auto& r : server.RequestsOf(120201)) {
        const auto* enter = dynamic_cast<const ReqEnterPvpMessage*>(r.message.get());
        ASSERT_NE(enter, nullptr);
        entered.push_back(enter->FightType());
    }
    EXPECT_EQ(entered, (std::vector<std::int32_t>{6, 5, 4}));

    PvpControl* screen = PvpControl::Instance.TryGet();
    screen->StartMatch_OnClick();
    const auto match = server.WaitForRequest(120202);
    ASSERT_TRUE(match.has_value());
    const auto* request = dynamic_cast<const ReqMatchPvpMessage*>(match->message.get());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->FightType(), 6);
    EXPECT_EQ(request->CardGroupId(), kDeckId);
    ASSERT_TRUE(Pump([&] { return !watched->boxesAfterAnswer.empty(); }, "the match answer"));
    EXPECT_EQ(watched->boxesAfterAnswer, std::vector<std::size_t>{1}) << "the code-0 answer opens the searching box";

    // The server's found opponent, then its battle entry: the battle system enters the battle through the
    // lobby, whose entry tells the PvP lobby.
    GameCenter::battleSystem = std::make_unique<BattleSessionSystem>();
    GameCenter::battleSystem->Initialization();
    screen->GoMatch->SetActive(true);
    std::shared_ptr<LocalGameServer::Connection> connection = server.WaitForConnection(1);
    ASSERT_NE(connection, nullptr);
    ResMatchMessage found;
    found.FightType(6);
    auto opponent = std::make_shared<ShowInfo>();
    opponent->Name("Opponent");
    found.TargetShow(opponent);
    connection->Send(found);
    ResEnterFightMessage enter;
    enter.FightId(77);
    enter.FightType(6);
    connection->Send(enter);
    ASSERT_TRUE(Pump([] { return GameCenter::gameMainSystem->IsInBattle; }, "the battle entry"));
    EXPECT_EQ(GameCenter::gameMainSystem->PreBattlePage, PreBattlePageKind::FunMatch);
    EXPECT_FALSE(screen->GoPvp->ActiveSelf());
    EXPECT_FALSE(screen->GoMatch->ActiveSelf());
    GameCenter::battleSystem.reset();
}

// The tournament screen on the link: its showing enters the treasury match and asks for the magic-box run;
// the treasury form asks for the win counts and matches with the current deck; the magic-box panel, opened
// from its entry, signs up for a free run, and the server's pushes of a lost battle, a chest and a treasury
// win reach their panels.
TEST_F(PvpScreensLoopbackTest, TheTournamentScreenPlaysTheTreasuryAndTheMagicBoxOnTheLink) {
    // The treasury's caps and the magic-box run's settings of the sample data.
    auto settings = std::make_shared<MiscGameData>();
    settings->TreasuryMaxWins = 12;
    settings->TreasuryDailyLossCap = 3;
    settings->MeteorBoutSettings = std::make_shared<MiscGameData::MeteorBoutConfig>();
    settings->MeteorBoutSettings->AllowedLosses = 3;
    settings->MeteorBoutSettings->MaxWins = 12;
    settings->MeteorBoutSettings->PacksToOpen = 3;
    GameDatas::clientGameData = settings;
    ScriptedServer scripted;
    LocalGameServer& server = *scripted.server;
    ReachTheLobby(server.Port());
    GameMain* lobby = GameMain::Instance.TryGet();
    ASSERT_NE(lobby, nullptr);
    lobby->EnterTourments();
    ASSERT_TRUE(server.WaitForRequest(128201).has_value());
    TreasuryPVPSystem* treasury = CurrentTreasurySystem();
    MagicBoxPVPSystem* box = CurrentMagicBoxSystem();
    ASSERT_NE(treasury, nullptr);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(Pump([&] { return treasury->IsOpen && !box->IsJoined; }, "the treasury's open state and the run state"));

    lobby->ShowTreasuryPVPForm(true);
    ASSERT_TRUE(server.WaitForRequest(126201).has_value());
    ASSERT_TRUE(Pump([&] { return lobby->isTreasuryPVPShow(); }, "the treasury form"));
    UITreasuryForm* form = lobby->m_TreasuryPVPForm->GetComponent<UITreasuryForm>();
    ASSERT_NE(form, nullptr);
    form->m_matchBtn->Press();
    const auto match = server.WaitForRequest(120202);
    ASSERT_TRUE(match.has_value());
    const auto* request = dynamic_cast<const ReqMatchPvpMessage*>(match->message.get());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->FightType(), 3);
    EXPECT_EQ(request->CardGroupId(), kDeckId);
    ASSERT_TRUE(Pump([&] { return !watched->boxesAfterAnswer.empty(); }, "the treasury match answer"));
    EXPECT_EQ(watched->boxesAfterAnswer, std::vector<std::size_t>{1}) << "the code-0 answer opens the searching box";
    // A won battle pushed by the server shows the win panel.
    std::shared_ptr<LocalGameServer::Connection> connection = server.WaitForConnection(1);
    ASSERT_NE(connection, nullptr);
    ResJinkuRewardMessage won;
    won.WinTimes(3);
    won.Win(1);
    won.RewardTimes(1);
    connection->Send(won);
    ASSERT_TRUE(Pump([&] { return form->m_winPanel && form->m_winPanel->ActiveInHierarchy(); }, "the treasury win panel"));
    lobby->ShowTreasuryPVPForm(false);

    BoxTour* panel = BoxTour::me.TryGet();
    ASSERT_NE(panel, nullptr);
    Tournament* entry = nullptr;
    for (Tournament* t : SceneTournament::_instance->Owner()->GetComponentsInChildren<Tournament>(true)) {
        if (t->Type == TournamentType::MeteorBout) entry = t;
    }
    ASSERT_NE(entry, nullptr);
    const std::size_t enters = server.RequestsOf(120201).size();
    entry->OnClick();
    ASSERT_TRUE(Pump([&] { return server.RequestsOf(120201).size() > enters; }, "the magic-box entry"));
    const auto* enter = dynamic_cast<const ReqEnterPvpMessage*>(server.RequestsOf(120201).back().message.get());
    ASSERT_NE(enter, nullptr);
    EXPECT_EQ(enter->FightType(), 7);
    ASSERT_TRUE(Pump([&] { return box->IsOpen && panel->SignUpButton->Owner()->ActiveInHierarchy(); }, "the open run"));
    panel->SignUpButton->Press();
    ASSERT_TRUE(server.WaitForRequest(128202).has_value());
    ASSERT_TRUE(Pump([&] { return panel->isWaitSign; }, "the joined run's sign-up"));
    EXPECT_TRUE(box->IsJoined);

    ResMoheRewardMessage lost;
    lost.Win(0);
    lost.FailTimes(1);
    lost.RewardTimes(1);
    connection->Send(lost);
    ASSERT_TRUE(Pump([&] { return panel->FailTip->ActiveInHierarchy(); }, "the lost battle's tip"));
    EXPECT_EQ(GameCenter::gameMainSystem->PreBattlePage, PreBattlePageKind::MeteorBout);
    ResMoheCompleteVictoryRewardMessage chest;
    auto gold = std::make_shared<Reward>();
    gold->RewardType(RewardType::Gold);
    gold->RewardNumber(300);
    chest.Rewards({gold});
    connection->Send(chest);
    ASSERT_TRUE(Pump([&] { return panel->TotalRewardPanel->ActiveInHierarchy(); }, "the chest"));
    EXPECT_TRUE(panel->GoldPrize->ActiveInHierarchy());
}

}  // namespace PvpLoopback_thread_test
