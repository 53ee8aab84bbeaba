#pragma once

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"

// Small view helpers the battle screen's source files share.
namespace battle_ui_views {

// Shows or hides the object when it is still there.
inline void ShowObject(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.TryGet()) o->SetActive(shown);
}

// Destroys every child of the area (the trigger-effect info lists), last first; nothing when it is gone.
inline void DestroyChildren(const engine::Ref<engine::UiRect>& area) {
    engine::UiRect* rect = area.TryGet();
    if (rect == nullptr) return;
    engine::Transform* node = rect->GetTransform();
    for (int i = node->ChildCount() - 1; i >= 0; --i) engine::SceneObject::Destroy(node->GetChild(i)->Owner());
}

}  // namespace battle_ui_views
