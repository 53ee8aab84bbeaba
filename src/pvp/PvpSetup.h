#pragma once

// The PvP layer's start-up: the hub's factories of the PvP, treasury, magic-box, weekly, leaderboard and
// hall-of-fame systems, the main link's hooks that hand the answers to them, the app's PvP hooks (the battle
// return's race refresh, training-ground rewards and magic-box reward, the ladder world form, the champion record
// and the history book) and the reset of the layer's static state.
// Idempotent; the client calls it after InstallShop and before the hub starts, the tests in their fixture.
void InstallPvp();
