#pragma once

// What the asset layer's parts use of the layer as a whole: the reset of its static state. The start-up
// (AssetsSetup.h) is for the client's start and the test fixtures only.

// Registers the reset of the layer's static state with the engine's resets; each static user calls it.
// Defined with the start-up, which knows every static user it resets.
void RegisterAssetsStatics();
