// The card detail view against the local game server on loopback: the statistics request and its reply,
// then the deck made from the configuration, created by the server and filled from the view.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "cards/screens/ShowCardDetail.h"
#include "config/SrcFactory.h"
#include "config/tables/CardDisplayTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Text.h"
#include "net/MessageCatalogue.h"
#include "net/Networker.h"
#include "protocol/Protocol.h"
#include "protocol/cards/CardMessages.h"
#include "support/LocalGameServer.h"
#include "support/LoopbackLink.h"
#include "support/cards/CardsTestFixture.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace ShowCardDetailLoopback_thread_test {

// A card show table filled by hand. Init runs after each added row so that a lookup by id finds
// it.
class OneRow : public T_cardshowContainer {
public:
    void Row(std::int32_t id, const std::string& typecard, const std::string& typeName) {
        auto row = std::make_shared<T_cardshowBean>();
        row->SetId(id);
        row->SetTypecard(typecard);
        row->SetTypename(typeName);
        list.push_back(row);
        Init();
    }
};

// Runs the view with the installed card screens and real messages over a loopback connection. The
// server answers just the two requests the flow needs, and the client fills the deck's content
// itself.
class ShowCardDetailLoopbackTest : public cardstest::CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        // The hook is emptied before InstallCards so that the installed screens answer, not ones
        // set earlier by the base fixture.
        AppHook<CardScreens>::Reset();
        InstallCards();
        auto settings = std::make_shared<MiscGameData>(*GameDatas::clientGameData);
        settings->MaxDecksPerPlayer = 4;
        GameDatas::clientGameData = settings;
        cardstest::RegisterCards({{1001, CardRarity::Common, RaceEnum::Stone, CardType::Unit, 2}});
        // One normal and one twinkle copy are owned, so the configuration's two copies of 1001 can
        // only be met by using both.
        OwnAndRefresh({1001, 1001 + CardSystem::TwinkleIDMin});
        auto rows = std::make_shared<OneRow>();
        rows->Row(1001, "[[1001,2]]", "Dragon");
        SrcFactory::t_cardshowContainer = rows;
        if (!GameCenter::gameMainSystem) GameCenter::gameMainSystem = std::make_unique<GameMainSystem>();
        GameCenter::gameMainSystem->PreCardPage = PreCardDetailPage::CardPackage;

        protocol::RegisterAll(catalogue);
        LocalGameServer::Options options;
        options.catalogue = &catalogue;
        server = std::make_unique<LocalGameServer>(options);
        // The reply carries the id that was asked for, because the view drops statistics of any
        // other card.
        server->On(ReqCardStatisticsMessage::ID, [](LocalGameServer::Connection& c, const ServerRequest& r) {
            ResCardStatisticsMessage reply;
            auto card = std::make_shared<CardStatisticsInfo>();
            if (auto m = std::dynamic_pointer_cast<ReqCardStatisticsMessage>(r.message)) card->CardId(m->CardId());
            card->FightTimes(8);
            card->DamageToBoxer(40);
            reply.Card(card);
            c.Send(reply);
        });
        // The answer holds only the group id 9; the name and the cards checked in the test come
        // from the client's side.
        server->On(ReqCreateCardGroupMessage::ID, [](LocalGameServer::Connection& c, const ServerRequest&) {
            ResCreateCardGroupResultMessage reply;
            reply.GroupId(9);
            c.Send(reply);
        });
        ASSERT_TRUE(link.Connect(*server, catalogue));
        // Routes the card system's messages into the connection. The hook holds this fixture, so
        // TearDown clears it before the link and the server go away.
        CardSystem::SendHook = [this](const Message& m) { link.net.SendMessage(m, m.GetId()); };
    }

    void TearDown() override {
        CardSystem::SendHook = nullptr;
        link.Close();
        server.reset();
        GameCenter::gameMainSystem.reset();
        CardsTest::TearDown();
    }

    // Declared ahead of the server, which keeps a pointer to it: members are destroyed in reverse
    // order, so the catalogue outlives its user.
    MessageCatalogue catalogue;
    std::unique_ptr<LocalGameServer> server;
    loopbacklink::LoopbackLink link;
};

TEST_F(ShowCardDetailLoopbackTest, StatisticsArriveAndTheCreatedDeckHoldsTheConfiguration) {
    engine::SceneObject* root = engine::SceneObject::CreateUi("Root");
    engine::SceneObject* detail =
        UITool::CreateObject(CustomResources::GetTemplateByName(ShowCardDetail::kTemplate), root->GetTransform());
    ASSERT_NE(detail, nullptr);
    ShowCardDetail* view = detail->GetComponent<ShowCardDetail>();
    ASSERT_NE(view, nullptr);
    view->ShowCardInfo(1001, engine::Vector3());
    // The reply arrives while the link is pumped, so the wait is on the text itself. The damage is
    // written in the same call and can be compared right after.
    ASSERT_TRUE(link.Pump([&] { return view->CardBattleCount->GetText() == "8"; }));
    EXPECT_EQ(view->CardHurt->GetText(), "40");

    cards->cardPage = CardSystem::CardPackagePage::CompleteMake;
    view->OpenDeck();
    auto& decks = Player::PlayerData->DeckList;
    // Waits for the deck and for its two cards, since the deck's presence in the list alone does
    // not show that it has been filled.
    ASSERT_TRUE(link.Pump([&] { return decks.size() == 1 && decks[0]->Deck.size() == 2; }));
    EXPECT_EQ(decks[0]->GroupId, 9);
    EXPECT_EQ(decks[0]->Name, LanguageTool::GetTextByKey("brul_Dragon"));
    EXPECT_EQ(view->TmpDeck, (std::vector<std::int32_t>{101001, 1001})) << "the twinkle copy first";
    EXPECT_EQ(decks[0]->Deck, (std::vector<std::int32_t>{1001, 101001})) << "the deck summary keeps its cards sorted";

    std::vector<std::int32_t> ids;
    for (const auto& r : server->Requests()) {
        // Integer division keeps the ids from 104000 to 104999, so 104207 passes and messages of
        // other groups are left out of the order check.
        if (r.id / 1000 == 104) ids.push_back(r.id);
        EXPECT_TRUE(r.checkOk) << r.id;
    }
    // Exactly one statistics request and one creation, in that order; a repeated send would fail
    // here.
    EXPECT_EQ(ids, (std::vector<std::int32_t>{104207, 104201}));
    EXPECT_TRUE(boxes->boxes.empty());
}

}  // namespace ShowCardDetailLoopback_thread_test
