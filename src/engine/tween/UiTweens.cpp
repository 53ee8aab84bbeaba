// The tween helpers of Tweens that act on the UI toolkit's components.

#include <string>

#include "engine/objects/Ref.h"
#include "engine/runtime/Errors.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"

namespace engine {

namespace {

// Read and written through the handle, so a destroyed component is never touched; targeted at it.
template <class T, class C, class Get, class Set>
std::shared_ptr<Tweener<T>> Of(C* component, const char* what, T end, float duration, Get get, Set set) {
    if (!component) throw ArgumentError(std::string("Tweens::") + what + ": the target is null", "target");
    Ref<C> ref(component);
    auto tween = Tweens::To<T>(
        [ref, get]() -> T {
            C* c = ref.TryGet();
            return c ? get(*c) : T{};
        },
        [ref, set](T value) {
            if (C* c = ref.TryGet()) set(*c, value);
        },
        end, duration);
    tween->SetTarget(ref);
    return tween;
}

}  // namespace

std::shared_ptr<Tweener<Color>> Tweens::ColorTo(Graphic* graphic, Color end, float duration) {
    return Of<Color>(
        graphic, "ColorTo", end, duration, [](Graphic& g) { return g.GetColor(); },
        [](Graphic& g, Color c) { g.SetColor(c); });
}

std::shared_ptr<Tweener<float>> Tweens::Fade(Graphic* graphic, float end, float duration) {
    return Of<float>(
        graphic, "Fade", end, duration, [](Graphic& g) { return g.GetColor().a; },
        [](Graphic& g, float a) {
            Color c = g.GetColor();
            c.a = a;
            g.SetColor(c);
        });
}

std::shared_ptr<Tweener<float>> Tweens::Fade(FadeGroup* group, float end, float duration) {
    return Of<float>(
        group, "Fade", end, duration, [](FadeGroup& g) { return g.alpha; }, [](FadeGroup& g, float a) { g.alpha = a; });
}

std::shared_ptr<Tweener<float>> Tweens::SliderValue(Slider* slider, float end, float duration) {
    return Of<float>(
        slider, "SliderValue", end, duration, [](Slider& s) { return s.GetValue(); },
        [](Slider& s, float v) { s.SetValue(v); });
}

}  // namespace engine
