/*
 * Draws one cell of the battle board and turns pointer events on it into card tips, hover marks
 * and deploy requests. ToggleDeployedUnitView is the hub: it refreshes the numbers through
 * UpdateHpDisplay, then shows a skeletal model or a flat sprite depending on
 * GameCenter::IsSkeletonAnimation. DeployedUnit is the card being shown, which may be no more than
 * a plan, while Unit() asks the session's board afresh; HasUnit remembers that answer and so
 * separates a live unit from a preview. The pointer handlers pass state to each other through
 * flags: a press arms a redeploy, leaving the cell starts it and the release ends it. Init has to
 * set owner and position before any board lookup means anything.
 */
#include "battle_view/board/BattleCell.h"

#include <string>

#include "app/core/GameCenter.h"
#include "assets/effects/VisualScripts.h"
#include "assets/loading/AssetUtils.h"
#include "assets/models/SkeletonModel.h"
#include "battle/BattleState.h"
#include "battle/BattlefieldUnit.h"
#include "battle_view/board/AbiIconZone.h"
#include "battle_view/hand/BattleUI_HandCard.h"
#include "battle_view/screens/BattleSessionSystem.h"
#include "battle_view/screens/BattleUI_Sys.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
#include "config/DBtools.h"
#include "config/GameDatas.h"
#include "config/SrcFactory.h"
#include "config/dCard_Unit.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonState.h"
#include "engine/animation/SkeletonView.h"
#include "engine/assets/AssetTypes.h"
#include "engine/math/Mathf.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/App.h"
#include "engine/runtime/Boxed.h"
#include "engine/runtime/Time.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"

// File-local helpers, named so that no other file of a unity batch can clash with them.
namespace battle_cell_local {

constexpr float kOutline = 5;
constexpr std::int32_t kDeployPhase = 50;
constexpr std::int32_t kSentPhase = 110;

// Takes an array of exactly four bytes in the order red, green, blue, alpha; another length does
// not compile.
engine::Color Rgba(const std::uint8_t (&c)[4]) { return engine::Color32(c[0], c[1], c[2], c[3]); }

// The number's colour against the printed value: `higherIsRaised` tells which way is better.
engine::Color Compare(std::int32_t live, std::int32_t printed) {
    // Life 3 against a printed 5 comes out in kLowered, 6 in kRaised, and 5 stays white.
    if (live < printed) return Rgba(BattleCell::kLowered);
    if (live > printed) return Rgba(BattleCell::kRaised);
    return engine::Color::white;
}

void SetLabel(const engine::Ref<engine::Text>& label, std::int32_t value, engine::Color colour) {
    // A reference that yields no object is skipped, so a cell without this label still refreshes
    // the rest.
    if (engine::Text* text = label.TryGet()) {
        text->SetText(std::to_string(value));
        text->color = colour;
    }
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.TryGet()) o->SetActive(active);
}

// Resets a sparkle skeleton and loops `animation` on its first track.
void LoopSparkle(engine::SkeletonView* sparkle, std::string_view animation) {
    if (sparkle == nullptr) return;
    // The pose is restored and the tracks are cleared before the new loop starts, so that nothing
    // of the previous animation shows through it.
    if (engine::Skeleton* skeleton = sparkle->skeleton()) skeleton->SetToSetupPose();
    if (engine::SkeletonState* state = sparkle->state()) {
        state->ClearTracks();
        state->SetAnimation(0, std::string(animation), true);
    }
}

BattleSystem* Session() { return BattleSessionSystem::Current(); }

// The session keeps ownership of the state, so the pointer is for immediate use and should be
// fetched again after a wait. Null covers both a missing session and a session without a state.
BattleState* Board() {
    BattleSystem* session = Session();
    return session && session->State ? session->State.get() : nullptr;
}

// Accepts two phase values: in both of them hovering reacts and a press can arm a redeploy, while
// outside them neither happens.
bool InDeployPhase(const BattleState& state) {
    const auto phase = static_cast<std::int32_t>(state.CurrentPhase);
    return phase == kDeployPhase || phase == kSentPhase;
}

}  // namespace battle_cell_local

using namespace battle_cell_local;

