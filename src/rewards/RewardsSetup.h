#pragma once

// The rewards layer's start-up: the factories of the task store, the account buffs and the card-point
// claims for the hub, their reply hooks for the main link's handlers, the player rules' reads of the buffs
// and claims, the lobby's task red-dot reads and the reset of the layer's static state. Idempotent; the
// client and the test fixtures call it. What the screens look up is in RewardsServices.h.
void InstallRewards();
