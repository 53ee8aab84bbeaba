#pragma once

// What the updater's parts use of the layer as a whole: the reset of its static state. The start-up
// (UpdaterSetup.h) is for the client's start and the tests only.

// Registers the reset with the engine's resets; each static user of the updater calls it.
void RegisterUpdaterStatics();

// The reset itself: stops and joins every pool thread first, then clears the log's callbacks, the digest's
// file source and the XML save seam. Both are defined with the start-up, which knows every static user.
void ResetUpdaterStatics();
