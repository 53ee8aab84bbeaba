/*
 * Feeds run states to the deck builder and checks the buttons it shows, how a drawn pack arrives,
 * and what it asks or sends when the deck is saved. A test publishes a state with RunState, lets
 * the fake clock run through Wait, and reads the builder's fields or the requests recorded by the
 * fixture. Tests of an opening pack first show a state with fewer packs drawn and let it settle,
 * because the arrival sequence starts on the step from one state to the next. Several tests call
 * the builder's methods directly in place of pointer input.
 */
#include "pvp/magic_box/BoxDeckbd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/StoredPrefs.h"
#include "app/player/Player.h"
#include "engine/tween/TweenComponent.h"
#include "net/hooks/MagicBoxHook.h"
#include "support/pvp/magic_box/BoxDeckTestFixture.h"

namespace BoxDeckbd_test {

using namespace boxdecktest;

class BoxDeckbdTest : public BoxDeckTest {
protected:
    // Time on the fake clock in small steps, so a sequence's waits end within a step.
    void Wait(float seconds, float dt = 0.01f) {
        // Adding a half before the cast rounds to the nearest count, so 0.45 s gives 45 steps even
        // if the float quotient falls just below 45.
        Rt().StepFrames(static_cast<int>(seconds / dt + 0.5f), dt);
    }
};

// Waiting cards decide first: with a full deck they bring the confirm button, with a smaller one
// auto-fill. With none waiting, packs left bring the open button, and all five drawn bring the
// back button and the cover.
TEST_F(BoxDeckbdTest, TheZoneStateFollowsTheWaitingCardsThePacksLeftAndTheSavedDeck) {
    struct Case {
        std::string name;
        std::int32_t saved;
        std::int32_t waiting;
        std::int32_t drawn;
        // open, confirm, auto-fill, back, box zone, cover
        std::vector<bool> shown;
        std::string state;
        bool open;
    };
    const Case cases[] = {
        {"ready: nothing waits, packs left", 10, 0, 2, {true, false, false, false, true, false}, "nom", false},
        {"choosing with a saved deck of 20", 20, 3, 3, {false, true, false, false, true, false}, "hide", true},
        {"choosing with a saved deck of 5: auto-fill", 5, 3, 3, {false, false, true, false, true, false}, "hide", true},
        {"finished: every pack opened, nothing waits", 20, 0, 5, {false, false, false, true, false, true}, "hide", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunState(Deck(c.saved), Deck(c.waiting, 1), c.drawn);
        BoxDeckbd* b = Builder();
        ASSERT_NE(b, nullptr);
        // Outlasts the opening and arrival of three cards, so the final state is read and not a
        // moment of the animation.
        Wait(2.0f);
        const std::vector<bool> shown = {OwnerShown(b->OpenButton),     OwnerShown(b->ConfirmSwapButton),
                                         OwnerShown(b->AutoFillButton), OwnerShown(b->BackButton),
                                         Shown(b->BoxZone.TryGet()),    Shown(b->CardOver.TryGet())};
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(b->MagicBoxAnimation->CurrentState().name, c.state);
        EXPECT_EQ(b->MagicBoxAnimation->GetBool("open"), c.open);
        EXPECT_EQ(TextOf(b->RemainingCount), std::to_string(5 - c.drawn) + "/5");
        // Interactable follows the waiting cards and not visibility: in the auto-fill case the
        // confirm button is hidden yet interactable.
        EXPECT_EQ(b->ConfirmSwapButton->interactable, c.waiting > 0);
    }
}

TEST_F(BoxDeckbdTest, APackOfFourArrivesCellByCellAndTheBestCardOfTheForecastRaceComesLast) {
    // The forecast of race 3 is shown while a first pack is opened, and saved away.
    RunState(Deck(20), {}, 0, 3);
    BoxDeckbd* b = Builder();
    Wait(0.5f);
    // The first pack leaves the forecast at race 3, so that race is still the one on display when
    // the second pack is drawn.
    RunState(Deck(20), {CardOf(2, 0)}, 1, 3);
    Wait(2.0f);
    ASSERT_EQ(b->NextRace, 3);
    RunState(Deck(20), {}, 1, 3);
    Wait(0.5f);
    // Forecast race 3 was shown; its rare card (rarity 1) ends the row although an epic card is drawn.
    const std::vector<std::int32_t> pack = {CardOf(3, 1), CardOf(0, 22), CardOf(1, 0), CardOf(0, 3)};
    RunState(Deck(20), pack, 2, 4);
    // The sequence begins inside the state change itself, before any frame has run.
    EXPECT_TRUE(b->Animating);
    // The first time each cell's card shows any size, in steps of 0.01 s from the open.
    std::vector<float> firstSeen(4, -1);
    for (int step = 1; step <= 200; ++step) {
        Rt().StepFrames(1, 0.01);
        // The list may hold fewer than four cells while cards are still arriving, so its size is
        // tested before indexing.
        for (std::size_t i = 0; i < 4 && i < b->NewCardList.size(); ++i) {
            engine::Transform* view = View(b->NewCardList[i].TryGet());
            if (firstSeen[i] < 0 && b->NewCardList[i]->Owner()->ActiveSelf() && view != nullptr &&
                view->LocalScale().x > 0) {
                firstSeen[i] = static_cast<float>(step) * 0.01f;
            }
        }
    }
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The start value of -1 survives for a cell that was never seen, and this stops the test
        // there.
        ASSERT_GT(firstSeen[i], 0);
        // 0.5 s of the opening box, then 0.15 s per cell.
        EXPECT_NEAR(firstSeen[i], 0.5f + 0.15f * static_cast<float>(i), 0.025f);
        EXPECT_FLOAT_EQ(View(b->NewCardList[i].TryGet())->LocalScale().x, 1.0f);
    }
    // PendingDiscards holds the row in its arranged order and not in the order of `pack`: the rare
    // card of race 3, drawn first, is now last.
    EXPECT_EQ(b->PendingDiscards, (std::vector<std::int32_t>{CardOf(1, 0), CardOf(0, 22), CardOf(0, 3), CardOf(3, 1)}));
    EXPECT_EQ(b->NextRace, 4);
    EXPECT_FALSE(b->Animating);
    EXPECT_TRUE(OwnerShown(b->ConfirmSwapButton));
}

TEST_F(BoxDeckbdTest, TheFirstReplacementTutorialShowsOncePerPlayerName) {
    BoxDeckbd* b = nullptr;
    for (const std::string name : {"alice", "alice", "bob"}) {
        SCOPED_TRACE(name);
        Player::Name = name;
        // An empty row with one pack drawn comes first on each pass, so the state below counts as
        // a newly opened pack.
        RunState(Deck(20), {}, 1);
        // One builder serves all three passes, so the tutorials made under it can be counted at
        // the end.
        if (b == nullptr) b = Builder();
        Wait(0.5f);
        // Asked before the pack is published, because the stored mark is set by the time the box
        // has been shown.
        const bool first = !StoredPrefs::MagicBoxTutorial(name).Has();
        RunState(Deck(20), Deck(3, 2), 2);
        Wait(2.0f);
        const modestest::BoxView box = LastBox();
        EXPECT_EQ(static_cast<bool>(box), first);
        if (box) {
            EXPECT_EQ(box.text, "brul_限制赛_第一次替换卡牌教学说明");
            box.PressOk();
            Frames(2);
        }
        EXPECT_EQ(StoredPrefs::MagicBoxTutorial(name).Get(), 1);
    }
    // OK made the tutorial under the builder, once for each first showing.
    std::size_t tutorials = 0;
    // Matched by part of the name, so anything added to it when the object is made does not
    // matter.
    for (engine::Transform* child : b->Owner()->GetTransform()->Children()) {
        if (child->Owner()->Name().find("BoxDeckTutorial") != std::string::npos) ++tutorials;
    }
    // One for the first pass of alice and one for bob; her second pass adds none.
    EXPECT_EQ(tutorials, 2u);
}

TEST_F(BoxDeckbdTest, TheForecastIconPulsesOnAChangeAndShowsTheNewRaceAfterFourTenths) {
    RunState(Deck(20), {}, 1, 100);
    BoxDeckbd* b = Builder();
    Wait(1.0f);
    EXPECT_FALSE(OwnerShown(b->NextPackRace));
    // The value 100 counts as no forecast: the icon is hidden, its sprite is null and NextRace is
    // -1.
    EXPECT_EQ(b->NextRace, -1);
    EXPECT_EQ(b->NextPackRaceIcon, nullptr);

    RunState(Deck(20), {}, 1, 2);
    Wait(1.0f);
    ASSERT_TRUE(OwnerShown(b->NextPackRace));
    EXPECT_EQ(b->NextPackRace->sprite->Path(), "Sprites/UI/Common/btn_race_img2_L");

    engine::TweenComponent* pulse = b->RaceForecastChange.TryGet();
    ASSERT_NE(pulse, nullptr);
    // Switched off by hand, so that finding it enabled afterwards proves the change of race
    // restarted it.
    pulse->SetEnabled(false);
    RunState(Deck(20), {}, 1, 5);
    EXPECT_TRUE(pulse->Enabled());
    // The old icon must still be there at 0.35 s and the new one at 0.45 s, which encloses the
    // swap at 0.4 s.
    Wait(0.35f);
    EXPECT_EQ(b->NextPackRace->sprite->Path(), "Sprites/UI/Common/btn_race_img2_L");
    Wait(0.1f);
    EXPECT_EQ(b->NextPackRace->sprite->Path(), "Sprites/UI/Common/btn_race_img5_L");

    // An unchanged forecast does not pulse.
    pulse->SetEnabled(false);
    RunState(Deck(20), {}, 1, 5);
    EXPECT_FALSE(pulse->Enabled());
}

TEST_F(BoxDeckbdTest, HidingDuringTheOpenSequenceLeavesTheCellsWholeAndDraggable) {
    RunState(Deck(20), {}, 1);
    BoxDeckbd* b = Builder();
    Wait(0.5f);
    RunState(Deck(20), Deck(4, 2), 2);
    // At 0.7 s the cells due at 0.5 and 0.65 s have begun to appear, while those due at 0.8 and
    // 0.95 s have not.
    Wait(0.7f);  // part-way through the arrivals
    ASSERT_TRUE(b->Animating);
    b->Back();
    Frames(1);
    b->Open();
    Frames(1);
    EXPECT_FALSE(b->Animating);
    const auto cells = ShownNewCells();
    ASSERT_EQ(cells.size(), 4u);
    // A sequence cut off half-way must not leave a cell at a partial scale or out of place, since
    // nothing would animate it to its end later.
    for (BoxDeckCardCtl* cell : cells) {
        EXPECT_FLOAT_EQ(View(cell)->LocalScale().x, 1.0f);
        EXPECT_FLOAT_EQ(View(cell)->LocalPosition().x, 0.0f);
        EXPECT_FLOAT_EQ(View(cell)->LocalPosition().y, 0.0f);
    }
    // A drag can begin only when no sequence is running, so this also confirms that reopening
    // cleared the state.
    b->NewCardBeginDarg(cells[0]);
    EXPECT_EQ(b->dtype, BoxDeckbd::DargType::NewCardDrag);
}

TEST_F(BoxDeckbdTest, TheConfirmDecisionAsksRefusesOrSavesAtOnce) {
    struct Case {
        std::string name;
        std::int32_t saved;
        // moves before confirming: a waiting card in, a deck card out
        bool oneIn;
        bool oneOut;
        std::string box;
        bool sentAtOnce;
    };
    // One card out leaves 19 and is refused. No move keeps the old 20 and would give up the
    // waiting cards, so the builder asks. One in and one out makes 20 again and goes straight to
    // the server.
    const Case cases[] = {
        {"19 cards", 20, false, true, "brul_卡组必须保持20张", false},
        {"only waiting cards in the row", 20, false, false, "brul_你确定不替换任何卡牌保存吗？(新卡牌都会被放弃)", false},
        {"one replacement", 20, true, true, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record would otherwise still hold a save from the previous case.
        requests->sent.clear();
        RunState(Deck(c.saved), Deck(3, 4), 3);
        BoxDeckbd* b = Builder();
        Wait(2.0f);
        if (c.oneIn) {
            // Sets by hand what a drag would have set: the drag type picks the kind of move and
            // the reference picks the card.
            b->dtype = BoxDeckbd::DargType::NewCardDrag;
            b->DraggedNewCard = b->NewCardList[0];
            b->DropToDeck();
        }
        // Done after the card went in, so the deck passes through 21 cards and ends at 20.
        if (c.oneOut) {
            b->dtype = BoxDeckbd::DargType::DeckReplace;
            b->DraggedDeckCard = engine::Ref<BoxDeckCardCtl>(ShownDeckCells().front());
            b->DropToNew();
        }
        b->dtype = BoxDeckbd::DargType::None;
        b->ConfirmClick();
        EXPECT_FALSE(b->ConfirmSwapButton->Enabled());
        Frames(2);
        const modestest::BoxView box = LastBox();
        EXPECT_EQ(box ? box.text : std::string(), c.box);
        EXPECT_EQ(SentOf(ReqMoheSaveMessage::ID).size(), c.sentAtOnce ? 1u : 0u);
        // OK in a box of mode 2 goes on to save, with both change lists empty because nothing was
        // moved. OK in the other box sends nothing and makes the confirm button usable again.
        if (box && box.mode == 2) {
            box.PressOk();
            Frames(2);
            ASSERT_EQ(SentOf(ReqMoheSaveMessage::ID).size(), 1u);
            EXPECT_TRUE(SentSave(0, true).empty());
            EXPECT_TRUE(SentSave(0, false).empty());
        } else if (box) {
            box.PressOk();
            Frames(2);
            EXPECT_TRUE(b->ConfirmSwapButton->Enabled());
        }
    }
}

TEST_F(BoxDeckbdTest, ASaveSendsTheChangeListsInTheirWireForm) {
    RunState(Deck(20), {3002, 3003}, 3);
    BoxDeckbd* b = Builder();
    Wait(2.0f);
    Run().CardsRemove = {3001};
    Run().CardsAddToBox = {3002, 3003};
    b->SendSaveDeckMessage();
    const auto saves = SentOf(ReqMoheSaveMessage::ID);
    ASSERT_EQ(saves.size(), 1u);
    // Each list is a count followed by its ids, seven bits per byte with the low part first. One
    // removed: B9 17 is 57 + 23 * 128 = 3001. Two added: BA 17 and BB 17 are 3002 and 3003.
    EXPECT_EQ(saves[0].body, (std::vector<std::uint8_t>{0x01, 0xB9, 0x17, 0x02, 0xBA, 0x17, 0xBB, 0x17}));
}

TEST_F(BoxDeckbdTest, AutoFillPutsTheWaitingCardsIntoTheSavedDeckAndSendsThemAsAdded) {
    struct Case {
        std::int32_t saved;
    };
    for (const Case c : {Case{0}, Case{10}}) {
        SCOPED_TRACE(c.saved);
        requests->sent.clear();
        RunState(Deck(c.saved), Deck(3, 5), 3);
        BoxDeckbd* b = Builder();
        Wait(2.0f);
        ASSERT_TRUE(OwnerShown(b->AutoFillButton));
        b->AutoFillClick();
        EXPECT_TRUE(b->Animating);
        // Nothing is sent at the click; the save follows when the sequence ends, within the 0.45 s
        // below.
        EXPECT_TRUE(SentOf(ReqMoheSaveMessage::ID).empty());
        Wait(0.45f);
        EXPECT_FALSE(b->Animating);
        // The added list carries the whole saved deck followed by the waiting cards, so 10 saved
        // and 3 waiting give 13 ids in that order.
        std::vector<std::int32_t> all = Deck(c.saved);
        for (std::int32_t id : Deck(3, 5)) all.push_back(id);
        EXPECT_TRUE(SentSave(0, true).empty());
        EXPECT_EQ(SentSave(0, false), all);
        EXPECT_TRUE(Run().NewCardsInBox.empty());
        EXPECT_TRUE(OwnerShown(b->OpenButton));
    }
}

TEST_F(BoxDeckbdTest, AnAcceptedSaveClosesTheBoxAndRedrawsTheRun) {
    RunState(Deck(20), Deck(2, 6), 3);
    BoxDeckbd* b = Builder();
    Wait(2.0f);
    ASSERT_TRUE(b->MagicBoxAnimation->GetBool("open"));
    // The handler redraws from the run, so the waiting cards are cleared there first.
    Run().NewCardsInBox.clear();
    ResSaveMoheFailMessage accepted;
    // Reason 0 means the save was accepted, although the message is named after failure.
    accepted.Reason(0);
    Hook<MagicBoxHook>::Get()->onResSaveMoheFailHandler(std::make_shared<const ResSaveMoheFailMessage>(accepted));
    // Read with no frame in between, so the handler has to close the box itself at once.
    EXPECT_FALSE(b->MagicBoxAnimation->GetBool("open"));
    EXPECT_TRUE(ShownNewCells().empty());
    EXPECT_TRUE(OwnerShown(b->OpenButton));
    EXPECT_EQ(TextOf(b->DeckCount), "20/20");
}

}  // namespace BoxDeckbd_test
