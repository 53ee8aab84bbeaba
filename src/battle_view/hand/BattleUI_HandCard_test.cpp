/*
 * Checks the hand card view by dealing cards into a test battle world, changing the rules' data or
 * calling the screen, and reading the view's public fields. Side 0 is the local player and side 1
 * the opponent, whose template has no unit picture. Routines and colours advance only when the
 * test steps the world's frames, at 30 frames to the second, so each timing check is a count of
 * frames. Anything read before the first step shows what the call did at once.
 */
#include "battle_view/hand/BattleUI_HandCard.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle_view/board/BattleCell.h"
#include "config/dCard_Other.h"
#include "config/dCard_Unit.h"
#include "engine/animation/Animator.h"
#include "engine/input/PointerRelay.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageText.h"
#include "support/BoardBuilder.h"
#include "support/battle_view/BattleViewTestWorld.h"
#include "support/hooks/RecordingCardUiHooks.h"
#include "ui/widgets/TextCircle.h"

namespace BattleUI_HandCard_test {

using battle::test::BoardBuilder;
using Gain = BattleState::CardGainDisplayEnum;
using Loss = BattleState::CardLossDisplayEnum;

// The fixture gives each test its own world, so guids can start again from 1 in each of them.
class HandCardViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Two names get fixed texts and every other key is returned unchanged, so the name checks
        // do not depend on the real language tables.
        SetLanguageTextSource([](const std::string& key, std::span<const engine::Boxed>) -> std::string {
            if (key == "brul_Name7") return "Longname";     // 8 UTF-16 units
            if (key == "brul_Name8") return "八八八八八";  // 5 UTF-16 units, 15 bytes
            return key;
        });
    }
    // The text source is process-wide, so it is cleared to keep it from reaching into later tests.
    void TearDown() override { SetLanguageTextSource(nullptr); }

    static BattleSystem& World() { return battle_view::test::BattleViewWorld::Session(); }
    static std::shared_ptr<dCard_Unit> Unit(std::int32_t id, std::int32_t cost) {
        return BoardBuilder::UnitCard(id, 1, 1, RaceEnum::Empire, cost);
    }
    static engine::Vector3 BodyAt(const BattleUI_HandCard* view) { return view->Body->LocalPosition(); }
    static float Width(const BattleUI_HandCard* view) { return view->le->preferredWidth; }
    // Positions count as equal when they lie less than 0.01 apart, which absorbs float rounding at
    // the end of a slide.
    static bool Near(engine::Vector3 a, engine::Vector3 b) { return (a - b).magnitude() < 0.01f; }

    battle_view::test::BattleViewWorld world;
};

TEST_F(HandCardViewTest, TheCostIsColouredByAffordabilityDiscountAndPlan) {
    struct Case {
        const char* name;
        std::int32_t cost;
        std::int32_t modifier;
        bool planned;
        engine::Color colour;
    };
    // Mana 4 for all five cards; the planned one pays its 2 first.
    const Case cases[] = {{"discounted", 3, -1, false, engine::Color::green},
                          {"unaffordable", 5, 0, false, engine::Color::red},
                          {"planned", 2, 0, true, engine::Color::grey},
                          {"plain", 2, 0, false, engine::Color::white},
                          {"raised but payable", 1, 1, false, engine::Color::white}};
    // The planned card takes 2 of these 6, leaving 4. Against 4, the discounted card costs 3 - 1 =
    // 2 and is green, the one at 5 is red, and the raised one costs 1 + 1 = 2 and stays white
    // because it can still be paid.
    World().LocalPlayerData().SetRemainingMana(6);
    std::vector<BattleUI_HandCard*> views;
    std::int32_t guid = 1;
    for (const Case& c : cases) {
        BattleUI_HandCard* view = world.Deal(0, Unit(1000 + guid, c.cost), guid);
        ASSERT_NE(view, nullptr) << c.name;
        view->Card->CostModifier = c.modifier;
        if (c.planned) {
            ASSERT_TRUE(world.screen->ConfirmUseCard({view->Card->ID, guid, 1, 1, 1, 1}, 0)) << c.name;
        }
        views.push_back(view);
        ++guid;
    }
    EXPECT_EQ(World().LocalPlayerData().RemainingMana(), 4);
    // Modifiers, plan and mana all changed after the cards were dealt, so a frame is run before
    // the colours are read.
    world.runtime.Frames(1);
    for (std::size_t i = 0; i < views.size(); ++i) {
        EXPECT_EQ(views[i]->Cost->color, cases[i].colour) << cases[i].name;
    }
}

