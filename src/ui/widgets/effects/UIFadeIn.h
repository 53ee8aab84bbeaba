#pragma once

#include <cstdint>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// Fades its object in (fadeInType 0) or out (1) at fadeInTime alpha per second through a fade group it
// adds once; pauses while isFadein is set; disabling makes it ready to fade again from the start.
class UIFadeIn : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIFadeIn";

    SCREEN_FIELDS(UIFadeIn,
        (std::int32_t, fadeInType, 0)
        (float, fadeInTime, 4))
    engine::Ref<engine::FadeGroup> group;
    bool isFadein = false;

    void OnStarted() override;
    void OnEnabled() override;
    void OnFrame(float deltaTime) override;
    void OnDisabled() override;

private:
    void AddGroup();
};
