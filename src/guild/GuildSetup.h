#pragma once

// The guild layer's start-up: the factories of the guild system and the guild action tips for the hub,
// the guild reply and tips hooks of the main link's handlers, the app's guild hooks, the layer's component
// types and the reset of its static state. Idempotent; the client and the test fixtures call it.
void InstallGuild();

// Registers the reset of the layer's static state with the engine's resets.
void RegisterGuildStatics();

class LabourUnionSystem;
class PopupTipsSystem;
// The hub's systems when they are this layer's; none before the hub made them.
LabourUnionSystem* CurrentLabourUnionSystem();
PopupTipsSystem* CurrentPopupTipsSystem();