TEST_F(HandCardViewTest, DrawingFollowsTheCardDefinition) {
    // Rarity colours: a training card takes the common pair crossed.
    auto training = Unit(1001, 1);
    training->Rarity = CardRarity::Training;
    BattleUI_HandCard* trained = world.Deal(0, training, 1);
    EXPECT_EQ(trained->BaseColor, trained->CommonFrameEdge);
    EXPECT_EQ(trained->EdgeColor, trained->CommonFrame);
    // Guards the two checks above: if both common colours were equal, a crossed pair could not be
    // told from a straight one.
    ASSERT_NE(trained->CommonFrame, trained->CommonFrameEdge);
    auto epic = Unit(1002, 1);
    epic->Rarity = CardRarity::Epic;
    BattleUI_HandCard* epicView = world.Deal(0, epic, 2);
    EXPECT_EQ(epicView->BaseColor, epicView->EpicFrame);
    EXPECT_EQ(epicView->EdgeColor, epicView->EpicFrameEdge);

    // The twinkle copy shares its base card's name; long names are set tighter, counted in UTF-16 units.
    struct NameCase {
        std::int32_t id;
        std::string text;
        float spacing;
    };
    std::int32_t guid = 10;
    // Card 100007 can only get "Longname" if its name is looked up under 7, since the source knows
    // no text for 100007. Eight units are over the limit of 5 and give 0.73; the five Chinese
    // characters are exactly 5 units and give 1.13, although a count of their 15 bytes would have
    // made them long.
    for (const NameCase& n : {NameCase{100007, "Longname", 0.73f}, NameCase{7, "Longname", 0.73f},
                              NameCase{8, "八八八八八", 1.13f}}) {
        BattleUI_HandCard* view = world.Deal(0, Unit(n.id, 1), guid++);
        EXPECT_EQ(view->CardName->GetText(), n.text) << n.id;
        EXPECT_FLOAT_EQ(view->CardName->GetComponent<TextCircle>()->spaceCoff, n.spacing) << n.id;
    }

    // A support card on the opponent's template (no unit picture) takes its icon scale and offsets.
    auto support = BoardBuilder::SupportCard(2001, "");
    support->IconScale = 0.6f;
    support->IconOffsetX = 12;
    support->IconOffsetY = -7;
    BattleUI_HandCard* opponents = world.Deal(1, support, 20);
    ASSERT_NE(opponents, nullptr);
    EXPECT_TRUE(opponents->UnitSprite.IsNull());
    EXPECT_TRUE(Near(opponents->pic->GetTransform()->LocalScale(), {0.6f, 0.6f, 0.6f}));
    EXPECT_TRUE(Near(opponents->pic->GetTransform()->LocalPosition(), {12, -7, 0}));
    // Both frames exist on the template and the scale picks one: 1 shows the magic frame, 0 hides
    // the unit frame.
    EXPECT_EQ(opponents->MagicFrame->GetTransform()->LocalScale().x, 1);
    EXPECT_EQ(opponents->UnitFrame->GetTransform()->LocalScale().x, 0);

    // A card without template is moved out of sight when it is drawn.
    BattleUI_HandCard* blank = world.Deal(0, nullptr, 30);
    // The card is dealt with a null definition, and drawing it must cope with that by moving the
    // body far below the screen.
    blank->UpdateCard(blank->Card);
    EXPECT_TRUE(Near(BodyAt(blank), BattleUI_HandCard::kNoTemplatePosition));
}

TEST_F(HandCardViewTest, ATwinkleSupportCardGetsTheQualityMaterial) {
    auto material = std::make_shared<engine::Material>();
    std::vector<std::string> asked;
    // The hook decides what a twinkle card is, so here 102001 is one and 2001 is not.
    RecordingCardUiHooks::InSlot().isTwinkle = [](std::int32_t id) { return id > 100000; };
    RecordingCardUiHooks::InSlot().materials = [&](const std::string& name) {
        asked.push_back(name);
        return material;
    };
    auto plain = BoardBuilder::SupportCard(2001, "");
    auto gold = BoardBuilder::SupportCard(102001, "");
    BattleUI_HandCard* plainView = world.Deal(0, plain, 1);
    BattleUI_HandCard* goldView = world.Deal(0, gold, 2);
    EXPECT_EQ(plainView->MagicFrame->material, nullptr);
    EXPECT_EQ(goldView->MagicFrame->material, material);
    // A single request in the list also proves that the plain card never asked for a material.
    EXPECT_EQ(asked, (std::vector<std::string>{"TwinkleMagicSmall_1"}));
}

