#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// A burst of flying icons: `Num` copies of the icon template leave one after another from random points
// of a ring around the effect's object and fly to `target`, as coins fly into a counter. Each start runs
// its own burst; the draws come from the runtime's random stream. Main thread.
class UIRangeRandomGenerator : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIRangeRandomGenerator";

    SCREEN_FIELDS(UIRangeRandomGenerator,
        (std::int32_t, Num, 10)
        (float, radius, 1)
        (float, innerCircleRadius, 1)
        (float, intervalTime, 0.2f)
        (float, deathTime, 2)
        (std::shared_ptr<engine::Template>, templates)
        (engine::Ref<engine::SceneObject>, target))

    void StartPlay();
    engine::Routine StartEffect();

    // Where an icon starts for the draw `unit` (a point of the unit circle): pushed out past the inner
    // edge along its direction; the centre stays at the centre.
    static engine::Vector2 StartPosition(engine::Vector2 unit, float radius, float innerCircleRadius);

private:
    void Release(engine::Vector2 pos);
};

// Registers the burst with its template fields. Idempotent.
void RegisterUIRangeRandomGeneratorType();
