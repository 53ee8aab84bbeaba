/*
 * Drives the drag layer on a card manager built by the fixture, mostly through a collection tile
 * that forwards its drag events, and directly where a deck row or a press would start it.
 * Editing(n) gives an open deck of n cards, TileOf draws the wanted card on the first tile, and
 * At(dx) gives a pointer on the collection side for a negative dx and on the deck side for a
 * positive one. Results are read from the layer's visible looks, the deck's id list and the
 * recorded message boxes.
 */
#include "cards/screens/MoveCardInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cards/screens/CardOfPlayer.h"
#include "config/CardInfo.h"
#include "engine/input/PointerData.h"
#include "engine/runtime/Runtime.h"
#include "support/cards/screens/CardManagerTestFixture.h"

namespace MoveCardInfo_test {

// Adds a tile for a chosen card, a copy counter and the visibility of both looks to the shared
// fixture. The looks are read through MoveCardInfo::Instance without a null check, so a test has
// to open the manager before asking for them.
class MoveCardInfoTest : public cardmanagertest::CardManagerTest {
protected:
    // The first tile, drawn for the collection record of `id` as the page lists it.
    CardOfPlayer* TileOf(CardControl* m, std::int32_t id) {
        // The list may hold empty entries, so each is tested before its id is read.
        auto it = std::find_if(cards->cardDisplayList.begin(), cards->cardDisplayList.end(),
                               [id](const auto& c) { return c && c->GetCardID() == id; });
        // Null tells the test that the card is not listed, so callers assert on the result before
        // dragging.
        if (it == cards->cardDisplayList.end()) return nullptr;
        CardOfPlayer* tile = m->displayCardList[0].TryGet();
        if (tile == nullptr) return nullptr;
        tile->Refresh(*it);
        tile->Refresh(nullptr, 0);
        return tile;
    }
    static engine::PointerData At(float dx) { return PointerAt(dx); }
    std::int32_t Copies(std::int32_t id) const {
        // The deck stores one id per copy, so a deck with three entries of 1001 counts 3.
        return static_cast<std::int32_t>(std::count(cards->deckInfo->Deck.begin(), cards->deckInfo->Deck.end(), id));
    }
    static bool BigCardShown() { return MoveCardInfo::Instance->BigCardShown(); }
    static bool RowLookShown() { return Shown(MoveCardInfo::Instance->CardInDeckTrans); }
};

TEST_F(MoveCardInfoTest, TheShippedLayerIsFilledAndStartsHidden) {
    ASSERT_NE(Open(), nullptr);
    MoveCardInfo* layer = MoveCardInfo::Instance.Get();
    ASSERT_NE(layer, nullptr);
    // Pairing each reference with its name lets a failure say which one the template left empty.
    // The loop expects rather than asserts, so one run reports all the empty ones.
    const std::vector<std::pair<const char*, bool>> fields = {
        {"UIUICardCommonForm", layer->UIUICardCommonForm.TryGet() != nullptr}, {"CardTrans", layer->CardTrans.TryGet() != nullptr},
        {"CardInDeckTrans", layer->CardInDeckTrans.TryGet() != nullptr}, {"CardNameText", layer->CardNameText.TryGet() != nullptr},
        {"CardCostText", layer->CardCostText.TryGet() != nullptr}, {"CardRaceIcon", layer->CardRaceIcon.TryGet() != nullptr},
        {"CardIcon", layer->CardIcon.TryGet() != nullptr}, {"LongImage", layer->LongImage.TryGet() != nullptr},
        {"Twinkle", layer->Twinkle.TryGet() != nullptr}, {"TwinkleBack", layer->TwinkleBack.TryGet() != nullptr},
        {"GlassMask", layer->GlassMask.TryGet() != nullptr},
    };
    for (const auto& [name, set] : fields) EXPECT_TRUE(set) << name;
    EXPECT_FALSE(BigCardShown());
    EXPECT_FALSE(RowLookShown());
    EXPECT_FALSE(Shown(layer->GlassMask));
    EXPECT_EQ(layer->xPos, CardControl::Instance->xdistance);
    // The pointer is taken from the screen centre.
    const engine::Vector3 w = layer->PointerToWorld(engine::Vector2(layer->screenOffset.x + 10, layer->screenOffset.y - 20));
    EXPECT_FLOAT_EQ(w.x, 10 * layer->screenScale.x);
    EXPECT_FLOAT_EQ(w.y, -20 * layer->screenScale.y);
    EXPECT_EQ(w.z, 0);
}

TEST_F(MoveCardInfoTest, ATileDraggedShowsTheBigCardOverTheCollectionAndTheRowLookOverTheDeck) {
    CardControl* m = Editing(10);
    ASSERT_NE(m, nullptr);
    CardOfPlayer* tile = TileOf(m, 1011);
    ASSERT_NE(tile, nullptr);
    // The press is on the collection side, so the big card is the look to expect before any move.
    engine::PointerData press = At(-200);
    tile->OnBeginDrag(press);
    EXPECT_TRUE(MoveCardInfo::Instance->isCanDrag);
    EXPECT_TRUE(BigCardShown());
    EXPECT_EQ(TextOf(tile->CountText), "x0");
    // The moves cross the border in both directions, and -1 and 1 sit just either side of it, so a
    // border that is off by more than a step fails. Each move must also hide the look of the side
    // it left.
    const struct {
        float dx;
        bool big, row;
    } moves[] = {{120, false, true}, {-1, true, false}, {1, false, true}, {-300, true, false}};
    for (const auto& mv : moves) {
        engine::PointerData data = At(mv.dx);
        tile->OnDrag(data);
        EXPECT_EQ(BigCardShown(), mv.big) << mv.dx;
        EXPECT_EQ(RowLookShown(), mv.row) << mv.dx;
    }
}

TEST_F(MoveCardInfoTest, TheDropDecidesWhatHappensToTheDeck) {
    // The cases combine where the card comes from, the side it is dropped on and the deck size. 29
    // is the last size that accepts a card and 30 is kDeckFull, so the two differ only in the
    // limit.
    const struct {
        const char* name;
        std::size_t deckSize;
        bool fromDeck;
        float dx;
        std::int32_t change;  // of the dragged card's copies in the deck
        bool fullBox;
    } cases[] = {
        {"a tile on the deck at 29", 29, false, 100, +1, false},
        {"a tile on the deck at 30", 30, false, 100, 0, true},
        {"a tile back on the collection", 29, false, -100, 0, false},
        {"a row on the collection", 20, true, -100, -1, false},
        {"a row back on the deck", 20, true, 100, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The box list outlives a pass of the loop, so a message from the full deck would
        // otherwise be counted in the next case.
        boxes->boxes.clear();
        CardControl* m = Editing(c.deckSize);
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(cards->deckCardNum(), static_cast<std::int32_t>(c.deckSize));
        MoveCardInfo* layer = MoveCardInfo::Instance.Get();
        // The row case expects to lose a copy, so 1001 must be in the deck that Editing builds.
        // The tile case at 29 expects to gain one, so 2001 must still have a copy to add.
        const std::int32_t id = c.fromDeck ? 1001 : 2001;
        const std::int32_t before = Copies(id);
        engine::PointerData data = At(c.dx);
        if (c.fromDeck) {
            // As a deck row starts it.
            auto record = std::make_shared<CardInfo>(DBtools::getCardMod(id));
            // Without this flag OnDrag returns before it moves the layer, and the drop would be
            // judged by an old position.
            layer->isCanDrag = true;
            layer->isDragFromDeck = true;
            layer->isSingleCard = false;
            layer->Refresh(record);
            // One move is needed before the drop even at the same point, because OnEndDrag reads
            // the position that OnDrag sets.
            layer->OnDrag(data);
            layer->OnEndDrag(data);
        } else {
            CardOfPlayer* tile = TileOf(m, id);
            ASSERT_NE(tile, nullptr);
            tile->OnBeginDrag(data);
            tile->OnDrag(data);
            tile->OnEndDrag(data);
        }
        EXPECT_EQ(Copies(id) - before, c.change);
        EXPECT_FALSE(layer->isCanDrag);
        EXPECT_FALSE(BigCardShown());
        EXPECT_FALSE(RowLookShown());
        // Asserted, not expected, because the checks below index the first box.
        ASSERT_EQ(boxes->boxes.size(), c.fullBox ? 1u : 0u);
        if (c.fullBox) {
            EXPECT_EQ(boxes->boxes[0].title, "brul_提示");
            EXPECT_EQ(boxes->boxes[0].text, "brul_套牌张数已满");
            EXPECT_EQ(boxes->boxes[0].mode, 1);
        }
    }
}

TEST_F(MoveCardInfoTest, ALimitedTileClearsItsNewMarkButStartsNoDrag) {
    CardControl* m = Editing(30);
    ASSERT_NE(m, nullptr);
    CardOfPlayer* tile = TileOf(m, 1001);  // all three copies are in the deck
    ASSERT_NE(tile, nullptr);
    // The case means nothing unless the tile is at its limit, so this is checked before the drag.
    ASSERT_TRUE(tile->isNumLimit);
    cards->NewCardList = {1001};
    // Messages sent while the manager opened are dropped, so the count below covers the drag
    // alone.
    sent.clear();
    const std::int32_t before = Copies(1001);
    // The pointer is on the deck side, where a drag that did start would show the row look and
    // reach the drop on the deck.
    engine::PointerData data = At(100);
    tile->OnBeginDrag(data);
    tile->OnDrag(data);
    tile->OnEndDrag(data);
    EXPECT_FALSE(BigCardShown());
    EXPECT_FALSE(RowLookShown());
    EXPECT_EQ(Copies(1001), before);
    // The refused drag still reports the seen card exactly once, and the id leaves the list.
    EXPECT_EQ(SentCount(104205), 1u);
    EXPECT_TRUE(cards->NewCardList.empty());
}

TEST_F(MoveCardInfoTest, OutsideTheEditorATileDragsNothing) {
    Own({1011});
    CardControl* m = Open();
    ASSERT_NE(m, nullptr);
    // Being outside the editor is what is tested, and the flag is static, so its value is
    // confirmed first.
    ASSERT_FALSE(CardSystem::isInDeckFace);
    CardOfPlayer* tile = TileOf(m, 1011);
    ASSERT_NE(tile, nullptr);
    // On the collection side a started drag would show the big card, so its absence proves the
    // refusal.
    engine::PointerData data = At(-100);
    tile->OnBeginDrag(data);
    tile->OnDrag(data);
    EXPECT_FALSE(BigCardShown());
}

TEST_F(MoveCardInfoTest, TheSecondFocusChangeDropsAShowingBigCard) {
    CardControl* m = Editing(10);
    ASSERT_NE(m, nullptr);
    CardOfPlayer* tile = TileOf(m, 1011);
    ASSERT_NE(tile, nullptr);
    // OnAppFocus ends a drag only while the big card shows, so the card is held on the collection
    // side.
    engine::PointerData data = At(-100);
    tile->OnBeginDrag(data);
    tile->OnDrag(data);
    ASSERT_TRUE(BigCardShown());
    // The true or false sent with the event does not matter to the layer; only the number of
    // changes does.
    engine::Runtime::Current()->SendAppEvent(engine::AppEvent::Focus, false);
    Frames(1);
    EXPECT_TRUE(MoveCardInfo::Instance->isOnFous);
    EXPECT_TRUE(BigCardShown()) << "the first change only flips the flag";
    EXPECT_TRUE(MoveCardInfo::Instance->isCanDrag);
    engine::Runtime::Current()->SendAppEvent(engine::AppEvent::Focus, true);
    Frames(1);
    EXPECT_FALSE(MoveCardInfo::Instance->isOnFous);
    EXPECT_FALSE(BigCardShown());
    EXPECT_FALSE(MoveCardInfo::Instance->isCanDrag) << "ended as a drop";
}

TEST_F(MoveCardInfoTest, ThePressPreviewShowsOneCardAtTheRestPlaceUntilReleased) {
    ASSERT_NE(Open(), nullptr);
    MoveCardInfo* layer = MoveCardInfo::Instance.Get();
    auto first = std::make_shared<CardInfo>(DBtools::getCardMod(1001));
    auto second = std::make_shared<CardInfo>(DBtools::getCardMod(1002));
    // The position is far from the rest place on purpose: the card must appear at mCardPos
    // whatever is passed in.
    layer->OnPressCard(first, engine::Vector3(500, 500, 0), true);
    EXPECT_TRUE(layer->isPressing);
    EXPECT_TRUE(BigCardShown());
    const engine::Vector3 at = layer->CardTrans->Position();
    EXPECT_FLOAT_EQ(at.x, layer->mCardPos.x);
    EXPECT_FLOAT_EQ(at.y, layer->mCardPos.y);
    layer->OnPressCard(second, engine::Vector3(0, 0, 0), true);
    // Shared pointers compare by address, so this checks that the very same record is kept.
    EXPECT_EQ(layer->cardInfo, first) << "a second press while the preview shows changes nothing";
    // Turned on by hand, so that the release is seen to turn it off.
    layer->GlassMask->SetActive(true);
    layer->OnPressCard(first, engine::Vector3(0, 0, 0), false);
    EXPECT_FALSE(layer->isPressing);
    EXPECT_FALSE(BigCardShown());
    EXPECT_FALSE(Shown(layer->GlassMask));
}

TEST_F(MoveCardInfoTest, TheRowLookShowsTwinkleStripesOnlyForAnAllTwinkleDeckEntry) {
    Materials({"TwinkleStripes_0", "DeckEditorBack0"});
    ASSERT_NE(Make(), nullptr);
    MoveCardInfo* layer = MoveCardInfo::Instance.Get();
    const struct {
        const char* name;
        bool group;
        std::int32_t copies, twinkle;
        std::string stripes, back;
        float scale;
    } cases[] = {
        {"collection record", false, 1, 0, "none", "none", 0},
        {"all twinkle", true, 2, 2, "TwinkleStripes_0", "DeckEditorBack0", 1},
        {"mixed", true, 3, 1, "none", "none", 0},
        {"normal only", true, 2, 0, "none", "none", 0},
    };
    // All cases run on one layer, so the mixed entry after the all-twinkle one also proves that
    // the stripes and the back material are taken away again.
    for (const auto& c : cases) {
        std::shared_ptr<CardInfo> card;
        CardInfo base(DBtools::getCardMod(1001));
        // Only a group carries copy counts. The collection record goes in as a plain CardInfo and
        // must take the path without stripes.
        if (c.group) {
            auto entry = std::make_shared<CardSystem::CardInCardGroup>(base);
            entry->CardNum = c.copies;
            entry->TwinkleCount = c.twinkle;
            // Keeps the entry consistent: 3 copies with 1 twinkle leave 2 normal ones.
            entry->NoTwinkleCount = c.copies - c.twinkle;
            card = entry;
        } else {
            card = std::make_shared<CardInfo>(base);
        }
        layer->Refresh(card);
        // At scale 0 the twinkle image is invisible, so its material is checked only where it
        // shows.
        if (c.scale > 0) {
            EXPECT_EQ(MaterialOf(layer->Twinkle.TryGet()), c.stripes) << c.name;
        }
        EXPECT_EQ(MaterialOf(layer->TwinkleBack.TryGet()), c.back) << c.name;
        EXPECT_EQ(layer->Twinkle->Owner()->GetTransform()->LocalScale().x, c.scale) << c.name;
        // Cost and race strip come from the base card, so they must be the same in all four cases.
        EXPECT_EQ(TextOf(layer->CardCostText), std::to_string(base.dCardInfo->Cost)) << c.name;
        EXPECT_EQ(SpriteOf(layer->LongImage.TryGet()), "Sprites/UI/CardControl/dm_btn_race0") << c.name;
    }
}

}  // namespace MoveCardInfo_test
