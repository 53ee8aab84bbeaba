#pragma once

#include <memory>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/templates/Template.h"

namespace engine {

// Builds a copy of a template or of a live object, in four steps:
// 1. names, active flags, tags, layers, transforms and rects;
// 2. the components, made through the type registry;
// 3. the template fields (and the registry's reflected fields, for a live original). Refs into the copied
//    tree point at the copy; refs to assets and to objects outside stay. Persistent bindings are built
//    against the copy; code listeners are not copied;
// 4. the created and enabled hooks, in pre-order and per object in component order, before returning.
// The root is named "<name>(Clone)". Without a parent it lands at the root of the active scene.
SceneObject* Instantiate(const Template& original, Transform* parent = nullptr, bool keepWorld = false);
SceneObject* Instantiate(const std::shared_ptr<const Template>& original, Transform* parent = nullptr,
                         bool keepWorld = false);
SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr, bool keepWorld = false);
// The copy's component at the original's place.
template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T& original, Transform* parent = nullptr, bool keepWorld = false);

// A template node built as written (its own name, no "(Clone)"): scene files build their roots this way.
SceneObject* BuildFromNode(const TemplateNode& node, Transform* parent = nullptr);

namespace detail {
Component* InstantiateComponent(const Component& original, Transform* parent, bool keepWorld);
}

template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T& original, Transform* parent, bool keepWorld) {
    return dynamic_cast<T*>(detail::InstantiateComponent(original, parent, keepWorld));
}

}  // namespace engine
