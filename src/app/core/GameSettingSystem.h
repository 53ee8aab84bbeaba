#pragma once

// The settings and local-push system. The settings issue fills it; its initialisation does nothing.
class GameSettingSystem {
public:
    void Initialization() {}
    // Sets up the local-push settings when the lobby is created; filled with the settings screen.
    void Init() {}
};
