#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/BattleDataEnums.h"
#include "config/EventMod.h"

class BattlefieldUnit;

// One registered binding: the unit that registered it and the shared definition it fires.
struct TriggerEffectBinding {
    BattlefieldUnit* Owner = nullptr;
    std::shared_ptr<const EventMod> mod;
};

// The bindings registered on one cell, by trigger timing. Every one of the 16 timings has a list from the
// start, so a lookup of a timing always finds one.
class TriggerEffectContainer {
public:
    static constexpr std::int32_t TimingCount = 16;

    using BindingList = std::vector<TriggerEffectBinding>;

    // The list of a timing; none for a value outside 0-15.
    BindingList* Find(AbilityTriggerTiming timing);
    const BindingList* Find(AbilityTriggerTiming timing) const;

    // Adds (register) or removes (the first binding of this unit and this very definition) the binding of
    // the event named `name`. An empty name, a name the data does not hold, or an event whose timing has no
    // list does nothing (the last with an error line naming the event).
    void RegisterTrigger(const std::string& name, bool doRegister, BattlefieldUnit* unit);

    // The bindings by timing.
    std::array<BindingList, TimingCount> Dic;
};
