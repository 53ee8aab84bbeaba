#pragma once

// The PvP layer's start-up: the hub's factory of the PvP system, the main link's PvP hook that hands the
// answers to it, the app's PvP hooks (the battle return's race refresh and training-ground rewards) and the
// reset of the layer's static state. Idempotent; the client calls it after InstallShop and before the hub
// starts, the tests in their fixture.
void InstallPvp();
