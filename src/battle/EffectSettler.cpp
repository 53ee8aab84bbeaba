/*
 * Settles one effect in two stages: a table lookup by effect type runs the step that changes the
 * battle, then Present turns the collected settlement into hints, fx and a duration. The lookup
 * tables are filled once from the families' step lists and only read afterwards. A fresh
 * settlement is made for each call and is the sole link between the stages, so a step must record
 * its cells, side flags and HadEffect there for the presentation to show them.
 */
#include "battle/EffectSettler.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "battle/EffectFrame.h"
#include "battle/TriggeredEvent.h"

namespace {

// Indexed by the type's value; the values run 0-66 without gaps.
constexpr std::array<std::string_view, 67> kEffectTypeNames = {
    "None", "Damage", "AddBuff", "SelfDraw", "SelfGainFixedCard", "SelfDiscardRandom", "OpponentDraw",
    "OpponentGainFixedCard", "OpponentDiscardRandom", "ReturnToHand", "StealUnitToHand", "StealUnitToField",
    "Destroy", "OwnKingGainLife", "EnemyKingGainLife", "OwnKingDamage", "EnemyKingDamage", "HealUnit",
    "SummonUnit", "ReplaceUnit", "Nullify", "BothDraw", "CopyTargetToField", "CopyTargetToHand", "Inheritance",
    "AddAttack", "AddLife", "AddAttackAndLife", "AddTemporaryAttack", "ReduceAttack", "ReduceLife",
    "ReduceAttackAndLife", "ReduceTemporaryAttack", "Freeze", "SwapAdjacent", "TakeOpponentHandCard",
    "DrawFromOpponentLibrary", "BothKingsDamage", "DrainEnemyLife", "DrainOwnLife", "MultipleDamage",
    "RefillHandToX", "AddArmor", "HighlightCell", "ExposeOwnHandCards", "InsightOpponentHandCards",
    "AddBuffAndFreeze", "SearchLegendaryCard", "ReviveRoundDeadUnit", "MoveToRowWithoutEnemies",
    "ReviveRoundDeadAlly", "ReviveRoundDeadEnemy", "FallingDamage", "IllusionVanish", "FallingDamageAndFreeze",
    "SearchSpellElseGainCard", "SearchCostAboveNElseGainLife", "InsightAndAdjustCost", "ExposeAndAdjustCost",
    "AdjustEnemyCardCosts", "AdjustOwnCardCosts", "DiscardHandForMultipleDamage", "FreezeBuffExceptWinterGod",
    "GrowIntoBigTree", "MoveToRandomRow", "SacrificeAdjacent", "SearchEpicCard",
};

// A highlight only marks the trigger cell.
void HighlightTriggerCell(EffectContext& c) {
    // The cell goes into HintCells for the presentation to show; without HadEffect, Present could
    // skip both the hint and the fx.
    c.settlement.HintCells.emplace_back(c.event.TriggerX, c.event.TriggerY);
    c.settlement.HadEffect = true;
}

// Which family's step settles a type, and whether its hint reads as a gain. Types in no family's table (and
// values past the last type, from newer data) have no steps, only the presentation.
using SettleFamily = void (*)(EffectContext&);

// Both arrays start out as null and false, so an unregistered type settles nothing and its hint
// reads as harmful.
struct EffectTypeRules {
    std::array<SettleFamily, kEffectTypeNames.size()> settle{};
    std::array<bool, kEffectTypeNames.size()> beneficial{};
};

EffectTypeRules MakeEffectTypeRules() {
    using enum EffectType;
    EffectTypeRules rules;
    for (const auto steps : {EffectFamilies::DamageSteps(), EffectFamilies::CardSteps(), EffectFamilies::BuffSteps(),
                             EffectFamilies::UnitSteps()}) {
        for (const EffectFamilies::Step& step : steps) {
            for (const EffectType type : step.types) {
                // None pads the unused slots of a step's fixed array; skipping it keeps entry 0
                // null. Should two steps list the same type, the one read later would win.
                if (type != None) rules.settle[static_cast<std::size_t>(type)] = step.settle;
            }
        }
    }
    // Highlighting belongs to this file, so it is registered by hand; coming after the loop, it
    // would also replace a family's entry.
    rules.settle[static_cast<std::size_t>(HighlightCell)] = &HighlightTriggerCell;
    // These types get the beneficial hint even when they lower a stat, as ReduceAttack does; the
    // flag affects the hint alone and not the settling.
    for (const EffectType type :
         {AddBuff, SummonUnit, AddAttack, AddLife, AddAttackAndLife, AddTemporaryAttack, ReduceAttack, ReduceLife,
          ReduceAttackAndLife, ReduceTemporaryAttack, AddArmor, MoveToRowWithoutEnemies, ReviveRoundDeadAlly,
          ReviveRoundDeadEnemy, MoveToRandomRow}) {
        rules.beneficial[static_cast<std::size_t>(type)] = true;
    }
    return rules;
}

// Built once, from the families' tables in their own files.
const EffectTypeRules& TypeRules() {
    // The local static is built on the first call, so the families' tables are not read during
    // this file's own static initialisation.
    static const EffectTypeRules rules = MakeEffectTypeRules();
    return rules;
}

// The rules' settlement: the type's family, each in its own file, then the presentation.
class EffectTypeSettler final : public EffectSettler {
public:
    // Returns the time that Present works out, or 0 for None, which skips the presentation as
    // well.
    float SettleByEffectType(BattleState& state, const EffectData& effect, std::int32_t amount,
                             TriggeredEvent& event) override {
        if (effect.Effect == EffectType::None) return 0;
        // Going through a signed integer to an unsigned one turns a negative value into a huge
        // index, so the single comparison below rejects values out of range at both ends.
        const auto index = static_cast<std::size_t>(static_cast<std::int32_t>(effect.Effect));
        const bool known = index < kEffectTypeNames.size();
        EffectSettlement settlement;
        const EffectTypeRules& rules = TypeRules();
        settlement.HintType = known && rules.beneficial[index] ? BattleState::AbilityHintType::Beneficial
                                                                          : BattleState::AbilityHintType::Harmful;
        // The context holds references to this call's locals and arguments, so a step must not
        // keep it after returning.
        EffectContext context{state, effect, amount, event, settlement};
        if (known && rules.settle[index] != nullptr) rules.settle[index](context);
        return Present(state, effect, event, settlement);
    }
};

// Decides whether a Support card gets its hint even though nothing was affected. With the trigger
// cell as range that is enough; the listed area ranges also need the AllInRange mode and at least
// one hint cell.
bool SpellHint(const EffectData& effect, const TriggeredEvent& event, const EffectSettlement& settlement) {
    if (!event.RelatedCard || event.RelatedCard->Type != CardType::Support) return false;
    if (effect.Range == EffectRange::TriggerCell) return true;
    if (effect.Mode != RangeSelectMode::AllInRange || settlement.HintCells.empty()) return false;
    switch (effect.Range) {
        case EffectRange::Row:
        case EffectRange::Column:
        case EffectRange::Surrounding9:
        case EffectRange::Cross:
            return true;
        default:
            return false;
    }
}

// The target fx, placed by the effect's play mode. Negative coordinates name places that are not cells:
// (h, -1) the centre of half h, (-1 - h, y) the centre of row y within half h, (-1, -1) the board's centre.
void PlayTargetFx(BattleState& state, const EffectData& effect, const TriggeredEvent& event,
                  const EffectSettlement& s) {
    const std::int32_t owner = event.OwnerIndex();
    const auto play = [&](std::int32_t toX, std::int32_t toY, float delay) {
        state.ShowTargetEffectOnClient(owner, effect.TargetFxId, event.TriggerX, event.TriggerY, toX, toY, delay);
    };
    // Follows the formula of TargetDelay but starts from TargetFxDelay, and `i` counts from 0, so
    // no 1 is subtracted. With an fx delay of 0.5, depth 2, an advance of 0.125 and an interval of
    // 0.25, the third cell plays at 0.5 + 0.25 + 0.5 = 1.25.
    const auto cellDelay = [&](std::int32_t x, std::size_t i) {
        const auto depth = static_cast<float>(TriggeredEvent::GetColumnOrder(x));
        return effect.TargetFxDelay + depth * effect.PositionAdvanceInterval +
               static_cast<float>(i) * effect.SettlePointInterval;
    };
    // Fallback for an empty list; it needs an fx id, whereas the plays for listed cells pass the
    // id on even when it is empty.
    const auto atTriggerCell = [&] {
        if (!effect.TargetFxId.empty()) play(event.TriggerX, event.TriggerY, effect.TargetFxDelay);
    };
    switch (effect.FxPlayMode) {
        case EffectPlayMode::EachTargetCell:
            if (s.TargetCells.empty()) atTriggerCell();
            for (std::size_t i = 0; i < s.TargetCells.size(); ++i) {
                // An entry without a cell has no column, so its fx goes to the centre of each half
                // flagged as hit, and its delay drops the depth term. It still takes up an index,
                // which keeps later targets in step.
                if (const auto& cell = s.TargetCells[i]) {
                    play(cell->X, cell->Y, cellDelay(cell->X, i));
                } else {
                    const float delay = effect.TargetFxDelay + static_cast<float>(i) * effect.SettlePointInterval;
                    if (s.LeftSideHit) play(0, -1, delay);
                    if (s.RightSideHit) play(1, -1, delay);
                }
            }
            break;
        case EffectPlayMode::EachAffectedCell:
            if (s.HintCells.empty()) atTriggerCell();
            for (std::size_t i = 0; i < s.HintCells.size(); ++i) {
                play(s.HintCells[i].X, s.HintCells[i].Y, cellDelay(s.HintCells[i].X, i));
            }
            break;
        case EffectPlayMode::TargetRowCentre:
            if (s.TargetCells.empty()) {
                // Integer division picks the half: TriggerX 4 gives 4 / 3 = 1 and so -2, the right
                // half; columns 0 to 2 give -1.
                if (!effect.TargetFxId.empty()) play(-1 - event.TriggerX / 3, event.TriggerY, effect.TargetFxDelay);
                break;
            }
            for (std::int32_t h = 0; h < 2; ++h) {
                for (std::int32_t y = 0; y < BattleState::BoardRows; ++y) {
                    for (const auto& cell : s.TargetCells) {
                        if (cell && TriggeredEvent::IsCellInHalfRow(*cell, h, y)) {
                            // One matching cell is enough: the break leaves the cell loop, so a
                            // row half with three targets still plays a single fx.
                            play(-1 - h, y, effect.TargetFxDelay);
                            break;
                        }
                    }
                }
            }
            break;
        case EffectPlayMode::TargetColumnEachCell:
            // A player hit has no column to show.
            if (!s.TargetCells.empty() && s.TargetCells.front()) {
                // Only the first target chooses the column; the fx then covers every row of it,
                // whether or not a unit there was hit.
                for (std::int32_t y = 0; y < BattleState::BoardRows; ++y) {
                    play(s.TargetCells.front()->X, y, effect.TargetFxDelay);
                }
            }
            break;
        case EffectPlayMode::TargetSideCentre:
            if (s.LeftSideHit) play(0, -1, effect.TargetFxDelay);
            if (s.RightSideHit) play(1, -1, effect.TargetFxDelay);
            break;
        case EffectPlayMode::FieldCentre:
            play(-1, -1, effect.TargetFxDelay);
            break;
    }
}

}  // namespace

