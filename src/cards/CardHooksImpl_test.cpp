/*
 * Drives the card layer from both ends: server replies run through the protocol handlers into
 * CardSystem and the player's data, and app calls go through the hook slot that the fixture's
 * InstallCards has filled. A test builds a message or calls a hook, then reads the outcome from
 * Player, from the fixture's `cards` pointer or from the fade group. The player data and the card
 * system are made anew for each test, so state carries over only between the steps of one test.
 */
#include "cards/CardHooksImpl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "protocol/cards/CardHandlers.h"
#include "protocol/cards/CardMessages.h"
#include "support/ProtocolTestSupport.h"
#include "support/cards/CardsTestFixture.h"

namespace CardHooksImpl_test {

class CardHooksImplTest : public cardstest::CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        // The base set-up has to run first, because it creates the table these rows go into. Both
        // rows are indexed by rarity from zero: a Common card takes entry 0 and so adds 1 to a
        // deck's combat power, while a surplus Legendary takes entry 3 and pays 400 dust.
        globals->Row(CardSystem::kRarityAttackRow, "[1,10,100,1000]");
        globals->Row(CardSystem::kFenchenRarityRow, "[5,20,100,400]");
        cardstest::RegisterCards({{1001, CardRarity::Common, RaceEnum::Stone},
                                  {1002, CardRarity::Rare, RaceEnum::Zen},
                                  {1005, CardRarity::Legendary, RaceEnum::Zen}});
    }
    static std::shared_ptr<CardGroupInfo> Group(std::int64_t id, std::vector<std::int32_t> cards) {
        auto g = std::make_shared<CardGroupInfo>();
        g->GroupId(id);
        g->Name("deck " + std::to_string(id));
        g->Cards(std::move(cards));
        return g;
    }
};

TEST_F(CardHooksImplTest, ADecodedDeckListBecomesRecalculatedDecksInGroupOrder) {
    ResCardGroupInfoMessage sent;
    // The low 32 bits of 2^33 are all zero, so an id cut to 32 bits would become 0 and sort to the
    // front instead of the end.
    const std::int64_t big = std::int64_t{1} << 33;
    sent.Groups({Group(9, std::vector<std::int32_t>(30, 1001)), Group(big, {1002}), Group(3, {1001, 1002, 1002}),
                 Group(5, {})});
    // The default for fight type 1 decides the current deck. The type 2 entry is placed first and
    // names another group, so taking the first entry blindly would select deck 9.
    auto battleDefault = std::make_shared<DefalutCardGroupInfo>();
    battleDefault->FightType(1);
    battleDefault->GroupId(5);
    auto otherKind = std::make_shared<DefalutCardGroupInfo>();
    otherKind->FightType(2);
    otherKind->GroupId(9);
    sent.Defaults({otherKind, battleDefault});
    sent.UnlockedRecommendGroups({4, 8});
    // The message goes through its wire form and back, so the test covers the field encoding as
    // well as the handler.
    auto received = std::make_shared<ResCardGroupInfoMessage>();
    ASSERT_EQ(prototest::Decode(prototest::Encode(sent), *received), 0);

    // Stale values that the reply must replace: had the handler appended, there would be five
    // decks and three unlocked groups.
    Player::PlayerData->DeckList = {std::make_shared<DeckRecord>()};
    Player::PlayerData->UnlockedRecommendGroups = {1};
    prototest::RunHandler<ResCardGroupInfoHandler>(received);

    const auto& decks = Player::PlayerData->DeckList;
    ASSERT_EQ(decks.size(), 4u);
    EXPECT_EQ(decks[0]->GroupId, 3);
    EXPECT_EQ(decks[1]->GroupId, 5);
    EXPECT_EQ(decks[2]->GroupId, 9);
    EXPECT_EQ(decks[3]->GroupId, big) << "the id travels in full";
    EXPECT_EQ(decks[0]->Name, "deck 3");
    // Three cards fall short of the fixture's DeckSizeLimit of 30; deck 9 holds exactly 30 and is
    // usable.
    EXPECT_FALSE(decks[0]->IsUsable);
    EXPECT_EQ(decks[0]->Race1, 1);
    EXPECT_EQ(decks[0]->Race2, 4);
    // Copies are counted, not distinct cards: 1002 is in the deck twice.
    EXPECT_EQ(decks[0]->Race2Num, 2);
    // One Common at 1 and two Rares at 10 each: 1 + 10 + 10 = 21.
    EXPECT_EQ(decks[0]->CombatPower, 21);
    EXPECT_TRUE(decks[2]->IsUsable);
    EXPECT_EQ(decks[2]->CombatPower, 30);
    EXPECT_EQ(decks[1]->Race1, -1) << "an empty deck has no race";
    // The number is a position in the sorted list, not a group id: in the order 3, 5, 9, 2^33 deck
    // 5 stands at index 1.
    EXPECT_EQ(Player::CurrentDeckNumber(), 1) << "the battle default is deck 5";
    EXPECT_EQ(Player::PlayerData->UnlockedRecommendGroups, (std::vector<std::int32_t>{4, 8}));
}

