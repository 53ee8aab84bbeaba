#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "assets/models/SkeletonModelMgr.h"
#include "battle/BattleState.h"
#include "battlesession/BattleScreen.h"
#include "config/BattleDataEnums.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class AbiIconZone;
class BattleUI_HandCard;
class BattlefieldUnit;
class SpriteColorBlink;
struct UnitData;
struct dCard;
struct dCard_Unit;

// One board cell's view. It reads the rules' board through the battle session and never changes it:
// the unit on the cell (its sprite or skeletal model, numbers and keyword icons), the preview of what the
// local player plans there, and the pointer on its collider.
class BattleCell : public engine::Script, public engine::ColliderPointerHooks {
public:
    static constexpr const char* kTypeName = "BattleCell";
    // The landing point carries the unit's sprite and animator, and parents its model.
    static constexpr const char* kLandpointPath = "landpoint";
    static constexpr const char* kModelFailedLine = "战场卡牌动画创建失败 === {0}";
    // Card ids above this are twinkle copies.
    static constexpr std::int32_t kTwinkleIds = 100000;
    // A settle delay below this means the number is not to be shown.
    static constexpr float kNoDisplayDelay = -90;
    // The number colours against the card's printed values.
    static constexpr std::uint8_t kLowered[4] = {240, 109, 109, 255};
    static constexpr std::uint8_t kRaised[4] = {116, 242, 132, 255};

    // The owner, the column inside the owner's half and the row; the cell is the local player's when the
    // owner is the session's local player (or, in the second form, the given index).
    void Init(std::int32_t playerIndex, std::int32_t x, std::int32_t y);
    void Init(std::int32_t playerIndex, std::int32_t x, std::int32_t y, std::int32_t localIndex);

    // The board column of the cell (0..5).
    std::int32_t GlobalX() const { return X + 3 * playerindex; }
    std::int32_t GlobalY() const { return Y; }
    std::int32_t PosX() const { return X; }
    std::int32_t PosY() const { return Y; }
    std::int32_t TwinkleID() const { return twinkleID; }
    void SetTwinkleID(std::int32_t id) { twinkleID = id; }
    bool IsRedeployingUnit() const { return reuse; }
    // A change refreshes the view.
    void SetIsRedeployingUnit(bool value);
    // The rules' unit on this cell; none without a battle.
    BattlefieldUnit* Unit() const;

    void OnStarted() override;

    // ---- Display ----

    // The whole unit view: numbers, hover icon, sprite or model, and the landing point's state.
    void ToggleDeployedUnitView();
    void UpdateHpDisplay();
    void DelayUpdateHpDisplay(float settleDelay);
    void RefreshAbilityIcons(const BattlefieldUnit& unit);
    void RefreshAbilityIcons(const dCard_Unit& card);
    void HideAbilityIcons();
    // Pulses a number of the same unit that changed since the last refresh.
    void HintAttackDefenseChange(BattlefieldUnit* unit);
    void FreezeCell(float delay, bool frozen);
    // White floating text over the cell after the delay.
    void PopText(const std::string& text, float delay);

    // ---- Deploy preview ----

    void CreateDeployCardUi(const engine::Ref<BattleUI_HandCard>& card);
    void CancelDeploy(const engine::Ref<BattleUI_HandCard>& card);
    // The newest support card planned on this cell (its mark heads the cell's list), none without one.
    engine::Ref<BattleUI_HandCard> NewestOtherCard() const;
    void CancelViewCard();

    // ---- Unit animations ----
    //
    // Each records the cell's new state at once and starts its own routine, which waits the settle delay
    // (when above 0) and then plays; routines of one cell may overlap and read the board when they play.

    using UnitSpawnDisplayEnum = BattleState::UnitSpawnDisplayEnum;
    void PerformUnitDeploy(std::int32_t cardId, float settleDelay, UnitSpawnDisplayEnum mode);
    void ShowUnitVanish(UnitLeaveDisplayEnum mode, float delay, std::int32_t cardId);
    void PlayAttackMotion(AttackMotion motion, float delay);
    // The contents of `from` and of this cell swap with flying copies; `unit` is not used.
    void ShowUnitMove(engine::Ref<BattleCell> from, std::shared_ptr<const dCard_Unit> unit, float settleDelay);
    // A red damage number (the value comes negated) and a green heal number.
    void POPDam(std::int32_t value, float delay);
    void POPHEAL(std::int32_t value, float delay);
    // A second call while a blink runs only ends the first.
    void BlinkUnitOnAbility(float duration, bool outline);
    void StopBlink();
    void SetEffectInfo(const engine::Ref<engine::Transform>& target, const engine::Ref<engine::Transform>& caster);
    // The effects test scene's model operations.
    void SetSkeleton(std::int32_t unitId);
    void DeleteSkeleton();
    void OnAttack();
    void OnSkill();
    std::int32_t GetSkeletonModelID() const;
    // The motion's sprite trigger (none for None) and skeletal first animation (none for None).
    static const char* MotionTrigger(AttackMotion motion);
    static std::string_view MotionAnimation(AttackMotion motion);

    // ---- Pointer on the cell's collider ----

