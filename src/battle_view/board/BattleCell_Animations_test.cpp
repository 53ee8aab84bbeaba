/*
 * Drives board cells through attack motions, damage and heal numbers, and target effects, then
 * reads back what each call left behind. A unit drawn as a sprite is judged by the animator
 * commands recorded for its cell, a skeletal one by the track, colour or effect references of its
 * model. Delays are tested by advancing frames, about thirty to the second. Build(true) switches
 * to skeletal units, so the unit is placed and the cell fetched again after it.
 */
#include "battle_view/board/BattleCell.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "assets/models/SkeletonModel.h"
#include "battle/BattlefieldUnit.h"
#include "engine/animation/AnimatorLog.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonState.h"
#include "engine/animation/SkeletonView.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Text.h"
#include "support/battle_view/board/CellAnimationFixture.h"

namespace BattleCell_Animations_test {

using AnimationTest = battle_view::test::CellAnimationTest;

// ---- Motions ----

TEST_F(AnimationTest, EveryMotionFiresItsTriggerOnTheSpriteAndPlaysItsAnimationThenIdleOnTheModel) {
    struct Row {
        AttackMotion motion;
        const char* trigger;    // none: nothing
        const char* animation;  // none: nothing
    };
    // The trigger differs for each motion, but on a model only NormalAttack has its own animation;
    // the other motions, None aside, share "skill".
    const Row rows[] = {
        {AttackMotion::None, nullptr, nullptr},          {AttackMotion::Shake, "摇晃", "skill"},
        {AttackMotion::NormalAttack, "ATK", "attack"},   {AttackMotion::FloatUp, "缓缓浮空", "skill"},
        {AttackMotion::Throw, "投掷", "skill"},          {AttackMotion::Tremble, "颤抖", "skill"},
        {AttackMotion::Jump, "跳跃", "skill"},           {AttackMotion::JumpForward, "向前跳跃", "skill"},
        {AttackMotion::LeanBack, "后仰", "skill"},       {AttackMotion::Enlarge, "放大", "skill"},
        {AttackMotion::LeanForward, "前倾", "skill"},    {AttackMotion::VerticalShake, "上下震动", "skill"},
        {AttackMotion::SnakeStep, "蛇步", "skill"},
    };
    Place(1, 1);
    BattleCell& cell = Cell(1, 1);
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.motion));
        // Played returns what the log has gathered, so without this clear the second row would
        // also see the first row's commands.
        engine::test::AnimatorLog::Active()->Clear();
        cell.PlayAttackMotion(row.motion, 0);
        EXPECT_EQ(Played(cell), row.trigger ? std::vector<std::string>{std::string("SetTrigger ") + row.trigger}
                                            : std::vector<std::string>{});
    }

    Build(true);
    Place(1, 1);
    BattleCell& modelled = Cell(1, 1);
    const std::shared_ptr<SkeletonModel> model = modelled.skeletonModel.lock();
    ASSERT_NE(model, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.motion));
        // A known looping animation is put on the track first. The previous row ended on "idle",
        // so without this the idle check below could pass on a leftover, and None could not be
        // shown to leave the track alone.
        model->Play(0, "deat", true);
        modelled.PlayAttackMotion(row.motion, 0);
        engine::SkeletonState* state = model->SkeletonView->state();
        if (row.animation == nullptr) {
            EXPECT_EQ(state->GetCurrent(0)->AnimationName(), "deat");
            continue;
        }
        EXPECT_EQ(state->GetCurrent(0)->AnimationName(), row.animation);
        // The motion must not loop, or it would never end and hand the track back to the looping
        // idle.
        EXPECT_FALSE(state->GetCurrent(0)->loop);
        Frames(6);
        EXPECT_EQ(state->GetCurrent(0)->AnimationName(), "idle");
        EXPECT_TRUE(state->GetCurrent(0)->loop);
    }
    // After all the rows, the skeletal cell has sent nothing to its animator: a motion goes to the
    // model instead of the sprite, not to both.
    EXPECT_TRUE(Played(modelled).empty());
}

