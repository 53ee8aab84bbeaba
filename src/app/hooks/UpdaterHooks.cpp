/*
 * Answers the updater's calls with no movie player or resource updater behind them: a movie counts
 * as finished at once, and starting the updater means putting an UpdateCenter component on the
 * owner. The remaining methods instantiate a template, place a child and read values from the app.
 */
#include "app/hooks/UpdaterHooks.h"

#include "app/core/CallLog.h"
#include "app/core/UpdateCenter.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "ui/hooks/AssetLoader.h"
#include "engine/runtime/App.h"
#include "foundation/FLogger.h"

void UpdaterHooks::PlayMovie(const std::string& name, std::function<void()> onFinished) {
    CallLog::Add("MoviePlayerCenter.Play " + name);
    FLogger::Log("MoviePlayerCenter.Play(" + name + "): no movie player, finished at once");
    // The callback runs before PlayMovie returns, so a caller must have its own state ready first.
    // An empty std::function is skipped because calling it would throw.
    if (onFinished) onFinished();
}

void UpdaterHooks::AddUpdateCenter(engine::SceneObject* owner) {
    CallLog::Add("UpdateCenter.Add");
    FLogger::Log("UpdateCenter: no resource updater, loading \"Launch\" on the next frame");
    // A repeated call finds the component and adds no second one; both log lines are written even
    // then.
    if (owner != nullptr && owner->GetComponent<UpdateCenter>() == nullptr) owner->AddComponent<UpdateCenter>();
}

void UpdaterHooks::CloseUpdateForms() { CallLog::Add("UIUpdateForm.Close"); }

void UpdaterHooks::GetVersionInfo(std::string& appVersion, std::string& resVersion) {
    appVersion = engine::App::Version();
    // Cleared so that the caller's string does not keep an earlier value.
    resVersion.clear();
}

engine::SceneObject* UpdaterHooks::LoadTemplateFromResources(const std::string& path, const std::string& name) {
    std::shared_ptr<engine::Template> tpl = AssetLoader::Load<engine::Template>(path, ResourceLoadFlag::Reference);
    if (!tpl) return nullptr;
    engine::SceneObject* made = engine::Instantiate(tpl);
    if (made) made->SetName(name);
    return made;
}

void UpdaterHooks::AddChild(engine::SceneObject* parent, engine::SceneObject* child) {
    if (child == nullptr) return;
    engine::Transform* t = child->GetTransform();
    t->SetParent(parent ? parent->GetTransform() : nullptr, false);
    t->SetLocalPosition(engine::Vector3{});
    t->SetLocalRotation(engine::Quaternion::identity);
    t->SetLocalScale(engine::Vector3{1, 1, 1});
}

std::string UpdaterHooks::GetStreamingAssetsPath() { return engine::App::StreamingAssetsPath(); }
