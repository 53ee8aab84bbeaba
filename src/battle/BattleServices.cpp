#include "battle/BattleServices.h"

#include "battle/SystemBuffs.h"
#include "config/GameDatas.h"
#include "engine/runtime/StaticResets.h"
#include "engine/runtime/WallClock.h"

namespace {

[[maybe_unused]] const bool kBattleServicesRegistered = RegisterBattleStatics();

BattleServices& DefaultServices() {
    static BattleServices services;
    return services;
}

std::shared_ptr<BattleServices>& Registered() {
    static std::shared_ptr<BattleServices> services;
    return services;
}

}  // namespace

std::int32_t BattleServices::LocalMilliseconds() const { return engine::WallClock::LocalNow().millisecond; }

BattleServices& BattleServices::Current() {
    RegisterBattleStatics();
    const auto& registered = Registered();
    return registered ? *registered : DefaultServices();
}

std::shared_ptr<BattleServices> BattleServices::Register(std::shared_ptr<BattleServices> services) {
    RegisterBattleStatics();
    std::shared_ptr<BattleServices> previous = std::move(Registered());
    Registered() = std::move(services);
    return previous;
}

bool RegisterBattleStatics() {
    static const bool once = [] {
        engine::StaticResets::Register("battle.rules", [] { Registered() = nullptr; });
        // A start-up registration: it outlives the resets, like the game's static list it stands for.
        GameDatas::SetBuiltinBuffsHook([] { return SystemBuffs(); });
        return true;
    }();
    return once;
}
