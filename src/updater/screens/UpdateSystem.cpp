/*
 * Passes the game's download calls on to UpdateManager and decides at start-up whether to queue
 * work at once or ask the player first. The object has no data of its own: the single instance and
 * the flag that start-up was handled sit in one function-local static, which ResetStatics clears.
 * Making the instance also connects the manager's log to the console. The order of calls matters
 * in InitialBackDownload, where pausing, counting and asking build on each other.
 */
#include "updater/screens/UpdateSystem.h"

#include <atomic>

#include "engine/console/Console.h"
#include "engine/device/Device.h"
#include "foundation/CompositeFormat.h"
#include "updater/UpdaterServices.h"
#include "updater/flow/UpdateManager.h"
#include "updater/screens/UIMsgBoxForm.h"

using Quorvan::Update::UpdateManager;

namespace update_system_detail {

struct Statics {
    // Set once InitialBackDownload has run through, whichever branch it took.
    bool initialize = false;
    std::unique_ptr<UpdateSystem> instance;
};
Statics& State() {
    static Statics state;
    return state;
}

}  // namespace update_system_detail

UpdateSystem& UpdateSystem::Instance() {
    auto& state = update_system_detail::State();
    if (!state.instance) {
        // Comes before the constructor, which already uses UpdateManager. It runs again after a
        // reset, so it has to bear repeated calls.
        RegisterUpdaterStatics();
        // The constructor is private, so std::make_unique could not call it; a member function can
        // use new.
        state.instance.reset(new UpdateSystem());
    }
    return *state.instance;
}

UpdateSystem::UpdateSystem() {
    // The three actions capture nothing, so they stay valid after this object has been reset.
    UpdateManager::Instance().RegisterLog([](const std::string& msg) { engine::Console::Log(msg); },
                                          [](const std::string& msg) { engine::Console::Warning(msg); },
                                          [](const std::string& msg) { engine::Console::Error(msg); });
}

// References obtained from Instance() dangle after this. The next Instance() call makes a new
// object, and InitialBackDownload may act again.
void UpdateSystem::ResetStatics() {
    auto& state = update_system_detail::State();
    state.initialize = false;
    state.instance.reset();
}

std::string UpdateSystem::BaseResNotice(std::int64_t size, bool mobile) {
    // Both factors are powers of two, so only the cast to float can round. 3670016 bytes give 3.5,
    // and a single byte shows as 0.0.
    const float megabytes = static_cast<float>(size) * (1.0f / 1024.0f) * (1.0f / 1024.0f);
    std::string text = Format("游戏过程中需要下载{0:F1}MB资源", {engine::Boxed(megabytes)});
    if (mobile) text += "([ff0000]当前不是WIFI网络，请注意流量[-])";
    return text;
}

void UpdateSystem::QueueFirstScenes() {
    for (std::int32_t scene : kFirstScenes) UpdateManager::Instance().BackDownloadSceneData(std::to_string(scene), false, false);
}

void UpdateSystem::InitialBackDownload() {
    auto& state = update_system_detail::State();
    if (state.initialize) return;
    // IsPaused also answers true when there is no background pool, so this branch is taken even on
    // a local network if the pool was not set up before.
    if (!IsNetworkEnable() || Is4G() || IsPaused()) {
        engine::Console::Log("当前安卓非wifi或者暂停中");
        // Must precede BackDownloadTotalData, which queues the missing base files as well as
        // counting them; otherwise they could start to download before the player has answered.
        PauseAll();
        UpdateManager::Instance().BackDownloadTotalData();
        // Read only after the call above, which adds up the total.
        const std::int64_t size = GetBaseResTotalSize();
        // With nothing missing no question appears; everything stays paused and the first scenes
        // stay unqueued.
        if (size > 0) {
            Quorvan::Update::UIMsgBoxForm::Open(
                BaseResNotice(size, Is4G()), "确定", "",
                [] {
                    // Fetched anew when the player answers, so the stored action holds no pointer
                    // that a reset could leave dangling.
                    UpdateSystem& system = UpdateSystem::Instance();
                    system.QueueFirstScenes();
                    system.ResumeAll();
                },
                nullptr, true);
        }
    } else {
        // Nothing is paused on this path, so queued work may begin right away.
        QueueFirstScenes();
        UpdateManager::Instance().BackDownloadTotalData();
    }
    // Also set while the question is still open, so a second call neither opens another box nor
    // adds to the base total again.
    state.initialize = true;
}

