#pragma once

#include <cstdint>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "tutorial/cartoon/UICartoon.h"

// One page of the intro comic: its panels in playing order. A panel comes by its fade (the fade's end
// starts the next one), by the comic's timer or by a tap on the page; each advance broadcasts
// UIResetTime, and an advance with no panel left broadcasts UIPlayFinished. Taps are locked for 0.8 s
// after each tapped advance and when the page first runs.
class UICartoonControl : public engine::Script {
public:
    static constexpr const char* kTypeName = "UICartoonControl";
    static constexpr float kTapLockSeconds = 0.8f;

    SCREEN_FIELDS(UICartoonControl,
        (std::vector<engine::Ref<UICartoon>>, Cartoon))
    std::int32_t index = 0;
    float showTime = 0;
    float intervalTime = 0;
    bool isClick = false;

    // The end of panel a's fade (bound in the template).
    void OnTweenAlphaEnd(std::int32_t a);
    // The automatic advance from the comic's timer, after `showTime` seconds.
    void OnImmediatelyStop(float showTime);
    // A tap on the page (bound in the template).
    void OnImmediatelyStop();
    bool IsPlayFinished() const { return index >= PanelCount(); }
    void SetPlayFinished() { index = PanelCount(); }
    std::int32_t PanelCount() const { return static_cast<std::int32_t>(Cartoon.size()); }
    // The panel at i, or none (outside the list or destroyed).
    UICartoon* Panel(std::int32_t i) const;

    // The tap lock.
    void OnFrame(float dt) override;

private:
    // Shows the panel at `index` at once and moves on; false when there is none (UIPlayFinished sent).
    bool ShowNext();
};
