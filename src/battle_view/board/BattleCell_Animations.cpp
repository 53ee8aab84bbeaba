// The unit animations of a board cell: appearing, leaving, acting, swapping under mind control, the
// floating numbers and the blink while an ability settles, in the sprite and the skeletal form.

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "assets/effects/VisualScripts.h"
#include "assets/loading/AssetUtils.h"
#include "assets/models/SkeletonModel.h"
#include "battle/BattleState.h"
#include "battle/BattlefieldUnit.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/screens/BattleSessionSystem.h"
#include "battle_view/screens/BattleUI_Sys.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
#include "config/DBtools.h"
#include "config/GameDatas.h"
#include "config/dCard_Unit.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonState.h"
#include "engine/animation/SkeletonView.h"
#include "engine/animation/SpriteView.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/Text.h"

namespace battle_cell_animations_local {

constexpr float kCloneShowSeconds = 1;
constexpr float kNumberRise = 55;
constexpr float kNumberScale = 1.5f;
constexpr float kSwapSeconds = 0.4f;
// Half of kSwapSeconds, which brings the sideways bulge to zero at both ends of the flight; the
// two have to change together.
constexpr float kSwapBulge = 0.2f;
constexpr float kSwapSideways = 0.4f;
constexpr int kCopyLayer = 5;
// The same layer as the 2 that ToggleDeployedUnitView passes, so appearing, leaving and the
// settled states replace one another.
constexpr int kStateLayer = 2;
constexpr int kDeathAfterHitLayer = 0;
constexpr const char* kDeadSound = "se_enemy_dead";
constexpr std::array<const char*, 2> kImpactSounds = {"sound_eff_impact_crush", "sound_eff_impact_slash"};

struct MotionRow {
    AttackMotion motion;
    const char* trigger;    // the sprite animator's trigger
    std::string_view animation;  // the model's first animation (empty: none)
};

// One row per motion, in the enumeration's order.
constexpr std::array<MotionRow, 13> kMotions = {{
    {AttackMotion::None, nullptr, {}},
    {AttackMotion::Shake, "摇晃", AnimConstDefine::Skill},
    {AttackMotion::NormalAttack, "ATK", AnimConstDefine::Attack1},
    {AttackMotion::FloatUp, "缓缓浮空", AnimConstDefine::Skill},
    {AttackMotion::Throw, "投掷", AnimConstDefine::Skill},
    {AttackMotion::Tremble, "颤抖", AnimConstDefine::Skill},
    {AttackMotion::Jump, "跳跃", AnimConstDefine::Skill},
    {AttackMotion::JumpForward, "向前跳跃", AnimConstDefine::Skill},
    {AttackMotion::LeanBack, "后仰", AnimConstDefine::Skill},
    {AttackMotion::Enlarge, "放大", AnimConstDefine::Skill},
    {AttackMotion::LeanForward, "前倾", AnimConstDefine::Skill},
    {AttackMotion::VerticalShake, "上下震动", AnimConstDefine::Skill},
    {AttackMotion::SnakeStep, "蛇步", AnimConstDefine::Skill},
}};

// RowOf uses the enumeration value as an index, so a row out of place would play another motion;
// this check turns that into a build error. A value added after the last row is not noticed here:
// RowOf answers null for it.
constexpr bool RowsInOrder() {
    for (std::size_t i = 0; i < kMotions.size(); ++i) {
        if (static_cast<std::size_t>(kMotions[i].motion) != i) return false;
    }
    return true;
}
static_assert(RowsInOrder(), "the motion rows follow the enumeration");

const MotionRow* RowOf(AttackMotion motion) {
    const auto i = static_cast<std::size_t>(motion);
    // The unsigned conversion turns a negative value into a huge index, so one comparison guards
    // both ends.
    return i < kMotions.size() ? &kMotions[i] : nullptr;
}

void PlayUI(const char* name) { AppHook<AssetsHooks>::Current().PlayUI(name); }

BattleState* LiveBoard() {
    BattleSystem* session = BattleSessionSystem::Current();
    return session && session->State ? session->State.get() : nullptr;
}

// A copy of a unit picture for the swap: a new object on the copy layer under `parent`.
engine::Ref<engine::SceneObject> MakeCopy(engine::Transform* parent, engine::Vector3 scale,
                                          const engine::SpriteRenderer* look, engine::Vector3 at) {
    engine::SceneObject* copy = engine::SceneObject::Create("UnitMoveCopy");
    copy->SetLayer(kCopyLayer);
    auto* view = copy->AddComponent<engine::SpriteView>();
    copy->GetTransform()->SetParent(parent, false);
    copy->GetTransform()->SetLocalScale(scale);
    // Takes the picture as it is at this moment, so the copy keeps it when the original is cleared
    // later.
    if (look != nullptr) {
        view->sprite = look->sprite;
        view->color = look->color;
    }
    // The world position is set last, because changing the parent without keeping the world
    // position would shift it again.
    copy->GetTransform()->SetPosition(at);
    // Handed out as a reference, so that the long-running swap can notice if the copy has gone.
    return engine::Ref<engine::SceneObject>(copy);
}

// The cell takes its contents from the board.
void SettleFromBoard(BattleCell& cell) {
    const BattlefieldUnit* unit = cell.Unit();
    cell.HasUnit = unit != nullptr;
    cell.DeployedUnit = unit ? unit->Template : nullptr;
    cell.twinkleID = unit ? unit->ID : 0;
}

void Place(const engine::Ref<engine::SceneObject>& copy, engine::Vector3 at) {
    if (engine::SceneObject* o = copy.TryGet()) o->GetTransform()->SetPosition(at);
}

}  // namespace battle_cell_animations_local

