#pragma once

// The PvE layer's start-up: the hub's factories of the campaign, PvE and star-sea systems, the main link's
// hooks that hand the answers to them, the app's PvE hooks (the balloon count and the rewards the lobby
// shows after a battle), the two countdown texts of the UI and the reset of the layer's static state.
// Idempotent; the client calls it after InstallPvp and before the hub starts, the tests in their fixture.
void InstallPve();
