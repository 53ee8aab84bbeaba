#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// After `delay` seconds, fades its sprite's colour from stcolor to edcolor over `time` seconds.
class spcolor : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "spcolor";

    SCREEN_FIELDS(spcolor,
        (float, delay, 0)
        (float, time, 1)
        (engine::Color, stcolor, engine::Color::white)
        (engine::Color, edcolor, engine::Color::white))
    engine::Ref<engine::SpriteRenderer> sp;
    float tottime = 0;

    void OnStarted() override;
    void OnFrame(float deltaTime) override;
};
