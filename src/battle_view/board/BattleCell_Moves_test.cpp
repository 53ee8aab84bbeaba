// The cell views of units appearing, leaving, blinking and swapping cells.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "assets/models/SkeletonModel.h"
#include "assets/models/SkeletonModelMgr.h"
#include "battle/BattlefieldUnit.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/screens/BattleUI_Sys.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorLog.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonView.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "support/battle_view/board/CellAnimationFixture.h"

namespace BattleCell_Moves_test {

using MoveTest = battle_view::test::CellAnimationTest;
using battle_view::test::kCellOther;
using battle_view::test::kCellUnit;
using Spawn = BattleState::UnitSpawnDisplayEnum;

// ---- Appearing ----

TEST_F(MoveTest, AUnitAppearsAfterItsDelayAtOnceFadingInOrClonedWithTheCardPicture) {
    BattleCell& instant = Cell(0, 0);
    // Recording starts before the first deploy, because Played reads from this log further down.
    engine::test::AnimatorLog::Start();
    instant.PerformUnitDeploy(kCellUnit, 0.5f, Spawn::Instant);
    // The state changes at the call, the picture after the delay.
    EXPECT_TRUE(instant.HasUnit);
    EXPECT_EQ(instant.TwinkleID(), kCellUnit);
    EXPECT_EQ(instant.DeployUnitUi->sprite, nullptr);
    // Sixteen frames pass the half-second delay, which ends at about the fifteenth.
    Frames(16);
    ASSERT_NE(instant.DeployUnitUi->sprite, nullptr);
    EXPECT_EQ(instant.DeployUnitUi->sprite->Name(), std::to_string(kCellUnit));

    BattleCell& fading = Cell(1, 0);
    fading.PerformUnitDeploy(kCellUnit, 0, Spawn::FadeIn);
    EXPECT_NE(fading.DeployUnitUi->sprite, nullptr);
    // Only the latest command is compared, so whatever the deploy sent before the fade does not
    // matter.
    EXPECT_EQ(Played(fading).back(), "Play In");

    BattleCell& cloned = Cell(2, 0);
    cloned.PerformUnitDeploy(kCellOther, 0, Spawn::Clone);
    // The clone effect is a separate object under the cell's anchor and carries the unit's picture
    // while the cell's own sprite is still empty.
    const auto clones = CopiesUnder(Anchor(cloned), "CloneUnitFx");
    ASSERT_EQ(clones.size(), 1u);
    const auto* picture = clones[0]->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(picture->sprite, nullptr);
    EXPECT_EQ(picture->sprite->Name(), std::to_string(kCellOther));
    EXPECT_EQ(cloned.DeployUnitUi->sprite, nullptr);
    // The cell's sprite arrives about a second after the call: still empty at frame 29, set by
    // frame 31.
    Frames(29);
    EXPECT_EQ(cloned.DeployUnitUi->sprite, nullptr);
    Frames(2);
    EXPECT_NE(cloned.DeployUnitUi->sprite, nullptr);
}

TEST_F(MoveTest, InSkeletalModeAnAppearanceTurnsTheModelOpaqueAtOnceOrOverASecond) {
    Build(true);
    Cell(0, 1).PerformUnitDeploy(kCellUnit, 0, Spawn::Instant);
    const auto instant = Cell(0, 1).skeletonModel.lock();
    ASSERT_NE(instant, nullptr);
    EXPECT_FLOAT_EQ(instant->SkeletonView->skeleton()->color.a, 1.0f);

    Cell(1, 1).PerformUnitDeploy(kCellUnit, 0, Spawn::FadeIn);
    const auto fading = Cell(1, 1).skeletonModel.lock();
    ASSERT_NE(fading, nullptr);
    // The fade has to start below full opacity within the call, or the model would flash solid
    // first. The 35 frames after it cover the one-second fade.
    EXPECT_LT(fading->SkeletonView->skeleton()->color.a, 1.0f);
    Frames(35);
    EXPECT_FLOAT_EQ(fading->SkeletonView->skeleton()->color.a, 1.0f);
}

TEST_F(MoveTest, TheTestScenesModelIsOpaqueAndGoesBackToTheCache) {
    Build(true);
    BattleCell& cell = Cell(2, 2);
    // An id of 0 means the cell holds no model, both before one is set and after it is deleted.
    EXPECT_EQ(cell.GetSkeletonModelID(), 0);
    cell.SetSkeleton(kCellUnit);
    const std::shared_ptr<SkeletonModel> model = cell.skeletonModel.lock();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(cell.GetSkeletonModelID(), kCellUnit);
    EXPECT_FLOAT_EQ(model->SkeletonView->skeleton()->color.a, 1.0f);
    // A second model is not made over the first.
    cell.SetSkeleton(kCellOther);
    EXPECT_EQ(cell.skeletonModel.lock(), model);
    cell.DeleteSkeleton();
    EXPECT_EQ(cell.GetSkeletonModelID(), 0);
    // The cache returns the very model the cell held, so deleting here parks it for reuse, unlike
    // most leave modes below, which destroy it.
    EXPECT_EQ(SkeletonModelMgr::Instance().GetUnitFromCache(kCellUnit).lock(), model);
}

// ---- Leaving ----

struct LeaveRow {
    UnitLeaveDisplayEnum mode;
    std::vector<std::string> sounds;
    std::vector<std::string> played;  // after "SetBool Blink false"
    const char* made;                 // the copy made under the cell's anchor parent, or none
};

// One table serves both the sprite and the skeletal test, so a mode's sound and copy are expected
// to be the same in either form; the animator states are compared for sprites alone. The static
// local is built once, on the first call.
const std::vector<LeaveRow>& LeaveRows() {
    static const std::vector<LeaveRow> rows = {
        {UnitLeaveDisplayEnum::FadeOut, {"se_enemy_dead"}, {"Play UnitDisp"}, nullptr},
        {UnitLeaveDisplayEnum::Vanish, {"se_enemy_dead"}, {"Play hide"}, nullptr},
        {UnitLeaveDisplayEnum::ToHand, {}, {"Play hide"}, "AbilityReturnCardFx"},
        {UnitLeaveDisplayEnum::IllusionVanish, {}, {"Play hide"}, "IllusionVanishFx"},
        {UnitLeaveDisplayEnum::System, {}, {"Play hide"}, nullptr},
        {UnitLeaveDisplayEnum::None, {}, {}, nullptr},
    };
    return rows;
}

TEST_F(MoveTest, EachLeaveModeOfASpriteUnitPlaysItsSoundStateAndCopyAndForgetsTheSparkle) {
    for (const LeaveRow& row : LeaveRows()) {
        SCOPED_TRACE(static_cast<int>(row.mode));
        // Rebuilding for each row gives it an empty log and an empty sound list, so the exact
        // comparisons below see one leave at a time.
        Build(false);
        Place(2, 1);
        BattleCell& cell = Cell(2, 1);
        const auto picture = cell.DeployUnitUi->sprite;
        ASSERT_NE(picture, nullptr);
        // The cell gives up its unit within the call: id, flag and sparkle are cleared at once.
        // The animator is untouched until the 0.2 seconds have passed, about six frames, which the
        // seven below cover.
        cell.ShowUnitVanish(row.mode, 0.2f, kCellUnit);
        EXPECT_EQ(cell.TwinkleID(), 0);
        EXPECT_FALSE(cell.HasUnit);
        EXPECT_FLOAT_EQ(cell.TwinkleEffect->GetTransform()->LocalScale().x, 0.0f);
        EXPECT_TRUE(Played(cell).empty());
        Frames(7);
        std::vector<std::string> played{"SetBool Blink false"};
        // FadeOut thus expects "SetBool Blink false" and then "Play UnitDisp", while None expects
        // the blink line alone.
        played.insert(played.end(), row.played.begin(), row.played.end());
        EXPECT_EQ(Played(cell), played);
        EXPECT_EQ(audio->played, row.sounds);
        // Numbers and icons hide; the picture stays until the next refresh.
        EXPECT_FALSE(cell.HPUI->ActiveSelf());
        EXPECT_EQ(cell.DeployUnitUi->sprite, picture);
        const auto copies = row.made ? CopiesUnder(Anchor(cell), row.made) : std::vector<engine::SceneObject*>{};
        if (row.made == nullptr) continue;
        ASSERT_EQ(copies.size(), 1u);
        if (row.mode == UnitLeaveDisplayEnum::IllusionVanish) {
            // The illusion's copy wears the picture the unit had before leaving, which is why that
            // sprite was taken before the call.
            EXPECT_EQ(copies[0]->GetComponent<engine::SpriteRenderer>()->sprite, picture);
        }
    }
}

TEST_F(MoveTest, InSkeletalModeALeaveDestroysTheModelButANoneLeaveKeepsItUntilTheNextRefreshCachesIt) {
    for (const LeaveRow& row : LeaveRows()) {
        SCOPED_TRACE(static_cast<int>(row.mode));
        Build(true);
        Place(3, 0);
        BattleCell& cell = Cell(3, 0);
        // Held weakly, because a shared pointer here would keep the model alive and the expiry
        // checks below could not succeed.
        const std::weak_ptr<SkeletonModel> model = cell.skeletonModel;
        ASSERT_FALSE(model.expired());
        // The id is read while the model still exists; afterwards it is needed to ask the manager
        // whether the model is gone.
        const int id = model.lock()->OnlyID;
        cell.ShowUnitVanish(row.mode, 0, kCellUnit);
        EXPECT_EQ(audio->played, row.sounds);
        if (row.mode != UnitLeaveDisplayEnum::None) {
            EXPECT_TRUE(cell.skeletonModel.expired());
            EXPECT_TRUE(SkeletonModelMgr::Instance().GetDynamicModel(id).expired());
            EXPECT_TRUE(SkeletonModelMgr::Instance().GetUnitFromCache(kCellUnit).expired());
            // Rows without a copy search for the name "-" and expect to find none.
            EXPECT_EQ(CopiesUnder(Anchor(cell), row.made ? row.made : "-").size(), row.made ? 1u : 0u);
            continue;
        }
        // The picture stays; the refresh without a unit parks the model in the cache.
        EXPECT_EQ(cell.skeletonModel.lock(), model.lock());
        cell.ToggleDeployedUnitView();
        EXPECT_TRUE(cell.skeletonModel.expired());
        EXPECT_EQ(SkeletonModelMgr::Instance().GetUnitFromCache(kCellUnit).lock(), model.lock());
    }
}

// ---- Blinking ----

TEST_F(MoveTest, AnOutlinedBlinkSwapsTheShaderAndBlursTheBoardForItsDurationAndASecondCallOnlyEndsIt) {
    Place(1, 1);
    BattleCell& cell = Cell(1, 1);
    // Read again on every call, since the blink changes the shader on the view's material.
    const auto shader = [&] { return cell.DeployUnitUi->material()->GetShader(); };
    const auto blur = [&] { return engine::test::AnimatorLog::Active()->Lines(screen->BlurAnimator.TryGet()); };
    cell.BlinkUnitOnAbility(0.5f, true);
    EXPECT_TRUE(cell.Blinking);
    EXPECT_EQ(shader(), screen->outlineshader);
    EXPECT_EQ(Played(cell), (std::vector<std::string>{"SetBool Blink true"}));
    EXPECT_EQ(blur(), (std::vector<std::string>{"SetBool On true"}));
    // Half a second is about fifteen frames, so at sixteen the blink has ended by itself and
    // undone the flag, the shader, the unit's bool and the board's blur.
    Frames(16);
    EXPECT_FALSE(cell.Blinking);
    EXPECT_EQ(shader(), screen->Normshader);
    EXPECT_EQ(Played(cell), (std::vector<std::string>{"SetBool Blink true", "SetBool Blink false"}));
    EXPECT_EQ(blur(), (std::vector<std::string>{"SetBool On true", "SetBool On false"}));

    // A second call ends the first and starts nothing; the first's end then changes nothing.
    cell.BlinkUnitOnAbility(2, true);
    cell.BlinkUnitOnAbility(2, true);
    EXPECT_FALSE(cell.Blinking);
    EXPECT_EQ(shader(), screen->Normshader);
    // Cleared after both calls, so anything logged from here on could only come from the first
    // blink's own end. Seventy frames go past its two seconds.
    engine::test::AnimatorLog::Active()->Clear();
    Frames(70);
    EXPECT_TRUE(Played(cell).empty());
    EXPECT_TRUE(blur().empty());
}

TEST_F(MoveTest, ADisabledUnitSpriteBlinksOnlyWithoutOutline) {
    Place(0, 2);
    BattleCell& cell = Cell(0, 2);
    cell.DeployUnitUi->SetEnabled(false);
    cell.BlinkUnitOnAbility(1, true);
    EXPECT_FALSE(cell.Blinking);
    // This call can start a blink only because the outlined one was refused; had that one been
    // running, this would have ended it instead.
    cell.BlinkUnitOnAbility(1, false);
    EXPECT_TRUE(cell.Blinking);
    // Without outline the shader and the unit's bool stay.
    EXPECT_NE(cell.DeployUnitUi->material()->GetShader(), screen->outlineshader);
    EXPECT_TRUE(Played(cell).empty());
}

// ---- The swap ----

struct Copy {
    // A reference that turns false once the object is destroyed, so the test can still ask about a
    // copy after its flight.
    engine::Ref<engine::SceneObject> object;
    // Taken when the copy is found, so it can be compared without going back to the object.
    std::shared_ptr<engine::Sprite> sprite;
};

std::vector<Copy> CopiesOf(engine::Transform* parent) {
    std::vector<Copy> found;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        engine::SceneObject* o = parent->GetChild(i)->Owner();
        // The parent also holds the unit's own view and perhaps other children, so only flying
        // copies are kept. A copy with a null sprite is kept as well, which the swap with an empty
        // cell relies on.
        if (o->Name() != "UnitMoveCopy") continue;
        EXPECT_EQ(o->Layer(), 5);
        found.push_back({engine::Ref<engine::SceneObject>(o), o->GetComponent<engine::SpriteRenderer>()->sprite});
    }
    return found;
}

