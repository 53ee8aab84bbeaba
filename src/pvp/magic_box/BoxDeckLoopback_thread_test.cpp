// The deck builder on the real main link: the run state asked of the local game server, one card replaced
// on the builder and confirmed, the server checking the change lists of the save and answering with the
// saved deck.

#include <gtest/gtest.h>

#include "config/dCard_Other.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/app/AppTestFixture.h"
#include "app/core/GameCaseManager.h"
#include "app/core/GameCenter.h"
#include "app/core/StoredPrefs.h"
#include "app/lobby/GameMain.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "config/DBtools.h"
#include "config/GameDatas.h"
#include "config/MiscGameData.h"
#include "engine/ui/Text.h"
#include "net/Networker.h"
#include "protocol/Protocol.h"
#include "protocol/mohe/MoheMessages.h"
#include "pvp/MagicBoxPVPSystem.h"
#include "pvp/PvpSetup.h"
#include "pvp/magic_box/BoxDeckCardCtl.h"
#include "pvp/magic_box/BoxDeckbd.h"
#include "pvp/magic_box/BoxRaceDeckList.h"
#include "engine/ui/Selectable.h"
#include "support/FamilyScriptClasses.h"
#include "support/LocalGameServer.h"
#include "ui/UiSetup.h"
#include "ui/framework/UIManager.h"
#include "support/WaitBounds.h"

namespace BoxDeckLoopback_thread_test {

// Twenty race-0 cards 1000 … 1019 in the saved deck; the pack waiting holds race-1 cards 1100 … 1102.
std::vector<std::int32_t> Ids(std::int32_t first, std::int32_t count) {
    std::vector<std::int32_t> ids;
    // Ids run upwards without gaps, so Ids(1001, 19) ends at 1019; a count of zero or less gives
    // an empty list.
    for (std::int32_t i = 0; i < count; ++i) ids.push_back(first + i);
    return ids;
}

// Builds the run state the server sends both for the first request and after an accepted save. The
// lists come by value and are moved on, so a caller's own vector, such as the saved deck, stays
// intact.
ResMoheWinTimesMessage RunState(std::vector<std::int32_t> deck, std::vector<std::int32_t> waiting) {
    ResMoheWinTimesMessage m;
    m.Opening(1);
    m.DrawTimes(2);
    m.NextRace(-1);
    m.Cards(std::move(deck));
    m.SelectCards(std::move(waiting));
    return m;
}

// Owns the client side of the test. A test calls ReachTheLobby first and RunData after it, then
// drives the client through Pump, because nothing else here advances the game's frames.
class BoxDeckLoopbackTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        protocol::RegisterAll();
        InstallPvp();
        GameCenter::Initialize();
        SetUpPersistentDialogs();
        Frames(3);
        Player::PlayerData->PlayerId = 10001;
        Player::PlayerData->PlayerAccount = "local-player";
        Player::Name = "local-player";
        // The mark is stored under Player::Name, so the name has to be assigned first. RunData
        // sets the same mark again once the lobby is up.
        StoredPrefs::MagicBoxTutorial(Player::Name).Set(1);
    }

    // The run's settings and card table; set once the lobby is up, since its start loads the game's own.
    static void RunData() {
        auto data = std::make_shared<MiscGameData>();
        data->MeteorBoutSettings = std::make_shared<MiscGameData::MeteorBoutConfig>();
        data->MeteorBoutSettings->PacksToOpen = 5;
        GameDatas::clientGameData = data;
        // Ids 1000 to 1099 are Empire cards, 1100 to 1199 Stone cards, and other ids give null:
        // 1019 is Empire, 1100 is Stone, 1200 is unknown. Each call builds a new object, so
        // compare cards by id and not by pointer.
        DBtools::getCardMod = [](std::int32_t id) -> std::shared_ptr<const dCard> {
            if (id < 1000 || id >= 1200) return nullptr;
            auto card = std::make_shared<dCard_Other>();
            card->ID = id;
            card->Cost = 3;
            card->Race = id < 1100 ? RaceEnum::Empire : RaceEnum::Stone;
            return card;
        };
        DBtools::NotInitialized = false;
        StoredPrefs::MagicBoxTutorial(Player::Name).Set(1);
    }

    void TearDown() override {
        // The link is closed while the run's data still exists, and the base class is torn down
        // last. The null check covers a test that ends without a networker.
        if (GameCenter::networker) GameCenter::networker->Uninitialize();
        GameDatas::clientGameData.reset();
        AppTest::TearDown();
    }

    // Must stay a void function, since the fatal ASSERT macros leave it with a plain return.
    void ReachTheLobby(std::uint16_t port) {
        Networker& net = *GameCenter::networker;
        net.IP = "127.0.0.1";
        net.Port = port;
        // 0 means no answer yet, 1 connected and 2 refused. The callback shares ownership of the
        // value, so a late answer after a time-out still writes to live memory.
        auto connected = std::make_shared<std::atomic<int>>(0);
        net.Connect([connected](bool ok, const std::string&) { connected->store(ok ? 1 : 2); });
        ASSERT_TRUE(Pump([&] { return connected->load() != 0; }, "the connect"));
        // The wait above also ends on a refused connection; this check tells 1 from 2 before the
        // network thread starts.
        ASSERT_EQ(connected->load(), 1);
        net.StartThread();
        GameCaseManager::Instance().ChangeGameState(GameStateId::World);
        GameCaseManager::Instance().World()->OnGmaeMainSceneLoadFinsh(true);
        ASSERT_TRUE(Pump([] { return GameMain::Instance.TryGet() != nullptr && GameMain::Instance->IsStarted(); },
                         "the started lobby"));
        Frames(6);
    }

    // Runs frames until `done` holds; bounded, a failure names what was awaited.
    bool Pump(const std::function<bool()>& done, const std::string& what) {
        // The steady clock keeps the limit independent of changes to the system time.
        const auto end = std::chrono::steady_clock::now() + testsupport::WaitBound(std::chrono::seconds(10));
        while (std::chrono::steady_clock::now() < end) {
            // The game steps and one frame run before the condition is tested, so even a condition
            // that already holds costs one frame. The short sleep below gives the server's and the
            // link's threads time to run.
            GameCenter::FixedUpdate(1.0f / 30);
            GameCenter::Update(1.0f / 30);
            Frames(1);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ADD_FAILURE() << "timed out waiting for " << what;
        return false;
    }
};

