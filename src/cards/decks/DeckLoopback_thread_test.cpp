// The deck traffic against the local game server on loopback: the card system's requests go out on the
// real link, a server scripted from the decoded requests answers, and the replies come back through the
// protocol's handlers.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "net/MessageCatalogue.h"
#include "net/Networker.h"
#include "protocol/Protocol.h"
#include "protocol/cards/CardMessages.h"
#include "support/LocalGameServer.h"
#include "support/LoopbackLink.h"
#include "support/cards/CardsTestFixture.h"

namespace DeckLoopback_thread_test {

using Ids = std::vector<std::int32_t>;
// One above the signed 32-bit range: 2^31 + 1 is 2147483649, so an id narrowed to 32 bits on the
// way in would no longer equal the one the server sent.
constexpr std::int64_t kCreated = (std::int64_t{1} << 31) + 1;
constexpr std::int64_t kCopied = (std::int64_t{1} << 31) + 2;

// Gives null when the decoded message is not an M, so the handlers test the result before they
// copy fields from it.
template <class M>
std::shared_ptr<M> As(const ServerRequest& request) {
    return std::dynamic_pointer_cast<M>(request.message);
}

class DeckLoopbackTest : public cardstest::CardsTest {
protected:
    // The order matters: the catalogue is filled before the server is given a pointer to it, the
    // handlers are in place before the link connects, and the send hook comes last because it
    // writes to the connected networker.
    void SetUp() override {
        CardsTest::SetUp();
        auto settings = std::make_shared<MiscGameData>();
        settings->DeckSizeLimit = 30;
        settings->MaxDecksPerPlayer = 4;
        GameDatas::clientGameData = settings;
        cardstest::RegisterCards({{1001, CardRarity::Common, RaceEnum::Stone, CardType::Unit, 2}});
        // The second id is the twinkle form of the same card, 101001 in the decks expected below.
        OwnAndRefresh({1001, 1001 + CardSystem::TwinkleIDMin});

        protocol::RegisterAll(catalogue);
        LocalGameServer::Options options;
        options.catalogue = &catalogue;
        server = std::make_unique<LocalGameServer>(options);
        // Replies computed from the decoded request, as a game server would.
        server->On(ReqCreateCardGroupMessage::ID, [](LocalGameServer::Connection& c, const ServerRequest& r) {
            ResCreateCardGroupResultMessage reply;
            reply.GroupId(kCreated);
            if (auto m = As<ReqCreateCardGroupMessage>(r)) reply.RecommedId(m->RecommedId());
            c.Send(reply);
        });
        server->On(ReqSetCardGroupMessage::ID, [](LocalGameServer::Connection& c, const ServerRequest& r) {
            ResSetCardGroupResultMessage reply;
            auto group = std::make_shared<CardGroupInfo>();
            if (auto m = As<ReqSetCardGroupMessage>(r)) {
                group->GroupId(m->GroupId());
                group->Cards(m->Cards());
            }
            reply.Group(group);
            c.Send(reply);
        });
        server->On(ReqSetCardGroupNameMessage::ID, [](LocalGameServer::Connection& c, const ServerRequest& r) {
            ResSetCardGroupNameResultMessage reply;
            if (auto m = As<ReqSetCardGroupNameMessage>(r)) {
                reply.GroupId(m->GroupId());
                reply.Name(m->Name());
            }
            c.Send(reply);
        });
        // The request is ignored and a fixed group comes back. Its name equals that of the saved
        // deck, so the different name expected later has to come from the client.
        server->On(ReqCopyCardGroupMessage::ID, [](LocalGameServer::Connection& c, const ServerRequest&) {
            ResCopyCardGroupInfoMessage reply;
            auto group = std::make_shared<CardGroupInfo>();
            group->GroupId(kCopied);
            group->Name("Mine");
            group->Cards({1001, 101001});
            reply.Group(group);
            c.Send(reply);
        });
        server->On(ReqDeleteCardGroupMessage::ID, [](LocalGameServer::Connection& c, const ServerRequest& r) {
            ResDeleteCardGroupResultMessage reply;
            if (auto m = As<ReqDeleteCardGroupMessage>(r)) reply.GroupId(m->GroupId());
            c.Send(reply);
        });

        ASSERT_TRUE(link.Connect(*server, catalogue));
        // From here on, what the card system sends leaves through the real networker instead of
        // being recorded.
        CardSystem::SendHook = [this](const Message& m) { net.SendMessage(m, m.GetId()); };
    }