bool UpdateSystem::IsResValid(const std::string& absPath) { return UpdateManager::Instance().IsValid(absPath); }

bool UpdateSystem::DownloadRes(const std::string& path, const DownloadCallback& callback, std::shared_ptr<void> obj) {
    return UpdateManager::Instance().DownloadResource(path, callback, std::move(obj)) != 0;
}

// Differs from DownloadNextSceneRes only in the second argument, which is true for the scene being
// played.
void UpdateSystem::DownloadCurSceneRes(std::int32_t mapID) {
    UpdateManager::Instance().BackDownloadSceneData(std::to_string(mapID), true, false);
}

void UpdateSystem::DownloadNextSceneRes(std::int32_t mapID) {
    UpdateManager::Instance().BackDownloadSceneData(std::to_string(mapID), false, false);
}

bool UpdateSystem::CheckSceneResExist(std::int32_t, const std::string&, const std::function<void()>&, bool) {
    return false;
}

void UpdateSystem::GetCurSceneTotalResSize(std::int64_t& total, std::int64_t& downloaded) {
    UpdateManager::Instance().GetCurSceneTotalResSize(total, downloaded);
}

std::int64_t UpdateSystem::GetBaseResTotalSize() { return UpdateManager::Instance().GetTotalBaseResSize(); }
std::int64_t UpdateSystem::GetTotalDownloadedSize() { return UpdateManager::Instance().GetTotalDownloadedSize(); }
std::int32_t UpdateSystem::GetDownloadSpeed() { return UpdateManager::Instance().GetDownloadSpeed(); }

bool UpdateSystem::IsNetworkEnable() {
    // Mobile data counts as a network here. The answer comes from the device and does not show
    // that a server can be reached.
    return engine::Device::Reachability() != engine::NetworkReachability::NotReachable;
}

bool UpdateSystem::Is4G() {
    // True for any carrier data connection, whatever its generation.
    return engine::Device::Reachability() == engine::NetworkReachability::ReachableViaCarrierDataNetwork;
}

bool UpdateSystem::IsPaused() { return UpdateManager::Instance().IsPaused(); }
void UpdateSystem::PauseAll() { UpdateManager::Instance().PauseAll(); }
void UpdateSystem::ResumeAll() { UpdateManager::Instance().ResumeAll(); }
void UpdateSystem::PauseBaseResDownload() { UpdateManager::Instance().PauseBaseDownload(); }
void UpdateSystem::ResumeBaseResDownload() { UpdateManager::Instance().ResumeBaseDownload(); }
void UpdateSystem::PauseCurSceneDownload() { UpdateManager::Instance().PauseCurSceneDownload(); }
void UpdateSystem::ResumeCurSceneDownload() { UpdateManager::Instance().ResumeCurSceneDownload(); }
bool UpdateSystem::IsBaseResPaused() { return UpdateManager::Instance().IsBaseResPaused(); }
bool UpdateSystem::IsCurScenePaused() { return UpdateManager::Instance().IsCurScenePaused(); }
bool UpdateSystem::IsBaseResDownloadFinish() { return UpdateManager::Instance().IsBaseResDownloadFinish(); }
bool UpdateSystem::IsCurSceneDownloadFinish() { return UpdateManager::Instance().IsCurSceneDownloadFinish(); }
void UpdateSystem::SetPreloadTotal(std::int32_t total) { UpdateManager::Instance().SetPreloadTotal(total); }
void UpdateSystem::SetPreloadedCount(std::int32_t count) { UpdateManager::Instance().SetPreloadedCount(count); }
void UpdateSystem::Update() { UpdateManager::Instance().Update(); }
void UpdateSystem::AbortUpdate() { UpdateManager::Instance().AbortFlows(); }