using namespace battle_cell_animations_local;

const char* BattleCell::MotionTrigger(AttackMotion motion) {
    // None and values outside the table come out alike, as null here and as an empty view in
    // MotionAnimation, and DelayedAnimation then plays nothing.
    const MotionRow* row = RowOf(motion);
    return row ? row->trigger : nullptr;
}

std::string_view BattleCell::MotionAnimation(AttackMotion motion) {
    const MotionRow* row = RowOf(motion);
    return row ? row->animation : std::string_view();
}

engine::Transform* BattleCell::AnchorParent() const {
    const engine::SceneObject* land = landpoint.TryGet();
    // Effects are placed beside the landing point, not under it, so movement of the landing point
    // does not carry them along. Without one, the cell itself serves.
    return land ? land->GetTransform()->Parent() : GetTransform();
}

// Like ReleaseModel, but the caller chooses: leaves pass false, and DeleteSkeleton passes true.
// The handle is cleared even when the model has already gone.
void BattleCell::ForgetModel(bool intoCache) {
    if (const std::shared_ptr<SkeletonModel> model = skeletonModel.lock()) {
        SkeletonModelMgr::Instance().DestoryUnit(model->OnlyID, intoCache);
    }
    skeletonModel.reset();
}

// ---- Appearing ----

void BattleCell::PerformUnitDeploy(std::int32_t cardId, float settleDelay, UnitSpawnDisplayEnum mode) {
    // The state changes now and the picture after the delay, so code that asks the cell in between
    // already sees the new unit.
    twinkleID = cardId;
    const auto card = DBtools::GetCardMod(cardId);
    // An unknown card or one that is not a unit leaves this null, and the later redraw then shows
    // an empty cell although HasUnit is set.
    DeployedUnit = card && card->Type == CardType::Unit ? std::dynamic_pointer_cast<const dCard_Unit>(card) : nullptr;
    HasUnit = true;
    // The plan is over: with the hand card forgotten, CancelDeploy can no longer match it and take
    // the unit away.
    DeployedUnitHandCard.Reset();
    OtherCard.Reset();
    StartRoutine(UnitAppearAnimation(settleDelay, mode));
}

engine::Routine BattleCell::UnitAppearAnimation(float settleDelay, UnitSpawnDisplayEnum mode) {
    if (settleDelay > 0) co_await engine::Seconds{settleDelay};
    if (engine::SpriteRenderer* zone = cellZone.TryGet()) zone->SetEnabled(false);
    // Stopped together with hiding the zone, since a colour sweep still running could go on
    // changing it.
    if (SpriteColorBlink* sweep = blink.TryGet()) sweep->StopAllRoutines();
    if (mode == UnitSpawnDisplayEnum::Clone) {
        BattleUI_Sys* screen = BattleUI_Sys::Current();
        const engine::SceneObject* original = screen ? screen->CloneUnitFx.TryGet() : nullptr;
        if (original != nullptr) {
            engine::SceneObject* fx = engine::Instantiate(*original, AnchorParent(), false);
            fx->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
            fx->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
            if (auto* picture = fx->GetComponentInChildren<engine::SpriteRenderer>(true)) {
                // Read after the delay, when a leave may have emptied the cell again, hence the
                // test.
                picture->sprite = DeployedUnit ? GameDatas::UseSprite(DeployedUnit->SpriteName()) : nullptr;
            }
            fx->SetActive(true);
        }
        // The clone effect has the cell to itself for one second before the unit is drawn.
        co_await engine::Seconds{kCloneShowSeconds};
    }
    ToggleDeployedUnitView();
    // Locked only after the redraw, because that is what creates the model when no preview left
    // one behind.
    const std::shared_ptr<SkeletonModel> model = GameCenter::IsSkeletonAnimation ? skeletonModel.lock() : nullptr;
    if (mode == UnitSpawnDisplayEnum::FadeIn) {
        // Only FadeIn eases the model to white and plays "In"; the other modes show the unit at
        // once.
        if (model) model->SetTweenColor(engine::Color::white);
        if (engine::Animator* motion = MotionAnimator.TryGet()) motion->Play("In", kStateLayer);
    } else if (model) {
        // Opaque: the end of the preview's transparency.
        model->SetColor(engine::Color::white);
    }
}

