#pragma once

#include "engine/objects/SceneObject.h"
#include "ui/framework/UIManagement.h"

// The back-key handler of `object`: the one it carries, else one added now. Screens and panels that close
// on the back key start with this.
inline UIManagement* UIManagementOf(engine::SceneObject* object) {
    UIManagement* own = object->GetComponent<UIManagement>();
    return own != nullptr ? own : object->AddComponent<UIManagement>();
}