void BattleCell::Init(std::int32_t playerIndex, std::int32_t x, std::int32_t y) {
    const BattleSystem* session = Session();
    // Without a session the local index falls back to 0, so player 0's cells count as local.
    Init(playerIndex, x, y, session ? session->LocalPlayerIndex : 0);
}

void BattleCell::Init(std::int32_t playerIndex, std::int32_t x, std::int32_t y, std::int32_t localIndex) {
    playerindex = playerIndex;
    X = x;
    Y = y;
    // Worked out once here; a later change of the session's local player needs another Init.
    IsLocalPlayerCell = playerIndex == localIndex;
}

// Looks the board up on each call, so the answer follows the rules' state: owner 1 with X = 2 asks
// for column 5. Callers take null as "no unit here" and must not keep the pointer across a wait,
// since the board owns the unit.
BattlefieldUnit* BattleCell::Unit() const {
    BattleState* state = Board();
    return state ? state->UnitAt(GlobalX(), Y) : nullptr;
}

void BattleCell::SetIsRedeployingUnit(bool value) {
    // An unchanged value returns early, which also keeps the landing point's animation from
    // starting over.
    if (reuse == value) return;
    reuse = value;
    ToggleDeployedUnitView();
}

void BattleCell::OnStarted() {
    // A blink that was set beforehand is kept; only an empty one is looked up on this object.
    if (!blink) blink = GetComponent<SpriteColorBlink>();
    engine::SceneObject* land = landpoint.TryGet();
    if (land != nullptr) {
        // The animator and the sprite renderer are found here, not set by the template, so without
        // a landing point both stay empty and the sprite form shows nothing.
        MotionAnimator = land->GetComponent<engine::Animator>();
        DeployUnitUi = land->GetComponent<engine::SpriteRenderer>();
    }
    if (engine::SpriteRenderer* hover = UseCardHoverIcon.TryGet()) hover->SetEnabled(false);
    if (SpriteColorBlink* sweep = blink.TryGet()) sweep->SetOn(false);
    if (engine::SpriteRenderer* zone = cellZone.TryGet()) {
        zone->SetEnabled(false);
        // Fully transparent as well as disabled, so that enabling the zone before it has been
        // given a colour still shows nothing.
        zone->color = engine::Color(0, 0, 0, 0);
    }
    if (engine::SpriteRenderer* ground = GroundChange.TryGet()) ground->Owner()->SetActive(false);
    if (engine::SpriteRenderer* unit = DeployUnitUi.TryGet()) {
        if (auto material = unit->material()) material->SetFloat("_Light", 0);
        unit->sprite.reset();
    }
    SetActive(HPUI, false);
    SetActive(ATKUI, false);
    HideAbilityIcons();
    // Remembers the parent's resting place. BlinkUnit and StopBlink write it back, so it has to be
    // read before anything moves the parent.
    if (engine::Transform* parent = GetTransform()->Parent()) st = parent->LocalPosition();
    LoopSparkle(TwinkleEffect.TryGet(), AnimConstDefine::Deat);
    twinkleID = 0;
}

// ---- Display ----

