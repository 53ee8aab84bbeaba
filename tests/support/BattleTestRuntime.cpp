// Every test of a binary on the battle rules reads the neutral battle services (no player, no tutorial)
// unless it installs its own: the start-up's services come with the app's player layer and the lobby.

#include <memory>

#include "support/BattleServicesDouble.h"
#include "support/ScopedRuntime.h"

namespace {

[[maybe_unused]] const bool kBattleTestRuntimeRegistered = [] {
    engine::test::AddFreshRuntimeStep([] { BattleServices::Register(std::make_shared<BattleServicesDouble>()); });
    return true;
}();

}  // namespace
