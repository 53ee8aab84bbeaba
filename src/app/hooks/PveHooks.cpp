#include "app/hooks/PveHooks.h"

#include "app/core/CallLog.h"
#include "app/lobby/NewWorldMap.h"
#include "ui/framework/UIManager.h"

void PveHooks::OpenWorldMap(std::function<void(bool)> callback) {
    CallLog::Add("UIManager.OpenAsync NewWorldMap");
    UIManager::Instance().OpenAsync<NewWorldMap>(
        UILevelDefine::KNone, NewWorldMap::kTemplate,
        UIManager::OpenCallback([cb = std::move(callback)](bool ok, engine::SceneObject*) {
            if (cb) cb(ok);
        }));
}
