#pragma once

// The rewards layer's start-up: the factories of the task store, the account buffs and the card-point
// claims for the hub, their reply hooks for the main link's handlers, the player rules' reads of the buffs
// and claims, the lobby's task red-dot reads and the reset of the layer's static state. Idempotent; the
// client and the test fixtures call it.
void InstallRewards();

// Registers the reset of the layer's static state with the engine's resets.
void RegisterRewardsStatics();

class TaskSystem;
// The hub's task store when it is this layer's; none before the hub made it.
TaskSystem* CurrentTaskSystem();

class BuffSystem;
class IntegralSystem;
// The hub's buff and card-point systems when they are this layer's; none before the hub made them.
BuffSystem* CurrentBuffSystem();
IntegralSystem* CurrentIntegralSystem();
