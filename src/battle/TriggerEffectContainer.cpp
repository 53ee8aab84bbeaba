/*
 * Turns an event name into an entry in the list of that event's trigger timing, or takes one such
 * entry out again. RegisterTrigger looks the name up in the game data and lets the event's own
 * timing choose the list through Find. Removal repeats the lookup, so it matches only while the
 * name still leads to the same definition object.
 */
#include "battle/TriggerEffectContainer.h"

#include <algorithm>

#include "config/DBtools.h"
#include "foundation/FLogger.h"

TriggerEffectContainer::BindingList* TriggerEffectContainer::Find(AbilityTriggerTiming timing) {
    const auto index = static_cast<std::int32_t>(timing);
    // The enum may hold any number read from data: -1 and 16 are both turned away here, before
    // they could index outside the array.
    if (index < 0 || index >= TimingCount) return nullptr;
    return &Dic[static_cast<std::size_t>(index)];
}

const TriggerEffectContainer::BindingList* TriggerEffectContainer::Find(AbilityTriggerTiming timing) const {
    // Casting away const is sound because the other overload only computes an address and changes
    // nothing.
    return const_cast<TriggerEffectContainer*>(this)->Find(timing);
}

void TriggerEffectContainer::RegisterTrigger(const std::string& name, bool doRegister, BattlefieldUnit* unit) {
    if (name.empty()) return;
    std::shared_ptr<const EventMod> mod = DBtools::GetEventMod(name);
    if (!mod) return;
    BindingList* list = Find(mod->TriggerTiming);
    if (list == nullptr) {
        // Events.pb carries the timing as a plain number; one outside the known timings has no list.
        FLogger::LogError("TriggerEffectContainer: event \"" + name + "\" has trigger timing " +
                          std::to_string(static_cast<std::int32_t>(mod->TriggerTiming)) +
                          ", which has no binding list; not " + (doRegister ? "registered" : "unregistered"));
        return;
    }
    if (doRegister) {
        list->push_back(TriggerEffectBinding{unit, std::move(mod)});
        return;
    }
    const auto it = std::find_if(list->begin(), list->end(), [&](const TriggerEffectBinding& binding) {
        return binding.Owner == unit && binding.mod == mod;
    });
    // Erasing a single element keeps the remaining bindings in their order of registration.
    if (it != list->end()) list->erase(it);
}
