/*
 * Turns a normalised time into eased progress, and converts eases to and from their names.
 * EvaluateEase is one switch: the short formulas sit in it, while the elastic, bounce and flash
 * shapes go to helpers. It replaces unset parameters with defaults before calling the elastic
 * helpers, whereas EaseFlash handles an unset leg count itself. Names are found by using the enum
 * value as an index, so kNames must follow the order of Ease.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <string>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi / 2.0f;
constexpr float kTwoPi = kPi * 2.0f;

// Four parabolas of equal steepness, each shifted to its own low point. As 7.5625 is 2.75 squared,
// the first reaches 1 at t = 1 / 2.75, and the others also touch 1 where they meet. At t = 0.5 the
// second applies: t becomes about -0.04545, giving 0.015625 + 0.75 = 0.765625.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// The out curve turned round in both time and value: at t = 0.25 it is 1 - OutBounce(0.75) = 1 -
// 0.97265625 = 0.02734375.
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

// Elastic: an amplitude below 1 cannot reach the end value, so it counts as 1.
float ElasticShift(float amplitude, float period) {
    // Chooses the phase so that amplitude * sin(shift * 2 pi / period) is 1, which makes the wave
    // meet the end value. Amplitude 2 with period 0.3 gives 0.025, a twelfth of a period, where
    // the sine is 0.5. At 1 or below the shift is a quarter period, which also keeps asin within
    // its domain.
    return amplitude <= 1.0f ? period / 4.0f : period / kTwoPi * std::asin(1.0f / amplitude);
}

float InElastic(float t, float a, float p) {
    // The decaying wave is still slightly off 0 here, about -0.0005 with the defaults, so the ends
    // are returned exactly.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float s = ElasticShift(a, p);
    // Done after the shift is computed; both treat an amplitude below 1 as 1.
    a = std::fmax(a, 1.0f);
    t -= 1.0f;
    return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
}

float OutElastic(float t, float a, float p) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float s = ElasticShift(a, p);
    a = std::fmax(a, 1.0f);
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}

float InOutElastic(float t, float a, float p) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float s = ElasticShift(a, p);
    a = std::fmax(a, 1.0f);
    // Maps t to -1..1, so the growing half runs below 0 and the decaying half above. Both give 0.5
    // at the middle.
    t = t * 2.0f - 1.0f;
    if (t < 0.0f) return -0.5f * (a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1.0f;
}

// One leg of a flash: 0 -> 1, shaped by the ease of its variant.
float FlashLeg(Ease ease, float f) {
    switch (ease) {
        case Ease::InFlash: return f * f;
        case Ease::OutFlash: return 1.0f - (1.0f - f) * (1.0f - f);
        case Ease::InOutFlash: return f < 0.5f ? 2.0f * f * f : 1.0f - 2.0f * (1.0f - f) * (1.0f - f);
        default: return f;
    }
}

float EaseFlash(Ease ease, float t, float legsParameter) {
    // NaN must be caught before lround, which has no defined result for it. Halves round away from
    // zero, so 2.5 means 3 legs.
    int legs = std::isnan(legsParameter) ? 1 : static_cast<int>(std::lround(legsParameter));
    if (legs < 1) legs = 1;
    if (t <= 0.0f) return 0.0f;
    // An odd number of legs finishes at the end value, an even number back at the start.
    if (t >= 1.0f) return legs % 2 == 1 ? 1.0f : 0.0f;
    const float u = t * static_cast<float>(legs);
    const int leg = static_cast<int>(std::floor(u));
    const float shaped = FlashLeg(ease, u - static_cast<float>(leg));
    // Odd legs run backwards. InFlash with 3 legs at t = 0.5 has u = 1.5, so leg 1 is half done:
    // shaped is 0.25 and the result 0.75.
    return leg % 2 == 0 ? shaped : 1.0f - shaped;
}

// The position of a name is its enum value, so a new ease needs its name at the same place. A name
// left out would shift those after it and leave a null pointer at the end.
constexpr std::array<const char*, kEaseCount> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
    "Flash", "InFlash", "OutFlash", "InOutFlash",
};

}  // namespace

// t is not clamped here, so most formulas simply carry on outside 0 to 1. Only NaN selects the
// default overshoot or amplitude, so 0 is a real setting; for the period, zero and negative values
// select it too, because the elastic formulas divide by it.
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period) {
    const bool defaultFirst = std::isnan(overshootOrAmplitude);
    const bool defaultPeriod = std::isnan(period) || period <= 0.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2.0f);
        case Ease::InOutQuad:
            if (t < 0.5f) return 2.0f * t * t;
            return 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            // Runs from -1 at the middle to 0 at the end. At t = 0.75, u is -0.5 and the result
            // 0.5 * -0.125 + 1 = 0.9375.
            const float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u + 1.0f;
        }
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: {
            const float u = t - 1.0f;
            return 1.0f - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8.0f * t * t * t * t;
            const float u = 2.0f * t - 2.0f;
            return 1.0f - 0.5f * u * u * u * u;
        }
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: {
            const float u = t - 1.0f;
            return u * u * u * u * u + 1.0f;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16.0f * t * t * t * t * t;
            const float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u * u * u + 1.0f;
        }
        // The power alone would start at 2^-10, about 0.001, instead of 0.
        case Ease::InExpo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 20.0f * t - 10.0f);
            return 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        // fmax keeps the root real when t lies a little outside 0 to 1.
        case Ease::InCirc: return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t));
        case Ease::OutCirc: {
            const float u = t - 1.0f;
            return std::sqrt(std::fmax(0.0f, 1.0f - u * u));
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(std::fmax(0.0f, 1.0f - 4.0f * t * t)));
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (std::sqrt(std::fmax(0.0f, 1.0f - u * u)) + 1.0f);
        }
        case Ease::InBack: {
            const float s = defaultFirst ? 1.70158f : overshootOrAmplitude;
            return t * t * ((s + 1.0f) * t - s);
        }
        case Ease::OutBack: {
            const float s = defaultFirst ? 1.70158f : overshootOrAmplitude;
            const float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            // Both halves use the scaled overshoot, and they meet at 0.5 for any value of it.
            const float s = (defaultFirst ? 1.70158f : overshootOrAmplitude) * 1.525f;
            float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
            u -= 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        case Ease::InElastic:
            return InElastic(t, defaultFirst ? 1.0f : overshootOrAmplitude, defaultPeriod ? 0.3f : period);
        case Ease::OutElastic:
            return OutElastic(t, defaultFirst ? 1.0f : overshootOrAmplitude, defaultPeriod ? 0.3f : period);
        case Ease::InOutElastic:
            return InOutElastic(t, defaultFirst ? 1.0f : overshootOrAmplitude, defaultPeriod ? 0.45f : period);
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return InBounce(t * 2.0f) * 0.5f;
            return OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash: return EaseFlash(ease, t, overshootOrAmplitude);
    }
    // Reached only by a value that is no enumerator, which then behaves as Linear.
    return t;
}

const char* ToString(Ease ease) {
    // A negative value becomes a huge index here, so the one bound check covers both ends.
    const auto index = static_cast<std::size_t>(ease);
    return index < kNames.size() ? kNames[index] : "Unknown";
}

std::optional<Ease> ParseEase(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i]) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace engine
