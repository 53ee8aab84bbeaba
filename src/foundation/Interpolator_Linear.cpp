/*
 * Keeps the speed as a magnitude; the sign of dt decides between approaching and receding.
 */
#include "foundation/Interpolator_Linear.h"

#include <cmath>

#include "foundation/kit/Interpolator_Linear.h"

void Interpolator_Linear::SetSpeed(float speed) { _speed = std::fabs(speed); }

void Interpolator_Linear::Update(float dt) { _cur = MathEx::LinearInterpolationStep(_cur, _dest, _speed, dt); }
