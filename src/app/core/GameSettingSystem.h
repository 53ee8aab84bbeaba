#pragma once

// The settings and local-push system. The settings issue fills it; its initialisation does nothing.
class GameSettingSystem {
public:
    void Initialization() {}
};
