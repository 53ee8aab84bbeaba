#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleState.h"
#include "battle/BattlefieldUnit.h"
#include "battle/TriggeredEvent.h"
#include "battle/Vect.h"
#include "config/BattleDataEnums.h"
#include "config/DBtools.h"
#include "config/EventMod.h"
#include "support/RecordingBattleState.h"

namespace battle::test {

// An effect with distinct dyadic timings, so every delay a test reads names the terms it was built from.
inline EffectData TimedEffect(EffectType type, EffectRange range, AffectedSide side, RangeSelectMode mode,
                              std::int32_t param = 0) {
    EffectData e;
    e.Effect = type;
    e.Range = range;
    e.Side = side;
    e.Mode = mode;
    e.Param = param;
    e.TriggerFxId = "cast";
    e.TargetFxId = "hit";
    e.EffectDuration = 1.0f;
    e.SettlePointDelay = 0.5f;
    e.SettlePointInterval = 0.25f;
    e.PositionAdvanceInterval = 0.125f;
    return e;
}

// Where a settled effect comes from: a spell card (no subject), the unit on the trigger cell (its subject and
// card), or neither.
enum class EffectSource { Spell, Unit, Bare };

// Settles `effect` once for an event named "E" of player `owner` at `trigger`, after clearing the record of
// the state's hook calls; gives the settlement's delay. `spellCardId` is the card of a spell source.
inline float SettleEffectOnce(RecordingBattleState& state, const EffectData& effect, std::int32_t amount,
                              std::int32_t owner, Vect trigger, EffectSource source, std::int32_t spellCardId) {
    auto mod = std::make_shared<EventMod>();
    mod->Name = "E";
    TriggeredEvent event;
    event.Mod = mod;
    event.OwenPlayer = state.PlayerStates[static_cast<std::size_t>(owner)];
    event.TriggerX = trigger.X;
    event.TriggerY = trigger.Y;
    if (source == EffectSource::Spell) {
        event.RelatedCard = DBtools::GetCardMod(spellCardId);
    } else if (source == EffectSource::Unit) {
        event.SubjectUnit = state.UnitAt(trigger.X, trigger.Y);
        if (event.SubjectUnit != nullptr) event.RelatedCard = event.SubjectUnit->Template;
    }
    state.Clear();
    return event.SettleByEffectType(state, effect, amount);
}

// A recorded unit argument as "@XY", the cell it stands on (or last stood on).
inline std::string UnitCell(const void* object) {
    const auto* unit = static_cast<const BattlefieldUnit*>(object);
    return "@" + std::to_string(unit->X) + std::to_string(unit->Y);
}

// Where a settled effect comes from, for the family tables whose rows name a spell or a bare origin.
struct EffectOrigin {
    std::int32_t owner = 0;
    Vect trigger{2, 1};
    // A spell (the support card, no subject); else the unit on the trigger cell is the subject.
    bool spell = false;
    // Neither card nor subject: nothing but the effect itself shows a hint.
    bool bare = false;
};

inline float SettleEffectOnce(RecordingBattleState& state, const EffectData& effect, std::int32_t amount,
                              const EffectOrigin& origin, std::int32_t spellCardId) {
    const EffectSource source = origin.spell  ? EffectSource::Spell
                                : origin.bare ? EffectSource::Bare
                                              : EffectSource::Unit;
    return SettleEffectOnce(state, effect, amount, origin.owner, origin.trigger, source, spellCardId);
}

// The bounds of the generator draws a settlement logged, in order.
inline std::vector<std::int32_t> DrawBounds(const RecordingBattleState& state) {
    std::vector<std::int32_t> bounds;
    for (const auto& call : state.CallsOf("Logdebug")) {
        if (call.args.size() == 6 && call.args[2].ToString().find("bound") != std::string::npos) {
            bounds.push_back(call.args[3].As<std::int32_t>());
        }
    }
    return bounds;
}

}  // namespace battle::test
