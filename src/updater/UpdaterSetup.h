#pragma once

// The updater's start-up: registers the reset of its static state with the engine's resets. Idempotent;
// the client calls it at start-up.
void InstallUpdater();

// Registers the reset with the engine's resets; each static user of the updater calls it.
void RegisterUpdaterStatics();

// The reset itself: stops and joins every pool thread first, then clears the log's callbacks, the digest's
// file source and the XML save seam.
void ResetUpdaterStatics();
