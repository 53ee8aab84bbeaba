/*
 * Keeps a list of keys sorted by time, no two at the same time, and reads values between them as
 * cubic Hermite blends. The list constructor and the presets all insert through AddKey, which
 * finds each key's place, and Evaluate relies on that order for its binary search. A time outside
 * the keys is first folded back by Wrap, and then the segment that holds it is blended.
 */
#include "engine/tween/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Keys may come in any order. Of two keys at the same time the first stays and the later one is
// dropped silently.
Curve::Curve(std::initializer_list<Keyframe> keys) {
    for (const auto& k : keys) AddKey(k);
}

Curve Curve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would make the slope below divide by zero.
    if (timeStart == timeEnd) return Curve{{timeStart, valueStart, 0, 0}};
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return Curve{{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}};
}

Curve Curve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return Curve{{timeStart, valueStart, 0, 0}};
    return Curve{{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}};
}

int Curve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time) return -1;
    // Taken before the insert, which invalidates the iterator.
    const auto index = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(index);
}

// The neighbours keep their own tangents. Adding (1, 5) between (0, 0) and (4, 8) gives slope (8 -
// 0) / (4 - 0) = 2, whatever the new value is.
int Curve::AddKey(float time, float value) {
    const int index = AddKey(Keyframe{time, value, 0, 0});
    if (index < 0) return index;
    const auto i = static_cast<std::size_t>(index);
    const Keyframe* prev = i > 0 ? &keys_[i - 1] : nullptr;
    const Keyframe* next = i + 1 < keys_.size() ? &keys_[i + 1] : nullptr;
    float slope = 0;
    if (prev && next) slope = (next->value - prev->value) / (next->time - prev->time);
    else if (prev) slope = (value - prev->value) / (time - prev->time);
    else if (next) slope = (next->value - value) / (next->time - time);
    keys_[i].inTangent = slope;
    keys_[i].outTangent = slope;
    return index;
}

void Curve::RemoveKey(int index) {
    if (index < 0 || index >= Length()) return;
    keys_.erase(keys_.begin() + index);
}

namespace {

// Maps a time outside [start, end] back into it by the wrap mode.
float Wrap(float time, float start, float end, CurveWrap mode) {
    const float length = end - start;
    if (mode == CurveWrap::Clamp || length <= 0) return std::clamp(time, start, end);
    // PingPong repeats over there and back, hence twice the length. With keys at 1 and 3, time 3.5
    // gives offset 2.5, mirrored to 1.5, so 2.5 is read.
    float offset = std::fmod(time - start, mode == CurveWrap::Loop ? length : 2 * length);
    // fmod keeps the sign of its first operand, so times before the start come out negative.
    if (offset < 0) offset += mode == CurveWrap::Loop ? length : 2 * length;
    if (mode == CurveWrap::PingPong && offset > length) offset = 2 * length - offset;
    return start + offset;
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (keys_.size() == 1) return keys_.front().value;
    const float first = keys_.front().time;
    const float last = keys_.back().time;
    if (time < first) time = Wrap(time, first, last, preWrapMode);
    else if (time > last) time = Wrap(time, first, last, postWrapMode);
    // Catches a NaN argument, and also an infinite time under Loop or PingPong, where fmod yields
    // NaN.
    if (std::isnan(time)) return keys_.front().value;

    // The segment whose right key is the first one past `time`.
    auto right = std::upper_bound(keys_.begin(), keys_.end(), time,
                                  [](float t, const Keyframe& k) { return t < k.time; });
    // Reached at exactly the last key's time, since upper_bound looks for a strictly later key.
    if (right == keys_.end()) return keys_.back().value;
    if (right == keys_.begin()) return keys_.front().value;
    const Keyframe& k0 = *(right - 1);
    const Keyframe& k1 = *right;
    const float dt = k1.time - k0.time;
    const float m0 = k0.outTangent;
    const float m1 = k1.inTangent;
    if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are per unit of time while s runs from 0 to 1, so dt rescales them.
    return h00 * k0.value + h10 * dt * m0 + h01 * k1.value + h11 * dt * m1;
}

}  // namespace engine
