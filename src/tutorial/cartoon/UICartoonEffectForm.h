#pragma once

#include <cstdint>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "tutorial/cartoon/UICartoonControl.h"

// The intro comic: its pages in order (shown by scale one, hidden by scale zero), the page-turn button and
// the closing light effect, whose grow (UIChangeScale) ends the comic and leads to the world state. Panels
// advance by themselves every ShowTime milliseconds, or by a tap; progress goes to the platform as
// statistics marks. The screen that holds the comic calls Show when it is to begin.
class UICartoonEffectForm : public engine::Script {
public:
    static constexpr const char* kTypeName = "UICartoonEffectForm";
    // The headless comic: two pages of three panels, a page-turn button and the light effect.
    static constexpr const char* kTemplate = "UI/Cartoon/UICartoonEffectForm";
    static constexpr const char* kMusic = "Galdrenvoke_战斗_完整版5";
    // The statistics marks (GameInfoCollect).
    static constexpr std::int32_t EnterCartoon = 380;
    static constexpr std::int32_t CartoonClick1Page = 390;
    static constexpr std::int32_t CartoonClick2Page = 400;
    static constexpr std::int32_t PassCartoon = 410;

    SCREEN_FIELDS(UICartoonEffectForm,
        (float, ShowTime, 3000)
        (engine::Ref<engine::SceneObject>, FlipButton)
        (engine::Ref<engine::SceneObject>, LightEffect)
        (std::vector<engine::Ref<UICartoonControl>>, PageObj))
    float fTime = 0;
    std::int32_t PageNum = 0;

    void Show();
    // The page-turn button.
    void OnFlip();
    // The comic's finish action (the light effect's end).
    void OnClose();

    void OnStarted() override;
    void OnFrame(float dt) override;
    void OnDestroyed() override;

private:
    std::int32_t PageCount() const { return static_cast<std::int32_t>(PageObj.size()); }
    UICartoonControl* Page(std::int32_t i) const;
    static void ShowPage(UICartoonControl* page, bool shown);
    void OnResetTime();
    void OnPlayFinished();
    void ResetAudio();

    bool registered_ = false;
};

// Registers the comic's three components with their template fields and methods. Idempotent.
void RegisterCartoonTypes();
