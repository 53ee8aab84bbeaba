#pragma once

#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/tween/Curve.h"
#include "engine/ui/UiForward.h"

// A floating text that rises along PopDir by the height its curve gives for its age, and destroys itself
// once it has lived DelayDes seconds.
class PopItem : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "PopItem";

    engine::Vector3 PopDir{0, 1, 0};
    engine::Curve PopHigh;
    SCREEN_FIELDS(PopItem,
        (float, DelayDes, 1))
    engine::Text* linktext = nullptr;
    engine::Vector3 st;
    float time = 0;

    void OnStarted() override;
    void OnFrame(float deltaTime) override;
};
