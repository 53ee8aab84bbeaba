#pragma once

#include "engine/objects/SceneObject.h"

namespace uiparts {

// The object's T, added when the template gives it none; none without the object.
template <class T>
T* Ensure(engine::SceneObject* object) {
    if (object == nullptr) return nullptr;
    T* component = object->GetComponent<T>();
    return component != nullptr ? component : object->AddComponent<T>();
}

}  // namespace uiparts
