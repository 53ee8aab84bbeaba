/*
 * Plays the reveal of the pack tile and the reward tile frame by frame at 1/30 second and checks
 * when each stage lands, settles and reports. A recording owner stands in for the panel: tiles ask
 * it whether they may turn, and it keeps what they report. Tiles are built by hand with their
 * marks, sound and animator, and need one frame to start before a test acts on them. Stages are
 * counted in frames, so changing a duration in the reveal changes the expected numbers here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/player/Player.h"
#include "app/player/PlayerSaveData.h"
#include "cards/screens/CardRevealOwner.h"
#include "cards/screens/NewCardAward.h"
#include "cards/screens/NewCardCt.h"
#include "cards/screens/UICardCommonForm.h"
#include "config/DBtools.h"
#include "config/GameDatas.h"
#include "config/MiscGameData.h"
#include "engine/animation/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/input/PointerData.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Text.h"
#include "support/cards/screens/CardWidgetsTestFixture.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/lang/LanguageTool.h"

namespace CardRevealTiles_test {

// The pack sequence or the reward panel as the tiles ask it, recording what they tell it.
class RecordingOwner : public CardRevealOwner {
public:
    bool IsAnimating() const override { return animating; }
    // Compares by position in the list, so once next has passed the last tile no tile is allowed
    // to turn.
    bool IsNextCard(const CardRevealTile* tile) const override {
        return next < tiles.size() && tiles[next] == tile;
    }
    void NextCard() override { ++next; }
    // Fewer than five tiles, as on the reward panel, give null, and then there is no fifth to
    // start.
    CardRevealTile* FifthTile() override { return tiles.size() > 4 ? tiles[4] : nullptr; }
    // requesting starts as true and okShown as false, so both flip only if the tile reports the
    // landing.
    void OnLastCardLanded() override {
        requesting = false;
        okShown = true;
    }
    void ShowBtn() override { ++buttons; }

    std::vector<CardRevealTile*> tiles;
    std::size_t next = 0;
    bool animating = false;
    bool requesting = true;
    bool okShown = false;
    int buttons = 0;
};

class RevealTest : public cardwidgetstest::CardWidgetsTest {
protected:
    void SetUp() override {
        CardWidgetsTest::SetUp();
        RegisterCardFace();
        // The text table has to be in place before LoadingLanguage reads it, and the dust note of
        // the pack tile is built from this entry.
        uitest::LoadLanguageTable({{.key = "brul_卡牌超出上限", .cn = "over {0}", .en = "over {0}"}});
        LanguageTool::LoadingLanguage();
        cardstest::RegisterCards({{1001, CardRarity::Common},
                                  {1002, CardRarity::Rare},
                                  {1003, CardRarity::Epic},
                                  {1004, CardRarity::Legendary},
                                  {1005, CardRarity::Training}});
        // The ratio is static and would leak into the next test, so it is cleared both before and
        // after each one.
        Player::DustIncomeRatio = 0;
    }
    void TearDown() override {
        Player::DustIncomeRatio = 0;
        CardWidgetsTest::TearDown();
    }

    // A tile with its marks, cover, note, sound and animator, under `parent`.
    template <class Tile>
    Tile* MakeTile(engine::SceneObject* parent, engine::Vector3 end) {
        engine::SceneObject* o = engine::SceneObject::CreateUi("Tile");
        o->GetTransform()->SetParent(parent->GetTransform(), false);
        Tile* tile = o->AddComponent<Tile>();
        auto child = [o](const char* name) {
            engine::SceneObject* c = engine::SceneObject::CreateUi(name);
            c->GetTransform()->SetParent(o->GetTransform(), false);
            return c;
        };
        tile->NewCardHint = child("NewCardHint");
        tile->RareHint = child("RareHint");
        tile->EpicHint = child("EpicHint");
        tile->LegendaryHint = child("LegendaryHint");
        engine::SceneObject* mask = child("CardMask");
        tile->CardMask = mask;
        engine::SceneObject* note = engine::SceneObject::CreateUi("DustHint");
        // The note hangs under the cover, so showing or hiding the cover does the same for the
        // note.
        note->GetTransform()->SetParent(mask->GetTransform(), false);
        tile->DustHint = note->AddComponent<engine::Text>();
        tile->AS = o->AddComponent<engine::SoundSource>();
        // Sound and animator start disabled, so finding them enabled later proves that the reveal
        // or its delay switched them on.
        tile->AS->SetEnabled(false);
        engine::Animator* animator = o->AddComponent<engine::Animator>();
        animator->SetEnabled(false);
        tile->Act = animator;
        tile->edpos = end;
        return tile;
    }

    // Reads the object's own flag and ignores its parents. An unbound mark counts as not shown.
    static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o.TryGet() != nullptr && o->ActiveSelf(); }
    // One axis is enough because the reveal sets the same scale on all three.
    static float ScaleOf(const engine::Ref<engine::SceneObject>& o) { return o->GetTransform()->LocalScale().x; }
    // Exact equality holds because the reveal assigns edpos itself once the flight is over,
    // leaving no rounding from the interpolation.
    static bool Landed(const CardRevealTile* t) { return t->Owner()->GetTransform()->LocalPosition() == t->edpos; }
    static void Tap(NewCardCt* tile) {
        engine::PointerData data;
        tile->OnPointerDown(data);
    }

    RecordingOwner owner;
};

class NewCardCtTest : public RevealTest {
protected:
    void SetUp() override {
        RevealTest::SetUp();
        pack = engine::SceneObject::CreateUi("Pack");
        for (int i = 0; i < 5; ++i) {
            // The five tiles end at x 100 to 500, away from where they start, so a tile that has
            // not flown cannot pass as landed.
            NewCardCt* tile = MakeTile<NewCardCt>(pack, engine::Vector3(100.0f * static_cast<float>(i + 1), 50, 0));
            tile->SetRevealOwner(&owner);
            owner.tiles.push_back(tile);
            tiles.push_back(tile);
        }
        // Lets the tiles start, which hides their marks. A reveal begun earlier could have its
        // marks hidden again.
        Frames(1);
    }
    engine::SceneObject* pack = nullptr;
    std::vector<NewCardCt*> tiles;
};

TEST_F(NewCardCtTest, StartHidesTheMarksAndTheCover) {
    for (NewCardCt* tile : tiles) {
        EXPECT_FALSE(Shown(tile->NewCardHint));
        EXPECT_FALSE(Shown(tile->RareHint));
        EXPECT_FALSE(Shown(tile->EpicHint));
        EXPECT_FALSE(Shown(tile->LegendaryHint));
        EXPECT_FALSE(Shown(tile->CardMask));
    }
}

TEST_F(NewCardCtTest, ATappedTileLandsSettlesAndMarksOnTheFrameClock) {
    NewCardCt* tile = tiles[0];
    tile->Init(DBtools::GetCardMod(1002), true, 0);
    EXPECT_EQ(tile->CARD.TryGet(), nullptr) << "no view bound here; Init only keeps the card";
    EXPECT_EQ(tile->Mod->ID, 1002);
    Tap(tile);
    EXPECT_EQ(owner.next, 1u);
    EXPECT_TRUE(tile->AS->Enabled()) << "the sound source is enabled as the reveal starts";
    int landed = 0;
    int settled = 0;
    int marked = 0;
    for (int frame = 1; frame <= 40; ++frame) {
        Frames(1);
        // Each stage is recorded at the first frame that shows it and only after the stage before,
        // so a scale that happens to match early is not counted.
        if (landed == 0 && Landed(tile)) landed = frame;
        if (landed != 0 && settled == 0 && ScaleOf(tile->RareHint) == 1.5f) settled = frame;
        if (settled != 0 && marked == 0 && Shown(tile->NewCardHint) && ScaleOf(tile->NewCardHint) == 1.0f) marked = frame;
        if (landed == 0) {
            EXPECT_FALSE(Shown(tile->RareHint));
        }
    }
    // Frames of 1/30 s: 0.333 s, 0.667 s and 0.867 s.
    EXPECT_EQ(landed, 10);
    // 0.3333 seconds take ten frames, since nine leave about 0.033 and the tenth goes below zero,
    // which gives 10 and 20. The mark's 0.2 seconds take six more, which gives 26.
    EXPECT_EQ(settled, 20);
    EXPECT_EQ(marked, 26);
    EXPECT_TRUE(Shown(tile->RareHint));
    EXPECT_FALSE(Shown(tile->CardMask)) << "no dust, no cover";
    EXPECT_EQ(tile->DustHint->GetText(), "");
    EXPECT_TRUE(owner.requesting) << "only the fifth ends the purchase";
}

TEST_F(NewCardCtTest, TheRarityPicksTheHighlightThatShrinksFromThreeToOneAndAHalf) {
    struct Case {
        std::int32_t card;
        const char* shown;  // none: no highlight
    };
    const std::vector<Case> cases = {{1001, nullptr}, {1005, nullptr}, {1002, "RareHint"}, {1003, "EpicHint"}, {1004, "LegendaryHint"}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].card);
        NewCardCt* tile = tiles[i];
        // Moving the turn to this tile makes every case independent of the taps before it.
        owner.next = i;
        tile->Init(DBtools::GetCardMod(cases[i].card), false, 0);
        // With no fifth tile to find, the tap on the fourth starts just its own reveal. The entry
        // is put back at the end of the pass because the last case taps that very tile.
        if (i == 3) owner.tiles[4] = nullptr;  // the fourth's tap would start the fifth
        Tap(tile);
        Frames(10);
        ASSERT_TRUE(Landed(tile));
        for (const auto* mark : {&tile->RareHint, &tile->EpicHint, &tile->LegendaryHint}) {
            const bool expected = cases[i].shown != nullptr && (*mark)->Name() == cases[i].shown;
            EXPECT_EQ(Shown(*mark), expected) << (*mark)->Name();
        }
        // The legendary mark is measured whatever the rarity, since the highlights shrink together
        // even when hidden. On the landing frame the scale is about 2.9999.
        EXPECT_GT(ScaleOf(tile->LegendaryHint), 2.9f) << "the pop starts at 3";
        Frames(10);
        EXPECT_FLOAT_EQ(ScaleOf(tile->LegendaryHint), 1.5f);
        EXPECT_FALSE(Shown(tile->NewCardHint)) << "not new";
        owner.tiles[4] = tiles[4];
    }
}

TEST_F(NewCardCtTest, OnlyTheNextTileTurnsAndNeverWhileThePackAnimates) {
    // The third tile is tapped while the first is due, and then the first while the pack animates.
    // Fifteen frames exceed the ten of a flight, so a reveal started by mistake would have landed.
    Tap(tiles[2]);
    owner.animating = true;
    Tap(tiles[0]);
    Frames(15);
    EXPECT_EQ(owner.next, 0u);
    EXPECT_FALSE(Landed(tiles[0]));
    EXPECT_FALSE(Landed(tiles[2]));
    owner.animating = false;
    Tap(tiles[0]);
    EXPECT_EQ(owner.next, 1u);
}

TEST_F(NewCardCtTest, TheFourthStartsTheFifthWhichEndsThePurchaseWhenItLands) {
    // The turn moves on at the tap and not at the landing, so three taps in a row are accepted
    // without a frame between them.
    for (int i = 0; i < 3; ++i) Tap(tiles[static_cast<std::size_t>(i)]);
    Frames(30);
    EXPECT_FALSE(owner.okShown);
    Tap(tiles[3]);
    EXPECT_EQ(owner.next, 4u) << "the fifth is the next card, turning by itself";
    // The fifth flies for 30 frames, so it is still on its way after 29, and the purchase is still
    // pending until the frame it lands.
    Frames(29);
    EXPECT_FALSE(Landed(tiles[4]));
    EXPECT_TRUE(owner.requesting);
    Frames(1);
    EXPECT_TRUE(Landed(tiles[4])) << "a one-second flight";
    EXPECT_FALSE(owner.requesting);
    EXPECT_TRUE(owner.okShown);
    // The fifth already turns: a tap on it does not start it again.
    Tap(tiles[4]);
    // The fifth is the tile whose turn it is, so an accepted tap would have moved next to 5.
    EXPECT_EQ(owner.next, 4u);
}

TEST_F(NewCardCtTest, TheDustNoteNamesTheDustAndTheBuffBonus) {
    struct Case {
        std::int32_t ratio;
        const char* note;
    };
    // A ratio of 10 on 40 dust gives the bonus of 4 shown in brackets, while a ratio of 0 leaves
    // the plain text with no bonus part.
    const std::vector<Case> cases = {{0, "over 40"}, {10, "over 40+40<color=#00922EFF>(+4)</color>"}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].ratio);
        Player::DustIncomeRatio = cases[i].ratio;
        owner.next = i;
        tiles[i]->Init(DBtools::GetCardMod(1001), false, 40);
        Tap(tiles[i]);
        // Flight, highlight and mark take 26 frames before the note is written, so 30 are enough.
        Frames(30);
        EXPECT_EQ(tiles[i]->DustHint->GetText(), cases[i].note);
        EXPECT_TRUE(Shown(tiles[i]->CardMask));
    }
}

TEST_F(NewCardCtTest, GoalEnablesTheAnimatorOnlyAfterAPositiveDelay) {
    // Goal started with the tiles at delay 0.
    Frames(5);
    EXPECT_FALSE(tiles[0]->Act->Enabled());
    tiles[1]->delay = 0.5f;
    // The delay was 0 when the tile started, so the routine is started again to read the new
    // value. Half a second is 15 frames, and the checks at 14 and 16 stand on either side of it.
    tiles[1]->StartRoutine(tiles[1]->Goal());
    Frames(14);
    EXPECT_FALSE(tiles[1]->Act->Enabled());
    Frames(2);
    EXPECT_TRUE(tiles[1]->Act->Enabled());
}

TEST_F(NewCardCtTest, AFlightOfNoTimePlacesTheTileAtOnce) {
    tiles[0]->StartRoutine(tiles[0]->AnimateAfterClick(0));
    // No frame is run in between: the flight loop is skipped, so the position is set before the
    // routine first waits.
    EXPECT_TRUE(Landed(tiles[0]));
}

class NewCardAwardTest : public RevealTest {
protected:
    void SetUp() override {
        RevealTest::SetUp();
        panel = engine::SceneObject::CreateUi("GetCard");
        tile = MakeTile<NewCardAward>(panel, engine::Vector3(0, 80, 0));
        tile->SetRevealOwner(&owner);
        owner.tiles.push_back(tile);
        Frames(1);
        auto settings = std::make_shared<MiscGameData>();
        // Sets the bonus of 25 percent that the dust note test relies on, and the empty save data
        // means that no offer has been paid yet.
        settings->DeckSizeLimit = 30;
        settings->MeijiIllusionBoxDustBonusPercent = 25;
        GameDatas::clientGameData = settings;
        Player::SaveData = std::make_shared<PlayerSaveData>();
    }
    engine::SceneObject* panel = nullptr;
    NewCardAward* tile = nullptr;
};

TEST_F(NewCardAwardTest, TwoStartsRevealOnceAndTheButtonFollowsHalfASecondAfterSettling) {
    tile->Init(DBtools::GetCardMod(1004), true, 0);
    EXPECT_FALSE(tile->isGot);
    // The refused start must leave isGot unset, otherwise the tile would count as revealed and the
    // next start would be ignored.
    owner.animating = true;
    tile->PlayCardAnimation();
    EXPECT_FALSE(tile->isGot) << "nothing while the panel animates";
    owner.animating = false;
    tile->PlayCardAnimation();
    EXPECT_TRUE(tile->isGot);
    tile->PlayCardAnimation();
    Frames(10);
    EXPECT_TRUE(Landed(tile));
    Frames(10);
    EXPECT_FLOAT_EQ(ScaleOf(tile->LegendaryHint), 1.5f);
    EXPECT_FALSE(Shown(tile->NewCardHint)) << "the reward tile keeps the flag but shows no mark";
    EXPECT_TRUE(tile->NC);
    // The reveal settles at frame 20 and waits 15 more, so the button is due around frame 35. The
    // checks fall at frames 33 and 36.
    Frames(13);
    EXPECT_EQ(owner.buttons, 0);
    Frames(3);
    EXPECT_EQ(owner.buttons, 1);
    // A second reveal from the repeated start would have reported again well within these 60
    // frames.
    Frames(60);
    EXPECT_EQ(owner.buttons, 1) << "one reveal";
}

TEST_F(NewCardAwardTest, TheDustNoteCarriesThePaidOffersBonusAsAPercentage) {
    struct Case {
        bool paid;
        std::int32_t dust;
        const char* note;
    };
    // 25 percent of 40 is the 10 in brackets, which appears only when the offer was paid. With no
    // dust there is neither note nor cover, even for a paid offer.
    const std::vector<Case> cases = {
        {true, 40, "卡牌超出上限\n转换为粉尘<Color=#79FF2CFF>40(10)</Color>"},
        {false, 40, "卡牌超出上限\n转换为粉尘<Color=#79FF2CFF>40</Color>"},
        {true, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        // Fresh save data keeps a payment from one case out of the next, and a new tile is needed
        // because a tile reveals once.
        Player::SaveData = std::make_shared<PlayerSaveData>();
        if (c.paid) Player::SaveData->PayCount[3] = 1;
        NewCardAward* t = MakeTile<NewCardAward>(panel, engine::Vector3(0, 80, 0));
        t->SetRevealOwner(&owner);
        Frames(1);
        t->Init(DBtools::GetCardMod(1001), false, c.dust);
        t->PlayCardAnimation();
        Frames(30);
        EXPECT_EQ(t->DustHint->GetText(), c.note);
        EXPECT_EQ(Shown(t->CardMask), c.dust > 0);
    }
}

TEST_F(NewCardAwardTest, ThePanelsDelayEnablesTheAnimatorAndNoDelayLeavesItOff) {
    tile->PlayCardAnimation();
    Frames(60);
    EXPECT_FALSE(tile->Act->Enabled());
    NewCardAward* later = MakeTile<NewCardAward>(panel, engine::Vector3(0, 80, 0));
    later->SetRevealOwner(&owner);
    Frames(1);
    // The delay is set after the tile has started and before the reveal, so the reveal is what
    // picks it up. Two seconds are 60 frames, checked at 59 and 61.
    later->delay = 2;
    later->PlayCardAnimation();
    Frames(59);
    EXPECT_FALSE(later->Act->Enabled());
    Frames(2);
    EXPECT_TRUE(later->Act->Enabled());
}

}  // namespace CardRevealTiles_test
