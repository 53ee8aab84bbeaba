/*
 * Passes buff answers to the buff system: ended buffs go to RemoveBuff by id, new states reach
 * GetBuffSystem through PassPresent.
 */
#include "protocol/buff/BuffHandlers.h"
#include "net/hooks/BuffHook.h"

void ResDelBuffHandler::Action() {
    const ResDelBuffMessage& m = Msg();
    // An empty list returns before the buff system is looked up.
    if (m.BuffIds().empty()) return;
    auto buffs = Require<BuffHook>();
    if (!buffs) return;
    for (std::int32_t id : m.BuffIds()) buffs->RemoveBuff(id);
}

// ---- one buff's new state and the buff list ----

void ResAddBuffHandler::Action() { PassPresent<BuffHook>(Msg().Buff(), &BuffHook::GetBuffSystem); }

void ResBuffHandler::Action() { PassPresent<BuffHook>(Msg().Buffs(), &BuffHook::GetBuffSystem); }