// ---- Leaving ----

void BattleCell::ShowUnitVanish(UnitLeaveDisplayEnum mode, float delay, std::int32_t cardId) {
    // The card is dropped at once while the picture waits for the delay. A ToggleDeployedUnitView
    // in between would clear the picture early and leave nothing for the leave to animate.
    DeployedUnit.reset();
    HasUnit = false;
    if (engine::SkeletonView* sparkle = TwinkleEffect.TryGet()) {
        if (engine::Skeleton* skeleton = sparkle->skeleton()) skeleton->SetToSetupPose();
        if (engine::SkeletonState* state = sparkle->state()) {
            state->ClearTracks();
            state->SetAnimation(0, std::string(AnimConstDefine::Deat), true);
        }
        // Scaled to nothing as a way of hiding it; ShowUnitSprite gives it back its 0.3 when a
        // twinkle copy is drawn.
        sparkle->GetTransform()->SetLocalScale(engine::Vector3(0, 0, 0));
    }
    twinkleID = 0;
    // The id travels with the routine because DeployedUnit no longer holds the card that
    // ShowReturnToHandCard needs.
    StartRoutine(UnitFadeOut(mode, delay, cardId));
}

engine::Routine BattleCell::UnitFadeOut(UnitLeaveDisplayEnum mode, float delay, std::int32_t cardId) {
    if (delay > 0) co_await engine::Seconds{delay};
    // Hides the numbers of the emptied cell. The full ToggleDeployedUnitView would also remove the
    // sprite or model that PlayLeave is about to use.
    UpdateHpDisplay();
    PlayLeave(mode, cardId);
}

void BattleCell::PlayLeave(UnitLeaveDisplayEnum mode, std::int32_t cardId) {
    BattleUI_Sys* screen = BattleUI_Sys::Current();
    const bool toHand = mode == UnitLeaveDisplayEnum::ToHand;
    const bool illusion = mode == UnitLeaveDisplayEnum::IllusionVanish;
    if (GameCenter::IsSkeletonAnimation) {
        if (skeletonModel.expired()) return;
        switch (mode) {
            case UnitLeaveDisplayEnum::FadeOut:
            case UnitLeaveDisplayEnum::Vanish:
                PlayUI(kDeadSound);
                // False keeps the model out of the cache, unlike the release that a redraw does.
                // This and FadeOut's shared sound mark a death; the next group leaves silently.
                ForgetModel(false);
                break;
            case UnitLeaveDisplayEnum::System:
            case UnitLeaveDisplayEnum::ToHand:
            case UnitLeaveDisplayEnum::IllusionVanish:
                ForgetModel(false);
                break;
            default:
                // The picture stays; the cell keeps the model so that its next refresh without a unit
                // releases it into the cache instead of leaking it.
                return;
        }
    } else {
        engine::Animator* motion = MotionAnimator.TryGet();
        if (motion == nullptr) return;
        // The blink flag is lowered before the leave state starts, so the two do not run together.
        motion->SetBool("Blink", false);
        switch (mode) {
            case UnitLeaveDisplayEnum::FadeOut:
                PlayUI(kDeadSound);
                motion->Play("UnitDisp", kStateLayer);
                break;
            case UnitLeaveDisplayEnum::Vanish:
                PlayUI(kDeadSound);
                motion->Play("hide", kStateLayer);
                break;
            case UnitLeaveDisplayEnum::ToHand:
            case UnitLeaveDisplayEnum::IllusionVanish:
            case UnitLeaveDisplayEnum::System:
                motion->Play("hide", kStateLayer);
                break;
            default:
                // An unlisted mode returns at once and skips the screen effects below as well.
                return;
        }
    }
    if (screen == nullptr) return;
    if (toHand) screen->ShowReturnToHandCard(AnchorParent(), cardId);
    if (illusion) {
        const engine::SpriteRenderer* unit = DeployUnitUi.TryGet();
        // The sprite is still in the renderer, since nothing on the way here has redrawn the cell.
        screen->ShowIllusionVanish(AnchorParent(), unit ? unit->sprite : nullptr);
    }
}

