#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

// The arithmetic a Tweener needs of its value type: by default the type's own difference, sum and
// scaling, snapped to whole numbers component by component (colours are not snapped).
template <class T>
struct TweenValue {
    using Change = T;
    static Change Difference(T end, T start) { return end - start; }
    static T Add(T base, T offset) { return base + offset; }
    static T At(T start, Change change, float amount) { return start + change * amount; }
    static T Snap(T v) {
        if constexpr (std::is_same_v<T, float>)
            return std::nearbyint(v);
        else if constexpr (std::is_same_v<T, Vector2>)
            return {std::nearbyint(v.x), std::nearbyint(v.y)};
        else if constexpr (std::is_same_v<T, Vector3>)
            return {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)};
        else
            return v;
    }
};

// Ints are tweened through float and rounded (to even) when set.
template <>
struct TweenValue<int> {
    using Change = float;
    static Change Difference(int end, int start) { return static_cast<float>(end) - static_cast<float>(start); }
    static int Add(int base, int offset) { return static_cast<int>(static_cast<unsigned>(base) + static_cast<unsigned>(offset)); }
    static int At(int start, Change change, float amount) {
        return static_cast<int>(std::nearbyint(static_cast<double>(start) + static_cast<double>(change) * amount));
    }
    static int Snap(int v) { return v; }
};

// One value tweened from its start (read through the getter when the tween starts) to an end, written
// through the setter. A punch tweener swings around the start by `punch` and comes back to it.
template <class T>
class Tweener : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    using Traits = TweenValue<T>;

    Tweener(Getter getter, Setter setter, T end, float duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), endGiven_(end) {
        duration_ = std::max(0.0, static_cast<double>(duration));
    }

    Tween& SetRelative(bool relative = true) override {
        if (!valuesReady_) relative_ = relative;
        return *this;
    }
    Tween& SetSnapping(bool snapping = true) override {
        snapping_ = snapping;
        return *this;
    }
    Tween& From(bool relative = false) override {
        if (valuesReady_ || punch_ || !getter_) return *this;
        const T present = getter_();
        start_ = relative ? Traits::Add(present, endGiven_) : endGiven_;
        end_ = present;
        change_ = Traits::Difference(end_, start_);
        valuesReady_ = true;
        Set(start_);
        return *this;
    }

    // The values as captured; meaningful once the tween has started.
    T StartValue() const { return start_; }
    T EndValue() const { return valuesReady_ ? end_ : endGiven_; }

    // Adjusts the end once the start is known (for example to take the short way round an angle).
    void SetEndFromStart(std::function<T(T start, T end)> adjust) { endFromStart_ = std::move(adjust); }

    // Makes this a punch: `vibrato` half swings; those against the punch direction are scaled by
    // `elasticity` (0: none, 1: as far as the punch).
    void MakePunch(int vibrato, float elasticity) {
        punch_ = true;
        vibrato_ = std::max(vibrato, 1);
        elasticity_ = std::clamp(elasticity, 0.0f, 1.0f);
    }

protected:
    void Capture() override {
        start_ = getter_ ? getter_() : T{};
        if (punch_) {
            end_ = start_;
        } else {
            end_ = relative_ ? Traits::Add(start_, endGiven_) : endGiven_;
            if (endFromStart_) end_ = endFromStart_(start_, end_);
            change_ = Traits::Difference(end_, start_);
        }
    }

    void Render(double, double to, int loop, Mode) override {
        double normalised;
        int whole;
        if (duration_ > 0) {
            normalised = to / duration_;
            whole = loop;
        } else {
            normalised = loop >= 0 ? 1.0 : 0.0;
            whole = loop;
        }
        const float eased = EasedAt(normalised);
        if (punch_) {
            Set(Traits::At(start_, Traits::Difference(endGiven_, T{}), PunchShape(eased)));
            return;
        }
        const float offset = GetLoopType() == LoopType::Incremental ? static_cast<float>(std::max(whole, 0)) : 0.0f;
        Set(Traits::At(start_, change_, offset + eased));
    }

private:
    float PunchShape(float t) const {
        if (t <= 0.0f || t >= 1.0f) return 0.0f;
        const float wave = std::sin(3.14159265358979323846f * static_cast<float>(vibrato_) * t);
        return (1.0f - t) * (wave >= 0.0f ? wave : wave * elasticity_);
    }

    void Set(T value) {
        if (!setter_) return;
        setter_(snapping_ ? Traits::Snap(value) : value);
    }

    Getter getter_;
    Setter setter_;
    std::function<T(T, T)> endFromStart_;
    T endGiven_{};
    T start_{};
    T end_{};
    typename Traits::Change change_{};
    bool relative_ = false;
    bool snapping_ = false;
    bool punch_ = false;
    int vibrato_ = 10;
    float elasticity_ = 1.0f;
};

}  // namespace engine
