/*
 * Keeps the installed BattleServices in a HookSlot and ties the battle statics to the reset
 * registry and the game data. Current and Register run the registration first, so the slot's reset
 * is in place before the slot is read or filled; Installed only looks.
 */
#include "battle/BattleServices.h"

#include "battle/SystemBuffs.h"
#include "config/GameDatas.h"
#include "engine/runtime/StaticResets.h"
#include "foundation/HookSlot.h"

namespace {

[[maybe_unused]] const bool kBattleServicesRegistered = RegisterBattleStatics();

}  // namespace

BattleServices& BattleServices::Current() {
    RegisterBattleStatics();
    return HookSlot<BattleServices>::Current();
}

std::shared_ptr<BattleServices> BattleServices::Register(std::shared_ptr<BattleServices> services) {
    RegisterBattleStatics();
    return HookSlot<BattleServices>::Set(std::move(services));
}

BattleServices* BattleServices::Installed() { return HookSlot<BattleServices>::Installed(); }

bool RegisterBattleStatics() {
    // The first call runs the lambda, a concurrent caller waits for it, and later calls just
    // return true.
    static const bool once = [] {
        engine::StaticResets::Register("battle.rules", [] { HookSlot<BattleServices>::Reset(); });
        // A start-up registration: it outlives the resets, like the game's static list it stands for.
        GameDatas::SetBuiltinBuffsHook([] { return SystemBuffs(); });
        return true;
    }();
    return once;
}