TEST_F(BoxDeckLoopbackTest, AConfirmAfterOneReplacementIsSavedByTheServerAndRedrawn) {
    // The server options keep a pointer to this catalogue. Declared before the server, it is
    // destroyed after it.
    MessageCatalogue catalogue;
    protocol::RegisterAll(catalogue);
    LocalGameServer::Options options;
    options.catalogue = &catalogue;
    LocalGameServer server(options);
    std::ifstream in(std::string(CARDCLIENT_SERVER_SCRIPTS_DIR) + "/pvp.json");
    ScriptCatalogue classes;
    AddFamilyScriptClasses(classes);
    server.LoadScript(nlohmann::json::parse(in), classes);
    server.On(128201, [](LocalGameServer::Connection& c, const ServerRequest&) {
        c.Send(RunState(Ids(1000, 20), Ids(1100, 3)));
    });
    // The server's side of the save: it accepts exactly the replacement of 1000 by 1100 and then sends the
    // saved deck; any other change lists are refused as a wrong card to add.
    std::vector<std::int32_t> saved = Ids(1001, 19);
    // The expected order matters because the decks are compared as vectors: 1000 leaves the front
    // and 1100 is appended, giving 1001 … 1019, 1100.
    saved.push_back(1100);
    server.On(128204, [saved](LocalGameServer::Connection& c, const ServerRequest& r) {
        // A message of another type casts to null and is refused like a wrong change list.
        const auto* save = dynamic_cast<const ReqMoheSaveMessage*>(r.message.get());
        const bool expected = save != nullptr && save->RemoveCards() == std::vector<std::int32_t>{1000} &&
                              save->AddCards() == std::vector<std::int32_t>{1100};
        ResSaveMoheFailMessage answer;
        answer.Reason(expected ? 0 : 2);
        c.Send(answer);
        // The empty waiting list in this second state is what lets the final wait see
        // NewCardsInBox empty.
        if (expected) c.Send(RunState(saved, {}));
    });
    ReachTheLobby(server.Port());
    RunData();

    // The builder is opened before the run state is requested, so the pack arrives on an open
    // screen.
    BoxDeckbd* builder = UIManager::Instance().Open<BoxDeckbd>(UILevelDefine::KMid, std::string(BoxDeckbd::kTemplate));
    ASSERT_NE(builder, nullptr);
    builder->Open();
    MagicBoxPVPSystem* run = CurrentMagicBoxSystem();
    ASSERT_NE(run, nullptr);
    run->RequestWinTimes();
    ASSERT_TRUE(Pump([&] { return run->NewCardsInBox.size() == 3 && !builder->Animating && builder->PendingDiscards.size() == 3; },
                     "the waiting pack on the builder"));
    // Pump runs at least one further frame before testing, so an animation that begins just after
    // the pack appeared is waited for as well.
    ASSERT_TRUE(Pump([&] { return !builder->Animating; }, "the end of the open sequence"));

    // 1100 into the deck, 1000 out to the row: the moves a drag and its drop make.
    BoxDeckCardCtl* waiting = nullptr;
    for (const auto& cell : builder->NewCardList) {
        if (cell && cell->CardID == 1100) waiting = cell.TryGet();
    }
    ASSERT_NE(waiting, nullptr);
    // The drag state is set by hand before each drop: first the kind of drag, then the dragged
    // cell.
    builder->dtype = BoxDeckbd::DargType::NewCardDrag;
    builder->DraggedNewCard = engine::Ref<BoxDeckCardCtl>(waiting);
    builder->DropToDeck();
    BoxDeckCardCtl* old = nullptr;
    for (auto& [race, group] : builder->RaceDeckDic) {
        for (const auto& cell : group->DeckCards) {
            // Hidden cells are passed over, so one that still carries the id 1000 is not taken for
            // the card on show.
            if (cell && cell->Owner()->ActiveSelf() && cell->CardID == 1000) old = cell.TryGet();
        }
    }
    ASSERT_NE(old, nullptr);
    builder->dtype = BoxDeckbd::DargType::DeckReplace;
    builder->DraggedDeckCard = engine::Ref<BoxDeckCardCtl>(old);
    builder->DropToNew();
    builder->dtype = BoxDeckbd::DargType::None;
    builder->DraggedNewCard = {};
    builder->DraggedDeckCard = {};
    builder->ConfirmClick();

    const auto asked = server.WaitForRequest(128204);
    ASSERT_TRUE(asked.has_value());
    EXPECT_TRUE(asked->checkOk);
    // Three cards are still waiting until the second run state arrives, so this cannot hold too
    // early.
    ASSERT_TRUE(Pump([&] { return run->NewCardsInBox.empty() && run->CardsInBox == saved; }, "the saved deck"));
    Frames(2);
    EXPECT_EQ(builder->PendingDeck, saved);
    EXPECT_TRUE(builder->PendingDiscards.empty());
    EXPECT_TRUE(run->CardsAddToBox.empty());
    EXPECT_TRUE(run->CardsRemove.empty());
    EXPECT_TRUE(builder->OpenButton->Owner()->ActiveSelf());
    EXPECT_FALSE(builder->ConfirmSwapButton->Owner()->ActiveSelf());
    // One card went out and one came in: 20 - 1 + 1 = 20.
    EXPECT_EQ(builder->DeckCount->GetText(), "20/20");
}

}  // namespace BoxDeckLoopback_thread_test
