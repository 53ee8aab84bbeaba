#pragma once

#include <limits>
#include <optional>
#include <string_view>

namespace engine {

// Easing functions of the tween library. Each maps the normalised time t in [0, 1] to the eased progress;
// every one starts at 0 and ends at 1, and Back, Elastic and the Flash family may leave [0, 1] between.
//
//   Linear                         t
//   In/Out/InOut Sine..Quint       the usual polynomial and trigonometric curves
//   In/Out/InOut Expo              powers of 2 (exactly 0 at t = 0 and 1 at t = 1)
//   In/Out/InOut Circ              quarter circles
//   In/Out/InOut Back              overshoot s (default 1.70158; InOut scales it by 1.525)
//   In/Out/InOut Elastic           amplitude a (default 1, below 1 counts as 1), period p (default 0.3,
//                                  0.45 for InOut)
//   In/Out/InOut Bounce            the classic four-bounce curve (7.5625, 2.75)
//   Flash, InFlash, OutFlash,      n legs that alternate towards the end value and back (n from the
//   InOutFlash                     overshoot parameter, default 1, rounded, at least 1); each leg is eased
//                                  linearly, in-quad, out-quad or in-out-quad. An even n ends where it began.
//                                  With n = 1, Flash is Linear.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutFlash) + 1;

// The library's default ease, used by every tween that is not given one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// An unset parameter: the ease takes its own default from the table above.
inline constexpr float kEaseDefaultParameter = std::numeric_limits<float>::quiet_NaN();

float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = kEaseDefaultParameter,
                   float period = kEaseDefaultParameter);

const char* ToString(Ease ease);
// Exact, case-sensitive names as ToString writes them; nullopt for anything else.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
