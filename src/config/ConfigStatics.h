#pragma once

// The config tables' static state (every SrcFactory container, the loader's settings) back to its start
// state. Registered with engine::StaticResets as "config.tables", so every test starts from empty tables.
void ResetConfigStatics();

// Idempotent; returns true so it can initialise a static.
bool RegisterConfigStatics();
