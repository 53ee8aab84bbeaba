#pragma once

#include <cstdint>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// A vitality balloon drifting over the campaign map: a tap claims its vitality once; the server's
// vitality event bursts it, shows the gain (and the balloon bonus, when held) and removes it.
class Balloon : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "Balloon";
    // The buff whose holder gets the balloon bonus, and the tool-buff row that says how much.
    static constexpr std::int32_t kBonusBuffId = 1;
    static constexpr std::int32_t kBonusToolsbufRow = 1;

    SCREEN_FIELDS(Balloon,
        (bool, isLink, false)
        (engine::Ref<engine::PositionTweener>, tweenPos1)
        (engine::Ref<engine::PositionTweener>, tweenPos2)
        (engine::Ref<engine::Text>, powerText1)
        (engine::Ref<engine::Text>, powerText2)
        (engine::Ref<engine::Image>, pic)
        (std::int32_t, value, 0)
        (engine::Ref<engine::Animator>, anim)
        (engine::Ref<engine::SceneObject>, ballPic))

    static void RegisterTypes();

    // Claims the balloon's vitality; a claimed balloon ignores further taps.
    void OnClick();
    // The vitality event: the argument (the server's change) is not read.
    void PlayGainVitality(std::int32_t addStamina);
    engine::Routine PlayBonusVitality(std::int32_t firstPower, std::int32_t secondPower);
    void Destroy();

    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Unregister();
};
