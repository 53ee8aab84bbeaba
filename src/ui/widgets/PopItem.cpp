/*
 * Each frame places the object afresh from its starting local position, and an age exactly equal
 * to DelayDes still moves it.
 */
#include "ui/widgets/PopItem.h"

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"

void PopItem::OnStarted() { st = GetTransform()->LocalPosition(); }

void PopItem::OnFrame(float deltaTime) {
    time += deltaTime;
    if (time > DelayDes) {
        engine::SceneObject::Destroy(Owner());
        return;
    }
    GetTransform()->SetLocalPosition(st + PopDir * PopHigh.Evaluate(time));
}
