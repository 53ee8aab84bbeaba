#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/device/DeviceProfile.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "foundation/Callback.h"
#include "ui/lang/LanguageEnum.h"

// The launch scene's component: creates the hub, restores the audio settings, loads the tables, the
// language and the game data, and owns the back key and the quit and logout questions for the rest of the
// run.
class Launcher : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "Launcher";

    // The back key's quit or logout question is showing.
    static inline bool isShowClose = false;
    // A back action set by other layers; the back key does not run it.
    static inline Callback<> mAction;

    // How the load routine ended, for the client's milestones.
    enum class LoadResult { Running, Loaded, Failed };
    static inline LoadResult loadResult = LoadResult::Running;

    void OnCreated() override;
    void OnFrame(float deltaTime) override;

    static void QuitGame();
    void QuitLoginOnClick();
    static void QuitLogin();
    static void SetBackAction(Callback<> action) { mAction = std::move(action); }

    // The audio restore and write-back of the start.
    static void RestoreAudio();
    // The language choice: the stored "systemLanguage", else the device language mapped and stored.
    static void InitMultilingualConfig();
    // The same choice without its log lines (the effects test scene's); gives the language chosen.
    static LanguageEnum ChooseLanguage();
    static LanguageEnum MapDeviceLanguage(engine::SystemLanguage language);
    // The back key's decision for this frame (the key test and the scene test included).
    static void HandleBackKey();

    engine::Routine LoadConfig();

    static void ResetStatics();
};