void BattleCell::ToggleDeployedUnitView() {
    // Comes first because, with a card present, it brings HasUnit up to date from the board, and
    // the choice of animator state at the end depends on that.
    UpdateHpDisplay();
    if (engine::SpriteRenderer* hover = UseCardHoverIcon.TryGet()) {
        const BattleUI_HandCard* inUse = CurrentUseCard.TryGet();
        // The icon needs both the hover flag and a card in use; its picture below is exchanged
        // even while it is hidden.
        hover->SetEnabled(DeployHover && inUse != nullptr);
        if (inUse != nullptr && inUse->Cardmod && inUse->Cardmod->Type == CardType::Unit) {
            hover->sprite = GameDatas::UseSprite(inUse->Cardmod->SpriteName());
        }
    }
    // An empty cell gives up sprite and model and returns before the animator, whose current state
    // is left alone.
    if (!DeployedUnit) {
        if (engine::SpriteRenderer* unit = DeployUnitUi.TryGet()) unit->sprite.reset();
        if (GameCenter::IsSkeletonAnimation) ReleaseModel();
        return;
    }
    if (GameCenter::IsSkeletonAnimation && DeployedUnit->Type == CardType::Unit) {
        // A model that is still alive is kept, not rebuilt. That is how a plan's preview becomes
        // the deployed unit without flickering: UnitAppearAnimation only changes its colour.
        if (skeletonModel.expired()) {
            ShowUnitModel();
            // A model that could not be made skips the landing point's state of this refresh.
            if (skeletonModel.expired() && SrcFactory::t_cardactionContainer &&
                SrcFactory::t_cardactionContainer->GetBean(DeployedUnit->ID) != nullptr) {
                // Reached only when the ID has a table row and its model still failed; an ID
                // without a row carries on to the animator below.
                return;
            }
        }
    } else {
        // Lets go of a model left from the skeletal form before the sprite appears, so the two do
        // not overlap.
        ReleaseModel();
        ShowUnitSprite();
    }
    if (engine::Animator* motion = MotionAnimator.TryGet()) {
        // A plan that has been picked up plays "cancel" and a plan lying on the cell "bushu". A
        // unit on the board plays "UnitHighLightOff" whatever reuse says, because HasUnit rules
        // out the first case.
        motion->Play(reuse && !HasUnit ? "cancel" : (HasUnit ? "UnitHighLightOff" : "bushu"), 2);
    }
}

// Half transparent, as suits a plan; UnitAppearAnimation sets or tweens the model to white when
// the unit is really deployed.
void BattleCell::ShowUnitModel() { CreateModel(DeployedUnit->ID, 0.5f); }

// To be called only when no model is alive: success overwrites skeletonModel without releasing
// what it held. Both failure paths return before that, leaving the handle untouched.
bool BattleCell::CreateModel(std::int32_t unitId, float alpha) {
    const auto& table = SrcFactory::t_cardactionContainer;
    const auto row = table ? table->GetBean(unitId) : nullptr;
    if (!row) return false;
    ModelHandle handle =
        SkeletonModelMgr::Instance().CreateDynamicModel(row->Skeleton_id(), row->Id(), ModelType::Battle);
    // The handle does not keep the model alive, so it is locked for the length of this setup, and
    // later users have to lock it again and cope with null.
    const std::shared_ptr<SkeletonModel> model = handle.lock();
    if (!model) {
        FLogger::LogErrorFormat(kModelFailedLine, {engine::Boxed(unitId)});
        return false;
    }
    skeletonModel = handle;
    engine::SceneObject* land = landpoint.TryGet();
    model->SetParent(land ? land->GetTransform() : nullptr);
    model->SetRotation(engine::Quaternion::identity);
    model->SetPosition(engine::Vector3(0, 0, 0));
    // The table stores the scale in ten-thousandths: 10000 is natural size and 12500 gives 1.25.
    const float scale = static_cast<float>(row->Scaling()) / 10000.0f;
    model->SetScale(engine::Vector3(scale, scale, scale));
    model->SetAlpha(alpha);
    model->Play(0, std::string(AnimConstDefine::Idle), true);
    return true;
}

// Reads DeployedUnit without a test, so the caller must have made sure there is one, as
// ToggleDeployedUnitView does.
void BattleCell::ShowUnitSprite() {
    engine::SpriteRenderer* unit = DeployUnitUi.TryGet();
    if (unit == nullptr) return;
    unit->sprite = GameDatas::UseSprite(DeployedUnit->SpriteName());
    const auto material = unit->material();
    // A missing sprite keeps the outline as it was: there is no rectangle to measure.
    if (material && unit->sprite && unit->sprite->rect.width > 0 && unit->sprite->rect.height > 0) {
        // The shader gets the outline as a fraction of each side, which keeps it equally thick
        // both ways: a 200 by 250 sprite gets 0.025 and 0.02.
        material->SetFloat("_OutLineW", kOutline / unit->sprite->rect.width);
        material->SetFloat("_OutLineH", kOutline / unit->sprite->rect.height);
    }
    // Strictly above the limit: 100000 still counts as plain, 100001 sparkles. The sparkle's scale
    // is set anew because ShowUnitVanish shrinks it to zero.
    if (twinkleID > kTwinkleIds) {
        if (engine::SkeletonView* sparkle = TwinkleEffect.TryGet()) {
            sparkle->GetTransform()->SetLocalScale(engine::Vector3(0.3f, 0.3f, 0.3f));
            LoopSparkle(sparkle, AnimConstDefine::Idle);
        }
        if (material) material->SetFloat("_Light", 0.5f);
    } else if (material) {
        // The material stays with the renderer from one unit to the next, so the glow of an
        // earlier twinkle copy has to be put out explicitly.
        material->SetFloat("_Light", 0);
    }
}

