#pragma once

#include <any>
#include <cstdint>
#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/tween/Sequence.h"
#include "foundation/Callback.h"

// A grow effect: when started, the object's x and y scale grow by Rate over fTime seconds, then `call`
// runs. Each later enabling replays it from the start. The lobby's function buttons carry it, armed with
// their index so that the end of the grow announces the button (FunctionOPenTip).
class UIChangeScale : public engine::Script {
public:
    static constexpr std::string_view kFormName = "UIChangeScale";
    static constexpr std::string_view kTypeName = "UIChangeScale";

    SCREEN_FIELDS(UIChangeScale,
        (float, Rate, 1)
        (float, fTime, 0.2f))
    // The value handed on by OnFunctionOPenCallBack.
    std::any Object;
    engine::Vector3 m_Scale;
    engine::SequencePtr sequence;
    Callback<> call;

    void OnTweenCallback(Callback<> action);
    // Keeps `value` and makes the end announce it.
    void OnTweenCallback(std::int32_t value);
    // Broadcasts FunctionOPenTip with the int held in Object.
    void OnFunctionOPenCallBack();

    void OnStarted() override;
    void OnEnabled() override;
    void OnDestroyed() override;
};
