#pragma once

#include <cstdint>

// Use statistics of a cached object, in engine seconds since start, for the automatic cleaners.
class ObjectUsedInfo {
public:
    virtual ~ObjectUsedInfo() = default;

    std::int32_t RefCount() const { return _refCount; }
    float UsedFirstTime() const { return _usedFirstTime; }
    void SetUsedFirstTime(float value) { _usedFirstTime = value; }
    float UsedTimes() const { return _usedTimes; }
    void SetUsedTimes(float value) { _usedTimes = value; }
    float UsedLastTime() const { return _usedLastTime; }
    void SetUsedLastTime(float value) { _usedLastTime = value; }

    // First-use time once, then one more use and one more reference.
    void BeginUsed();
    // Last-use time now; the reference count never goes below 0.
    void EndUsed();
    // True when first used before `currTime` minus the computed life time.
    bool CheckLiftTime(float currTime, float liftTime) const;

protected:
    // The mean time between first and last use plus `liftTime`, capped at twice `liftTime`.
    virtual float OnCalcLiftTime(float liftTime) const;

private:
    float _usedFirstTime = 0;  // 0: never used
    float _usedLastTime = 0;
    float _usedTimes = 0;
    std::int32_t _refCount = 0;
};