void BattleCell::ReleaseModel() {
    if (const std::shared_ptr<SkeletonModel> model = skeletonModel.lock()) {
        SkeletonModelMgr::Instance().DestoryUnit(model->OnlyID, true);
    }
    // Cleared in every case: a model handed to the cache may live on, yet expired() must report
    // that this cell has none.
    skeletonModel.reset();
}

void BattleCell::UpdateHpDisplay() {
    SetActive(HPUI, DeployedUnit != nullptr);
    SetActive(ATKUI, DeployedUnit != nullptr);
    if (!DeployedUnit) {
        // This path leaves HasUnit alone; ShowUnitVanish and SettleFromBoard set it themselves
        // when they empty a cell.
        HideAbilityIcons();
        return;
    }
    BattlefieldUnit* unit = Unit();
    HasUnit = unit != nullptr;
    // Called with null as well, so that the remembered unit is forgotten once the cell holds only
    // a plan.
    HintAttackDefenseChange(unit);
    float alpha = 1;
    if (unit == nullptr) {
        RefreshAbilityIcons(*DeployedUnit);
        // A plan has no live values, so the printed ones appear in white; a card without data
        // falls back to a default UnitData.
        const UnitData printed = DeployedUnit->Data ? *DeployedUnit->Data : UnitData{};
        SetLabel(HPtext, printed.Life, engine::Color::white);
        SetLabel(ATKtext, printed.Attack, engine::Color::white);
    } else {
        // Live values are coloured against the template's print, so a unit printed 2/5 that now
        // stands at 3/4 shows a raised attack and a lowered life.
        const UnitData printed = unit->Template && unit->Template->Data ? *unit->Template->Data : UnitData{};
        SetLabel(ATKtext, unit->Data.Attack, Compare(unit->Data.Attack, printed.Attack));
        SetLabel(HPtext, unit->Data.Life, Compare(unit->Data.Life, printed.Life));
        RefreshAbilityIcons(*unit);
        if (unit->Data.Ethereal >= 1) alpha = 0.5f;
    }
    if (engine::SpriteRenderer* sprite = DeployUnitUi.TryGet()) {
        // Written on each refresh with a card, so a unit whose Ethereal has dropped below 1
        // becomes opaque again.
        if (auto material = sprite->material()) material->SetFloat("_Alpha", alpha);
    }
}

void BattleCell::DelayUpdateHpDisplay(float settleDelay) {
    // Three ranges: -100 leaves the numbers as they are, -90 up to 0 refreshes now, and 0.4
    // refreshes after 0.4 seconds.
    if (settleDelay < kNoDisplayDelay) return;
    if (settleDelay <= 0) {
        // Nothing to wait for: the numbers change in this very call.
        UpdateHpDisplay();
        return;
    }
    StartRoutine(dealyref(settleDelay));
}

engine::Routine BattleCell::dealyref(float settleDelay) {
    co_await engine::Seconds{settleDelay};
    // Takes no values along from the start of the wait: it shows whatever the board holds now, so
    // overlapping delays still end on current numbers.
    UpdateHpDisplay();
}

void BattleCell::RefreshAbilityIcons(const BattlefieldUnit& unit) {
    if (AbiIconZone* icons = AbilityIcons.TryGet()) icons->Refresh(unit.Data);
}

void BattleCell::RefreshAbilityIcons(const dCard_Unit& card) {
    AbiIconZone* icons = AbilityIcons.TryGet();
    if (icons == nullptr) return;
    if (card.Data) {
        icons->Refresh(*card.Data);
    } else {
        // A card without data hides the icons, as those of the previous card would otherwise
        // remain.
        icons->Hide();
    }
}

