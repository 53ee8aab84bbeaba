#pragma once

#include <functional>
#include <string>

namespace engine {
class SceneObject;
}

// What the app core uses of the resource updater: the movie player, the updater's start and its forms.
// The defaults stand in for the updater: the movie ends at once and the updater loads "Launch" on the
// next frame.
class UpdaterHooks {
public:
    virtual ~UpdaterHooks() = default;
    // MoviePlayerCenter.Play: calls `onFinished` once (here at once).
    virtual void PlayMovie(const std::string& name, std::function<void()> onFinished);
    // Adds the UpdateCenter component to `owner` unless it has one, which starts the updater.
    virtual void AddUpdateCenter(engine::SceneObject* owner);
    // UIUpdateForm.Close and UIMsgBoxForm.Close: nothing while the updater has no forms.
    virtual void CloseUpdateForms();
    // UpdateManager.GetVersionInfo: the app version from the settings, no resource version.
    virtual void GetVersionInfo(std::string& appVersion, std::string& resVersion);

    // UpdateCenter.LoadTemplateFromResources: the template at `path` loaded with the Reference flag,
    // instantiated and named `name`; null when there is no such template.
    virtual engine::SceneObject* LoadTemplateFromResources(const std::string& path, const std::string& name);
    // UpdateCenter.AddChild: `child` under `parent` (the top level for none) at zero local placement.
    virtual void AddChild(engine::SceneObject* parent, engine::SceneObject* child);
    // PathUtil.GetStreamingAssetsPath: the streaming-assets location inside the app package.
    virtual std::string GetStreamingAssetsPath();
};
