#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// The deck editor's combat power change: a signed amount, green with an up arrow for a gain, red with a
// down arrow for a loss, played by the template's clips and closed when the first of them ends.
class DeckAttackValue : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "DeckAttackValue";
    static constexpr const char* kArrowUp = "UI/CardControl/arrow_up";
    static constexpr const char* kArrowDown = "UI/CardControl/arrow_down";

    SCREEN_FIELDS(DeckAttackValue,
        (engine::Ref<engine::Text>, attackValueText)
        (engine::Ref<engine::Image>, Icon)
        (std::vector<engine::Ref<engine::TweenClip>>, AttackAnim)
        (engine::Color, greenColor, 5 / 255.0f, 1.0f, 81 / 255.0f, 1.0f))

    // Shows `changeValue` (new power - old power); the old power is not used.
    void Init(std::int32_t mAttackValue, std::int32_t changeValue);
    void Close();

private:
    // Close is subscribed once, on the first clip, so repeated changes never pile up listeners.
    bool closeBound_ = false;
};

void RegisterDeckAttackValueType();
