#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/UpdaterHooks.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Scenes.h"
#include "engine/objects/Script.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/App.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "foundation/Root.h"
#include "ui/hooks/AssetLoader.h"

// The updater's component as the app's tests see it: once added it finds nothing to update and loads the
// scene "Launch" on the next frame, as the updater does when it succeeds.
class LaunchAtOnceUpdateCenter : public engine::Script {
public:
    void OnCreated() override {
        // On the program root's routine host, so hiding the first scene's objects does not stop it.
        if (Root::Coro() == nullptr) Root::Initialize();
        Root::PostCall(Callback<>([] { engine::Scenes::Load("Launch"); }), 0.0f);
    }
};

// The updater as the app's tests see it: the movie ends at once, the updater's component loads "Launch" on
// the next frame (LaunchAtOnceUpdateCenter), the forms' close is recorded, and the template operations
// build the root as the updater does.
class RecordingUpdaterHooks : public UpdaterHooks {
public:
    // The double the test installed in the slot; a test that reads its fields without installing it fails.
    static RecordingUpdaterHooks& Current() {
        auto* installed = dynamic_cast<RecordingUpdaterHooks*>(AppHook<UpdaterHooks>::Installed());
        if (installed == nullptr) throw std::logic_error("no RecordingUpdaterHooks is installed");
        return *installed;
    }
    void PlayMovie(const std::string& name, std::function<void()> onFinished) override {
        CallLog::Add("MoviePlayerCenter.Play " + name);
        if (onFinished) onFinished();
    }
    void AddUpdateCenter(engine::SceneObject* owner) override {
        CallLog::Add("UpdateCenter.Add");
        if (owner != nullptr && owner->GetComponent<LaunchAtOnceUpdateCenter>() == nullptr) {
            owner->AddComponent<LaunchAtOnceUpdateCenter>();
        }
    }
    void CloseUpdateForms() override { CallLog::Add("UIUpdateForm.Close"); }
    void GetVersionInfo(std::string& appVersion, std::string& resVersion) override {
        appVersion = engine::App::Version();
        resVersion.clear();
    }
    engine::SceneObject* LoadTemplateFromResources(const std::string& path, const std::string& name) override {
        std::shared_ptr<engine::Template> tpl = AssetLoader::Load<engine::Template>(path, ResourceLoadFlag::Reference);
        if (!tpl) return nullptr;
        engine::SceneObject* made = engine::Instantiate(tpl);
        if (made) made->SetName(name);
        return made;
    }
    void AddChild(engine::SceneObject* parent, engine::SceneObject* child) override {
        if (child == nullptr) return;
        engine::Transform* t = child->GetTransform();
        t->SetParent(parent ? parent->GetTransform() : nullptr, false);
        t->SetLocalPosition(engine::Vector3{});
        t->SetLocalRotation(engine::Quaternion::identity);
        t->SetLocalScale(engine::Vector3{1, 1, 1});
    }
    std::string GetStreamingAssetsPath() override { return engine::App::StreamingAssetsPath(); }
};
