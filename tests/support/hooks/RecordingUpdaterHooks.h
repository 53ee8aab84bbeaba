#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/core/CallLog.h"
#include "app/core/UpdateCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/UpdaterHooks.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/App.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "ui/hooks/AssetLoader.h"

// The updater as the app's tests see it: the movie ends at once, the app's updater stand-in loads
// "Launch" on the next frame, the forms' close is recorded, and the template operations build the root as
// the updater does.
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
        if (owner != nullptr && owner->GetComponent<UpdateCenter>() == nullptr) owner->AddComponent<UpdateCenter>();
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
