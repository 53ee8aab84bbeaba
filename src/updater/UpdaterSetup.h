#pragma once

// The updater's start-up: registers the reset of its static state with the engine's resets and its
// component types. Idempotent; the client calls it at start-up. What the updater's parts use is in
// UpdaterServices.h.
void InstallUpdater();

// The component types of the updater's root, screens and launcher; idempotent.
void RegisterUpdaterTypes();

// Puts the updater's own answers in place of the app's updater stand-in (the intro movie, the real
// UpdateCenter and its forms), so that the start-up runs the resource update.
void InstallUpdaterStartUp();
