#pragma once

// The asset layer's start-up: registers AssetManager as the UI framework's loader, the audio player and
// the resources root behind the app core's assets hooks, and the reset of the layer's static state.
// Idempotent; the client and the test fixtures call it.
void InstallAssets();

// Registers the reset of the layer's static state with the engine's resets; each static user calls it.
void RegisterAssetsStatics();

namespace assets {
// Registers the layer's components and the fields templates set on them with the current runtime.
void RegisterTypes();
}  // namespace assets
