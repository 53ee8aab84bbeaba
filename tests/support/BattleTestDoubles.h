#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleState.h"
#include "battle/EffectSettler.h"
#include "battle/TriggeredEvent.h"
#include "battle/Vect.h"
#include "config/BattleDataEnums.h"
#include "config/EventMod.h"
#include "support/RecordingBattleState.h"

namespace battle::test {

// Stands in for the effect types: records every call and answers with a scripted delay per event name; an
// event's action may act on the battle while it settles (queue events, move units, throw). Put it in with
// `state.effectSettler = &settler;`.
class RecordingSettler : public EffectSettler {
public:
    struct Call {
        EffectType effect;
        std::int32_t amount;
        TriggeredEvent* event;
        std::string name;
        Vect cell;
        BattlefieldUnit* subject;
    };

    float SettleByEffectType(BattleState& state, const EffectData& effect, std::int32_t amount,
                             TriggeredEvent& event) override {
        const std::string name = event.Mod ? event.Mod->Name : std::string();
        calls.push_back({effect.Effect, amount, &event, name, {event.TriggerX, event.TriggerY}, event.SubjectUnit});
        if (const auto it = actions.find(name); it != actions.end()) it->second(state, event);
        const auto delay = delays.find(name);
        return delay == delays.end() ? 0.0f : delay->second;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Call& call : calls) names.push_back(call.name);
        return names;
    }

    std::vector<Call> calls;
    std::map<std::string, float> delays;
    std::map<std::string, std::function<void(BattleState&, TriggeredEvent&)>> actions;
};

// The recording state with the death settlement scripted: each call takes the next answer (false when none
// is left) and runs the next action first.
class ScriptedDeathsState : public RecordingBattleState {
public:
    using RecordingBattleState::RecordingBattleState;

    bool SettleUnitDeaths() override {
        ++deathSettlements;
        if (!deathActions.empty()) {
            auto action = std::move(deathActions.front());
            deathActions.pop_front();
            if (action) action(*this);
        }
        if (deathAnswers.empty()) return false;
        const bool died = deathAnswers.front();
        deathAnswers.pop_front();
        return died;
    }

    std::deque<bool> deathAnswers;
    std::deque<std::function<void(BattleState&)>> deathActions;
    int deathSettlements = 0;
};

}  // namespace battle::test
