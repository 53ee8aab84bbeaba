#pragma once

// All static state of the app library (the hub's fields and factories, the game states, the settings
// records, the call record and the hook registrations) back to its start state, registered with
// engine::StaticResets as "app".
void ResetAppStatics();

// Idempotent; returns true so it can initialise a static.
bool RegisterAppStatics();
