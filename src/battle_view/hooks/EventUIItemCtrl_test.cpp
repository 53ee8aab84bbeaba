/*
 * Drives hint banners through a whole battle view world and checks place, width, sounds, recorded
 * screen calls and lit cells. Banners are made through the screen's own hint calls, so the choice
 * of area and column is covered together with the banner's code. Time passes only through Frames,
 * and the counts used follow from the banner's constants at 30 frames a second. A test that points
 * at a banner has to settle it first, because earlier pointer events are ignored.
 */
#include "battle_view/hooks/EventUIItemCtrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "assets/effects/VisualScripts.h"
#include "battle/GamePhase.h"
#include "battle_view/board/BattleCell.h"
#include "config/GameDatas.h"
#include "engine/input/PointerData.h"
#include "engine/input/PointerRelay.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/BoardBuilder.h"
#include "support/battle_view/BattleViewTestWorld.h"
#include "support/hooks/RecordingAssetsHooks.h"

namespace EventUIItemCtrl_test {

using battle::test::BoardBuilder;
using World = battle_view::test::BattleViewWorld;
using Hint = BattleState::AbilityHintType;

constexpr std::int32_t kUnit = 1001;

// Keeps the names in the order they were played, so a test can check both which sound came and
// that no second one did.
class BannerAudio : public RecordingAssetsHooks {
public:
    void PlayUI(const std::string& name) override { played.push_back(name); }
    std::vector<std::string> played;
};

class BannerTest : public ::testing::Test {
public:
    BannerTest() {
        card = BoardBuilder::UnitCard(kUnit, 2, 5);
        twinkle = BoardBuilder::UnitCard(kUnit + BattleCell::kTwinkleIds, 2, 5);
        // The hook is shared by the whole program. Set hands back the one it replaces, and the
        // destructor restores it so later tests do not play into this recorder.
        previousAudio = AppHook<AssetsHooks>::Set(audio);
    }
    ~BannerTest() override { AppHook<AssetsHooks>::Set(previousAudio); }

    BattleUI_Sys& Screen() { return *world.screen; }
    void Frames(int n) { world.runtime.Frames(n); }
    engine::Transform* Column(bool own) {
        return (own ? Screen().OwnTriggerEffectInfoArea : Screen().EnemyTriggerEffectInfoArea)->GetTransform();
    }
    static void Collect(engine::Transform* t, std::vector<EventUIItemCtrl*>& out) {
        if (auto* b = t->Owner()->GetComponent<EventUIItemCtrl>()) out.push_back(b);
        for (int i = 0; i < t->ChildCount(); ++i) Collect(t->GetChild(i), out);
    }
    static float Width(EventUIItemCtrl& b) { return b.body->SizeDelta().x; }
    static void Point(EventUIItemCtrl& b, bool on) {
        engine::PointerData d;
        auto* relay = b.GetComponent<engine::PointerRelay>();
        if (on) {
            relay->OnPointerEnter(d);
        } else {
            relay->OnPointerExit(d);
        }
    }
    // The banner the call made.
    EventUIItemCtrl* Made(const std::function<void()>& call) {
        // Banners of earlier calls may still be in the tree, so the new one is found by comparing
        // the tree before and after. The search starts at the view's root because the parent
        // differs with the cell given. The result is null if the call made no banner.
        std::vector<EventUIItemCtrl*> before;
        Collect(world.view->GetTransform(), before);
        call();
        std::vector<EventUIItemCtrl*> after;
        Collect(world.view->GetTransform(), after);
        for (EventUIItemCtrl* b : after) {
            if (std::find(before.begin(), before.end(), b) == before.end()) return b;
        }
        return nullptr;
    }
    EventUIItemCtrl* Own(std::optional<Vect> cell, std::shared_ptr<const dCard> c, Hint type = Hint::Harmful,
                         std::vector<Vect> area = {}, const std::string& text = "hint") {
        return Made([&] { Screen().ShowOwnAbilityHint(text, 1, "1001", c, cell, area, type); });
    }
    // Runs a banner into its column and through its slide.
    void Settle() { Frames(45 + 3 + 9); }

