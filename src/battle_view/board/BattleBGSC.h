#pragma once

#include "engine/objects/Script.h"

// Scales the battle background's sprite so that it covers the whole screen whatever its aspect.
class BattleBGSC : public engine::Script {
public:
    static constexpr const char* kTypeName = "BattleBGSC";

    void OnStarted() override { Strength(); }
    // Also called once the controller has chosen the background.
    void Strength();
};

// Registers the battle background with the fields its template sets.
void RegisterBattleBGSCType();
