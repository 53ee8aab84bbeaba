#pragma once

#include <functional>
#include <string>

#include "engine/ui/UiForward.h"

// What the app core uses of the resource updater: the movie player, the updater's start and its forms,
// and the template operations that build the persistent update root. The updater answers every one.
class UpdaterHooks {
public:
    virtual ~UpdaterHooks() = default;
    // MoviePlayerCenter.Play: plays the movie and calls `onFinished` once when it ends.
    virtual void PlayMovie(const std::string& name, std::function<void()> onFinished) = 0;
    // Adds the UpdateCenter component to `owner` unless it has one, which starts the updater.
    virtual void AddUpdateCenter(engine::SceneObject* owner) = 0;
    // UIUpdateForm.Close and UIMsgBoxForm.Close.
    virtual void CloseUpdateForms() = 0;
    // UpdateManager.GetVersionInfo: the app version and the resource version.
    virtual void GetVersionInfo(std::string& appVersion, std::string& resVersion) = 0;

    // UpdateCenter.LoadTemplateFromResources: the template at `path` loaded with the Reference flag,
    // instantiated and named `name`; null when there is no such template.
    virtual engine::SceneObject* LoadTemplateFromResources(const std::string& path, const std::string& name) = 0;
    // UpdateCenter.AddChild: `child` under `parent` (the top level for none) at zero local placement.
    virtual void AddChild(engine::SceneObject* parent, engine::SceneObject* child) = 0;
    // PathUtil.GetStreamingAssetsPath: the streaming-assets location inside the app package.
    virtual std::string GetStreamingAssetsPath() = 0;
};
