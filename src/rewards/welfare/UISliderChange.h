#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class UITextChangeValue;

// The card points bar of the pack-opening screen: rolls the shown points to the player's points and the
// pack's points up from 0, shows the next points-reward threshold with the progress toward it, and
// enables its button once the threshold is reached. Main thread only.
class UISliderChange : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UISliderChange";

    // The bar that woke last; empty once it is destroyed.
    static inline engine::Ref<UISliderChange> Instance;
    static void ResetStatics();

    // The condition of the first `t_integral` row not claimed, else of the last row; none for an empty
    // table.
    static std::optional<std::int32_t> ProgressSlider();

    void RefreshSlider();

    void OnCreated() override;
    void OnEnabled() override { RefreshSlider(); }

    // Set in the template.
    SCREEN_FIELDS(UISliderChange,
        (engine::Ref<engine::Text>, m_value)
        (engine::Ref<engine::Text>, m_rate)
        (engine::Ref<engine::Text>, m_tips)
        (engine::Ref<engine::Slider>, m_slider)
        (engine::Ref<engine::Button>, m_btn)
        (engine::Ref<UITextChangeValue>, pointChange))
    // The roll of m_value, on the bar's own object.
    engine::Ref<UITextChangeValue> m_textChange;
};

// Registers the bar's type and template fields.
void RegisterUISliderChangeType();
