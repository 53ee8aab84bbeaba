#pragma once

// What the social and guild screens, the guild system and the tests look up of the social layer. The
// start-up (SocialSetup.h) is for the client's start and the test fixtures only.

class SocialSystem;
// The hub's social system when it is this layer's; none before the hub made it.
SocialSystem* CurrentSocialSystem();

class EmailSystem;
class LampMessagelSystem;
// The hub's mailbox and marquee when they are this layer's; none before the hub made them.
EmailSystem* CurrentEmailSystem();
LampMessagelSystem* CurrentLampMessagelSystem();

// Registers the reset of the layer's static state with the engine's resets. Defined with the start-up,
// which knows every static user it resets.
void RegisterSocialStatics();
