#pragma once

// The asset layer's start-up: registers AssetManager as the UI framework's loader, the audio player and
// the resources root behind the app core's assets hooks, and the reset of the layer's static state.
// Idempotent; the client and the test fixtures call it. What the layer's parts use is in AssetsServices.h,
// its component types in AssetsTypes.h.
void InstallAssets();
