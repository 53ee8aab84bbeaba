#include "app/hooks/UpdaterHooks.h"

#include "app/core/CallLog.h"
#include "app/core/UpdateCenter.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/App.h"
#include "foundation/FLogger.h"

void UpdaterHooks::PlayMovie(const std::string& name, std::function<void()> onFinished) {
    CallLog::Add("MoviePlayerCenter.Play " + name);
    FLogger::Log("MoviePlayerCenter.Play(" + name + "): no movie player, finished at once");
    if (onFinished) onFinished();
}

void UpdaterHooks::AddUpdateCenter(engine::SceneObject* owner) {
    CallLog::Add("UpdateCenter.Add");
    FLogger::Log("UpdateCenter: no resource updater, loading \"Launch\" on the next frame");
    if (owner != nullptr && owner->GetComponent<UpdateCenter>() == nullptr) owner->AddComponent<UpdateCenter>();
}

void UpdaterHooks::CloseUpdateForms() { CallLog::Add("UIUpdateForm.Close"); }

void UpdaterHooks::GetVersionInfo(std::string& appVersion, std::string& resVersion) {
    appVersion = engine::App::Version();
    resVersion.clear();
}
