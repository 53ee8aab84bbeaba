#pragma once

// Tests only: panels of the profile screens built in code.

#include <string>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"

namespace profiletest {

// A UI object named `name` under `parent`.
inline engine::SceneObject* Child(engine::SceneObject* parent, const std::string& name) {
    auto* child = engine::SceneObject::CreateUi(name);
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    return child;
}

}  // namespace profiletest
