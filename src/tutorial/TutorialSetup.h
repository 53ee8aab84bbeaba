#pragma once

// The tutorial layer's start-up: the guide form's and the battle markers' types, the app's tutorial hook
// (which reaches the live guide form) and the reset of the layer's static state. Idempotent; the client and
// the test fixtures call it.
void InstallTutorial();

// Registers the reset of the layer's static state with the engine's resets.
void RegisterTutorialStatics();
