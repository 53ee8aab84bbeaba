#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/ui/UiForward.h"
#include "updater/flow/BaseFlow.h"

namespace Quorvan::Update {

// The start-up updater's progress screen, on the persistent root. On its first frame it checks the network
// and starts the update manager with its own callbacks; while the update runs it shows the step, the bar
// (an inverted slider: 1 = nothing done), the percentage, the speed and the amounts; it asks before a
// large download and on mobile data, offers Retry or Quit after a failure, sends the user to a new client
// when one is required, and after a success preloads the lobby's assets and loads "Launch". Main thread.
class UIUpdateForm : public engine::Script {
public:
    static constexpr const char* kTypeName = "UIUpdateForm";
    // The lobby's assets loaded after a successful update: six templates, then three sprites.
    static constexpr std::size_t kPreloadTemplates = 6;
    static const std::vector<std::string>& PreloadPaths();

    static UIUpdateForm* Instance();
    // Deactivates the live screen's object.
    static void Close();
    static void ResetStatics();
    // Told each time the screen has shown a step's label (a headless run's progress line listens);
    // kept across resets, which only clear the live screen.
    static void SetStepListener(std::function<void()> listener);

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame(float delta) override;
    void OnDestroyed() override;

    // Runs `callback` when the device reaches a network; otherwise asks the user to quit.
    void CheckNetWork(std::function<void()> callback);
    void StartUpdate();

    // The bar's share of each step; the shares of the steps a run passes sum to 1.
    static float StepShare(FlowEnum flow);
    // The bar value for a step at done/total: 1 - (the shares of the earlier steps + its own share x
    // done/total).
    static float BarValue(FlowEnum flow, std::int64_t total, std::int64_t done);

    // What refreshProgress shows for the current step's counters.
    void ShowProgress(FlowEnum flow, std::int64_t total, std::int64_t done, bool isDownload);
    void setProgress(float value, std::int32_t speed, bool isDownload);
    void setProgressMinToMax(std::int64_t done, std::int64_t total, bool isDownload);

    // The update manager's callbacks (run on the main thread by its per-frame drain).
    void onFlowBeginCallback();
    void OnDownloadNotice(std::int64_t size);
    void OnClientDownloadFinish(bool);
    void FinishCallback(bool result, std::int32_t ret);

    // Starts the nine preloads; each completion goes to LoadComplete.
    void Preloading();
    void LoadComplete(const std::string& path, bool success);

    float percetage = 1;
    float percatage = 1;
    std::int32_t Speed() const { return _speed; }
    const std::vector<std::string>& FailedPreloads() const { return _failedPreloads; }

private:
    void refreshProgress();
    void DownLoadNetTip();
    void ShowCover(bool shown);
    void Preload(const std::string& path);
    void EnterGame();
    // A callback that runs `action` on this screen while it lives.
    std::function<void()> Bound(std::function<void(UIUpdateForm&)> action);

    engine::Ref<engine::SceneObject> _Forground;
    engine::Ref<engine::SceneObject> _Light;
    engine::Slider* _Progress = nullptr;
    engine::Text* _AppVer = nullptr;
    engine::Text* _ResVer = nullptr;
    engine::Text* _ProgressMinToMaxLabel = nullptr;
    engine::Text* _StepLabel = nullptr;
    engine::Text* _PercentageLabel = nullptr;
    float _perSecondTimer = 0;
    std::int32_t _speed = 0;
    std::int64_t _oldProgressValue = 0;
    std::size_t _preloadsPending = 0;
    std::vector<std::string> _failedPreloads;
    bool _entered = false;
};

}  // namespace Quorvan::Update
