/*
 * Exercises one tile of the card manager: its covers and copy count, its new mark, its recommended
 * sign, and how it answers taps and drags. The first three tests draw the first tile straight from
 * a made-up record through Tile and compare its widgets. The last two send presses through the
 * input driver, so hit testing and the drag path run on real canvases at real screen sizes. Loops
 * reuse state such as the open manager, the sent messages and the previous detail page, so each
 * pass sets or clears what it checks before acting.
 */
#include "cards/screens/CardOfPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/lobby/GameMain.h"
#include "cards/CardHooksImpl.h"
#include "config/CardInfo.h"
#include "engine/device/Device.h"
#include "engine/input/InputDriver.h"
#include "engine/input/UiInput.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "support/cards/screens/CardManagerTestFixture.h"
#include "support/engine/ui/UiTestSupport.h"
#include "ui/framework/UIManager.h"

namespace CardOfPlayer_test {

class CardOfPlayerTest : public cardmanagertest::CardManagerTest {
protected:
    // The first tile of the open manager, drawn for a record with `free` and `owned` copies.
    CardOfPlayer* Tile(std::int32_t id, std::int32_t free, std::int32_t owned) {
        // Opens the manager only when none is open, so a loop that calls this repeatedly keeps
        // redrawing the same tile. Null comes back when there is no manager or no first tile,
        // which is why callers assert before use.
        CardControl* m = CardControl::Instance.Get();
        if (m == nullptr) m = Open();
        CardOfPlayer* tile = m != nullptr ? m->displayCardList[0].TryGet() : nullptr;
        if (tile == nullptr) return nullptr;
        // A new record for each call holds the counts, so one case's numbers do not carry over
        // into the next.
        auto record = std::make_shared<CardInfo>(DBtools::getCardMod(id));
        record->CardNum = free;
        record->HasNum = owned;
        tile->Refresh(record);
        return tile;
    }
};

// Pins which cover wins. With no free copy the number cover shows and the race cover stays off,
// even for a race that does not fit; the shared CardMask is on whenever either of them is.
TEST_F(CardOfPlayerTest, CoversFollowTheDeckRacesAndTheFreeCopies) {
    const struct {
        const char* name;
        std::vector<std::int32_t> races;
        std::int32_t free;
        bool mask, raceMask, numMask;
        std::string count;
    } cases[] = {
        {"no deck races", {}, 2, false, false, false, "2/3"},
        {"the race fits", {0, 2}, 1, false, false, false, "1/3"},
        {"the race does not fit", {1, 2}, 1, true, true, false, "1/3"},
        {"no free copy", {0, 2}, 0, true, false, true, "<Color=#e60012>0</Color>/3"},
        {"no free copy and no fit", {1, 2}, 0, true, false, true, "<Color=#e60012>0</Color>/3"},
    };
    for (const auto& c : cases) {
        CardOfPlayer* tile = Tile(1001, c.free, 3);
        ASSERT_NE(tile, nullptr);
        // The tile still carries the look of the case before it. Turning the cover off first means
        // that a cover expected to be on was put there by the Refresh below.
        tile->CardMask->SetActive(false);
        tile->Refresh(&c.races, 0);
        EXPECT_EQ(Shown(tile->CardMask), c.mask) << c.name;
        EXPECT_EQ(Shown(tile->RaceMask), c.raceMask) << c.name;
        EXPECT_EQ(Shown(tile->NumMask), c.numMask) << c.name;
        // The text is free copies over owned ones: 2 free of 3 gives 2/3, and a free count of 0 is
        // wrapped in a colour tag while the owned count stays plain.
        EXPECT_EQ(TextOf(tile->CountText), c.count) << c.name;
        EXPECT_EQ(tile->isNumLimit, c.free <= 0) << c.name;
    }
}

// All three tutorial states expect the same outcome, with 42 and 43 lying on either side of a step
// the click must not depend on. The tile has no free copy here, so the click has to work on a
// covered tile too.
TEST_F(CardOfPlayerTest, AClickClearsTheNewMarkAndTellsTheServerOnce) {
    const struct {
        const char* name;
        bool tutorial;
        std::int32_t guideId;
    } cases[] = {{"no tutorial", false, 0}, {"tutorial before 43", true, 42}, {"tutorial at 43", true, 43}};
    for (const auto& c : cases) {
        CardOfPlayer* tile = Tile(1001, 0, 3);
        ASSERT_NE(tile, nullptr);
        // The list has to hold the card before Refresh runs, because the mark is drawn from it.
        cards->NewCardList = {1001};
        tile->Refresh(nullptr, 0);
        EXPECT_TRUE(Shown(tile->NewCardBg)) << c.name;
        Tutorial().formExists = c.tutorial;
        Player::PlayerData->GuideId = c.guideId;
        // Cleared after the drawing, so that the count below covers nothing but the two clicks.
        sent.clear();
        CallLog::Clear();
        // The first click removes the card from the new list; the second finds nothing to clear
        // and sends nothing, which leaves one message for two clicks.
        tile->ClickCard();
        tile->ClickCard();
        EXPECT_FALSE(Shown(tile->NewCardBg)) << c.name;
        EXPECT_EQ(SentCount(104205), 1u) << c.name;
        EXPECT_TRUE(cards->NewCardList.empty()) << c.name;
        EXPECT_EQ(GameCenter::gameMainSystem->PreCardPage, PreCardDetailPage::CardPackage) << c.name;
    }
}

TEST_F(CardOfPlayerTest, TheRecommendedSignComparesCountsOfBothVariantsAndNeedsNoRaceFilter) {
    // Row 7 asks for two copies of 1001 and one of 1002. The deck is tied to it by recommedId,
    // which is how the tile finds the wanted counts.
    recommend->Row(7, 0, "[0]", "[[1001,2],[1002,1]]", "rec");
    auto deck = std::make_shared<DeckRecord>();
    deck->recommedId = 7;
    cards->deckInfo = deck;
    // Ids 1001 and 101001 count as one card. A deck with {1001, 1001} holds 2 of 2, so the 101001
    // tile has no sign; a deck with {101001} holds 1 of 2, so the 1001 tile keeps it. A raceCache
    // of -1 means no filter, and 0 is already a filter that hides the sign.
    const struct {
        const char* name;
        std::int32_t id;
        std::vector<std::int32_t> inDeck;
        std::int32_t raceCache;
        bool sign;
    } cases[] = {
        {"wanted twice, none in the deck", 1001, {}, -1, true},
        {"twinkle tile, two normal copies in the deck", 101001, {1001, 1001}, -1, false},
        {"one of two in the deck", 1001, {101001}, -1, true},
        {"a race filter", 1001, {}, 0, false},
        {"not recommended", 1003, {}, -1, false},
    };
    for (const auto& c : cases) {
        CardOfPlayer* tile = Tile(c.id, 1, 3);
        ASSERT_NE(tile, nullptr);
        // The manager's deck is this same shared object, so changing it here is enough. Deck and
        // filter are set after the tile is drawn, and the explicit sign refresh has to pick them
        // up.
        deck->Deck = c.inDeck;
        cards->RaceCache = c.raceCache;
        tile->RefreshRecommendSign();
        EXPECT_EQ(tile->RecommendSignShown(), c.sign) << c.name;
    }
}

// The shipped manager on a 1280 x 720 camera canvas as the lobby's (world origin at the screen's centre,
// one unit a pixel), driven as a finger would: each of the eight tiles' faces is
// the front hit at its own screen point (no cover in the way), a tap there runs the tile's click and a
// drag from it onto the deck side adds the card as the drag hooks do.
TEST_F(CardOfPlayerTest, TheShippedTilesTakeTapsAndDragsAtTheirScreenPoints) {
    engine::Canvas* canvas = engine::uitest::MakeCanvas("Canvas");
    engine::Screen::SetResolution(1280, 720);
    engine::SceneObject* eye = engine::SceneObject::Create("UICamera");
    eye->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // The orthographic size is half the visible height: 360 up and 360 down make the 720 pixels,
    // so one world unit equals one pixel.
    camera->orthographicSize = 360;
    canvas->renderMode = engine::RenderMode::ScreenCamera;
    canvas->worldCamera = camera;
    // The camera stands at z -10 and the plane is 10 in front of it, which puts the canvas at z 0.
    canvas->planeDistance = 10;
    // Measured once the resolution, camera and render mode are in place, since the root rect
    // depends on all of them.
    canvas->UpdateRootRect();
    engine::uitest::MakeEventSystem();
    root->GetTransform()->SetParent(canvas->GetTransform(), false);
    // The lobby's root fills the screen, as the manager's panels anchored to its edges expect.
    engine::UiRect* lobbyRect = root->GetTransform()->AsUiRect();
    lobbyRect->SetAnchorMin({0, 0});
    lobbyRect->SetAnchorMax({1, 1});
    lobbyRect->SetSizeDelta({0, 0});
    CardControl* m = Editing(5);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->displayCardList.size(), 8u);
    // Marks the card of every filled tile as new, so that later checks can tell the tapped tile,
    // which loses its mark, from a neighbour that keeps it.
    cards->NewCardList.clear();
    for (const auto& ref : m->displayCardList) {
        if (CardOfPlayer* tile = ref.TryGet(); tile != nullptr && tile->cardInfo) cards->NewCardList.push_back(tile->CardId);
    }
    m->RefreshCardAll(false);
    Frames(1);

