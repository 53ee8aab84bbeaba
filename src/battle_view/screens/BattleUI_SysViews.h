#pragma once

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"

// Small view helpers the battle screen's source files share.
namespace battle_ui_views {

// Shows or hides the object when it is still there.
inline void ShowObject(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.TryGet()) o->SetActive(shown);
}

}  // namespace battle_ui_views
