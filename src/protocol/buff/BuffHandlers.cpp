#include "protocol/buff/BuffHandlers.h"

void ResDelBuffHandler::Action() {
    const ResDelBuffMessage& m = Msg();
    if (m.BuffIds().empty()) return;
    auto buffs = Require<BuffHook>();
    if (!buffs) return;
    for (std::int32_t id : m.BuffIds()) buffs->RemoveBuff(id);
}
