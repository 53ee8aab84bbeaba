/*
 * Creates the pool and effect nodes when the singleton starts and takes the pool down when it
 * ends. The nodes are held in static references, which Node() turns into a transform or null.
 */
#include "assets/effects/SkeletonUnitRoot.h"

#include <string>

#include "engine/objects/Transform.h"
#include "engine/runtime/App.h"
#include "foundation/Root.h"

namespace {

engine::Ref<engine::SceneObject> MakeUnitRootNode(const std::string& name, engine::SceneObject* parent) {
    engine::SceneObject* made = engine::SceneObject::Create(name);
    if (parent != nullptr) made->GetTransform()->SetParent(parent->GetTransform(), false);
    return made;
}

}  // namespace

engine::Transform* SkeletonUnitRoot::Node(const engine::Ref<engine::SceneObject>& node) {
    engine::SceneObject* o = node.TryGet();
    return o ? o->GetTransform() : nullptr;
}

void SkeletonUnitRoot::OnInitialize() {
    engine::SceneObject* program = Root::ProgramRoot();
    // The pool node comes first because the next two are parented under it. Nodes that still exist
    // are kept, so a repeated start makes no duplicates.
    if (!cacheRoot) cacheRoot = MakeUnitRootNode("[GameObjectPool]", program);
    if (!cacheEffectNode) cacheEffectNode = MakeUnitRootNode("VFx", cacheRoot.TryGet());
    if (!cachUnitNode) cachUnitNode = MakeUnitRootNode("Unit", cacheRoot.TryGet());
    if (!gameEffectNode) gameEffectNode = MakeUnitRootNode("[GameEffectNode]", program);
}

// Destroying the pool node takes its children along. The free-standing effect node stays and is
// found again at the next start.
void SkeletonUnitRoot::OnUninitialize() {
    if (engine::SceneObject* pool = cacheRoot.TryGet()) DestroyEffectObject(pool);
    cacheRoot.Reset();
    cacheEffectNode.Reset();
    cachUnitNode.Reset();
}

// Only forgets the nodes; no scene object is destroyed.
void SkeletonUnitRoot::ResetStatics() {
    cacheRoot.Reset();
    cacheEffectNode.Reset();
    cachUnitNode.Reset();
    gameEffectNode.Reset();
}

void DestroyEffectObject(engine::SceneObject* obj) {
    if (obj == nullptr) return;
    if (engine::App::IsPlaying()) engine::SceneObject::Destroy(obj);
    else engine::SceneObject::DestroyImmediate(obj);
}
