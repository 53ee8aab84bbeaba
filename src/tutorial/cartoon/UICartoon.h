#pragma once

#include <cstdint>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// One panel of the intro comic: its image and the fade that brings it in. A panel shows while its object
// is active; the template keeps panels inactive until their turn.
class UICartoon : public engine::Script {
public:
    static constexpr const char* kTypeName = "UICartoon";

    SCREEN_FIELDS(UICartoon,
        (engine::Ref<engine::Image>, imageColor)
        (engine::Ref<engine::AlphaTweener>, tAlpha)
        // The panel's place on its page (the template's; the code does not read it).
        (std::int32_t, Index, 0))

    // Shows the panel and plays its fade from the start (an inactive object runs no tween).
    void OnTweenAlphaStart();
    // Shows the panel at once.
    void OnImmediatelyStop();
};
