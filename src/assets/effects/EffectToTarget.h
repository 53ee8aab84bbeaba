#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/tween/Curve.h"
#include "engine/ui/UiForward.h"

// How an effect moves between its two sides.
enum class TargetEffectType : int { FlyToTarget = 0, FlyBackFromTarget = 1, BindTarget = 2, BindTriggerPoint = 3 };

enum class EffectDirectionType : int { Unchanged = 0, FaceTarget = 1 };

// On the root of an effect that starts at one unit and ends at another: parents itself under the side it
// starts from, follows a speed curve to the other side, tells its animator "End" at arrival, keeps an
// object at the far end and destroys itself after DestroyTime.
class EffectToTarget : public engine::Script {
public:
    TargetEffectType Type = TargetEffectType::FlyToTarget;
    EffectDirectionType DirectionType = EffectDirectionType::Unchanged;
    float DestroyTime = 0;
    engine::Curve SpeedCurve;
    engine::Ref<engine::Animator> AnimController;
    engine::Ref<engine::SceneObject> OtherEndObject;
    engine::Vector3 obpos{};
    float ElapsedTime = 0;
    bool FlightEnded = false;
    float delayTime = 0;
    float DelayElapsedTime = 0;
    engine::Ref<engine::Transform> Caster;
    engine::Ref<engine::Transform> target;
    engine::Vector3 PositionOffset{};
    std::vector<engine::Ref<engine::SceneObject>> opengos;

    // Starts the flight and arms the settle delay (seconds).
    void RecordTarget(const engine::Ref<engine::Transform>& tar, const engine::Ref<engine::Transform>& caster,
                      float settleDelay);
    // Starts the flight and leaves the delay as it is.
    void RecordTarget(const engine::Ref<engine::Transform>& tar, const engine::Ref<engine::Transform>& caster);

    void OnFrame(float deltaTime) override;
    void OnDestroyed() override;

private:
    void Start(const engine::Ref<engine::Transform>& tar, const engine::Ref<engine::Transform>& caster);
    // The flight's duration: the time of the speed curve's last key.
    float FlightDuration() const;
};

// Pulls one particle object toward a target under a decaying random push. Its owner calls move() once a
// frame.
class movpart {
public:
    engine::Ref<engine::SceneObject> pa;
    engine::Vector3 ve{};
    engine::Ref<engine::SceneObject> target;
    engine::Curve Gavcur;
    float stdelay = 0;
    bool arrive = false;
    float gav = 0;
    float destime = 0;

    movpart(const engine::Ref<engine::SceneObject>& part, const engine::Ref<engine::SceneObject>& tar,
            engine::Curve gavcur, float randomForce, float upForce);

    // True once the particle has arrived (it is destroyed 0.01 s later).
    bool move();
};

// Turns its object so that, in the screen plane, its up axis follows its motion.
class moverota : public engine::Script {
public:
    engine::Vector3 lastpos{};

    void OnFrame(float deltaTime) override;
};
