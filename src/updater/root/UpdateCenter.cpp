#include "updater/root/UpdateCenter.h"

#include "app/hooks/UpdaterHooks.h"
#include "engine/input/UiInput.h"
#include "engine/objects/SceneObject.h"
#include "updater/root/RootScript.h"
#include "updater/screens/UpdateSystem.h"
#include "updater/tween/MyTween.h"

namespace Quorvan::Update {

void UpdateCenter::OnStarted() {
    // The first scene's event system, so the update's screens take taps before the UI root (with its own)
    // exists; it goes with the scene.
    if (engine::UiInput::Current() == nullptr) engine::SceneObject::Create("EventSystem")->AddComponent<engine::UiInput>();
    UpdateSystem::Instance();
    RootScript::AddUpdateEventLisenter([] { UpdateSystem::Instance().Update(); });
    RootScript::AddUpdateEventLisenter(&MyTween::Update);
}

// The app's hook already builds templates this way for the resources root; the updater's own operations
// are the same, so they share it rather than keep a second copy.
engine::SceneObject* UpdateCenter::LoadTemplateFromResources(const std::string& path, const std::string& goName) {
    UpdaterHooks builder;
    return builder.UpdaterHooks::LoadTemplateFromResources(path, goName);
}

void UpdateCenter::AddChild(engine::SceneObject* parent, engine::SceneObject* child) {
    UpdaterHooks builder;
    builder.UpdaterHooks::AddChild(parent, child);
}

}  // namespace Quorvan::Update
