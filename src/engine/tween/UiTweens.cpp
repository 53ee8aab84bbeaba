// The tween helpers of Tweens that act on the UI toolkit's components.

#include "engine/tween/ComponentTween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"

namespace engine {

using tweendetail::Of;
using tweendetail::PartOf;

std::shared_ptr<Tweener<Color>> Tweens::ColorTo(Graphic* graphic, Color end, float duration) {
    return Of<Color>(graphic, "ColorTo", end, duration, &Graphic::GetColor, &Graphic::SetColor);
}

// Drives the colour's `a` member alone, so red, green and blue stay as they are during the fade.
std::shared_ptr<Tweener<float>> Tweens::Fade(Graphic* graphic, float end, float duration) {
    return PartOf(graphic, "Fade", end, duration, &Color::a, &Graphic::GetColor, &Graphic::SetColor);
}

// The group's alpha is a plain field without accessors, so two small functions stand in for the
// getter and setter.
std::shared_ptr<Tweener<float>> Tweens::Fade(FadeGroup* group, float end, float duration) {
    return Of<float>(
        group, "Fade", end, duration, [](FadeGroup& g) { return g.alpha; }, [](FadeGroup& g, float a) { g.alpha = a; });
}

// An end beyond the slider's range is not refused: from 0 to 2 on a slider that stops at 1, the
// handle arrives halfway through and waits there.
std::shared_ptr<Tweener<float>> Tweens::SliderValue(Slider* slider, float end, float duration) {
    return Of<float>(slider, "SliderValue", end, duration, &Slider::GetValue, &Slider::SetValue);
}

}  // namespace engine
