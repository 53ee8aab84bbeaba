#pragma once

#include <cstdint>
#include <vector>

#include <memory>

#include "assets/effects/EffectManager.h"
#include "battle_view/board/CellGrid.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class BattleCell;
class BattleUI_HandCard;

// One player's side of the board: its nine cells, laid into the board grid with the rules' coordinates
// and mirrored so that each player sees his own half on the left; the player's avatar with its damage and
// heal numbers, and the sound and effect of the two strikes clashing.
class HAND_UI : public engine::Script {
public:
    static constexpr const char* kTypeName = "HAND_UI";
    static constexpr std::size_t kCells = 9;
    static constexpr const char* kClashSound = "拳头相撞2";
    static constexpr const char* kSwingSound = "MARTIAL_ARTS_Kick_Punch_RR2_mono";
    static constexpr const char* kClashEffect = "fx_quan_zhuang";
    static constexpr const char* kHitSounds[2] = {"sound_eff_impact_crush", "sound_eff_impact_slash"};
    // The clash effect follows its sound by this much.
    static constexpr std::int32_t kClashDelayMs = 100;

    // Registers the side's cells in the live controller's grid (nothing without one).
    void Initialize(std::int32_t playerIndex);
    // The same layout into `grid`, the session's local player deciding which cells are local.
    void Initialize(std::int32_t playerIndex, CellGrid& grid);
    // The same layout into `grid` with every cell counted as the local player's; gives the grid.
    CellGrid& Init(std::int32_t playerIndex, CellGrid& grid);

    // Each cell in order.
    void ShowCardUsableArea(const engine::Ref<BattleUI_HandCard>& card);
    // A positive amount is damage, 0 or less a heal.
    void PopDam(std::int32_t amount, float delay);
    // The strike animation's events.
    void bang();
    void whoo();
    void OnFrame(float frameTime) override;

    SCREEN_FIELDS(HAND_UI,
        // Made with nine slots; the template fills them.
        (std::vector<engine::Ref<BattleCell>>, CELLS, std::vector<engine::Ref<BattleCell>>(kCells))
        (bool, LeftHand, false)
        (engine::Ref<engine::Transform>, KingPos)
        (engine::Ref<engine::SpriteRenderer>, KingUi)
        (engine::Ref<engine::SceneObject>, ClashFxPos)
        (engine::Ref<engine::Transform>, StrikeFxPos)
        (std::vector<engine::Ref<engine::Transform>>, RowFxPositions)
        (engine::Ref<engine::Animator>, HpAnimator)
        (engine::Ref<engine::Particles>, BigRockFall)
        (engine::Ref<engine::Particles>, SmallRockFall))
    EffectHandle effect;
    bool isShowEffect = false;
    std::int32_t showTime = 0;
    std::int32_t showTimeBegin = 0;
    std::int32_t playerindex = 0;

private:
    engine::Routine popdam(std::int32_t amount, float delay);
    void Layout(std::int32_t playerIndex, CellGrid& grid, bool allLocal);
};

// Registers a side of the board with the fields its template sets.
void RegisterHAND_UIType();
