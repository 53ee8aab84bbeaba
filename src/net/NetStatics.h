#pragma once

// All static state of the net library (the queue-entry pool, the hook slots, the link systems' slots) goes
// back to its start state through one function, registered with engine::StaticResets as "net".

void ResetNetStatics();

// Registers ResetNetStatics() with engine::StaticResets. Idempotent; returns true so it can initialise a
// static.
bool RegisterNetStatics();

namespace netdetail {

// A reset of static state kept in a class template (one per hook type), run by ResetNetStatics() after the
// fixed ones. Registering the same function twice keeps one.
void TrackStaticReset(void (*reset)());

}  // namespace netdetail