    void OnPointerEnterCollider() override;
    void OnPointerPressCollider() override;
    void OnPointerReleaseCollider() override;
    void OnPointerLeaveCollider() override;

    // ---- Zones, deployability and threat ranges ----

    using CellZoneState = BattleScreen::CellZoneState;
    // The highlight's colours and a 0.5 s sweep each way; Unusable hides it and ends a running flash.
    void SwitchZoneState(CellZoneState state);
    // The card in use (none: the tip closes and every cell goes Unusable).
    void ShowCardUsableArea(engine::Ref<BattleUI_HandCard> card);
    bool IsCellDeployable() const;
    CellZoneState GetZoneDeployState() const;
    // The card stands (or would stand) on board cell [x, y] for player `playerIndex`.
    void ShowThreatRange(std::int32_t x, std::int32_t y, const dCard& card, std::int32_t playerIndex);
    CellZoneState IsCellInUnitThreatRange(std::int32_t x, std::int32_t y, const dCard& card, std::int32_t playerIndex);
    CellZoneState IsCellInSpellThreatRange(std::int32_t x, std::int32_t y, const dCard& card, std::int32_t playerIndex);
    void ClearThreatRangeDisplay();
    // Shows `state` for `duration` seconds, then hides the highlight; a new flash cuts the old one short.
    void BlinkOnAbility(float duration, CellZoneState state);

    SCREEN_FIELDS(BattleCell,
        (std::int32_t, playerindex, 0)
        (engine::Ref<engine::SceneObject>, landpoint)
        (engine::Ref<engine::SpriteRenderer>, cellZone)
        (engine::Ref<engine::SceneObject>, HPUI)
        (engine::Ref<engine::Text>, HPtext)
        (engine::Ref<engine::SceneObject>, ATKUI)
        (engine::Ref<engine::Text>, ATKtext)
        (engine::Ref<engine::SpriteRenderer>, UseCardHoverIcon)
        (engine::Ref<engine::SpriteRenderer>, GroundChange)
        (engine::Ref<AbiIconZone>, AbilityIcons)
        (engine::Ref<engine::SkeletonView>, TwinkleEffect)
        (engine::Ref<engine::VerticalLayout>, DeployedAuxCardArea))
    engine::Ref<SpriteColorBlink> blink;
    ModelHandle skeletonModel;
    std::int32_t twinkleID = 0;
    engine::Ref<engine::SpriteRenderer> DeployUnitUi;
    engine::Vector3 st;
    engine::Ref<BattleUI_HandCard> CurrentUseCard;
    bool CellCanDeployCurrentCard = false;

    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool IsLocalPlayerCell = false;
    bool ViewingDeployedCard = false;
    bool PreRedeployingUnit = false;
    bool reuse = false;
    bool DeployHover = false;
    bool Blinking = false;
    std::shared_ptr<const dCard_Unit> DeployedUnit;
    engine::Ref<BattleUI_HandCard> DeployedUnitHandCard;
    engine::Ref<BattleUI_HandCard> OtherCard;
    bool HasUnit = false;
    std::int32_t PrevHp = 0;
    std::int32_t PrevAtk = 0;
    // Compared by address only.
    const BattlefieldUnit* PrevUnit = nullptr;
    engine::Ref<engine::Animator> MotionAnimator;

private:
    void ReleaseModel();
    void ShowUnitModel();
    // A model of the unit's t_cardaction row under the landing point, playing "idle" at `alpha`; false
    // without a row or (with its error line) when the model cannot be made.
    bool CreateModel(std::int32_t unitId, float alpha);
    void ShowUnitSprite();
    // Opens the card tip of the planned unit at `position` and its threat area.
    void ViewDeployedCard(engine::Vector3 position);
    engine::Routine Blink(engine::Ref<engine::Transform> label);
    engine::Routine dealyref(float settleDelay);
    engine::Routine delayPopText(std::string text, float delay, engine::Color colour);
    // The two halves of SwitchZoneState without ending a flash.
    void ShowZone(CellZoneState state);
    void HideZone();
    // The parent of the landing point: where a cell's effects and copies go.
    engine::Transform* AnchorParent() const;
    void ForgetModel(bool intoCache);
    engine::Routine UnitAppearAnimation(float settleDelay, UnitSpawnDisplayEnum mode);
    engine::Routine UnitFadeOut(UnitLeaveDisplayEnum mode, float delay, std::int32_t cardId);
    // The leave's visual once its delay has passed.
    void PlayLeave(UnitLeaveDisplayEnum mode, std::int32_t cardId);
    engine::Routine DelayedAnimation(AttackMotion motion, float delay);
    engine::Routine delayPopDam(std::int32_t value, float delay, engine::Color colour);
    engine::Routine BlinkUnit(float duration, bool outline);
    engine::Routine UnitMoveAnimation(engine::Ref<BattleCell> from, float settleDelay);
    engine::RoutineHandle blinkRoutine_;
    static engine::Routine eventblink(engine::Ref<BattleCell> cell, float duration, CellZoneState state);
};

// Registers the board cell with the fields its template sets.
void RegisterBattleCellType();
