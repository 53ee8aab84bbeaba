#pragma once

// The updater's start-up: registers the reset of its static state with the engine's resets and its
// component types. Idempotent; the client calls it at start-up.
void InstallUpdater();

// The component types of the updater's root, screens and launcher; idempotent.
void RegisterUpdaterTypes();

// Puts the updater's own answers in place of the app's updater stand-in (the intro movie, the real
// UpdateCenter and its forms), so that the start-up runs the resource update.
void InstallUpdaterStartUp();

// Registers the reset with the engine's resets; each static user of the updater calls it.
void RegisterUpdaterStatics();

// The reset itself: stops and joins every pool thread first, then clears the log's callbacks, the digest's
// file source and the XML save seam.
void ResetUpdaterStatics();
