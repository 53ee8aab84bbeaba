#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"

namespace Quorvan::Update {

// Base of the updater's own tweens, ticked once a frame through the root's frame event (the updater runs
// before the engine's tween system is in use). Main thread only.
class MyTween {
public:
    virtual ~MyTween() = default;
    virtual void OnUpdate() {}

    // Registers the tween as the newest of the list.
    static void Add(std::shared_ptr<MyTween> tween);
    // Steps every running tween once, oldest first, and drops the finished ones. A tween added while the
    // list is being walked (from a completion) waits until the walk is over, so it first moves on the
    // next pass and the walk never skips one.
    static void Update();
    // Tweens in the list, those waiting to join it included.
    static std::size_t Count();
    static void ResetStatics();

    bool Enable = false;
};

// Moves an object's local position in a straight line at constant speed, then sets it exactly to the end
// and runs its completion once. It stops without the completion when the object is destroyed.
class MyTweenPosition : public MyTween {
public:
    // From the object's current local position.
    static std::shared_ptr<MyTweenPosition> Create(engine::SceneObject* go, engine::Vector3 endPos, float duration,
                                                   std::function<void()> action);
    static std::shared_ptr<MyTweenPosition> Create(engine::SceneObject* go, engine::Vector3 startPos,
                                                   engine::Vector3 endPos, float duration,
                                                   std::function<void()> action);

    void OnUpdate() override;

    engine::SceneObject* TargetGO() const { return targetGO.TryGet(); }
    engine::Vector3 StartPos() const { return startPos; }
    engine::Vector3 EndPos() const { return endPos; }
    float Duration() const { return duration; }
    float DeltaTime() const { return deltaTime; }
    engine::Vector3 Speed() const { return speed; }

    // Run once when the end is reached; callers may set it after creation.
    std::function<void()> Callback;

private:
    engine::Ref<engine::SceneObject> targetGO;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    float duration = 0;
    float deltaTime = 0;
    engine::Vector3 speed;
};

}  // namespace Quorvan::Update
