/*
 * Starts the updater's per-frame work and prepares objects for its persistent root. OnStarted
 * makes sure the scene can take taps, brings the update system into being and subscribes two
 * listeners to RootScript's frame event. The two static helpers keep no state: one turns a
 * resource path into a named object, the other attaches an object under a parent with a neutral
 * transform.
 */
#include "updater/root/UpdateCenter.h"

#include "app/core/CallLog.h"
#include "engine/input/UiInput.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "ui/hooks/AssetLoader.h"
#include "updater/root/RootScript.h"
#include "updater/screens/UpdateSystem.h"
#include "updater/tween/MyTween.h"

namespace Quorvan::Update {

void UpdateCenter::OnCreated() { CallLog::Add("UpdateCenter.Add"); }

void UpdateCenter::OnStarted() {
    // The first scene's event system, so the update's screens take taps before the UI root (with its own)
    // exists; it goes with the scene.
    if (engine::UiInput::Current() == nullptr) engine::SceneObject::Create("EventSystem")->AddComponent<engine::UiInput>();
    UpdateSystem::Instance();
    // The instance is looked up on each frame event, so the listener holds no pointer of its own.
    RootScript::AddUpdateEventLisenter([] { UpdateSystem::Instance().Update(); });
    RootScript::AddUpdateEventLisenter(&MyTween::Update);
}

engine::SceneObject* UpdateCenter::LoadTemplateFromResources(const std::string& path, const std::string& goName) {
    std::shared_ptr<engine::Template> tpl = AssetLoader::Load<engine::Template>(path, ResourceLoadFlag::Reference);
    if (!tpl) return nullptr;
    engine::SceneObject* made = engine::Instantiate(tpl);
    if (made) made->SetName(goName);
    return made;
}

void UpdateCenter::AddChild(engine::SceneObject* parent, engine::SceneObject* child) {
    if (child == nullptr) return;
    engine::Transform* t = child->GetTransform();
    // The parent is set first, because the local values below are relative to it.
    t->SetParent(parent ? parent->GetTransform() : nullptr, false);
    t->SetLocalPosition(engine::Vector3{});
    t->SetLocalRotation(engine::Quaternion::identity);
    t->SetLocalScale(engine::Vector3{1, 1, 1});
}

}  // namespace Quorvan::Update
