#pragma once

#include <typeindex>

#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "hashmap/Map.h"

// A container object under a given parent, with a map from type to transform that starts empty.
class EntityContainer {
public:
    EntityContainer() = default;

    // Stores `theParent`, makes "[EntityContainer]" and puts it under `theParent` when there is one (else it
    // stays at the top). Always true.
    bool Initialize(engine::Transform* theParent);
    // Destroys the container object, clears the map and forgets the container. Follows Initialize.
    void Uninitialize();

    // Null before Initialize (and once destroyed).
    engine::Transform* Root() const { return root_.TryGet(); }
    engine::Transform* Parent() const { return parent_.TryGet(); }
    const Map<std::type_index, engine::Ref<engine::Transform>>& TypeRootDict() const { return _typeRootDict; }

private:
    engine::Ref<engine::Transform> root_;
    engine::Ref<engine::Transform> parent_;
    Map<std::type_index, engine::Ref<engine::Transform>> _typeRootDict;
};
