/*
 * Small scripts that scatter, roll and spin an object or remove it after a delay.
 */
#include "ui/widgets/effects/randompose.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Random.h"

void randompose::OnStarted() {
    engine::Transform* t = GetTransform();
    const engine::Vector3 offset(engine::Random::Range(-xd, xd), engine::Random::Range(-yd, yd), 0);
    t->SetLocalPosition(t->LocalPosition() + offset);
}

void randomRot::OnStarted() {
    // Forward stays fixed, so the random up vector decides the roll alone; its direction counts,
    // not its length.
    const engine::Vector2 up = engine::Random::InsideUnitCircle() * 40000.0f;
    GetTransform()->SetRotation(engine::Quaternion::LookRotation(engine::Vector3::forward, engine::Vector3(up.x, up.y, 0)));
}

void randomRot::OnFrame(float deltaTime) {
    engine::Transform* t = GetTransform();
    // Multiplying on the right turns about the object's own axis: a frame of 0.25 s adds 7.5
    // degrees.
    t->SetLocalRotation(t->LocalRotation() * engine::Quaternion::AngleAxis(kDegreesPerSecond * deltaTime, engine::Vector3::forward));
}

void autodes::OnFrame(float deltaTime) {
    delay -= deltaTime;
    // Strictly below zero, so a delay that lands on exactly 0 lasts one more frame.
    if (delay < 0) engine::SceneObject::Destroy(Owner());
}