    // Kept for two purposes: proving that no two tiles share a point, and giving the presses below
    // their positions.
    std::vector<engine::Vector2> points;
    for (std::size_t i = 0; i < m->displayCardList.size(); ++i) {
        CardOfPlayer* tile = m->displayCardList[i].TryGet();
        ASSERT_NE(tile, nullptr);
        ASSERT_TRUE(tile->Owner()->ActiveInHierarchy()) << "tile " << i;
        UICardCommonForm* face = tile->UIUICardCommonForm.TryGet();
        ASSERT_NE(face, nullptr);
        const std::optional<engine::Vector2> at = engine::InputDriver::ScreenPointOf(face->Owner());
        ASSERT_TRUE(at.has_value()) << "tile " << i;
        EXPECT_GE(at->x, 0.0f);
        EXPECT_LE(at->x, 1280.0f);
        EXPECT_GE(at->y, 0.0f);
        EXPECT_LE(at->y, 720.0f);
        for (const engine::Vector2& other : points) EXPECT_NE(*at, other) << "tile " << i;
        points.push_back(*at);
        // The front hit may be any part below the face, so the check asks for descent and not for
        // one particular object. A cover lying over the face would be the hit instead and fail
        // here.
        engine::SceneObject* top = engine::UiInput::Current()->HitTestTop(*at).Object();
        ASSERT_NE(top, nullptr) << "tile " << i;
        EXPECT_TRUE(top->GetTransform()->IsChildOf(face->Owner()->GetTransform()))
            << "tile " << i << ": " << top->Name() << " is in front";
    }