    World world;
    std::shared_ptr<dCard_Unit> card;
    std::shared_ptr<dCard_Unit> twinkle;
    std::shared_ptr<BannerAudio> audio = std::make_shared<BannerAudio>();
    std::shared_ptr<AssetsHooks> previousAudio;
};

TEST_F(BannerTest, AHintAtACellPopsBelowItStaysThenEntersItsColumnSlidesAndCollapsesToItsIcon) {
    EventUIItemCtrl* banner = Own(Vect(1, 0), card);
    ASSERT_NE(banner, nullptr);
    const engine::Vector3 popped = world.Cell(1, 0).landpoint->GetTransform()->Position() + engine::Vector3(0, -60, 0);
    EXPECT_LT((banner->GetTransform()->Position() - popped).magnitude(), 0.01f);
    EXPECT_EQ(audio->played, (std::vector<std::string>{"se_monster_evol_standby"}));
    // The stay of 1.5 seconds is 45 frames, so after 44 the banner must not have moved yet.
    Frames(44);
    EXPECT_LT((banner->GetTransform()->Position() - popped).magnitude(), 0.01f);
    EXPECT_NE(banner->GetTransform()->Parent(), Column(true));
    // One frame ends the stay and three more are the layout wait. The banner is then in its
    // column, but its body has yet to slide, hence Initialized is still false.
    Frames(1 + 3);
    EXPECT_EQ(banner->GetTransform()->Parent(), Column(true));
    EXPECT_FALSE(banner->Initialized);
    // The slide of 0.25 seconds takes 7.5 frames, so eight cover it.
    Frames(8);
    EXPECT_TRUE(banner->Initialized);
    EXPECT_EQ(banner->body->LocalPosition(), banner->stspos);
    // Collapsing by 50 a frame to the icon's width.
    std::vector<float> widths{Width(*banner)};
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        widths.push_back(Width(*banner));
    }
    EXPECT_FLOAT_EQ(widths.back(), EventUIItemCtrl::kCollapsedWidth);
    for (std::size_t i = 1; i < widths.size(); ++i) {
        // A step is either the full 50 or the shorter last one that the clamp stops at 102, such
        // as 150 to 102, followed by steps of 0.
        const float step = widths[i - 1] - widths[i];
        EXPECT_TRUE(step == 50 || (step >= 0 && step < 50 && widths[i] == 102)) << i << ": " << step;
    }
}

TEST_F(BannerTest, HoveringInDeploymentWidensTheBannerOpensTheTipAndFlashesTheAffectedCellsUntilThePointerLeaves) {
    for (const Hint type : {Hint::Harmful, Hint::Beneficial}) {
        SCOPED_TRACE(static_cast<int>(type));
        EventUIItemCtrl* banner = Own(Vect(1, 1), card, type, {Vect(4, 1)});
        ASSERT_NE(banner, nullptr);
        Settle();
        Frames(20);
        ASSERT_FLOAT_EQ(Width(*banner), 102);
        Screen().calls.clear();
        Point(*banner, true);
        // The tip opens within the pointer event itself, before any frame has run; only the width
        // needs frames.
        EXPECT_EQ(Screen().calls, (std::vector<std::string>{"ShowCardTip 1001 0.000000 0.000000"}));
        Frames(1);
        EXPECT_FLOAT_EQ(Width(*banner), 152);
        // Even the widest banner needs just 14 steps from 102 to 800, so 30 more frames reach
        // preferredWidth for any text.
        Frames(30);
        EXPECT_FLOAT_EQ(Width(*banner), banner->preferredWidth);
        // The trigger cell of a unit card flashes as usable, the affected cell by the kind of hint.
        EXPECT_TRUE(world.Cell(4, 1).cellZone->Enabled());
        EXPECT_TRUE(world.Cell(1, 1).cellZone->Enabled());
        // Red is 1 for the threat and the heal zone alike and 0 for the usable one, so these two
        // lines tell the affected cell from the trigger cell.
        EXPECT_FLOAT_EQ(world.Cell(4, 1).blink->stColor.r, 1);
        EXPECT_FLOAT_EQ(world.Cell(1, 1).blink->stColor.r, 0);
        Point(*banner, false);
        EXPECT_EQ(Screen().calls.back(), "CloseCardTip");
        EXPECT_FALSE(world.Cell(4, 1).cellZone->Enabled());
        Frames(1);
        // sc was clamped to preferredWidth while widening, so the first step back starts exactly
        // there.
        EXPECT_FLOAT_EQ(Width(*banner), banner->preferredWidth - 50);
    }
}

