#include "protocol/buff/BuffHandlers.h"
#include "net/hooks/BuffHook.h"

void ResDelBuffHandler::Action() {
    const ResDelBuffMessage& m = Msg();
    if (m.BuffIds().empty()) return;
    auto buffs = Require<BuffHook>();
    if (!buffs) return;
    for (std::int32_t id : m.BuffIds()) buffs->RemoveBuff(id);
}

// ---- one buff's new state and the buff list ----

void ResAddBuffHandler::Action() {
    const auto& buff = Msg().Buff();
    if (!buff) return;
    if (auto buffs = Require<BuffHook>()) buffs->GetBuffSystem(buff);
}

void ResBuffHandler::Action() {
    const auto& list = Msg().Buffs();
    if (list.empty()) return;
    auto buffs = Require<BuffHook>();
    if (!buffs) return;
    for (const auto& buff : list) {
        if (buff) buffs->GetBuffSystem(buff);
    }
}
