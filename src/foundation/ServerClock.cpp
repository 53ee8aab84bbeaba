/*
 * Keeps the clock function in one process-wide slot that setting, reading and reset go through, so
 * it holds no other state.
 */
#include "foundation/ServerClock.h"

#include "foundation/SourceSlot.h"

using ClockSource = SourceSlot<ServerTimeSource>;

void SetServerTimeSource(ServerTimeSource source) { ClockSource::Process().Set(std::move(source)); }

std::int32_t ServerTime() { return ClockSource::Process().CallOr(std::int32_t{0}); }

namespace foundationdetail {

void ResetServerClock() { SetServerTimeSource(nullptr); }

}  // namespace foundationdetail