TEST_F(CardHooksImplTest, TheCollectionIsRefilledCopyByCopy) {
    auto m = std::make_shared<ResCardLibInfoMessage>();
    auto entry = [](std::int32_t id, std::int32_t num) {
        auto e = std::make_shared<CardLibInfo>();
        e->CardId(id);
        e->Num(num);
        return e;
    };
    // Zero and negative counts add nothing, so only 2 + 1 copies remain, in the order of the
    // entries.
    m->Cards({entry(1001, 2), entry(101001, 1), entry(1002, 0), entry(1005, -4)});
    // Card 1002 is owned beforehand and has to vanish, because the reply replaces the collection.
    Own({1002});
    prototest::RunHandler<ResCardLibInfoHandler>(m);
    EXPECT_EQ(Player::PlayerData->HaveCardList, (std::vector<std::int32_t>{1001, 1001, 101001}));
    EXPECT_EQ(Player::CardList.size(), 3u) << "the owned views are rebuilt";

    // The second reply also starts from an empty list: the result is the cap of 99, not 99 on top
    // of the three copies from before.
    m->Cards({entry(1001, 1000000)});
    prototest::RunHandler<ResCardLibInfoHandler>(m);
    EXPECT_EQ(Player::PlayerData->HaveCardList.size(), static_cast<std::size_t>(CardSystemLink::kMaxCopiesPerEntry));
    EXPECT_TRUE(Logged("card 1001 arrives with 1000000 copies"));
}

