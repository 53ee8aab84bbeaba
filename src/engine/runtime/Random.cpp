/*
 * Passes each call on to the `rng` of the current World, so callers share one sequence, and a Seed
 * or SetState changes what the others draw next; without a runtime the call throws
 * InvalidOperationError.
 */
#include "engine/runtime/Random.h"

#include "engine/runtime/World.h"

namespace engine {

namespace {
Rng& Shared() { return detail::CurrentWorld().rng; }
}  // namespace

int Random::Range(int lo, int hiExclusive) { return Shared().Range(lo, hiExclusive); }
float Random::Range(float lo, float hiInclusive) { return Shared().Range(lo, hiInclusive); }
float Random::Value() { return Shared().Value(); }
Vector2 Random::InsideUnitCircle() { return Shared().InsideUnitCircle(); }
void Random::Seed(std::uint32_t seed) { Shared().Seed(seed); }
std::string Random::State() { return Shared().State(); }
bool Random::SetState(const std::string& state) { return Shared().SetState(state); }

}  // namespace engine
