#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"

// A screen's binding of its template's children by "/"-separated path: a missing root, child or component
// gives an empty handle, which the template-part writes (TemplateParts.h) then pass over.
namespace uiparts {

template <class T>
engine::Ref<T> ChildOf(const engine::SceneObject* root, const std::string& path) {
    engine::Transform* t = root != nullptr ? root->GetTransform()->Find(path) : nullptr;
    return engine::Ref<T>(t != nullptr ? t->Owner()->GetComponent<T>() : nullptr);
}

inline engine::Ref<engine::SceneObject> ObjectAt(const engine::SceneObject* root, const std::string& path) {
    engine::Transform* t = root != nullptr ? root->GetTransform()->Find(path) : nullptr;
    return engine::Ref<engine::SceneObject>(t != nullptr ? t->Owner() : nullptr);
}

}  // namespace uiparts
