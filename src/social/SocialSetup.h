#pragma once

// The social layer's start-up: the social system's factory for the hub, its reply hook for the main link's
// handlers, the app's social hooks (the word tree, the data reset, the filter, friend look-ups and chat)
// and the reset of the layer's static state. Idempotent; the client and the test fixtures call it.
void InstallSocial();

// Registers the reset of the layer's static state with the engine's resets.
void RegisterSocialStatics();

class SocialSystem;
// The hub's social system when it is this layer's; none before the hub made it.
SocialSystem* CurrentSocialSystem();

class EmailSystem;
class LampMessagelSystem;
// The hub's mailbox and marquee when they are this layer's; none before the hub made them.
EmailSystem* CurrentEmailSystem();
LampMessagelSystem* CurrentLampMessagelSystem();