TEST_F(BannerTest, HoveringDuringTheClashOnlyClosesTheTipAndABannerWithoutACardNeverReacts) {
    EventUIItemCtrl* banner = Own(Vect(2, 2), card, Hint::Harmful, {Vect(3, 2)});
    ASSERT_NE(banner, nullptr);
    Settle();
    World::Session().State->CurrentPhase = GamePhase::ClashAnimationPhase;
    Screen().calls.clear();
    // The pointer enters, yet the close call is expected: outside the deployment phases entering
    // takes the same branch as leaving.
    Point(*banner, true);
    EXPECT_EQ(Screen().calls, (std::vector<std::string>{"CloseCardTip"}));
    EXPECT_FALSE(world.Cell(3, 2).cellZone->Enabled());

    // No card: the icon keeps its plain placement and the banner shows, moves and stays put.
    World::Session().State->CurrentPhase = GamePhase::DeployPhase;
    // The phase is back to deployment, so the missing card alone must account for the tip staying
    // shut.
    EventUIItemCtrl* plain = Own(std::nullopt, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Icon->GetTransform()->LocalScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(plain->Twinkle->GetTransform()->LocalScale(), engine::Vector3(0, 0, 0));
    Settle();
    EXPECT_EQ(plain->GetTransform()->Parent(), Column(true));
    const float width = Width(*plain);
    Screen().calls.clear();
    Point(*plain, true);
    Frames(5);
    EXPECT_EQ(std::count_if(Screen().calls.begin(), Screen().calls.end(),
                            [](const std::string& c) { return c.rfind("ShowCardTip", 0) == 0; }),
              0);
    // OnFrame returns early without a card, so this width is still the one from Init and neither
    // collapses nor widens.
    EXPECT_FLOAT_EQ(Width(*plain), width);
}

TEST_F(BannerTest, TheBodyWidthFollowsTheTextHalvingAWideOneAndCappingAt800) {
    for (const std::size_t length : {std::size_t{4}, std::size_t{200}, std::size_t{1000}}) {
        SCOPED_TRACE(length);
        EventUIItemCtrl* banner = Own(std::nullopt, card, Hint::Harmful, {}, std::string(length, 'W'));
        ASSERT_NE(banner, nullptr);
        // The expected width is built from the measured text, which keeps the test independent of
        // the font's metrics.
        float w = banner->DescriptionArea->PreferredWidth();
        const bool wide = w > 600;
        if (wide) w /= 2;
        EXPECT_FLOAT_EQ(banner->preferredWidth, std::min(800.0f, w + 130));
        // No frame has run since the banner was made, so the body still has its full width.
        EXPECT_FLOAT_EQ(Width(*banner), banner->preferredWidth);
        if (length == 1000) {
            EXPECT_FLOAT_EQ(banner->preferredWidth, 800);
        }
        if (length == 200) {
            // Makes sure that this length really goes through the halving, which the formula above
            // would not reveal by itself.
            EXPECT_TRUE(wide);
        }
    }
}

TEST_F(BannerTest, AnOwnBannerAtTheFirstColumnStartsFurtherRightAndTheKindsShowTheirDecorations) {
    // Each banner is measured against its own cell, so the distance between the cells drops out.
    // Both have the same text and width, which leaves only the 150 added for column 0.
    const float atZero = Own(Vect(0, 0), card)->body->Position().x - world.Cell(0, 0).landpoint->GetTransform()->Position().x;
    const float atOne = Own(Vect(1, 0), card)->body->Position().x - world.Cell(1, 0).landpoint->GetTransform()->Position().x;
    EXPECT_NEAR(atZero - atOne, 150, 0.01f);

    // Drops the sounds of the two banners above, so the burn sound must stand alone in the list.
    audio->played.clear();
    EventUIItemCtrl* burn = Own(std::nullopt, twinkle, Hint::BurnCard);
    EXPECT_EQ(audio->played, (std::vector<std::string>{"BurningSpirit"}));
    EXPECT_TRUE(burn->BurnCardHint->ActiveSelf());
    EXPECT_FALSE(burn->DiscardHint->ActiveSelf());
    EXPECT_EQ(burn->Twinkle->GetTransform()->LocalScale(), engine::Vector3(1, 1, 1));
    EventUIItemCtrl* discard = Own(std::nullopt, card, Hint::Discard);
    EXPECT_TRUE(discard->DiscardHint->ActiveSelf());
    EXPECT_EQ(discard->Twinkle->GetTransform()->LocalScale(), engine::Vector3(0, 0, 0));
    EXPECT_TRUE(Own(std::nullopt, card, Hint::UnitDeath)->DeathHint->ActiveSelf());
}

TEST_F(BannerTest, ClearingTheBoardDestroysTheColumnsBannersWhileOneInTheSharedAreaStillFinishesIntoItsColumn) {
    // Held as Refs because the clearing destroys two of these objects; a Ref then tests false,
    // where a plain pointer would dangle.
    const engine::Ref<engine::SceneObject> own(Own(Vect(1, 1), card)->Owner());
    const engine::Ref<engine::SceneObject> enemy(
        Made([&] { Screen().ShowEnemyAbilityHint("x", 1, "", card, Vect(4, 1), std::nullopt, Hint::Harmful); })->Owner());
    Settle();
    EXPECT_EQ(own->GetTransform()->Parent(), Column(true));
    EXPECT_EQ(enemy->GetTransform()->Parent(), Column(false));
    // With no trigger cell the banner waits in the shared area, and being unsettled it is not yet
    // in a column when the board is cleared.
    const engine::Ref<engine::SceneObject> shared(Own(std::nullopt, card)->Owner());
    EXPECT_EQ(shared->GetTransform()->Parent(), Screen().TriggerEffectInfoArea->GetTransform());
    Screen().ClearBattlefield();
    Frames(1);
    EXPECT_FALSE(own);
    EXPECT_FALSE(enemy);
    // Has to be an ASSERT, as the last check goes through this Ref.
    ASSERT_TRUE(shared);
    Settle();
    EXPECT_EQ(shared->GetTransform()->Parent(), Column(true));
}

}  // namespace EventUIItemCtrl_test
