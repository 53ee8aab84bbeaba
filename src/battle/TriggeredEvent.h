#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/Vect.h"
#include "config/EventMod.h"
#include "config/dCard.h"
#include "engine/routines/Generator.h"

class BattleState;
class BattlefieldUnit;
class playBattleData;

// One fired ability waiting in the pending list of a battle: which definition, from which cell, for which
// player, the amounts recorded when its group starts settling, and the unit and card it came from.
class TriggeredEvent {
public:
    // The big-tree cards a random big tree is drawn from, in draw order.
    static constexpr std::array<std::int32_t, 7> BigTreeCards = {5008, 5016, 5022, 5025, 5047, 5066, 5078};

    // The definition: shared with the game data, or made at run time and then owned here.
    std::shared_ptr<const EventMod> Mod;
    std::int32_t TriggerX = 0;
    std::int32_t TriggerY = 0;
    // The player the ability acts for; own and enemy are relative to this player.
    std::shared_ptr<playBattleData> OwenPlayer;
    std::int32_t AmountIfMet = 0;
    std::int32_t AmountIfNotMet = 0;
    // The unit the ability belongs to (none for a spell); the unit is owned by the battle state.
    BattlefieldUnit* SubjectUnit = nullptr;
    std::shared_ptr<const dCard> RelatedCard;

    // ---- Conditions, targets and amounts ----
    //
    // Own and enemy are relative to OwenPlayer; (TriggerX, TriggerY) is the trigger cell and SubjectUnit the
    // subject, as they stand when an operation runs. Every board read goes through the state's checked
    // accessors, so a trigger cell off the board (server coordinates) holds nothing. Every random choice draws
    // from the state's current generator and writes its draw-log line.

    // The cell state mask that accepts Normal and Frozen cells, and the one that accepts Normal cells only.
    static constexpr std::int32_t AnyCellStateMask = 3;
    static constexpr std::int32_t NormalCellStateMask = 1;

    // The owner's index: 0 or 1 (1 only for a player of index 1; 0 without an owner).
    std::int32_t OwnerIndex() const;

    // Whether Mod.Condition holds now, at settlement. The three chance conditions draw exactly once, before
    // anything else; unknown conditions hold, except 1010..1020, which never do. Writes one log line per call
    // and changes nothing but the generator and the log.
    bool MeetsCondition(BattleState& state) const;

    // The amount at trigger time from `source` and the effect's `base` (its Param); `unit` is the subject or
    // the unit on the trigger cell, or none. The arithmetic wraps through 32 bits like the game's integers.
    // The cap of 99 belongs to the caller (it depends on the amount differing from the base).
    std::int32_t GetParameter(const BattleState& state, const BattlefieldUnit* unit, EffectValueSource source,
                              std::int32_t base) const;
    // The amount for one target unit: the target-based sources (5, 6, 7, 25, 26, 27) are computed from the
    // target and capped at 99 (with no lower bound); every other source, or no target, keeps `amount`.
    static std::int32_t GetSettleParameter(const BattlefieldUnit* unit, EffectValueSource source, std::int32_t amount,
                                           std::int32_t base);
    // How many random picks a mode makes: min(count of the mode, limit); mode 0 and unknown modes give limit.
    std::int32_t ComputeRandomCount(RangeSelectMode mode, const BattleState& state, std::int32_t limit) const;

    // The live units an effect reaches, lazily: the candidates are found on the first Next(), and each random
    // pick draws only when the consumer asks for it, after the previous target's effect has run. `hints` (the
    // cells the presentation highlights) is the caller's list and is appended to and cleared as the sequence
    // runs. This event, `state` and `hints` must outlive the sequence; the event's owner, trigger cell and
    // subject are read when the sequence starts. Dropping the sequence early draws nothing more.
    engine::Generator<BattlefieldUnit*> EnumerateUnitsInRange(EffectRange range, AffectedSide side,
                                                              RangeSelectMode mode, BattleState& state,
                                                              std::vector<Vect>& hints, bool allowRepeats) const;
    // The cells an effect reaches, lazily as above. `cells` is both the candidate list and the hint list.
    // `emptyOnly` skips cells with a unit; a cell passes the state filter when its state bits lie within
    // `cellStateMask` (AnyCellStateMask or NormalCellStateMask).
    engine::Generator<Vect> EnumerateCellsInRange(EffectRange range, AffectedSide side, RangeSelectMode mode,
                                                  BattleState& state, bool emptyOnly, std::vector<Vect>& cells,
                                                  std::int32_t cellStateMask) const;

    // True when `unit` resists `effect` of `event` and must be skipped: ward against the other side's
    // effects, veil against every effect, except that a unit card's effect on its trigger cell is never
    // resisted. A resisting unit shows its fx (after `delay`) and the log says why. No unit, no resistance.
    static bool CheckResistance(BattleState& state, const EffectData& effect, const TriggeredEvent& event,
                                BattlefieldUnit* unit, float delay);

    // The depth of a column within its half: 0 front, 1 middle, 2 back (2 for any column off the board).
    static std::int32_t GetColumnOrder(std::int32_t x);
    // Whether units stand on all three cells of row `y` of half `side` (0 or 1).
    static bool RowIsFull(const BattleState& state, std::int32_t side, std::int32_t y);
    // A random empty column of row `y` of half `side`, one draw; no column (and no draw, an error line) when
    // the row has no empty cell.
    static std::optional<std::int32_t> FindRandomEmptyCellInRow(BattleState& state, std::int32_t side,
                                                                std::int32_t y);
    // One of BigTreeCards, one draw.
    static std::int32_t RandomBigTree(BattleState& state);

    // Sorts card ids ascending: -1 when `a` is smaller, else 1 (never 0).
    static std::int32_t CompareAscending(std::int32_t a, std::int32_t b) { return a < b ? -1 : 1; }
    // Whether `cell` lies on half `half` (0 for columns 0..2) and in row `y`.
    static bool IsCellInHalfRow(Vect cell, std::int32_t half, std::int32_t y) {
        return (cell.X > 2 ? 1 : 0) == half && cell.Y == y;
    }

    // Units standing on half `half` (columns 3 * half .. 3 * half + 2), marked or not; of row `row` only,
    // unless it is WholeHalf. A half other than 0 or 1, or a row off the board, has no units.
    static constexpr std::int32_t WholeHalf = -1;
    static std::int32_t CountUnitsOnHalf(const BattleState& state, std::int32_t half, std::int32_t row = WholeHalf);

    // ---- Settlement ----

    TriggeredEvent() = default;
    // An event of `mod` fired at (x, y) for `player` by `card`, with `subject` (none for a spell); the amounts
    // stay 0 until recorded.
    TriggeredEvent(std::shared_ptr<const EventMod> mod, std::int32_t x, std::int32_t y,
                   std::shared_ptr<playBattleData> player, std::shared_ptr<const dCard> card,
                   BattlefieldUnit* subject);

    // Takes both amounts from the board as it stands when the event's group starts settling, with the
    // subject or else the unit now on the trigger cell. An amount that differs from its Param is capped at 99.
    void RecordTriggerData(const BattleState& state);
    // Settles one effect of this event with its recorded amount and gives the seconds to wait. Writes the
    // settlement line, then: None settles nothing (0, no presentation); HighlightCell shows the trigger cell;
    // every other type goes to the state's Settler().
    float SettleByEffectType(BattleState& battleState, const EffectData& effectData, std::int32_t triggerAmount);
};