TEST_F(CardHooksImplTest, NewCardNoticesAndGrantsFillTheNewCardLists) {
    auto notice = std::make_shared<ResNewCardsMessage>();
    // The repeated id is deliberate: a notice is taken over as it comes, with its order and
    // duplicates kept.
    notice->CardId({1002, 1001, 1002});
    prototest::RunHandler<ResNewCardsHandler>(notice);
    EXPECT_EQ(cards->NewCardList, (std::vector<std::int32_t>{1002, 1001, 1002}));

    struct Case {
        const char* name;
        std::vector<std::int32_t> owned;
        std::int32_t newcard;
        std::vector<std::int32_t> newList;
        std::vector<std::int32_t> fiveList;
    };
    // Two independent sources can mark the card: the grant when newcard is 1, and the gain when no
    // copy was owned. NewCardListFive gets the id only in the case where both apply.
    const Case cases[] = {
        // Unowned: the grant's own mark, then the card gain's mark for a first copy.
        {"unowned, new", {}, 1, {1002, 1002}, {1002}},
        {"owned, new", {1002}, 1, {1002}, {}},
        {"unowned, not new", {}, 0, {1002}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Own(c.owned);
        // The card system is shared by all cases and still holds the notice's ids, so each case
        // empties the three lists first.
        cards->NewCardList.clear();
        cards->NewCardListFive.clear();
        cards->RecNewCardList.clear();
        auto grant = std::make_shared<ResAddCardMessage>();
        grant->CardId(1002);
        grant->Newcard(c.newcard);
        prototest::RunHandler<ResAddCardHandler>(grant);
        EXPECT_EQ(cards->NewCardList, c.newList);
        EXPECT_EQ(cards->NewCardListFive, c.fiveList);
        // The owned lists hold nothing but 1002, so their size is the number of copies before the
        // grant.
        EXPECT_EQ(std::count(Player::PlayerData->HaveCardList.begin(), Player::PlayerData->HaveCardList.end(), 1002),
                  static_cast<std::ptrdiff_t>(c.owned.size() + 1))
            << "the copy is always acquired";
        // The received list gets the id once in every case, whether or not the card counts as new.
        EXPECT_EQ(cards->RecNewCardList, std::vector<std::int32_t>{1002});
    }
}

TEST_F(CardHooksImplTest, TheAppsCardHooksReachTheCardSystem) {
    CardHooks& hooks = AppHook<CardHooks>::Current();
    EXPECT_EQ(hooks.GetFenchenAboutRarity(3), 400);
    EXPECT_EQ(hooks.GetFenchenAboutRarity(-1), 0);
    EXPECT_EQ(hooks.GetFenchenFlasharity(0), 0) << "row 36 is missing";
    hooks.AddToNewCardList(1001);
    EXPECT_EQ(cards->NewCardList, std::vector<std::int32_t>{1001});
    // The id is recorded in its base form: 101002 becomes 1002.
    hooks.GetNewCardList(101002);
    EXPECT_EQ(cards->RecNewCardList, std::vector<std::int32_t>{1002});
    // Comparing addresses shows that the hook hands out the card system's own map and not a copy,
    // so entries added later are visible through it.
    EXPECT_EQ(hooks.CardInfoDict(), &cards->CardInfoDict);
    hooks.cardPage(CardHooks::CompleteMake);
    EXPECT_EQ(cards->cardPage, CardSystem::CardPackagePage::CompleteMake);
    hooks.cardPage(CardHooks::IsMaking);
    EXPECT_EQ(cards->cardPage, CardSystem::CardPackagePage::IsMaking);

    // The player's statistics lookup adds to the card system's map.
    const auto stats = Player::GetCardStatistics(1005);
    ASSERT_NE(stats, nullptr);
    EXPECT_TRUE(cards->CardInfoDict.ContainsKey(1005));

    // The player's dust for a surplus legendary comes from row 13.
    Own({1005});
    // Only the difference is checked, so the test does not depend on the starting amount of dust.
    const std::int32_t dustBefore = Player::PlayerData->Dust;
    Player::AcquireCard(1005, 1);
    EXPECT_EQ(Player::PlayerData->Dust - dustBefore, 400);

    // The two copies of 1001 fold into one entry with a count of 2, and 404 has no definition, so
    // it gets no entry.
    Own({1001, 1001, 404});
    hooks.RefreshCardCount();
    ASSERT_EQ(cards->cardOfPlayer.size(), 1u);
    EXPECT_EQ(cards->cardOfPlayer[0]->HasNum, 2);
}

TEST_F(CardHooksImplTest, TheHooksSplashIsTheCardLayersFaderOnTheObjectsFadeGroup) {
    CardHooks& hooks = AppHook<CardHooks>::Current();
    // Without an object there is nothing to fade, and the caller gets null back instead of a
    // fader.
    EXPECT_EQ(hooks.MakeUISplash(nullptr, true, false), nullptr);
    engine::SceneObject* o = engine::SceneObject::Create("Splash");
    auto splash = hooks.MakeUISplash(o, true, false);
    ASSERT_NE(splash, nullptr);
    auto* group = o->GetComponent<engine::FadeGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha, 0) << "the default kind starts transparent";
    int waits = 0;
    int outs = 0;
    splash->StartSplash(2, -1, Callback<>(), Callback<>([&waits] { ++waits; }), Callback<>(),
                        Callback<>([&outs] { ++outs; }));
    // In at 2 a second, then held until the end signal after more than a second.
    for (int i = 0; i < 4; ++i) {
        // Update takes no time argument, so the runtime is stepped before it. At 2 a second the
        // fade needs two of these quarter-second steps; the other two already belong to the hold.
        engine::Runtime::Current()->Step(0.25);
        splash->Update();
    }
    EXPECT_FLOAT_EQ(group->alpha, 1);
    for (int i = 0; i < 8; ++i) {
        engine::Runtime::Current()->Step(0.25);
        splash->Update();
    }
    // The wait callback comes once for the whole hold, not once per update.
    EXPECT_EQ(waits, 1);
    EXPECT_FLOAT_EQ(group->alpha, 1) << "no end signal yet";
    // Only this broadcast ends the hold; the half-second fade-out then fits into the four steps
    // below.
    EventManager::Instance().Broadcast(UIEventDefine::UISplashWaitEnd);
    for (int i = 0; i < 4; ++i) {
        engine::Runtime::Current()->Step(0.25);
        splash->Update();
    }
    EXPECT_EQ(outs, 1);
    // The fader works on the object's fade group, so it is released before the object is
    // destroyed.
    splash.reset();
    engine::SceneObject::DestroyImmediate(o);
}

}  // namespace CardHooksImpl_test
