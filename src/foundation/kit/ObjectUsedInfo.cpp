/*
 * Records uses and references, and stretches the given life time by the mean span per use.
 */
#include "foundation/kit/ObjectUsedInfo.h"

#include <algorithm>

#include "engine/runtime/Time.h"

void ObjectUsedInfo::BeginUsed() {
    if (_usedFirstTime == 0) _usedFirstTime = engine::Time::Now();
    _usedTimes += 1;
    ++_refCount;
}

void ObjectUsedInfo::EndUsed() {
    _usedLastTime = engine::Time::Now();
    if (_refCount > 0) --_refCount;
}

bool ObjectUsedInfo::CheckLiftTime(float currTime, float liftTime) const {
    return _usedFirstTime < currTime - OnCalcLiftTime(liftTime);
}

float ObjectUsedInfo::OnCalcLiftTime(float liftTime) const {
    if (_usedTimes == 0) return liftTime;
    // Used 5 times between seconds 10 and 30 with liftTime 3: 3 + 20 / 5 = 7, capped at 6.
    return std::min(liftTime + (_usedLastTime - _usedFirstTime) / _usedTimes, 2 * liftTime);
}
