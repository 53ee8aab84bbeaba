#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleState.h"
#include "battle/Vect.h"
#include "config/BattleDataEnums.h"
#include "config/EventMod.h"

class TriggeredEvent;

// The working state of one effect settlement, made when it starts and dropped when it ends.
struct EffectSettlement {
    // The cells acted on, in acting order; none for a hit on a player, who has no cell.
    std::vector<std::optional<Vect>> TargetCells;
    // The cells the hint highlights: the range sequences append their picks, a few types add their own.
    std::vector<Vect> HintCells;
    bool HadEffect = false;
    // Some target lay in columns 0-2 (left) or 3-5 (right); for a player, player 0 is left.
    bool LeftSideHit = false;
    bool RightSideHit = false;
    BattleState::AbilityHintType HintType = BattleState::AbilityHintType::Harmful;
    // Seconds to wait, built up by the type and the presentation.
    float Result = 0;
};

// What the effect types do. TriggeredEvent::SettleByEffectType writes the settlement line and settles None
// and HighlightCell itself; every other type comes here, once per settled event, with the effect that
// applies (met or not met) and the event's amount for it. A battle state reaches its settler through
// BattleState::Settler(), so tests can put in one that records the calls.
class EffectSettler {
public:
    virtual ~EffectSettler() = default;

    // Runs the type's steps on `state` and their presentation; gives the seconds the settlement waits.
    virtual float SettleByEffectType(BattleState& state, const EffectData& effect, std::int32_t amount,
                                     TriggeredEvent& event) = 0;

    // The rules' own settlement of the effect types: one dispatch over EffectType into the family files,
    // then the presentation.
    static EffectSettler& Rules();

    // The presentation that follows every type's steps (also when they did nothing): the spell and ability
    // hints, the trigger and target fx, and the final wait. Changes no rules state; gives settlement.Result.
    static float Present(BattleState& state, const EffectData& effect, const TriggeredEvent& event,
                         EffectSettlement& settlement);

    // The member name of an effect type, as the battle log writes it; the number for a value with no name.
    static std::string EffectTypeName(EffectType type);
};
