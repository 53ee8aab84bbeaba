#pragma once

#include <cstdint>
#include <functional>

// The server clock as the foundation reaches it: whole seconds since 1970-01-01 UTC. The main link's
// heartbeat registers the source; it runs on the reading thread while the network thread updates the
// clock, so the source must read it atomically or under the heartbeat's lock.
using ServerTimeSource = std::function<std::int32_t()>;

// A null source removes the current one. Safe from any thread.
void SetServerTimeSource(ServerTimeSource source);

// The source's reading; 0 while there is none. Never throws: a failing source is logged and gives 0.
std::int32_t ServerTime();

namespace foundationdetail {
void ResetServerClock();
}