void BattleCell::HideAbilityIcons() {
    if (AbiIconZone* icons = AbilityIcons.TryGet()) icons->Hide();
}

void BattleCell::HintAttackDefenseChange(BattlefieldUnit* unit) {
    if (unit == nullptr) {
        PrevUnit = nullptr;
        return;
    }
    // A unit seen for the first time is only recorded, so its arrival does not pulse. If the same
    // unit then goes from 5 life to 3, the life label pulses once and 3 becomes the new reference.
    if (unit != PrevUnit) {
        PrevUnit = unit;
        PrevHp = unit->Data.Life;
        PrevAtk = unit->Data.Attack;
        return;
    }
    if (unit->Data.Life != PrevHp) {
        if (engine::SceneObject* hp = HPUI.TryGet()) StartRoutine(Blink(hp->GetTransform()));
        PrevHp = unit->Data.Life;
    }
    if (unit->Data.Attack != PrevAtk) {
        if (engine::SceneObject* atk = ATKUI.TryGet()) StartRoutine(Blink(atk->GetTransform()));
        PrevAtk = unit->Data.Attack;
    }
}

// Holds a reference instead of a pointer and resolves it again after each frame, because the label
// may disappear while the pulse is waiting.
engine::Routine BattleCell::Blink(engine::Ref<engine::Transform> label) {
    float dt = 0.2f;
    engine::Transform* t = label.TryGet();
    if (t == nullptr) co_return;
    // A mirrored label stays mirrored.
    const engine::Vector3 base(t->LocalScale().x > 0 ? 0.006f : -0.006f, 0.006f, 1);
    while (dt > 0) {
        t = label.TryGet();
        if (t == nullptr) co_return;
        // The pulse starts at double size and shrinks: dt 0.2 gives factor 2, dt 0.1 gives 1.5, so
        // a side of 0.006 becomes 0.009. The base size is fixed, not read from the label, so
        // overlapping pulses do not build on each other.
        t->SetLocalScale(base * engine::Mathf::Lerp(1, 2, dt * 5));
        dt -= engine::Time::Delta();
        co_await engine::NextFrame{};
    }
    // The last frame stops slightly above the base size, so the exact value is restored here.
    if ((t = label.TryGet())) t->SetLocalScale(base);
}

void BattleCell::FreezeCell(float /*delay*/, bool frozen) {
    if (engine::SpriteRenderer* ground = GroundChange.TryGet()) ground->Owner()->SetActive(frozen);
}

void BattleCell::PopText(const std::string& text, float delay) {
    StartRoutine(delayPopText(text, delay, engine::Color::white));
}

// The text is taken by value because the routine can outlive the string that PopText was given.
engine::Routine BattleCell::delayPopText(std::string text, float delay, engine::Color colour) {
    if (delay > 0) co_await engine::Seconds{delay};
    // Looked up after the wait, since the screen may have closed meanwhile; without a screen or
    // template no text appears.
    BattleUI_Sys* screen = BattleUI_Sys::Current();
    const engine::SceneObject* original = screen ? screen->TextPopTemplate.TryGet() : nullptr;
    if (original == nullptr) co_return;
    const engine::Transform* anchor = screen->AnnouncementPos.TryGet();
    engine::SceneObject* pop = engine::Instantiate(*original, anchor ? anchor->Parent() : nullptr, false);
    if (engine::Text* label = pop->GetComponentInChildren<engine::Text>(true)) {
        label->SetText(text);
        label->color = colour;
    }
    const engine::SceneObject* land = landpoint.TryGet();
    pop->GetTransform()->SetPosition((land ? land->GetTransform() : GetTransform())->Position());
    pop->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
    // Shown last, once text, colour, place and size are set.
    pop->SetActive(true);
}

// ---- Deploy preview ----