// ---- Acting ----

void BattleCell::PlayAttackMotion(AttackMotion motion, float delay) { StartRoutine(DelayedAnimation(motion, delay)); }

engine::Routine BattleCell::DelayedAnimation(AttackMotion motion, float delay) {
    if (delay > 0) co_await engine::Seconds{delay};
    if (GameCenter::IsSkeletonAnimation) {
        // NormalAttack plays Attack1 once and goes back to looping idle. In the sprite form the
        // same motion fires the "ATK" trigger further down instead.
        const std::string_view first = MotionAnimation(motion);
        // Locked after the wait, because the unit may have left and taken its model along.
        const std::shared_ptr<SkeletonModel> model = skeletonModel.lock();
        if (!first.empty() && model) {
            model->UnionPlay(0, std::string(first), false, std::string(AnimConstDefine::Idle), true, 0);
        }
        co_return;
    }
    const char* trigger = MotionTrigger(motion);
    engine::Animator* animator = MotionAnimator.TryGet();
    if (trigger != nullptr && animator != nullptr) animator->SetTrigger(trigger);
}

// ---- Numbers ----

void BattleCell::POPDam(std::int32_t value, float delay) { StartRoutine(delayPopDam(value, delay, engine::Color::red)); }

void BattleCell::POPHEAL(std::int32_t value, float delay) {
    StartRoutine(delayPopDam(value, delay, engine::Color::green));
}

engine::Routine BattleCell::delayPopDam(std::int32_t value, float delay, engine::Color colour) {
    if (delay > 0) co_await engine::Seconds{delay};
    // Asked after the wait, so the number belongs to the unit standing here now.
    const BattlefieldUnit* unit = Unit();
    // Zero shows no number and only plays the death of a unit marked to die.
    if (value == 0) {
        if (unit != nullptr && unit->KillMark) {
            if (engine::Animator* motion = MotionAnimator.TryGet()) motion->Play("UnitDead", kStateLayer);
        }
        co_return;
    }
    // The unit left before the wait ended.
    if (unit == nullptr) co_return;
    // Copied out now, because the unit may be gone from the board after the frame waited for
    // below.
    const bool dies = unit->KillMark;
    BattleUI_Sys* screen = BattleUI_Sys::Current();
    const engine::SceneObject* original = screen ? screen->DamTemplate.TryGet() : nullptr;
    if (original != nullptr) {
        const engine::Transform* anchor = screen->AnnouncementPos.TryGet();
        engine::SceneObject* number = engine::Instantiate(*original, anchor ? anchor->Parent() : nullptr, false);
        if (engine::Text* label = number->GetComponentInChildren<engine::Text>(true)) {
            // The plus is added by hand: 4 becomes "+4", while -3 brings its own sign.
            label->SetText(value > 0 ? "+" + std::to_string(value) : std::to_string(value));
            label->color = colour;
        }
        number->GetTransform()->SetPosition(AnchorParent()->Position() + engine::Vector3(0, kNumberRise, 0));
        number->GetTransform()->SetLocalScale(engine::Vector3(kNumberScale, kNumberScale, kNumberScale));
        number->SetActive(true);
    }
    // The labels change together with the floating number, and a changed value pulses its label
    // through HintAttackDefenseChange.
    UpdateHpDisplay();
    // Healing ends here; what follows is the reaction to a hit.
    if (value > 0) co_return;
    if (GameCenter::IsSkeletonAnimation) {
        if (const std::shared_ptr<SkeletonModel> model = skeletonModel.lock()) {
            // Red at once, then a tween back to white, which makes a short flash.
            model->SetColor(engine::Color::red);
            model->SetTweenColor(engine::Color::white);
        }
        co_return;
    }
    // The engine's generator: the battle's own stays untouched by views.
    PlayUI(kImpactSounds[static_cast<std::size_t>(engine::Random::Range(0, 2))]);
    if (engine::Animator* motion = MotionAnimator.TryGet()) motion->SetTrigger("HighL");
    if (!dies) co_return;
    // Leaves the animator one frame to take up the "HighL" trigger before the death state is
    // played.
    co_await engine::NextFrame{};
    // Played on layer 0, whereas the death without a number above uses kStateLayer.
    if (engine::Animator* motion = MotionAnimator.TryGet()) motion->Play("UnitDead", kDeathAfterHitLayer);
}