TEST_F(HandCardViewTest, AnExposedCardShowsItsRevealedObjectsAtOnce) {
    // The card is built as exposed and put into the opponent's hand by the test itself. The card
    // dealt through Deal further down is the hidden one to compare with.
    auto hand = std::make_shared<HandCard>(5, Unit(1001, 1), true);
    World().OpponentPlayerData().CardInHand.SetItem(5, hand);
    // The negative delay skips the arrival, and no frame is stepped before the checks, so the
    // revealed objects must be on as soon as the call returns.
    world.screen->ShowCardGained(1, hand, Gain::AppearDirectly, -1);
    BattleUI_HandCard* view = world.screen->HandView(5, 1);
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->ShowWhenInsighted.empty());
    EXPECT_TRUE(view->Insight);
    EXPECT_TRUE(view->ShowWhenInsighted[0]->ActiveSelf());
    BattleUI_HandCard* hidden = world.Deal(1, Unit(1002, 1), 6);
    EXPECT_FALSE(hidden->Insight);
    EXPECT_FALSE(hidden->ShowWhenInsighted[0]->ActiveSelf());
}

TEST_F(HandCardViewTest, UpdateManaFlashesOnlyACostOffItsPrintedValueOnAnActiveLabel) {
    struct Case {
        std::int32_t modifier;
        bool labelActive;
        bool flashes;
    };
    std::int32_t guid = 1;
    // With a printed cost of 3, a modifier of -1 shows 2 and flashes, while 0 shows 3 and does
    // not. The third case has the changed cost but an inactive label: its text must still become
    // 2, without a flash.
    for (const Case& c : {Case{-1, true, true}, Case{0, true, false}, Case{-1, false, false}}) {
        BattleUI_HandCard* view = world.Deal(0, Unit(1000 + guid, 3), guid);
        view->Cost->Owner()->SetActive(c.labelActive);
        view->Card->CostModifier = c.modifier;
        world.screen->UpdateMana(true, view->Card);
        EXPECT_EQ(view->Cost->GetText(), std::to_string(3 + c.modifier));
        // The scale is read before any frame runs, so the flash has to enlarge the label during
        // the call itself. Ten frames later the label must be back at 1 in all three cases.
        EXPECT_EQ(view->Cost->GetTransform()->LocalScale().x > 1.5f, c.flashes) << guid;
        world.runtime.Frames(10);
        EXPECT_FLOAT_EQ(view->Cost->GetTransform()->LocalScale().x, 1) << guid;
        ++guid;
    }
}

TEST_F(HandCardViewTest, ArrivalsOpenTheSlotAndSlideTheBodyOnTheSteppedClock) {
    for (const std::int32_t side : {0, 1}) {
        BattleUI_HandCard* view = world.Deal(side, Unit(1001 + side, 1), 1 + side, Gain::FromLibrary, 0.2f);
        ASSERT_NE(view, nullptr);
        const float full = view->cardwidth;
        // Without a real width the checks below would compare 0 with 0 and pass for a slot that
        // never opened.
        ASSERT_GT(full, 0);
        const engine::Vector3 from = side == 0 ? BattleUI_HandCard::kOwnArrival : BattleUI_HandCard::kOpponentArrival;
        EXPECT_EQ(Width(view), 0);
        EXPECT_TRUE(Near(BodyAt(view), from));
        world.runtime.Frames(3);  // 0.1 s: still waiting
        EXPECT_EQ(Width(view), 0);
        EXPECT_TRUE(Near(BodyAt(view), from));
        world.runtime.Frames(9);  // 0.4 s: on the way
        EXPECT_GT(Width(view), 0);
        EXPECT_LT(Width(view), full);
        EXPECT_FALSE(Near(BodyAt(view), from));
        EXPECT_FALSE(Near(BodyAt(view), view->stpos));
        world.runtime.Frames(12);  // 0.8 s: at rest
        EXPECT_FLOAT_EQ(Width(view), full);
        EXPECT_TRUE(Near(BodyAt(view), view->stpos));
    }
}

