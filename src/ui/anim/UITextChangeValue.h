#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// A number that rolls from startValue to endValue over `duration`, with a short scale punch when the roll
// starts; the end value is shown followed by `additional`.
class UITextChangeValue : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UITextChangeValue";

    int value = 0;
    int startValue = 0;
    int endValue = 0;
    float startTime = 0;
    SCREEN_FIELDS(UITextChangeValue,
        (float, duration, 1)
        (float, normalDamageMutiple, 0.009f)
        (float, changeDuration, 0.2f)
        (int, vibrato, 0)
        (float, elasticity, 0)
        (engine::Ref<engine::Text>, damageShow))
    std::string additional;
    bool isStart = false;
    bool isChangeTime = false;
    std::shared_ptr<engine::Tween> tween;
    bool isStopCoroutine = false;

    // The roll starts in the next frame, and only when the two values differ.
    void SetChangeValue(int startvalue, int endvalue, const std::string& strAdd);

    void OnCreated() override;
    void OnFrame(float dt) override;
    void OnDestroyed() override;

private:
    engine::Routine RewindTweens();

    engine::RoutineHandle rewind_;
};
