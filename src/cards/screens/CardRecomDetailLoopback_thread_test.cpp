// The recommended deck's create button against the local game server on loopback: the request carries the
// deck's id, and the server's reply opens a new deck filled with the owned recommended cards while the detail
// closes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "cards/screens/CardRecommendControl.h"
#include "net/MessageCatalogue.h"
#include "net/Networker.h"
#include "protocol/Protocol.h"
#include "protocol/cards/CardMessages.h"
#include "support/LocalGameServer.h"
#include "support/LoopbackLink.h"
#include "support/cards/screens/RecommendTestFixture.h"

namespace CardRecomDetailLoopback_thread_test {

using Ids = std::vector<std::int32_t>;

// Puts a real connection under the recommendation fixture: what CardSystem sends goes over the
// link to a local server, and the replies come back through the normal message path.
class CardRecomDetailLoopbackTest : public recommendtest::RecommendTest {
protected:
    void SetUp() override {
        RecommendTest::SetUp();
        protocol::RegisterAll(catalogue);
        LocalGameServer::Options options;
        // The server keeps no catalogue of its own; it is given a pointer to the fixture's, which
        // must be filled first and outlive it.
        options.catalogue = &catalogue;
        server = std::make_unique<LocalGameServer>(options);
        // The server answers with the id it was asked for, as the game server does.
        server->On(ReqCreateCardGroupMessage::ID, [](LocalGameServer::Connection& c, const ServerRequest& r) {
            ResCreateCardGroupResultMessage reply;
            reply.Result(0);
            reply.GroupId(9001);
            // The id is copied only when the request decodes to the expected type, so a reply
            // naming deck 7 proves that the id survived the trip out and back.
            if (auto m = std::dynamic_pointer_cast<ReqCreateCardGroupMessage>(r.message)) reply.RecommedId(m->RecommedId());
            c.Send(reply);
        });
        ASSERT_TRUE(link.Connect(*server, catalogue));
        // Installed after the connection stands, so nothing is sent over a link that is not up.
        CardSystem::SendHook = [this](const Message& m) { link.net.SendMessage(m, m.GetId()); };
    }

    void TearDown() override {
        // The hook captures this fixture and its link, so it goes first; a send after the link has
        // closed would otherwise still reach it.
        CardSystem::SendHook = nullptr;
        link.Close();
        server.reset();
        RecommendTest::TearDown();
    }

    // Declared before the server, which points to it: members are destroyed in reverse order, so
    // the catalogue goes last.
    MessageCatalogue catalogue;
    std::unique_ptr<LocalGameServer> server;
    loopbacklink::LoopbackLink link;
};

TEST_F(CardRecomDetailLoopbackTest, TheServersReplyOpensTheOwnedRecommendedCardsAndClosesTheDetail) {
    ASSERT_NE(Open(), nullptr);
    CardRecomDetail* detail = CardRecomDetail::Instance();
    ASSERT_NE(detail, nullptr);
    // Two copies of 2001 and one of 2002 are owned, and exactly these three must turn up in the
    // new deck.
    OwnAndRefresh({2001, 2001, 2002});
    Decks({30});
    detail->showRecomDetail(CardSystem::RecommendRow(7));
    ASSERT_TRUE(detail->mask.TryGet()->ActiveSelf());
    detail->SetCard();

    // The reply arrives asynchronously, so the link is pumped until both effects are seen: a deck
    // is open and the detail's mask is off.
    ASSERT_TRUE(link.Pump([&] { return cards->deckInfo && !detail->mask.TryGet()->ActiveSelf(); }))
        << "the reply opens the new deck and closes the detail";
    EXPECT_EQ(cards->deckInfo->recommedId, 7);
    EXPECT_EQ(cards->deckInfo->GroupId, 9001);
    // Sorted as a copy because only the contents matter here, not the order in which the cards
    // were added.
    Ids deck = cards->deckInfo->Deck;
    std::sort(deck.begin(), deck.end());
    EXPECT_EQ(deck, (Ids{2001, 2001, 2002})) << "filled with the owned recommended cards, nothing more";

    Ids created;
    // Walks everything the server received, so a create request sent twice would show as a second
    // 7.
    for (const auto& r : server->Requests()) {
        EXPECT_TRUE(r.checkOk) << r.id;
        if (auto m = std::dynamic_pointer_cast<ReqCreateCardGroupMessage>(r.message)) created.push_back(m->RecommedId());
    }
    EXPECT_EQ(created, (Ids{7})) << "one create request, for the deck shown";
}

}  // namespace CardRecomDetailLoopback_thread_test
