#pragma once

#include <functional>
#include <string>

#include "app/hooks/UpdaterHooks.h"

namespace Quorvan::Update {

// What the app core calls of the updater, answered by the updater itself: the intro movie through the
// movie player, the real UpdateCenter, the two forms' Close, the versions of the current step's local
// version file and the package's assets, and UpdateCenter's template operations for the update root.
class UpdaterAppHooks : public UpdaterHooks {
public:
    void PlayMovie(const std::string& name, std::function<void()> onFinished) override;
    void AddUpdateCenter(engine::SceneObject* owner) override;
    void CloseUpdateForms() override;
    void GetVersionInfo(std::string& appVersion, std::string& resVersion) override;
    // The assets inside the app's package (App::PackagePath), which the update copies from.
    std::string GetStreamingAssetsPath() override;
    engine::SceneObject* LoadTemplateFromResources(const std::string& path, const std::string& name) override;
    void AddChild(engine::SceneObject* parent, engine::SceneObject* child) override;
};

}  // namespace Quorvan::Update