void BattleCell::CreateDeployCardUi(const engine::Ref<BattleUI_HandCard>& card) {
    BattleUI_HandCard* view = card.TryGet();
    if (view == nullptr || !view->Cardmod) return;
    // A unit card becomes the cell's one planned unit and is drawn in full. Other cards can pile
    // up, so each is represented by its mark in the cell's list.
    if (view->Cardmod->Type == CardType::Unit) {
        DeployedUnitHandCard = card;
        DeployedUnit = std::dynamic_pointer_cast<const dCard_Unit>(view->Cardmod);
        ToggleDeployedUnitView();
        return;
    }
    OtherCard = card;
    // This back link is what NewestOtherCard checks later. It and OtherCard are set before the
    // test for mark and list, so the plan is recorded even when no mark can be shown.
    view->DeployCell = engine::Ref<BattleCell>(this);
    engine::Transform* mark = view->DeployMarkUi.TryGet();
    engine::VerticalLayout* area = DeployedAuxCardArea.TryGet();
    if (mark == nullptr || area == nullptr) return;
    mark->SetParent(area->GetTransform(), false);
    mark->SetLocalScale(engine::Vector3(1.2f, 1.2f, 1.2f));
    mark->SetLocalPosition(engine::Vector3(0, 0, 0));
    // The newest plan heads the list.
    mark->SetAsFirstSibling();
    if (auto* rect = area->GetComponent<engine::UiRect>()) engine::Layout::ForceRebuild(rect);
}

void BattleCell::CancelDeploy(const engine::Ref<BattleUI_HandCard>& card) {
    // The null test matters: PerformUnitDeploy empties DeployedUnitHandCard, and an empty argument
    // would then equal it and wipe a unit that is already on the board.
    if (DeployedUnit && !card.IsNull() && DeployedUnitHandCard == card) {
        DeployedUnit.reset();
        DeployedUnitHandCard.Reset();
        ToggleDeployedUnitView();
        return;
    }
    BattleUI_HandCard* view = card.TryGet();
    if (view == nullptr) return;
    // Unlinked before NewestOtherCard runs, so the search cannot come back with the very card
    // being cancelled.
    view->DeployCell = engine::Ref<BattleCell>();
    if (engine::Transform* mark = view->DeployMarkUi.TryGet()) {
        mark->SetParent(view->GetTransform(), false);
        mark->SetLocalScale(engine::Vector3(0, 0, 0));
    }
    // The preview must not go on naming a card planned elsewhere (or taken back): it falls to the newest
    // support card still planned here, none after the last.
    if (OtherCard == card) OtherCard = NewestOtherCard();
}

engine::Ref<BattleUI_HandCard> BattleCell::NewestOtherCard() const {
    const BattleUI_Sys* screen = BattleUI_Sys::Current();
    const engine::VerticalLayout* area = DeployedAuxCardArea.TryGet();
    if (screen == nullptr || area == nullptr) return {};
    engine::Transform* marks = area->GetTransform();
    // The newest plan's mark heads the list.
    for (int i = 0; i < marks->ChildCount(); ++i) {
        // Marks form the outer loop because their order decides: with C, B, A in the list and C
        // just taken back, B is the first match.
        const engine::Transform* mark = marks->GetChild(i);
        for (const auto* views : {&screen->MyHandCards, &screen->EmHandCards}) {
            for (const auto& entry : *views) {
                BattleUI_HandCard* other = entry.Value.TryGet();
                // The mark must belong to the card and the card must still name this cell, so a
                // mark left from a plan that moved elsewhere does not count.
                if (other != nullptr && other->DeployMarkUi.TryGet() == mark && other->DeployCell.TryGet() == this) {
                    return entry.Value;
                }
            }
        }
    }
    return {};
}

void BattleCell::CancelViewCard() {
    ViewingDeployedCard = false;
    if (BattleUI_Sys* screen = BattleUI_Sys::Current()) {
        screen->CloseCardTip();
        screen->ClearThreatRangeDisplay();
    }
}

// ---- Pointer ----

void BattleCell::ViewDeployedCard(engine::Vector3 position) {
    BattleUI_Sys* screen = BattleUI_Sys::Current();
    if (screen == nullptr) return;
    ViewingDeployedCard = true;
    // Passes the card and the live unit together; for a plan the second is null.
    screen->ShowCardTip(DeployedUnit, position, Unit());
    screen->ShowCardThreatArea(GlobalX(), Y, DeployedUnit, playerindex);
}