TEST_F(HandCardViewTest, ANegativeDelayPlacesTheCardAtOnceWhateverTheKind) {
    std::int32_t guid = 1;
    for (const Gain kind : {Gain::FromLibrary, Gain::FromBoard, Gain::FromLibraryRevealed, Gain::CopyOpponentHand}) {
        // No frame is stepped after the deal, so width and position must already be final when
        // Deal returns, for all four kinds of gain.
        BattleUI_HandCard* view = world.Deal(0, Unit(1001, 1), guid++, kind, -0.5f);
        EXPECT_FLOAT_EQ(Width(view), view->cardwidth) << static_cast<int>(kind);
        EXPECT_TRUE(Near(BodyAt(view), view->stpos)) << static_cast<int>(kind);
    }
}

TEST_F(HandCardViewTest, HidingDestroysTheViewAfterItsAnimation) {
    struct Case {
        Loss kind;
        float delay;
        int aliveAfter;  // frames after which the view still stands
        int goneAfter;   // frames after which it is gone
    };
    std::int32_t guid = 1;
    // The frame pairs bracket the end of each animation: 22 to 26 frames is about 0.73 to 0.87 s,
    // and 31 to 35 is about 1.03 to 1.17 s, both counted with the 0.3 s delay. Instant is given
    // the same delay but must be gone after one frame, so it ignores it.
    for (const Case& c : {Case{Loss::Normal, 0.3f, 22, 26}, Case{Loss::Discarded, 0.3f, 31, 35},
                          Case{Loss::Instant, 0.3f, 0, 1}}) {
        BattleUI_HandCard* view = world.Deal(0, Unit(1001, 1), guid++);
        // The handle turns false once the view is destroyed. The raw pointer may only be used
        // while the handle still holds.
        const engine::Ref<BattleUI_HandCard> handle(view);
        view->HideCard(c.kind, c.delay);
        world.runtime.Frames(c.aliveAfter);
        EXPECT_TRUE(handle) << static_cast<int>(c.kind);
        if (c.kind == Loss::Discarded) {
            EXPECT_TRUE(view->DiscardAnim->Enabled());
            EXPECT_TRUE(view->Insight);
        }
        world.runtime.Frames(c.goneAfter - c.aliveAfter);
        EXPECT_FALSE(handle) << static_cast<int>(c.kind);
    }
}

TEST_F(HandCardViewTest, APlannedSupportCardsMarkUnderACellGoesWithItsView) {
    World().LocalPlayerData().SetRemainingMana(5);
    BattleUI_HandCard* view = world.Deal(0, BoardBuilder::SupportCard(2001, ""), 1);
    ASSERT_TRUE(world.screen->ConfirmUseCard({2001, 1, 1, 1, 0, 0}, 0));
    const engine::Ref<engine::Transform> mark = view->DeployMarkUi;
    // Planning has moved the mark out of the view and under the cell, so destroying the view's own
    // children would not remove it. The last check shows that the view takes it along.
    ASSERT_EQ(mark->Parent(), world.Cell(1, 0).DeployedAuxCardArea->GetTransform());
    view->HideCard(Loss::Instant, 0);
    world.runtime.Frames(1);
    EXPECT_FALSE(mark);
}

TEST_F(HandCardViewTest, TheGesturesAreRegisteredInOrderAndTheMarkTakesNoClick) {
    using Kind = engine::PointerEventKind;
    BattleUI_HandCard* view = world.Deal(0, Unit(1001, 1), 1);
    auto kinds = [](const engine::PointerRelay& relay) {
        std::vector<Kind> out;
        for (const auto& entry : relay.triggers) out.push_back(entry->kind);
        return out;
    };
    // The card's relay starts with Click, and the mark's relay has the same gestures without it.
    EXPECT_EQ(kinds(*view->et),
              (std::vector<Kind>{Kind::Click, Kind::Down, Kind::Up, Kind::BeginDrag, Kind::Drag, Kind::EndDrag}));
    EXPECT_EQ(kinds(*view->DeployMarkTrigger),
              (std::vector<Kind>{Kind::Down, Kind::Up, Kind::BeginDrag, Kind::Drag, Kind::EndDrag}));
    // A press through the relay opens the card tip of this card.
    engine::PointerData d;
    // Dealing the card may already have recorded calls, so the list is emptied to leave just those
    // of the press.
    world.screen->calls.clear();
    view->et->OnPointerDown(d);
    EXPECT_TRUE(view->Hover);
    EXPECT_EQ(world.screen->calls, (std::vector<std::string>{"ShowCardTip 1001 0.000000 0.000000"}));
}

}  // namespace BattleUI_HandCard_test
