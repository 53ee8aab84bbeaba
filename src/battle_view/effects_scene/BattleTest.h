#pragma once

#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"

// The battle effects test scene's start-up and per-frame driver, on the scene's root: it starts only what
// battle effects need (timers, effects, skeletal models, audio, the config tables, language texts and
// the game data), ticks them each frame and stops them at quit.
class BattleTest : public engine::Script {
public:
    static constexpr const char* kTypeName = "BattleTest";
    // The name the scene is registered under.
    static constexpr const char* kSceneName = "BattleTest";

    void OnCreated() override;
    void OnFrame(float frameTime) override;
    void OnFixedStep(float fixedTime) override;
    void OnAppQuit() override;

    // The tables, the word filter and the language; a frame later the game data. Ends whatever the result.
    engine::Routine LoadConfig();
    // The app's language choice at start-up, without its log line; true when the texts are loaded.
    static bool InitMultilingualConfig();

    SCREEN_FIELDS(BattleTest,
        // Whether units are drawn as skeletal models (set in the scene).
        (bool, isSkeleton, true))
};
