#include "updater/root/UpdaterAppHooks.h"

#include "engine/objects/SceneObject.h"
#include "updater/flow/TransResource.h"
#include "updater/flow/UpdateManager.h"
#include "updater/movie/MoviePlayer.h"
#include "updater/root/UpdateCenter.h"
#include "updater/screens/UIUpdateForm.h"
#include "updater/screens/UIMsgBoxForm.h"

namespace Quorvan::Update {

void UpdaterAppHooks::PlayMovie(const std::string& name, std::function<void()> onFinished) {
    MoviePlayerCenter::Play(name, std::move(onFinished));
}

void UpdaterAppHooks::AddUpdateCenter(engine::SceneObject* owner) {
    // The first scene hides its start-up holder (the owner's parent) once the movie has begun, and a
    // component under it would never start: it goes on the persistent root when that exists.
    if (engine::SceneObject* root = engine::SceneObject::Find("[UpdateRoot]")) owner = root;
    if (owner != nullptr && owner->GetComponent<UpdateCenter>() == nullptr) owner->AddComponent<UpdateCenter>();
}

void UpdaterAppHooks::CloseUpdateForms() {
    UIUpdateForm::Close();
    UIMsgBoxForm::Close();
}

void UpdaterAppHooks::GetVersionInfo(std::string& appVersion, std::string& resVersion) {
    UpdateManager::Instance().GetVersionInfo(appVersion, resVersion);
}

}  // namespace Quorvan::Update

namespace Quorvan::Update {

std::string UpdaterAppHooks::GetStreamingAssetsPath() { return PathUtil::GetStreamingAssetsPath(); }

engine::SceneObject* UpdaterAppHooks::LoadTemplateFromResources(const std::string& path, const std::string& name) {
    return UpdateCenter::LoadTemplateFromResources(path, name);
}

void UpdaterAppHooks::AddChild(engine::SceneObject* parent, engine::SceneObject* child) {
    UpdateCenter::AddChild(parent, child);
}

}  // namespace Quorvan::Update