    engine::InputDriver driver(Rt());
    CardOfPlayer* tile = m->displayCardList[2].TryGet();
    ASSERT_TRUE(Shown(tile->NewCardBg));
    sent.clear();
    // Starts from None so that the CardPackage expected below can have come from the tap alone.
    GameCenter::gameMainSystem->PreCardPage = PreCardDetailPage::None;
    driver.Press(points[2]);
    driver.Release();
    EXPECT_FALSE(Shown(tile->NewCardBg)) << "the tap ran the tile's click";
    EXPECT_EQ(SentCount(104205), 1u);
    EXPECT_EQ(GameCenter::gameMainSystem->PreCardPage, PreCardDetailPage::CardPackage);
    EXPECT_TRUE(Shown(m->displayCardList[3]->NewCardBg)) << "only the tapped tile";

    // A drag from the first free tile to the deck side drops its card into the deck.
    tile = m->displayCardList[0].TryGet();
    ASSERT_TRUE(tile->cardInfo);
    ASSERT_GE(tile->cardInfo->CardNum, 1);
    const std::int32_t before = cards->deckCardNum();
    const std::optional<engine::Vector2> deckSide = engine::InputDriver::ScreenPointOf(m->CardChangeTran->Owner());
    ASSERT_TRUE(deckSide.has_value());
    sent.clear();
    // The tap above left CardPackage behind. Back at None, an unchanged value after the drag shows
    // that the release did not also count as a click.
    GameCenter::gameMainSystem->PreCardPage = PreCardDetailPage::None;
    // The target lies 120 pixels to the right of the divider, well onto the deck side. Tile 0
    // still has its new mark because only tile 2 was tapped, so this drag accounts for the one
    // message expected.
    driver.Drag(points[0], *deckSide + engine::Vector2(120, 0), 6);
    EXPECT_EQ(cards->deckCardNum(), before + 1) << "the drag hooks carried the card onto the deck";
    EXPECT_EQ(SentCount(104205), 1u) << "the drag cleared the tile's new mark";
    EXPECT_EQ(GameCenter::gameMainSystem->PreCardPage, PreCardDetailPage::None) << "no click follows a drag";
}

