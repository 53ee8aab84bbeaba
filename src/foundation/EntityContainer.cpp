/*
 * Makes and tears down the scene object that serves as the container's root, held through a Ref.
 */
#include "foundation/EntityContainer.h"

#include "engine/objects/SceneObject.h"

bool EntityContainer::Initialize(engine::Transform* theParent) {
    parent_ = theParent;
    engine::SceneObject* object = engine::SceneObject::Create("[EntityContainer]");
    root_ = object->GetTransform();
    if (theParent) object->GetTransform()->SetParent(theParent);
    return true;
}

void EntityContainer::Uninitialize() {
    // TryGet gives null once the object is gone, so nothing is destroyed twice.
    if (engine::Transform* root = root_.TryGet()) engine::SceneObject::Destroy(root->Owner());
    _typeRootDict = Map<std::type_index, engine::Ref<engine::Transform>>();
    root_.Reset();
}
