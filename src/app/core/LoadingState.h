#pragma once

#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/ui/UiForward.h"

// The standalone loading bar on "Default/LoadingRoot": a simulated progress that creeps up by 0.02 every
// 0.2 s until 0.7, or the value the caller sets.
class LoadingState : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "LoadingState";
    static constexpr const char* kTemplate = "Default/LoadingRoot";

    static inline engine::Ref<LoadingState> Instance;

    // The bar: an image whose fill amount shows the progress (the child "Slider" when not set).
    engine::Ref<engine::Image> m_slider;
    float m_sliderValue = 0;
    bool m_isSimulate = true;

    static void Open();
    static void Close();
    static void StartSimulate();
    static void UpdateState(float value);

    void OnCreated() override;
    void OnDestroyed() override;
    void SimulationSlider();
    float Fill() const;

private:
    void SetFill(float value);
};
