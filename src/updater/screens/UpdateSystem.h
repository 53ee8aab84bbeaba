#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "updater/data/UpdateCallbacks.h"

// The game's single entry to the background download: each operation passes to the updater's manager,
// plus the one decision the game makes itself, whether to start the download at once or to ask first.
// Main thread only. Sizes are 64-bit.
class UpdateSystem {
public:
    using DownloadCallback = Quorvan::Update::UpdateAction<std::string, bool, std::shared_ptr<void>>;

    // The instance, made on first use; making it registers the console as the updater's log.
    static UpdateSystem& Instance();

    // Once per process: starts the background download, or on mobile data, without a network or while
    // paused, pauses everything and asks the player about the missing base resources first.
    void InitialBackDownload();
    bool IsResValid(const std::string& absPath);
    // False when the file was there (the callback has run) or the request was queued; true when it was
    // refused at once (the callback has run with failure).
    bool DownloadRes(const std::string& path, const DownloadCallback& callback, std::shared_ptr<void> obj);
    void DownloadCurSceneRes(std::int32_t mapID);
    void DownloadNextSceneRes(std::int32_t mapID);
    bool CheckSceneResExist(std::int32_t mapID, const std::string& sceneAbsPath, const std::function<void()>& callback,
                            bool returnToLogin);
    void GetCurSceneTotalResSize(std::int64_t& total, std::int64_t& downloaded);
    std::int64_t GetBaseResTotalSize();
    std::int64_t GetTotalDownloadedSize();
    std::int32_t GetDownloadSpeed();
    bool IsNetworkEnable();
    bool Is4G();
    bool IsPaused();
    void PauseAll();
    void ResumeAll();
    void PauseBaseResDownload();
    void ResumeBaseResDownload();
    void PauseCurSceneDownload();
    void ResumeCurSceneDownload();
    bool IsBaseResPaused();
    bool IsCurScenePaused();
    bool IsBaseResDownloadFinish();
    bool IsCurSceneDownloadFinish();
    void SetPreloadTotal(std::int32_t total);
    void SetPreloadedCount(std::int32_t count);
    void Update();
    void AbortUpdate();
    bool IsSDKLogin() { return true; }
    void OpenUI(const std::shared_ptr<void>&) {}
    void CloseUI(const std::shared_ptr<void>&) {}
    void OnDownloadCallback(const std::string&, bool, const std::shared_ptr<void>&) {}

    // The question about `size` bytes of missing base resources; with the mobile-data warning when `mobile`.
    static std::string BaseResNotice(std::int64_t size, bool mobile);
    // The two scenes whose lists are queued at the start.
    static constexpr std::int32_t kFirstScenes[] = {1112, 1};

    static void ResetStatics();

private:
    UpdateSystem();
    // Queues the first scenes' lists; the second replaces the first at NextScene.
    void QueueFirstScenes();
};
