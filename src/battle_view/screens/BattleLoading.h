#pragma once

#include <memory>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class SplashFader;

// The loading splash over the battle screen: fades in when the screen is set up, holds until the player
// panels are filled (UISplashWaitEnd; in the tutorial battle 1 s), fades out, then hides and starts the
// versus intro (UIBattleEntry).
class BattleLoading : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "BattleLoading";
    static constexpr float kFadeSpeed = 0.9f;

    SCREEN_FIELDS(BattleLoading,
        // Set in the template; otherwise the child "Image" and the child "textPos".
        (engine::Ref<engine::Image>, Loading)
        (engine::Ref<engine::SceneObject>, LoadingText))
    std::unique_ptr<SplashFader> uiSplaah;

    BattleLoading();
    ~BattleLoading() override;

    void InitSplash();
    void Show();
    // Ends the splash: the fader stops, the splash hides and the intro starts.
    void Heid();
    bool Running() const { return running_; }

    void OnFrame(float deltaTime) override;

private:
    void OnSplashStart();
    void OnSplashWait();
    void OnInSplashEnd();
    void ShowText(bool shown);

    bool running_ = false;
};

// Registers the loading splash with the fields its template sets.
void RegisterBattleLoadingType();