TEST_F(AnimationTest, AMotionWaitsItsDelayAndWithoutAModelTheSkeletalFormPlaysNothing) {
    Place(2, 0);
    BattleCell& cell = Cell(2, 0);
    cell.PlayAttackMotion(AttackMotion::Jump, 0.5f);
    // Fourteen frames fall just short of the half second, and two more pass it.
    Frames(14);
    EXPECT_TRUE(Played(cell).empty());
    Frames(2);
    EXPECT_EQ(Played(cell), (std::vector<std::string>{"SetTrigger 跳跃"}));
    engine::test::AnimatorLog::Active()->Clear();
    cell.PlayAttackMotion(AttackMotion::None, 1.0f);
    // Forty frames outlast the one-second delay, so the log is empty because None plays nothing
    // and not because it is still waiting.
    Frames(40);
    EXPECT_TRUE(Played(cell).empty());

    // Skeletal mode on a sprite-drawn unit: no model, nothing plays, no trigger either.
    GameCenter::IsSkeletonAnimation = true;
    cell.PlayAttackMotion(AttackMotion::Jump, 0);
    EXPECT_TRUE(Played(cell).empty());
}

// ---- Numbers ----

TEST_F(AnimationTest, ADamageNumberRisesRedAfterItsDelayTheUnitReactsAndAMarkedUnitDiesAFrameLater) {
    BattlefieldUnit& unit = Place(1, 2);
    BattleCell& cell = Cell(1, 2);
    unit.KillMark = true;
    // The amount carries its own sign: -3 is shown as "-3", while the heal of 2 in the next test
    // is shown as "+2".
    cell.POPDam(-3, 0.5f);
    Frames(14);
    EXPECT_TRUE(CopiesUnder(NumberParent(), "DamTemplate").empty());
    Frames(1);
    const auto numbers = CopiesUnder(NumberParent(), "DamTemplate");
    ASSERT_EQ(numbers.size(), 1u);
    engine::Text* label = numbers[0]->GetComponentInChildren<engine::Text>(true);
    EXPECT_EQ(label->GetText(), "-3");
    EXPECT_EQ(engine::Color32(label->color), engine::Color32(255, 0, 0, 255));
    EXPECT_FLOAT_EQ(numbers[0]->GetTransform()->LocalScale().x, 1.5f);
    // The number starts 55 units above the cell's anchor. It is compared on the frame it appears,
    // with a small tolerance for float error.
    const engine::Vector3 above = Anchor(cell)->Position() + engine::Vector3(0, 55, 0);
    EXPECT_LT((numbers[0]->GetTransform()->Position() - above).magnitude(), 0.01f);
    ASSERT_EQ(audio->played.size(), 1u);
    // Either impact sound is accepted, but exactly one must have played.
    EXPECT_TRUE(audio->played[0] == "sound_eff_impact_crush" || audio->played[0] == "sound_eff_impact_slash")
        << audio->played[0];
    EXPECT_EQ(Played(cell), (std::vector<std::string>{"SetTrigger HighL"}));
    // The hit reaction and the death are checked a frame apart, since the death must follow the
    // reaction and not replace it.
    Frames(1);
    EXPECT_EQ(Played(cell), (std::vector<std::string>{"SetTrigger HighL", "Play UnitDead"}));
    EXPECT_EQ(StateOn(cell, 0), "UnitDead");
    // A death after damage shows at index 0; the death without damage in the next test shows at
    // index 2.
    EXPECT_NE(StateOn(cell, 2), "UnitDead");
}