EffectSettler& EffectSettler::Rules() {
    // One settler serves all callers; it has no data members, so calls share nothing through it.
    static EffectTypeSettler settler;
    return settler;
}

// A value outside the table comes back as its number, so 70 gives "70" and -1 gives "-1".
std::string EffectSettler::EffectTypeName(EffectType type) {
    const auto value = static_cast<std::int32_t>(type);
    if (value >= 0 && static_cast<std::size_t>(value) < kEffectTypeNames.size()) {
        return std::string(kEffectTypeNames[static_cast<std::size_t>(value)]);
    }
    return std::to_string(value);
}

// Shows the hint and the fx under separate conditions, then returns how long the effect takes.
// When neither part runs, Result keeps the value the settlement arrived with.
float EffectSettler::Present(BattleState& state, const EffectData& effect, const TriggeredEvent& event,
                             EffectSettlement& settlement) {
    const std::int32_t owner = event.OwnerIndex();
    if ((settlement.HadEffect || SpellHint(effect, event, settlement)) && !effect.NoTriggerHint) {
        if (event.SubjectUnit != nullptr) state.ShowUnitAction(event.SubjectUnit, effect.Motion, effect.MotionDelay);
        // An event without a Mod still shows its hint, with the bare "Event" name and the argument
        // "0".
        const std::string name = event.Mod ? event.Mod->Name : std::string();
        const std::string argument = std::to_string(event.Mod ? event.Mod->DescriptionParam : 0);
        state.ShowEffectSettlementOnClient(event.TriggerX, event.TriggerY, owner, "Event" + name, argument,
                                           effect.EffectDuration + 1.0f, event.RelatedCard, settlement.HintCells,
                                           settlement.HintType);
        settlement.Result = effect.EffectDuration;
    }
    if (settlement.HadEffect || effect.PlayFxWhenNoEffect) {
        // SacrificeAdjacent plays its trigger fx itself.
        if (effect.Effect != EffectType::SacrificeAdjacent) {
            state.ShowEffectOnClient(event.TriggerX, event.TriggerY, owner, effect.TriggerFxId);
        }
        // Assigned rather than added, so showing both the hint and the fx counts the duration
        // once.
        settlement.Result = effect.EffectDuration;
        PlayTargetFx(state, effect, event, settlement);
    }
    // The half second is added only to a positive time, while the per-target time below applies
    // even at 0. A duration of 1 with three targets at an interval of 0.25 gives 1 + 0.5 + 0.75 =
    // 2.25.
    if (settlement.Result > 0) settlement.Result += 0.5f;
    if (effect.SettlePointInterval > 0 && !settlement.TargetCells.empty()) {
        settlement.Result += effect.SettlePointInterval * static_cast<float>(settlement.TargetCells.size());
    }
    return settlement.Result;
}