// Which side of the line from `a` to `b` the point lies on.
float Side(engine::Vector3 a, engine::Vector3 b, engine::Vector3 p) {
    // The cross product of a to b and a to p: positive on the left, negative on the right, zero on
    // the line. From (0, 0) to (300, 0), the point (150, 20) gives 300 * 20 = 6000 and (150, -20)
    // gives -6000.
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

TEST_F(MoveTest, ASwapFliesTwoCopiesPastEachOtherAndEndsWithEachCellShowingTheOthersUnit) {
    BattlefieldUnit& mine = Place(1, 0, kCellUnit);
    BattlefieldUnit& theirs = Place(4, 0, kCellOther);
    BattleCell& to = Cell(1, 0);
    BattleCell& from = Cell(4, 0);
    // Both pictures are taken before the move, since afterwards each view shows the other unit's.
    const auto mySprite = to.DeployUnitUi->sprite;
    const auto theirSprite = from.DeployUnitUi->sprite;
    to.DeployUnitUi->GetTransform()->SetPosition(engine::Vector3(0, 0, 0));
    from.DeployUnitUi->GetTransform()->SetPosition(engine::Vector3(300, 0, 0));
    const engine::Vector3 stpos = to.DeployUnitUi->GetTransform()->Position();
    const engine::Vector3 edpos = from.DeployUnitUi->GetTransform()->Position();
    // The rules swap the board before the view plays.
    Board().SetUnitAt(1, 0, &theirs);
    Board().SetUnitAt(4, 0, &mine);

    to.ShowUnitMove(engine::Ref<BattleCell>(&from), nullptr, 0);
    // A delay under a frame: flying at once over the units' own views.
    const auto a = CopiesOf(to.DeployUnitUi->GetTransform()->Parent());
    const auto b = CopiesOf(from.DeployUnitUi->GetTransform()->Parent());
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    // Each copy carries the picture of the unit that is arriving: the one beside `to` shows the
    // unit coming from `from`, and the other way round.
    EXPECT_EQ(a[0].sprite, theirSprite);
    EXPECT_EQ(b[0].sprite, mySprite);
    EXPECT_EQ(to.DeployUnitUi->sprite, mySprite);
    // With no delay the views are not hidden first, so the leave sound heard in the next test
    // stays silent.
    EXPECT_TRUE(audio->played.empty());
    Frames(5);
    const engine::Vector3 pa = a[0].object->GetTransform()->Position();
    const engine::Vector3 pb = b[0].object->GetTransform()->Position();
    // The product is negative only when the copies are on opposite sides. Had either flown
    // straight along the line, its side would be 0 and the check would fail.
    EXPECT_LT(Side(stpos, edpos, pa) * Side(stpos, edpos, pb), 0.0f);
    Frames(10);
    // After fifteen frames in all, both copies are gone and the cells draw their units themselves.
    EXPECT_FALSE(a[0].object);
    EXPECT_FALSE(b[0].object);
    // Each cell shows the other's unit, from the board.
    EXPECT_EQ(to.DeployUnitUi->sprite->Name(), theirSprite->Name());
    EXPECT_EQ(from.DeployUnitUi->sprite->Name(), mySprite->Name());
    // The ids have crossed over as well, so the cells' state agrees with their pictures.
    EXPECT_EQ(to.TwinkleID(), kCellOther);
    EXPECT_EQ(from.TwinkleID(), kCellUnit);
}

TEST_F(MoveTest, ALongerSettleDelayHidesBothViewsFirstAndASwapFromAnEmptyCellLeavesItEmpty) {
    BattlefieldUnit& unit = Place(2, 2, kCellUnit);
    BattleCell& to = Cell(5, 2);
    BattleCell& from = Cell(2, 2);
    // The board already holds the result of the move before the view is told, because the cells
    // are redrawn from the board at the end.
    Board().SetUnitAt(2, 2, nullptr);
    Board().SetUnitAt(5, 2, &unit);

    // The unit moves from [2, 2] to the empty [5, 2]: this cell's copy is empty.
    to.ShowUnitMove(engine::Ref<BattleCell>(&from), nullptr, 1);
    EXPECT_EQ(Played(from), (std::vector<std::string>{"SetBool Blink false", "Play hide"}));
    // The sound is heard twice, once for each cell, even though the destination had no unit to
    // hide.
    EXPECT_EQ(audio->played, (std::vector<std::string>{"se_enemy_dead", "se_enemy_dead"}));
    const auto empty = CopiesOf(from.DeployUnitUi->GetTransform()->Parent());
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0].sprite, nullptr);
    Frames(20);
    // The redraw reads a null unit at 2, 2, so the cell left behind loses both its picture and its
    // flag, while 5, 2 gains them.
    EXPECT_EQ(from.DeployUnitUi->sprite, nullptr);
    EXPECT_FALSE(from.HasUnit);
    ASSERT_NE(to.DeployUnitUi->sprite, nullptr);
    EXPECT_EQ(to.DeployUnitUi->sprite->Name(), std::to_string(kCellUnit));
    EXPECT_TRUE(to.HasUnit);
}

}  // namespace BattleCell_Moves_test