void BattleCell::OnPointerEnterCollider() {
    BattleUI_Sys* screen = BattleUI_Sys::Current();
    BattleState* state = Board();
    if (screen == nullptr || state == nullptr || !InDeployPhase(*state)) return;
    // Without a card in use, hovering opens the tip, except on mobile, where
    // OnPointerPressCollider does it.
    if (!engine::App::IsMobile() && !CurrentUseCard && DeployedUnit) {
        engine::SceneObject* land = landpoint.TryGet();
        const engine::Vector3 at = land ? land->GetTransform()->Position() : GetTransform()->Position();
        ViewDeployedCard(engine::Vector3(at.x, at.y, 0));
    } else if (CurrentUseCard && CellCanDeployCurrentCard) {
        // The flag is set only here, where the card in use may be placed, and
        // OnPointerLeaveCollider takes back both the flag and the screen's hover.
        DeployHover = true;
        screen->ToggleDeployHover(GlobalX(), Y, true);
    }
}

void BattleCell::OnPointerPressCollider() {
    BattleUI_Sys* screen = BattleUI_Sys::Current();
    BattleState* state = Board();
    if (screen == nullptr || state == nullptr) return;
    if (engine::App::IsMobile() && !CurrentUseCard && DeployedUnit) {
        engine::SceneObject* land = landpoint.TryGet();
        const engine::Vector3 at = land ? land->GetTransform()->Position() : GetTransform()->Position();
        // Moves the tip off the touched unit: a height of 600 puts it at 370, while 480 or less
        // goes the other way, such as 300 to 580.
        ViewDeployedCard(engine::Vector3(at.x, at.y > 480 ? at.y - 230 : at.y + 280, at.z));
    }
    // The press only arms the redeploy; it starts when the pointer leaves the cell. It applies to
    // a plan, not to a unit already on the board, and not in a replay.
    if (DeployedUnit && !HasUnit && InDeployPhase(*state) && !state->IsReplay) PreRedeployingUnit = true;
}

void BattleCell::OnPointerReleaseCollider() {
    PreRedeployingUnit = false;
    BattleUI_Sys* screen = BattleUI_Sys::Current();
    if (reuse) {
        if (screen != nullptr) screen->DragDeployCard(DeployedUnitHandCard);
        // Tested again because DragDeployCard may already have ended the redeploy, in which case a
        // second redraw is not needed.
        if (reuse) {
            reuse = false;
            ToggleDeployedUnitView();
        }
        return;
    }
    if (ViewingDeployedCard && engine::App::IsMobile()) {
        CancelViewCard();
        // Stops here so that the touch that closes the tip does not also place a card.
        return;
    }
    // A card being dragged is left out, so this request serves a card that was picked first and
    // then placed by pressing a cell.
    if (CurrentUseCard && CellCanDeployCurrentCard && !BattleUI_HandCard::carddraging && screen != nullptr) {
        screen->RequestDeployCard(CurrentUseCard, GlobalX(), Y);
    }
}

void BattleCell::OnPointerLeaveCollider() {
    if (PreRedeployingUnit) {
        PreRedeployingUnit = false;
        BattleUI_Sys* screen = BattleUI_Sys::Current();
        // With another card in use the plan stays where it is, and nothing further happens for
        // this leave.
        if (screen != nullptr && screen->CurrentUseCard) return;
        if (BattleUI_HandCard* planned = DeployedUnitHandCard.TryGet()) planned->DragHandCard();
        // DragHandCard may have set the flag already; the test avoids drawing the cell twice.
        if (!reuse) {
            reuse = true;
            ToggleDeployedUnitView();
        }
    }
    if (ViewingDeployedCard && !engine::App::IsMobile()) {
        CancelViewCard();
        return;
    }
    if (DeployHover) {
        // Lowered before the redraw, which would otherwise leave the hover icon on.
        DeployHover = false;
        ToggleDeployedUnitView();
        if (BattleUI_Sys* screen = BattleUI_Sys::Current()) screen->ToggleDeployHover(GlobalX(), Y, false);
    }
}

void RegisterBattleCellType() { SCREEN_TYPE(BattleCell).ChildPaths({BattleCell::kLandpointPath}); }
