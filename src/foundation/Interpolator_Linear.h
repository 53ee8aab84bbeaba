#pragma once

// The game's own linear interpolator: moves one value towards a destination at a constant speed, one time
// step at a time.
class Interpolator_Linear {
public:
    void SetDest(float value) { _dest = value; }
    void SetCur(float value) { _cur = value; }
    // Destination and value at once: stops.
    void Set(float value) { _dest = _cur = value; }
    float Get() const { return _cur; }
    float GetDest() const { return _dest; }
    float GetSpeed() const { return _speed; }
    // Units per second; the sign is dropped.
    void SetSpeed(float speed);
    bool IsRunning() const { return _dest != _cur; }
    // One step of dt seconds; a step that reaches or passes the destination lands on it exactly.
    void Update(float dt);

private:
    float _dest = 0;
    float _cur = 0;
    float _speed = 0;
};
