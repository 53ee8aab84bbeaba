#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// One key of a curve. A tangent is the slope (value per time) as the curve leaves (out) or reaches (in) the
// key; an infinite tangent on either side of a segment holds the earlier key's value over the segment.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// How a curve continues before its first key and after its last.
enum class CurveWrap { Clamp, Loop, PingPong };

// A keyframed curve of one float: cubic Hermite segments between keys sorted by time.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static Curve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S-curve between the two points, flat at both ends.
    static Curve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;

    // Keeps the keys sorted. Returns the new key's index, or -1 (and changes nothing) when a key already
    // sits at that time.
    int AddKey(const Keyframe& key);
    // A key whose tangents follow its neighbours: the slope between them, or towards the only one.
    int AddKey(float time, float value);
    void RemoveKey(int index);

    // The number of keys.
    int Length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& Key(int index) const { return keys_.at(static_cast<std::size_t>(index)); }
    const std::vector<Keyframe>& Keys() const { return keys_; }

    CurveWrap preWrapMode = CurveWrap::Clamp;
    CurveWrap postWrapMode = CurveWrap::Clamp;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