// ---- Blinking ----

void BattleCell::BlinkUnitOnAbility(float duration, bool outline) {
    if (Blinking) {
        StopBlink();
        return;
    }
    const engine::SpriteRenderer* unit = DeployUnitUi.TryGet();
    // An outline needs a visible sprite to draw on; without one only the blur is asked for, so the
    // sprite does not matter.
    if ((unit != nullptr && unit->Enabled()) || !outline) blinkRoutine_ = StartRoutine(BlinkUnit(duration, outline));
}

engine::Routine BattleCell::BlinkUnit(float duration, bool outline) {
    // Stays set until StopBlink clears it; BlinkUnitOnAbility reads it to decide between starting
    // and stopping.
    Blinking = true;
    BattleUI_Sys* screen = BattleUI_Sys::Current();
    if (outline) {
        if (engine::SpriteRenderer* unit = DeployUnitUi.TryGet()) {
            if (auto material = unit->material(); material && screen != nullptr) {
                // Changes the unit's own material, so StopBlink has to put the normal shader back
                // however the blink ends.
                material->SetShader(screen->outlineshader);
            }
        }
        if (engine::Animator* motion = MotionAnimator.TryGet()) motion->SetBool("Blink", true);
    }
    if (engine::Transform* parent = GetTransform()->Parent()) parent->SetLocalPosition(st);
    if (screen != nullptr) {
        // The blur belongs to the screen, not to this cell, and is switched off in StopBlink.
        if (engine::Animator* blur = screen->BlurAnimator.TryGet()) blur->SetBool("On", true);
    }
    co_await engine::Seconds{duration};
    // This routine ends here: StopBlink must not stop it from inside.
    blinkRoutine_ = engine::RoutineHandle();
    StopBlink();
}

void BattleCell::StopBlink() {
    // Needed when the call comes from outside during the wait; otherwise the old routine would
    // wake later and end a newer blink too soon.
    if (blinkRoutine_.IsRunning()) StopRoutine(blinkRoutine_);
    blinkRoutine_ = engine::RoutineHandle();
    BattleUI_Sys* screen = BattleUI_Sys::Current();
    if (engine::SpriteRenderer* unit = DeployUnitUi.TryGet()) {
        const auto material = unit->material();
        const std::shared_ptr<engine::Shader> normal = screen ? screen->Normshader : nullptr;
        // A shader other than the normal one shows that an outline was on. A blink with blur alone
        // leaves the animator's flag untouched.
        if (material && material->GetShader() != normal) {
            material->SetShader(normal);
            if (engine::Animator* motion = MotionAnimator.TryGet()) motion->SetBool("Blink", false);
        }
    }
    if (screen != nullptr) {
        if (engine::Animator* blur = screen->BlurAnimator.TryGet()) blur->SetBool("On", false);
    }
    if (engine::Transform* parent = GetTransform()->Parent()) parent->SetLocalPosition(st);
    // Lowered last, after shader, blur and position are restored, so the next call starts a fresh
    // blink.
    Blinking = false;
}

void BattleCell::SetEffectInfo(const engine::Ref<engine::Transform>& target, const engine::Ref<engine::Transform>& caster) {
    if (const std::shared_ptr<SkeletonModel> model = skeletonModel.lock()) model->SetEffectInfo(target, caster);
}

// ---- The swap ----

void BattleCell::ShowUnitMove(engine::Ref<BattleCell> from, std::shared_ptr<const dCard_Unit> /*unit*/,
                              float settleDelay) {
    // Cleared right away and even without a source cell, so a hover from before the swap does not
    // come back with the next redraw.
    DeployHover = false;
    if (from.IsNull()) return;
    StartRoutine(UnitMoveAnimation(std::move(from), settleDelay));
}

