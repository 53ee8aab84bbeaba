#pragma once

#include <string_view>

#include "engine/objects/Script.h"

// Connects the hub to the engine's frame loop. Its creation runs GameCenter.Initialize at once.
class GameCenterScript : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "GameCenterScript";
    bool isSkeleton = false;

    void OnCreated() override;
    void OnFrame(float deltaTime) override;
    void OnFixedStep(float deltaTime) override;
    void OnAppQuit() override;
    // No caller inside the client.
    void ChangeToLogin();
};