    // Undone in reverse: the hook captures this fixture and goes first, then the link closes while
    // its server still exists, and the base fixture is torn down last.
    void TearDown() override {
        CardSystem::SendHook = nullptr;
        link.Close();
        server.reset();
        CardsTest::TearDown();
    }

    bool Pump(const std::function<bool()>& done) { return link.Pump(done); }

    MessageCatalogue catalogue;
    // Declared after the catalogue, so it is destroyed before the catalogue its options point to.
    std::unique_ptr<LocalGameServer> server;
    loopbacklink::LoopbackLink link;
    // Refers into link and must stay declared after it, since members are initialised in
    // declaration order.
    Networker& net = link.net;
};

TEST_F(DeckLoopbackTest, CreateSaveCopyAndDeleteRunEndToEnd) {
    auto& decks = Player::PlayerData->DeckList;
    CardSystem::RaceIndex = {static_cast<std::int32_t>(RaceEnum::Stone)};
    cards->OnReqCreateCardGroup();
    // The reply crosses a real connection, so the test pumps until the deck list shows its effect
    // rather than checking straight after the request.
    ASSERT_TRUE(Pump([&] { return decks.size() == 1; }));
    EXPECT_EQ(decks[0]->GroupId, kCreated);
    EXPECT_EQ(decks[0]->Deck, (Ids{1001, 101001}));

    // Save the deck under a group id above 32 bits, then copy it.
    decks[0]->GroupId = std::int64_t{1} << 32;
    decks[0]->Name = "Mine";
    // With this flag set, one confirm sends the cards, the name and then the copy request, and the
    // copy reply adds the second deck.
    cards->isCopy = true;
    cards->OnReqDeckConfirmOkEvent();
    ASSERT_TRUE(Pump([&] { return decks.size() == 2; }));
    EXPECT_EQ(decks[1]->GroupId, kCopied);
    EXPECT_EQ(decks[1]->Name, "Mine1") << "the copy is named apart from the deck it copies";
    EXPECT_EQ(decks[1]->Deck, (Ids{1001, 101001}));

    // Selects the copy, so the deck left afterwards must be the one saved under 2^32.
    cards->deckIndex = 1;
    cards->OnReqRemoveDeckConfirm();
    ASSERT_TRUE(Pump([&] { return decks.size() == 1; }));
    EXPECT_EQ(decks[0]->GroupId, std::int64_t{1} << 32);

    const auto requests = server->Requests();
    std::vector<std::int32_t> ids;
    for (const auto& r : requests) {
        // Keeps the ids 104000 to 104999, the deck requests, so other traffic on the link does not
        // disturb the order check.
        if (r.id / 1000 == 104) ids.push_back(r.id);
    }
    // In order: create, set cards, set name, copy, delete.
    EXPECT_EQ(ids, (std::vector<std::int32_t>{104201, 104203, 104202, 104206, 104204}));
    for (const auto& r : requests) EXPECT_TRUE(r.checkOk) << r.id;

    // The save's body: group id as eight bytes, the card count, then each card id as a varint.
    const auto saves = server->RequestsOf(ReqSetCardGroupMessage::ID);
    ASSERT_EQ(saves.size(), 1u);
    // The group id 2^32 is written high byte first. 1001 is 7 * 128 + 105, giving E9 07; 101001 is
    // 6 * 16384 + 21 * 128 + 9, giving 89 95 06, low seven bits first with the high bit marking
    // that more follows.
    const std::vector<std::uint8_t> body = {0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x02, 0xE9, 0x07, 0x89, 0x95, 0x06};
    ASSERT_GE(saves[0].raw.size(), body.size());
    // Compares just the tail of the raw bytes, so whatever precedes the body is left out; the size
    // assertion above keeps the iterator arithmetic in range.
    EXPECT_EQ(std::vector<std::uint8_t>(saves[0].raw.end() - static_cast<std::ptrdiff_t>(body.size()), saves[0].raw.end()), body);
    EXPECT_TRUE(boxes->boxes.empty());
}

}  // namespace DeckLoopback_thread_test
