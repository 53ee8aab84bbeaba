#pragma once

// All static state of the ui library (the hooks, the asset loader, the language table's dictionary, the
// language switch's sets and the tool functions' shared fields) goes back to its start state through one
// function, registered with engine::StaticResets as "ui".

void ResetUiStatics();

// Registers ResetUiStatics() with engine::StaticResets. Idempotent; returns true so it can initialise a
// static.
bool RegisterUiStatics();
