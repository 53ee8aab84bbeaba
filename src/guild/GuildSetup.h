#pragma once

// The guild layer's start-up: the factories of the guild system and the guild action tips for the hub,
// the guild reply and tips hooks of the main link's handlers, the app's guild hooks, the layer's component
// types and the reset of its static state. Idempotent; the client and the test fixtures call it. What the
// screens look up is in GuildServices.h.
void InstallGuild();
