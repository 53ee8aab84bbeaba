/*
 * Releases icons one at a time from a coroutine and sends each towards a target. StartPlay starts
 * StartEffect, which for each icon draws a random point, has StartPosition move it into the ring,
 * lets Release create and launch the icon, then waits. The template fields are read as the burst
 * runs, so changing them midway affects the icons still to come.
 */
#include "pvp/treasury/UIRangeRandomGenerator.h"

#include <cmath>
#include <string>

#include "engine/math/Rng.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "foundation/FLogger.h"
#include "ui/tool/UITool.h"
#include "ui/widgets/effects/UIFlyEffect.h"

void UIRangeRandomGenerator::StartPlay() { StartRoutine(StartEffect()); }

// With unit (0.6, 0.8), radius 2 and inner radius 3, p is (1.2, 1.6) with length 2; the factor (3
// + 2) / 2 = 2.5 gives (3, 4), which is 5 from the centre.
engine::Vector2 UIRangeRandomGenerator::StartPosition(engine::Vector2 unit, float radius, float innerCircleRadius) {
    const engine::Vector2 p = unit * radius;
    const float length = std::sqrt(p.x * p.x + p.y * p.y);
    // The centre has no direction to push along, and dividing by its zero length would give no
    // usable position.
    if (length <= 0) return engine::Vector2{0, 0};
    return p * ((innerCircleRadius + length) / length);
}

engine::Routine UIRangeRandomGenerator::StartEffect() {
    // A count of zero or less releases nothing.
    for (std::int32_t i = 0; i < Num; ++i) {
        engine::Runtime* runtime = engine::Runtime::Current();
        const engine::Vector2 unit = runtime != nullptr ? runtime->Random().InsideUnitCircle() : engine::Vector2{0, 0};
        Release(StartPosition(unit, radius, innerCircleRadius));
        co_await engine::Seconds{intervalTime};
    }
}

void UIRangeRandomGenerator::Release(engine::Vector2 pos) {
    engine::SceneObject* icon = templates ? UITool::CreateObject(templates, GetTransform()) : nullptr;
    if (icon == nullptr) {
        FLogger::LogWarning("UIRangeRandomGenerator: no icon template; nothing flies");
        return;
    }
    engine::Transform* t = icon->GetTransform();
    // The offset is local to the effect's object, so the ring follows that object's position and
    // scale.
    t->SetLocalPosition(engine::Vector3(pos.x, pos.y, 0));
    t->SetLocalScale(engine::Vector3::one);
    icon->SetActive(true);
    UIFlyEffect* fly = icon->GetComponent<UIFlyEffect>();
    if (fly == nullptr) {
        FLogger::LogWarning("UIRangeRandomGenerator: the icon template has no UIFlyEffect; it stays where it starts");
        return;
    }
    // Read after the icon is placed, and in world space like the target's position, so both ends
    // of the flight share one space. Without a target the end equals the start.
    const engine::Vector3 from = t->Position();
    engine::SceneObject* to = target.TryGet();
    const engine::Vector3 end = to != nullptr ? to->GetTransform()->Position() : from;
    fly->Init(engine::Vector2{from.x, from.y}, engine::Vector2{end.x, end.y}, deathTime, {}, 0);
}

void RegisterUIRangeRandomGeneratorType() {
    SCREEN_TYPE(UIRangeRandomGenerator) SCREEN_METHODS(UIRangeRandomGenerator, StartPlay);
}