// The manager as the running client has it: opened on the UI root by the card hook (its own canvas, seen
// by the UI root's camera, sized against its 1280 x 720 reference), beside a lobby canvas under the same
// camera, on the client's screen and on others. A finger presses the first tile, moves over the editor's
// deck list in eight steps and lets go: the card joins the deck. Let go over the collection, the deck stays.
TEST_F(CardOfPlayerTest, ADragOntoTheDeckListAddsTheCardOnTheClientsScreens) {
    // The first two sizes share the 16:9 ratio and differ in scale alone. 2400 x 1080 is wider at
    // 20:9 and 2048 x 1536 is narrower at 4:3, so the canvas is fitted on both sides of its
    // reference ratio.
    const struct {
        const char* name;
        int width, height;
    } cases[] = {
        {"the client's screen", 1920, 1080},
        {"the reference size", 1280, 720},
        {"a wide phone", 2400, 1080},
        {"a tablet", 2048, 1536},
    };
    UIManager::Initialize();
    // The UI root's event system, switched on as the client's game states switch it on.
    ASSERT_NE(UIManager::Instance().EventSystem(), nullptr);
    UIManager::Instance().EventSystem()->Owner()->SetActive(true);
    // Hit tests go through the current input, so it has to be the UI root's event system and not
    // one left by something else.
    ASSERT_EQ(engine::UiInput::Current(), UIManager::Instance().EventSystem());
    engine::Camera* camera = UIManager::Instance().UICamera();
    ASSERT_NE(camera, nullptr);
    engine::SceneObject* lobbyRoot = engine::SceneObject::CreateUi("UIGameMain");
    lobbyRoot->GetTransform()->SetParent(UIManager::Instance().LevelRoot(UILevelDefine::KNone), false);
    engine::SceneObject* lobbyCanvasObj = engine::SceneObject::CreateUi("GameMainCanvas");
    lobbyCanvasObj->GetTransform()->SetParent(lobbyRoot->GetTransform(), false);
    auto* lobbyCanvas = lobbyCanvasObj->AddComponent<engine::Canvas>();
    lobbyCanvas->renderMode = engine::RenderMode::ScreenCamera;
    lobbyCanvas->worldCamera = camera;
    GameMain* lobby = lobbyRoot->AddComponent<GameMain>();
    lobby->GameMainCanvasObj = lobbyCanvasObj;
    lobby->GameMainCanvas = lobbyCanvas;
    CardHooksImpl hooks;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The size is set and a frame run before the manager opens, so it is laid out for this
        // screen from the start.
        engine::Screen::SetResolution(c.width, c.height);
        Frames(1);
        engine::SceneObject* made = hooks.OpenCardControl();
        ASSERT_NE(made, nullptr);
        Frames(1);
        CardControl* m = Editing(5);
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(CardSystem::isInDeckFace);
        Frames(60);  // the editor's slide has ended
        CardOfPlayer* tile = m->displayCardList[0].TryGet();
        ASSERT_NE(tile, nullptr);
        ASSERT_TRUE(tile->cardInfo);
        ASSERT_GE(tile->cardInfo->CardNum, 1);
        engine::SceneObject* face = tile->UIUICardCommonForm->Owner();
        const std::optional<engine::Vector2> from = engine::InputDriver::ScreenPointOf(face);
        const std::optional<engine::Vector2> divider = engine::InputDriver::ScreenPointOf(m->CardChangeTran->Owner());
        const std::optional<engine::Vector2> deck = engine::InputDriver::ScreenPointOf(DeckDetail::Instance->CardInGroupTrans->Owner());
        // All three points must exist before they are compared. The checks then fix their order
        // from left to right: tile, divider, deck list, screen edge.
        ASSERT_TRUE(from && divider && deck);
        EXPECT_LT(from->x, divider->x) << "the tile stands left of the divider";
        EXPECT_GT(deck->x, divider->x) << "the editor's deck list stands right of the divider";
        EXPECT_LT(deck->x, static_cast<float>(c.width)) << "the editor's deck list is on screen";
        engine::SceneObject* top = engine::UiInput::Current()->HitTestTop(*from).Object();
        ASSERT_NE(top, nullptr);
        ASSERT_TRUE(top->GetTransform()->IsChildOf(face->GetTransform())) << top->Name() << " is in front of the tile";
        const std::int32_t card = tile->CardId;
        // Counts this card's copies alone. Together with the deck total, a rise of one in both
        // shows that the added card is the dragged one and not some other.
        const auto copies = [&] { return std::count(cards->deckInfo->Deck.begin(), cards->deckInfo->Deck.end(), card); };
        const std::int32_t before = cards->deckCardNum();
        const auto copiesBefore = copies();

        engine::InputDriver driver(Rt());
        driver.Press(*from);
        // The finger stays down after the move, which leaves the drag in progress while its layer
        // is inspected; the drop happens at Release.
        driver.MoveTo(*deck, 8);
        MoveCardInfo* layer = MoveCardInfo::Instance.Get();
        ASSERT_NE(layer, nullptr);
        EXPECT_TRUE(Shown(layer->CardInDeckTrans)) << "over the deck the row look follows the finger";
        EXPECT_FALSE(layer->BigCardShown());
        driver.Release();
        EXPECT_EQ(cards->deckCardNum(), before + 1) << "the dropped card joined the deck";
        EXPECT_EQ(copies(), copiesBefore + 1);

        // Read again because the first drop has raised the total by one.
        const std::int32_t after = cards->deckCardNum();
        driver.Press(*from);
        // The move changes y alone, so the finger keeps the tile's x, which was shown above to be
        // left of the divider.
        driver.MoveTo(*from + engine::Vector2(0, -40), 8);
        EXPECT_TRUE(layer->BigCardShown()) << "over the collection the big card follows the finger";
        driver.Release();
        EXPECT_EQ(cards->deckCardNum(), after) << "let go over the collection";

        // Each size needs a manager opened afresh. Without this the next pass would meet the old
        // one, laid out for another screen; the check on Instance confirms that it is gone.
        engine::SceneObject::DestroyImmediate(made);
        Frames(1);
        ASSERT_EQ(CardControl::Instance.Get(), nullptr);
    }
    // The lobby is shared by all the sizes and therefore goes after the loop.
    engine::SceneObject::DestroyImmediate(lobbyRoot);
}

}  // namespace CardOfPlayer_test
