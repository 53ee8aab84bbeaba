#pragma once

// What the guild screens, the guild system's replies and the tests look up of the guild layer. The
// start-up (GuildSetup.h) is for the client's start and the test fixtures only.

class LabourUnionSystem;
class PopupTipsSystem;
// The hub's systems when they are this layer's; none before the hub made them.
LabourUnionSystem* CurrentLabourUnionSystem();
PopupTipsSystem* CurrentPopupTipsSystem();

// Registers the reset of the layer's static state with the engine's resets. Defined with the start-up,
// which knows every static user it resets.
void RegisterGuildStatics();
