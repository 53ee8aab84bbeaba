#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/objects/Ref.h"
#include "engine/runtime/Errors.h"
#include "engine/tween/Tweens.h"

namespace engine::tweendetail {

// A tween of one value of a component, read and written through the handle so a destroyed component is
// never touched, and targeted at it. `get` and `set` are anything std::invoke calls with the component
// (accessor pointers included); `what` names the Tweens call in the error for a null component.
template <class T, class C, class Get, class Set>
std::shared_ptr<Tweener<T>> Of(C* component, const char* what, T end, float duration, Get get, Set set) {
    if (!component) throw ArgumentError(std::string("Tweens::") + what + ": the target is null", "target");
    Ref<C> ref(component);
    auto tween = Tweens::To<T>(
        [ref, get]() -> T {
            C* c = ref.TryGet();
            return c ? T(std::invoke(get, *c)) : T{};
        },
        [ref, set](T value) {
            if (C* c = ref.TryGet()) std::invoke(set, *c, value);
        },
        end, duration);
    tween->SetTarget(ref);
    return tween;
}

// One float member (`part`, such as &Vector3::x or &Color::a) of a component's value, the rest of the
// value kept as it is when set.
template <class C, class V, class Get, class Set>
std::shared_ptr<Tweener<float>> PartOf(C* component, const char* what, float end, float duration, float V::*part,
                                       Get get, Set set) {
    return Of<float>(
        component, what, end, duration, [get, part](C& c) { return std::invoke(get, c).*part; },
        [get, set, part](C& c, float v) {
            V whole = std::invoke(get, c);
            whole.*part = v;
            std::invoke(set, c, whole);
        });
}

}  // namespace engine::tweendetail
