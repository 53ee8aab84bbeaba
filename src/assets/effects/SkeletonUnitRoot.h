#pragma once

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "foundation/Singleton.h"

// The fixed scene nodes where parked effects and parked models wait ("[GameObjectPool]" with "VFx" and
// "Unit") and where free-standing effects live ("[GameEffectNode]"), all under the program root.
class SkeletonUnitRoot : public Singleton<SkeletonUnitRoot> {
public:
    static inline engine::Ref<engine::SceneObject> cacheRoot;
    static inline engine::Ref<engine::SceneObject> cacheEffectNode;
    static inline engine::Ref<engine::SceneObject> cachUnitNode;
    static inline engine::Ref<engine::SceneObject> gameEffectNode;

    // The transform of a node, or null while it does not exist.
    static engine::Transform* Node(const engine::Ref<engine::SceneObject>& node);

    static void ResetStatics();

protected:
    void OnInitialize() override;
    void OnUninitialize() override;

private:
    friend class Singleton<SkeletonUnitRoot>;
    SkeletonUnitRoot() = default;
};

// Destroys a scene object at the end of the frame while the game loop runs, at once otherwise.
void DestroyEffectObject(engine::SceneObject* obj);
