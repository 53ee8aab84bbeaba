#pragma once

#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// A designer's check of a swap: go1 shrinks away in 0.5 s, then go2 grows to scale 2 in 0.5 s.
class testmove : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "testmove";

    SCREEN_FIELDS(testmove,
        (engine::Ref<engine::SceneObject>, go1)
        (engine::Ref<engine::SceneObject>, go2))

    engine::Routine go();
};