engine::Routine BattleCell::UnitMoveAnimation(engine::Ref<BattleCell> from, float settleDelay) {
    BattleCell* source = from.TryGet();
    engine::SpriteRenderer* mine = DeployUnitUi.TryGet();
    engine::SpriteRenderer* theirs = source ? source->DeployUnitUi.TryGet() : nullptr;
    // Both pictures are required, since each copy needs the other cell's sprite and place.
    if (source == nullptr || mine == nullptr || theirs == nullptr) co_return;
    const engine::Vector3 stpos = mine->GetTransform()->Position();
    const engine::Vector3 edpos = theirs->GetTransform()->Position();
    // copyA wears the other cell's picture and flies from edpos to stpos; copyB takes this cell's
    // picture the opposite way. Both are made before the originals are told to vanish, while their
    // sprites are still there.
    const engine::Ref<engine::SceneObject> copyA =
        MakeCopy(mine->GetTransform()->Parent(), mine->GetTransform()->LocalScale(), theirs, edpos);
    const engine::Ref<engine::SceneObject> copyB =
        MakeCopy(theirs->GetTransform()->Parent(), theirs->GetTransform()->LocalScale(), mine, stpos);
    const engine::Vector3 d = edpos - stpos;
    // The path turned a quarter and scaled by 0.4: a d of (100, 0) gives (0, -40).
    const engine::Vector3 dv = engine::Vector3(d.y, -d.x, 0) * kSwapSideways;
    settleDelay -= engine::Time::Delta();
    // A delay longer than the frame just taken off empties both cells one frame ahead of the
    // flight. Vanish uses no card id, so 0 will do.
    if (settleDelay > 0) {
        ShowUnitVanish(UnitLeaveDisplayEnum::Vanish, 0, 0);
        source->ShowUnitVanish(UnitLeaveDisplayEnum::Vanish, 0, 0);
        co_await engine::NextFrame{};
    }
    // Counts down from 0.4, so the Lerp factor runs from 1 to 0 and each copy starts at its second
    // argument and ends at its first.
    float t = kSwapSeconds;
    do {
        t -= engine::Time::Delta();
        // A triangle over time: 0 at t = 0.4, 0.2 at t = 0.2 and 0 again at t = 0. With dv = (0,
        // -40) each copy strays at most 8 units.
        const float bulge = kSwapBulge - std::fabs(kSwapBulge - t);
        Place(copyA, engine::Vector3::Lerp(stpos, edpos, t / kSwapSeconds) - dv * bulge);
        // The opposite sign sends the copies round opposite sides, so they do not pass through
        // each other.
        Place(copyB, engine::Vector3::Lerp(edpos, stpos, t / kSwapSeconds) + dv * bulge);
        co_await engine::NextFrame{};
    } while (t > 0);
    // The last step can take t below 0, so the copies are put exactly on their targets and stay
    // there for one frame.
    Place(copyA, stpos);
    Place(copyB, edpos);
    co_await engine::NextFrame{};
    for (const auto& copy : {copyA, copyB}) {
        if (engine::SceneObject* o = copy.TryGet()) engine::SceneObject::Destroy(o);
    }
    // Resolved again because the other cell may have been destroyed during the flight; this cell
    // is still settled on its own.
    source = from.TryGet();
    // Contents are read from the board, not exchanged between the cells, so whatever changed
    // during the flight is included. This has to come before the redraws, which draw from
    // DeployedUnit and twinkleID.
    if (source != nullptr) SettleFromBoard(*source);
    SettleFromBoard(*this);
    if (source != nullptr) source->ToggleDeployedUnitView();
    ToggleDeployedUnitView();
}

// ---- The effects test scene's model ----

void BattleCell::SetSkeleton(std::int32_t unitId) {
    // Unlike a plan's preview, the test scene's model is opaque.
    if (skeletonModel.expired()) CreateModel(unitId, 1);
}

// Goes into the cache, where a leave would drop the model for good.
void BattleCell::DeleteSkeleton() { ForgetModel(true); }

void BattleCell::OnAttack() {
    // Without a model the call does nothing; with one, the attack plays once and idle loops after
    // it.
    if (const auto model = skeletonModel.lock()) {
        model->UnionPlay(0, std::string(AnimConstDefine::Attack1), false, std::string(AnimConstDefine::Idle), true, 0);
    }
}

void BattleCell::OnSkill() {
    if (const auto model = skeletonModel.lock()) {
        model->UnionPlay(0, std::string(AnimConstDefine::Skill), false, std::string(AnimConstDefine::Idle), true, 0);
    }
}

std::int32_t BattleCell::GetSkeletonModelID() const {
    const auto model = skeletonModel.lock();
    // 0 stands for "no model". This is the UnitID, not the OnlyID that ForgetModel passes when it
    // gives a model back.
    return model ? model->UnitID : 0;
}
