#include "foundation/kit/Interpolator_Linear.h"

#include <cmath>

namespace MathEx {

float LinearInterpolationStep(float cur, float dest, float speed, float dt) {
    if (dest == cur) return cur;
    const float sign = dest - cur > 0.0f ? 1.0f : -1.0f;
    const float next = cur + (sign * speed) * dt;
    // Still on the same side of the destination: the step fell short.
    if ((cur - dest) * (next - dest) > 0.0f) return next;
    return dest;
}

void Interpolator_Linear::SetSpeed(float speed) { m_speed = std::fabs(speed); }

void Interpolator_Linear::Update(float dt) { m_cur = LinearInterpolationStep(m_cur, m_dest, m_speed, dt); }

}  // namespace MathEx
