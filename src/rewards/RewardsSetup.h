#pragma once

// The rewards layer's start-up: the task store's factory for the hub, its reply hook for the main link's
// handlers, the lobby's task red-dot reads and the reset of the layer's static state. Idempotent; the
// client and the test fixtures call it.
void InstallRewards();

// Registers the reset of the layer's static state with the engine's resets.
void RegisterRewardsStatics();

class TaskSystem;
// The hub's task store when it is this layer's; none before the hub made it.
TaskSystem* CurrentTaskSystem();
