#pragma once

namespace MathEx {

// Moves one value towards a destination at a constant speed, one time step at a time.
class Interpolator_Linear {
public:
    void SetDest(float value) { m_dest = value; }
    void SetCur(float value) { m_cur = value; }
    // Destination and value at once: stops.
    void Set(float value) { m_dest = m_cur = value; }
    float Get() const { return m_cur; }
    float GetDest() const { return m_dest; }
    float GetSpeed() const { return m_speed; }
    // Units per second; the sign is dropped.
    void SetSpeed(float speed);
    bool IsRunning() const { return m_dest != m_cur; }
    // One step of dt seconds; a step that reaches or passes the destination lands on it exactly.
    void Update(float dt);

private:
    float m_dest = 0;
    float m_cur = 0;
    float m_speed = 0;
};

// The step both linear interpolators take: the next value of `cur`.
float LinearInterpolationStep(float cur, float dest, float speed, float dt);

}  // namespace MathEx