TEST_F(AnimationTest, ZeroShowsOnlyTheDeathOfAMarkedUnitAHealIsGreenAtOnceAndANumberForAGoneUnitIsDropped) {
    BattlefieldUnit& marked = Place(0, 0);
    marked.KillMark = true;
    // With an amount of zero there is no number and no hit reaction, and the death plays within
    // the call instead of a frame later.
    Cell(0, 0).POPDam(0, 0);
    EXPECT_TRUE(CopiesUnder(NumberParent(), "DamTemplate").empty());
    EXPECT_EQ(Played(Cell(0, 0)), (std::vector<std::string>{"Play UnitDead"}));
    EXPECT_EQ(StateOn(Cell(0, 0), 2), "UnitDead");

    Place(4, 1);
    Cell(4, 1).POPHEAL(2, 0);
    const auto heals = CopiesUnder(NumberParent(), "DamTemplate");
    // The zero above made no copy, so the single one found here belongs to the heal.
    ASSERT_EQ(heals.size(), 1u);
    engine::Text* label = heals[0]->GetComponentInChildren<engine::Text>(true);
    EXPECT_EQ(label->GetText(), "+2");
    EXPECT_EQ(engine::Color32(label->color), engine::Color32(0, 255, 0, 255));
    EXPECT_TRUE(Played(Cell(4, 1)).empty());
    EXPECT_TRUE(audio->played.empty());

    Place(5, 2);
    const std::size_t shown = CopiesUnder(NumberParent(), "DamTemplate").size();
    Cell(5, 2).POPDam(-2, 0.2f);
    // The unit leaves the board while its number is still waiting; 0.2 seconds is about six
    // frames, so the ten below run past the moment it would have appeared.
    Board().SetUnitAt(5, 2, nullptr);
    Frames(10);
    // The heal's number may disappear during these frames, so the count may fall but must not
    // grow.
    EXPECT_LE(CopiesUnder(NumberParent(), "DamTemplate").size(), shown);
    EXPECT_TRUE(Played(Cell(5, 2)).empty());
    EXPECT_TRUE(audio->played.empty());
}

TEST_F(AnimationTest, InSkeletalModeADamagedModelTurnsRedAndBlendsBackToWhite) {
    Build(true);
    Place(1, 0);
    const std::shared_ptr<SkeletonModel> model = Cell(1, 0).skeletonModel.lock();
    ASSERT_NE(model, nullptr);
    Cell(1, 0).POPDam(-1, 0);
    // Reads the skeleton afresh on each call, so the same check can follow the blend.
    const auto colour = [&] { return engine::Color32(model->SkeletonView->skeleton()->color); };
    EXPECT_EQ(colour(), engine::Color32(255, 0, 0, 255));
    // Half a second in, the colour is neither red nor white; after 35 frames in total it is fully
    // white.
    Frames(15);
    EXPECT_NE(colour(), engine::Color32(255, 0, 0, 255));
    EXPECT_NE(colour(), engine::Color32(255, 255, 255, 255));
    Frames(20);
    EXPECT_EQ(colour(), engine::Color32(255, 255, 255, 255));
    EXPECT_TRUE(audio->played.empty());
}

// ---- Target effects on skeletal units ----

TEST_F(AnimationTest, WithSkeletalUnitsATargetEffectGoesToTheTriggerCellsModelAndNothingIsMade) {
    Build(true);
    Place(1, 1);
    const std::shared_ptr<SkeletonModel> model = Cell(1, 1).skeletonModel.lock();
    ASSERT_NE(model, nullptr);
    const auto objects = [this] {
        int n = 0;
        // A lambda cannot name itself, so it is passed in as its own first argument to walk the
        // tree. The root counts too: a root with two leaves gives 3.
        const auto count = [&n](const auto& self, engine::Transform* t) -> void {
            ++n;
            for (int i = 0; i < t->ChildCount(); ++i) self(self, t->GetChild(i));
        };
        count(count, world->view->GetTransform());
        return n;
    };
    const int before = objects();
    screen->ShowTargetEffect(0, "fx_fly", 1, 1, 4, 2, 0);
    // The first pair of coordinates, 1 and 1, picks the cell whose model receives the effect and
    // acts as caster; the second, 4 and 2, picks the target.
    EXPECT_EQ(model->effectTarget.TryGet(), Anchor(Cell(4, 2)));
    EXPECT_EQ(model->effectCaster.TryGet(), Anchor(Cell(1, 1)));
    // Nothing is copied: the model plays the effect itself.
    EXPECT_EQ(objects(), before);

    // An empty id hands nothing over; a cell without a model takes nothing.
    model->SetEffectInfo({}, {});
    screen->ShowTargetEffect(0, "", 1, 1, 4, 2, 0);
    EXPECT_EQ(model->effectTarget.TryGet(), nullptr);
    // No unit was placed at 3, 0, so that cell has no model, and the model at 1, 1 must not
    // receive the effect in its place.
    screen->ShowTargetEffect(0, "fx_fly", 3, 0, 4, 2, 0);
    EXPECT_EQ(model->effectTarget.TryGet(), nullptr);
}

}  // namespace BattleCell_Animations_test
