#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/tween/Curve.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"

// An icon that flies from one world point to another along its curve, pops (0.2 to 1.2 in 0.2 s) unless
// isBoon is off, runs its callback with its tag and destroys its object. Its routines run on the root's
// routine host, so switching the icon off does not stop them.
class UIFlyEffect : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIFlyEffect";
    static constexpr float kPopSeconds = 0.2f;

    SCREEN_FIELDS(UIFlyEffect,
        (engine::Ref<engine::SceneObject>, obj)
        (engine::Curve, flycurv, engine::Curve::Linear(0, 0, 1, 1))
        (float, flytime, 0.5f)
        (bool, isBoon, true))
    Callback<std::int32_t> callback;
    std::int32_t tag = 0;
    engine::Vector3 endpos;
    engine::Vector3 arivepos;

    // `deathTime` is not read. The flight starts at once on the root's routine host.
    void Init(engine::Vector2 pos, engine::Vector2 apos, float deathTime, Callback<std::int32_t> onOkEvent,
              std::int32_t value);

private:
    static engine::Routine Flight(engine::Ref<UIFlyEffect> self);
    static engine::Routine Pop(engine::Ref<UIFlyEffect> self);
};
