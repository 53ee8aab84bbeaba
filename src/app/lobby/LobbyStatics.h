#pragma once

// The lobby's static state (GameMain.Instance, its protocol hook, iNewPlayerStep and the lobby's neighbour
// hooks) back to its start values.
void ResetLobbyStatics();

// Registers ResetLobbyStatics with engine::StaticResets ("app.lobby"). Idempotent; returns true so it can
// initialise a static.
bool RegisterLobbyStatics();
