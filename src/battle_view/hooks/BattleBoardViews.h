#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/Vect.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/UiForward.h"

class BaseFighter;
class BattleCell;
class BattleState;
class BattlefieldUnit;
class CellGrid;
class HAND_UI;

// The board views the battle screen and the battle effects test scene share: card flights, the
// immediate target effect, mind control, respawn and the strike animations. Each works on the fields it
// is given, so both boards run the same code on their own objects.
class BattleBoardViews {
public:
    // The fields of a board the views read. The cell grid belongs to the caller; a routine started with
    // these runs on the caller's component, which owns the grid.
    struct Fields {
        CellGrid* CellsGird = nullptr;
        engine::Ref<HAND_UI> P1Arm;
        engine::Ref<HAND_UI> P2Arm;
        std::vector<engine::Ref<engine::Animator>> ArmAnimator;
        engine::Ref<engine::SceneObject> AbilityCreatedCardFx;
        engine::Ref<engine::SceneObject> CloneCardFx;
        engine::Ref<engine::SceneObject> AbilityReturnCardFx;
        engine::Ref<engine::SceneObject> IllusionVanishFx;
        engine::Ref<engine::Transform> CenterTipPos;
        engine::Ref<engine::Transform> GlobalEffectPos;
        std::int32_t LocalPlayerIndex = 0;
    };

    // A board's fields of these names, as the views read them.
    template <class Board>
    static Fields FieldsOf(Board& board, std::int32_t localPlayerIndex) {
        Fields f;
        f.CellsGird = &board.CellsGird;
        f.P1Arm = board.P1Arm;
        f.P2Arm = board.P2Arm;
        f.ArmAnimator = board.ArmAnimator;
        f.AbilityCreatedCardFx = board.AbilityCreatedCardFx;
        f.CloneCardFx = board.CloneCardFx;
        f.AbilityReturnCardFx = board.AbilityReturnCardFx;
        f.IllusionVanishFx = board.IllusionVanishFx;
        f.CenterTipPos = board.CenterTipPos;
        f.GlobalEffectPos = board.GlobalEffectPos;
        f.LocalPlayerIndex = localPlayerIndex;
        return f;
    }

    // Where an effect aimed by (x, y) goes, and its mirror factor for the player.
    struct EffectTarget {
        engine::Ref<engine::Transform> anchor;
        float mirror = 1;
    };

    // The parent of a cell's landing point, where the cell's effects and copies go.
    static engine::Transform* AnchorParentOf(const BattleCell* cell);
    // A copy of an inactive original under `parent` at local zero and unit scale, active; none without it.
    static engine::SceneObject* CopyUnder(const engine::Ref<engine::SceneObject>& original, engine::Transform* parent);

    // ---- Card flights ----

    static engine::Routine AbilityCreatedCard(Fields f, Vect triggerCell, std::int32_t cardId, float delay);
    static void ClonedCard(const Fields& f, std::int32_t x, std::int32_t y, std::int32_t cardId);
    static engine::Routine DelayedClonedCard(Fields f, std::int32_t x, std::int32_t y, std::int32_t cardId,
                                             float delay);
    static void ReturnToHandCard(const Fields& f, engine::Transform* parent, std::int32_t cardId);
    static void IllusionVanish(const Fields& f, engine::Transform* parent, std::shared_ptr<engine::Sprite> sprite);

    // ---- Target effects ----

    // (-1, -1) the whole board, (x < 0, y) a side's row, (x, -1) a side's strike, else a board cell; none
    // (with one error line) when (x, y) addresses no anchor.
    static std::optional<EffectTarget> TargetOf(const Fields& f, std::int32_t playerIndex, std::int32_t x,
                                                std::int32_t y);
    // The immediate form: the trigger cell's model aims its skill effects at the target.
    static void TargetEffect(const Fields& f, std::int32_t playerIndex, const std::string& effectId, std::int32_t X,
                             std::int32_t Y, std::int32_t x, std::int32_t y);

    // ---- Board ----

    // The unit's new cell swaps contents with the cell it came from.
    static void MindControl(const Fields& f, BattlefieldUnit* unit, std::int32_t x, std::int32_t y, float delay);
    // Rebuilds the fighters of a round snapshot on the board; buff counts and fired effects are cut to
    // `bound` (a server value cannot hold the frame).
    static void RespawnUnits(BattleState& state, const std::vector<std::shared_ptr<BaseFighter>>& fighters,
                             std::int32_t bound);

    // ---- Strikes ----

    static void SetArmAnimatorBool(const Fields& f, std::int32_t side, const std::string& parameter, bool value);
    // Both strikes' flag "撞击中" on.
    static void StartStrikeClashAnimation(const Fields& f);
    // The side's strike breaks, with the explosion's sound.
    static void StrikeDestroyAnimation(const Fields& f, std::int32_t side);
    static constexpr const char* kExplosionSound = "EXPLOSION_Long_Distant_with_Tail_stereo";
};

// The views as a board's own calls. Board derives from this and gives BoardViews() (its fields) and
// StartRoutine() (the component the delayed forms run on); Base is the interface the calls implement (the
// battle screen's) or NoViewInterface.
struct NoViewInterface {};

template <class Board, class Base = NoViewInterface>
class BattleBoardViewCalls : public Base {
public:
    void StartStrikeClashAnimation() { BattleBoardViews::StartStrikeClashAnimation(Views()); }
    void StrikeDestroyAnimation(std::int32_t side) { BattleBoardViews::StrikeDestroyAnimation(Views(), side); }
    void ShowAbilityCreatedCard(Vect triggerCell, std::int32_t cardId, float delay) {
        Self().StartRoutine(BattleBoardViews::AbilityCreatedCard(Views(), triggerCell, cardId, delay));
    }
    void ShowClonedCard(std::int32_t x, std::int32_t y, std::int32_t cardId, float delay) {
        if (delay > 0) {
            Self().StartRoutine(BattleBoardViews::DelayedClonedCard(Views(), x, y, cardId, delay));
        } else {
            ShowClonedCard(x, y, cardId);
        }
    }
    // The body of the delayed form.
    void ShowClonedCard(std::int32_t x, std::int32_t y, std::int32_t cardId) {
        BattleBoardViews::ClonedCard(Views(), x, y, cardId);
    }
    // A leaving unit's card flies to the hand; an illusion's last picture fades (under the cell's anchor
    // parent).
    void ShowReturnToHandCard(engine::Transform* parent, std::int32_t cardId) {
        BattleBoardViews::ReturnToHandCard(Views(), parent, cardId);
    }
    void ShowIllusionVanish(engine::Transform* parent, std::shared_ptr<engine::Sprite> sprite) {
        BattleBoardViews::IllusionVanish(Views(), parent, std::move(sprite));
    }
    void ShowMindControl(BattlefieldUnit* unit, std::int32_t x, std::int32_t y, float delay) {
        BattleBoardViews::MindControl(Views(), unit, x, y, delay);
    }

private:
    Board& Self() { return static_cast<Board&>(*this); }
    BattleBoardViews::Fields Views() { return Self().BoardViews(); }
};
