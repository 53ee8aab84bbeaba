/*
 * Drives the update screen from the network check to the entry into the game. OnStarted leads to
 * StartUpdate, which sets up the shared UpdateManager and gives it callbacks into the form;
 * OnFrame then advances the manager and redraws the progress. When the run ends, FinishCallback
 * either begins the preloads, whose answers lead through LoadComplete to EnterGame, or offers a
 * retry. Questions to the player go through UIMsgBoxForm. Progress is held as the share still to
 * do, so values fall from 1 to 0 while the percentage shown rises.
 */
#include "updater/screens/UIUpdateForm.h"

#include <algorithm>
#include <utility>

#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "app/hooks/UpdaterHooks.h"
#include "engine/assets/AssetTypes.h"
#include "engine/console/Console.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Scenes.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/App.h"
#include "engine/templates/Template.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/CompositeFormat.h"
#include "net/hooks/SdkHook.h"
#include "ui/hooks/AssetLoader.h"
#include "updater/UpdaterServices.h"
#include "updater/device/DeviceInfo.h"
#include "updater/flow/CodeDefine.h"
#include "updater/flow/UpdateLog.h"
#include "updater/flow/UpdateManager.h"
#include "updater/screens/UIMsgBoxForm.h"
#include "updater/screens/UpdateText.h"

namespace Quorvan::Update {
namespace update_form_detail {

engine::Ref<UIUpdateForm>& Live() {
    static engine::Ref<UIUpdateForm> live;
    return live;
}

// Kept outside the form, so a listener can be set before a form exists; onFlowBeginCallback calls
// it at the end of each step change.
std::function<void()>& StepListener() {
    static std::function<void()> listener;
    return listener;
}

// Marks of the update's outcome in the platform's statistics.
constexpr std::int32_t kMarkUpdateSucces = 91;
constexpr std::int32_t kMarkUpdateFail = 92;

std::string Text(UpdataTextKey key) { return UpdateText::GetText(key); }

void SetText(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

bool Offline() { return engine::Device::Reachability() == engine::NetworkReachability::NotReachable; }

void QuitApp() { engine::App::Quit(); }

// Without an SDK hook the mark is simply not sent, and the update goes on.
void LogMark(std::int32_t mark, const std::string& text) {
    if (auto hook = Hook<SdkHook>::Require("UIUpdateForm")) hook->LogMark(mark, text);
}

std::string StorePath() { return engine::App::PersistentDataPath() + "/StreamingAssets"; }

}  // namespace update_form_detail

using update_form_detail::SetText;
using update_form_detail::Text;

// The order counts: Preload loads the first kPreloadTemplates entries as templates and the rest as
// sprites. The number of entries counts too, because LoadComplete takes a fixed 0.11 off the bar
// for each one; a change here needs a look at both.
const std::vector<std::string>& UIUpdateForm::PreloadPaths() {
    static const std::vector<std::string> paths = {
        "Prefabs/Model/Worldmap/worldmap", "Prefabs/UI/PVE/WorldMapCanvas", "Prefabs/UI/PVE/MapProgressUI",
        "Prefabs/SceneTournament",         "Prefabs/UI/UIGameMain",         "Prefabs/UIWorldMap",
        "Sprites/UI/MainUI/Main_bg_new",   "Sprites/UI/MainUI/Main_bg",     "Sprites/UI/match/match_fun_bg",
    };
    return paths;
}

UIUpdateForm* UIUpdateForm::Instance() { return update_form_detail::Live().TryGet(); }

void UIUpdateForm::Close() {
    if (UIUpdateForm* form = Instance()) form->Owner()->SetActive(false);
}

void UIUpdateForm::ResetStatics() { update_form_detail::Live() = engine::Ref<UIUpdateForm>(); }

void UIUpdateForm::SetStepListener(std::function<void()> listener) {
    update_form_detail::StepListener() = std::move(listener);
}

// Wraps an action for use in a callback that may outlive the form. The action gets the form if it
// still exists when the callback runs, and is skipped otherwise.
std::function<void()> UIUpdateForm::Bound(std::function<void(UIUpdateForm&)> action) {
    return [self = engine::Ref<UIUpdateForm>(this), action = std::move(action)] {
        if (UIUpdateForm* form = self.TryGet()) action(*form);
    };
}

void UIUpdateForm::OnCreated() {
    RegisterUpdaterStatics();
    update_form_detail::Live() = engine::Ref<UIUpdateForm>(this);
    // 1 means that nothing is done yet; ShowProgress only ever lowers it.
    percetage = 1;
    // A missing control is logged and left null. The setters check for null, so the update can run
    // with parts of its screen absent.
    auto find = [this](const std::string& path) -> engine::SceneObject* {
        engine::Transform* t = GetTransform()->Find(path);
        if (!t) engine::Console::Error("UIUpdateForm: no control at " + path);
        return t ? t->Owner() : nullptr;
    };
    _Forground = find("Progress/Forground");
    _Light = find("Progress/light");
    if (engine::SceneObject* o = find("Progress")) _Progress = o->GetComponent<engine::Slider>();
    auto text = [&](const std::string& path) -> engine::Text* {
        engine::SceneObject* o = find(path);
        return o ? o->GetComponent<engine::Text>() : nullptr;
    };
    _AppVer = text("AppVer");
    _ResVer = text("ResVer");
    _ProgressMinToMaxLabel = text("Progress/ProgressMinToMaxLabel");
    _StepLabel = text("Progress/StepLabel");
    _PercentageLabel = text("Progress/PercentageLabel");
}

void UIUpdateForm::OnDestroyed() {
    // Left alone when a newer form has already taken the place.
    if (update_form_detail::Live().TryGet() == this) update_form_detail::Live() = engine::Ref<UIUpdateForm>();
}

void UIUpdateForm::OnStarted() {
    CheckNetWork(Bound([](UIUpdateForm& form) { form.StartUpdate(); }));
}

// Online, the callback runs at once, within this call. Offline it is dropped, not kept for later:
// the player gets a box whose one button quits.
void UIUpdateForm::CheckNetWork(std::function<void()> callback) {
    if (!update_form_detail::Offline()) {
        if (callback) callback();
        return;
    }
    UIMsgBoxForm::Open(Text(UpdataTextKey::NoNet), Text(UpdataTextKey::Quit), "", &update_form_detail::QuitApp,
                       nullptr, true);
}

void UIUpdateForm::StartUpdate() {
    engine::Console::Log("StartUpdate++++");
    UpdateManager& manager = UpdateManager::Instance();
    // Checked before Initialize, so that a second call cannot reset a run in progress.
    if (manager.Running()) return;
    const std::string device = HardwareManager::GetMacOrImeiOrIdfa().value_or("");
    const std::string appPath = AppHook<UpdaterHooks>::Current().GetStreamingAssetsPath();
    const std::string inAppLocalXml = appPath + "/LocalVersion.xml";
    const std::string storePath = update_form_detail::StorePath();
    const std::string localXml = storePath + "/LocalVersion.xml";
    engine::Console::Log(Format("localXmlPath={0} \ninAppLocalXmlPath={1} \nstoreDir={2}",
                                {engine::Boxed(localXml), engine::Boxed(inAppLocalXml), engine::Boxed(storePath)}));
    // The order is fixed: the manager gets its paths, logs and callbacks before StartUpdate sets
    // it going at the end.
    manager.Initialize(localXml, inAppLocalXml, appPath, storePath);
    manager.RegisterLog([](const std::string& text) { engine::Console::Log(text); },
                        [](const std::string& text) { engine::Console::Warning(text); },
                        [](const std::string& text) { engine::Console::Error(text); });
    manager.SetImeiOrMacOrIdfa(device);
    manager.SetTransData(appPath, engine::App::Version());
    manager.SetBackupCdn({});
    // The manager is shared and not owned by the form, so the callbacks given to it hold a Ref and
    // do nothing once the form has gone.
    manager.SetClientDownClientFunc(
        [self = engine::Ref<UIUpdateForm>(this)](bool v) {
            if (UIUpdateForm* form = self.TryGet()) form->OnClientDownloadFinish(v);
        },
        nullptr);
    manager.SetDownloadNoticeFunc([self = engine::Ref<UIUpdateForm>(this)](std::int64_t size) {
        if (UIUpdateForm* form = self.TryGet()) form->OnDownloadNotice(size);
    });
    manager.SetOnFlowBeginCallback([self = engine::Ref<UIUpdateForm>(this)](std::shared_ptr<void>) {
        if (UIUpdateForm* form = self.TryGet()) form->onFlowBeginCallback();
    });
    manager.SetFinishCallback([self = engine::Ref<UIUpdateForm>(this)](bool result, std::int32_t ret) {
        if (UIUpdateForm* form = self.TryGet()) form->FinishCallback(result, ret);
    });
    manager.StartUpdate();
}

void UIUpdateForm::OnFrame(float delta) {
    UpdateManager::Instance().Update();
    _perSecondTimer += delta;
    // Set to exactly 0, dropping the excess (1.02 becomes 0, not 0.02), because ShowProgress takes
    // 0 as the sign that a second has passed and the speed is due. The timer must therefore be
    // moved on before refreshProgress is called.
    if (_perSecondTimer >= 1) _perSecondTimer = 0;
    if (UpdateManager::Instance().Running()) refreshProgress();
    if (engine::Input::KeyUp(engine::KeyCode::Escape)) {
        // Takes the place of any question already on the box. Cancel has no action and just hides
        // it.
        UIMsgBoxForm::Open(Text(UpdataTextKey::QuitGame), Text(UpdataTextKey::Sure), Text(UpdataTextKey::Cancel),
                           &update_form_detail::QuitApp, nullptr, true);
    }
}

// The part of the whole bar that a step takes up. The shares add up to 1 (0.35 + 0.1 + 0.2 +
// 0.35), so that the bar can reach its end; a new share has to be taken from the others. Steps
// with a share of 0 leave the bar where it is.
float UIUpdateForm::StepShare(FlowEnum flow) {
    switch (flow) {
        case FlowEnum::Flow1TransResource:
        case FlowEnum::Flow9RepairResource:
            return 0.35f;
        case FlowEnum::Flow3RemoteXml:
            return 0.1f;
        case FlowEnum::Flow8CheckResource:
            return 0.2f;
        default:
            return 0;
    }
}

// Adds the shares of the steps whose enum values come before this one to the finished part of this
// one, and returns what is left. With 0.45 passed and Flow8CheckResource at 50 of 100, that is 1 -
// (0.45 + 0.2 * 0.5) = 0.45. The enum values must follow the order of the steps.
float UIUpdateForm::BarValue(FlowEnum flow, std::int64_t total, std::int64_t done) {
    float passed = 0;
    for (std::int32_t f = 0; f < static_cast<std::int32_t>(flow); ++f) passed += StepShare(static_cast<FlowEnum>(f));
    // A total of 0 counts as nothing done, which also avoids the division; a count beyond the
    // total is held at 1.
    const double fraction = total > 0 ? std::clamp(static_cast<double>(done) / static_cast<double>(total), 0.0, 1.0) : 0.0;
    return std::clamp(1.0f - (passed + StepShare(flow) * static_cast<float>(fraction)), 0.0f, 1.0f);
}

void UIUpdateForm::refreshProgress() {
    UpdateManager& manager = UpdateManager::Instance();
    // Between runs there may be no step, and then the last progress stays on the screen.
    if (!manager.GetCurrentFlow()) return;
    std::string url;
    std::int64_t total = 0, done = 0;
    bool isDownload = false;
    manager.GetDownloadInfo(url, total, done, isDownload);
    ShowProgress(manager.GetCurFlowType(), total, done, isDownload);
}

void UIUpdateForm::ShowProgress(FlowEnum flow, std::int64_t total, std::int64_t done, bool isDownload) {
    // The first count seen becomes the baseline, so bytes already there from an earlier run are
    // not taken for speed.
    if (_oldProgressValue == 0) _oldProgressValue = done;
    // Measured about once a second, so the bytes moved since the last measure, divided by 1024,
    // are the kb/s: 512000 bytes give 500. In the frames between, the last speed is shown again.
    if (_perSecondTimer == 0) {
        const std::int64_t moved = done - _oldProgressValue;
        _speed = static_cast<std::int32_t>(moved / 1024);
        _oldProgressValue = done;
        // A count that falls, as when a new step starts from 0, would show a negative speed. Falls
        // of less than 1024 already become 0 in the integer division.
        if (moved <= -1024) _speed = 0;
    }
    // Within a run the bar only moves on: a step's counters that start again never pull it back.
    percetage = std::min(percetage, BarValue(flow, total, done));
    setProgress(percetage, _speed, isDownload);
    setProgressMinToMax(done, total, isDownload);
}

// Hides the two images by scaling them to zero, which leaves the objects themselves active.
void UIUpdateForm::ShowCover(bool shown) {
    const engine::Vector3 scale = shown ? engine::Vector3(1, 1, 1) : engine::Vector3(0, 0, 0);
    if (engine::SceneObject* o = _Forground.TryGet()) o->GetTransform()->SetLocalScale(scale);
    if (engine::SceneObject* o = _Light.TryGet()) o->GetTransform()->SetLocalScale(scale);
}

void UIUpdateForm::setProgress(float value, std::int32_t speed, bool isDownload) {
    if (!_Progress) return;
    _Progress->SetValue(std::clamp(value, 0.0f, 1.0f));
    // With 3 % or less left the cover is taken away. It does not come back by itself when the
    // value rises; that takes ShowCover(true).
    if (_Progress->value <= 0.03f) ShowCover(false);
    // Turns the share left into the share done: a bar value of 0.45 reads as 55.0%.
    const float p = (1 - _Progress->value) * 100;
    SetText(_PercentageLabel, isDownload ? Format("{0:F1}% ({1} kb/s)", {engine::Boxed(p), engine::Boxed(speed)})
                                         : Format("{0:F1}%", {engine::Boxed(p)}));
}

void UIUpdateForm::setProgressMinToMax(std::int64_t done, std::int64_t total, bool isDownload) {
    // No total means nothing to count, so the label is emptied rather than showing 0/0.
    if (total == 0) {
        SetText(_ProgressMinToMaxLabel, "");
        return;
    }
    // Download counts are bytes and shown in kb, so 2048 of 10240 reads 2kb/10kb; other steps show
    // their counts as they are, such as 3/12.
    SetText(_ProgressMinToMaxLabel,
            isDownload ? Format("{0}kb/{1}kb", {engine::Boxed(done / 1024), engine::Boxed(total / 1024)})
                       : Format("{0}/{1}", {engine::Boxed(done), engine::Boxed(total)}));
}

void UIUpdateForm::onFlowBeginCallback() {
    refreshProgress();
    UpdateManager& manager = UpdateManager::Instance();
    std::string app, res;
    manager.GetVersionInfo(app, res);
    SetText(_AppVer, app);
    SetText(_ResVer, res);
    BaseFlow* flow = manager.GetCurrentFlow();
    // The version labels above are refreshed even when there is no current step; the caption and
    // the listener need one.
    if (!flow) return;
    engine::Console::Warning("Cur flow : " + flow->FlowName());
    std::string label;
    // The two steps that fetch something new add the remote version to their caption, and steps
    // without a caption of their own get the general loading text.
    switch (manager.GetCurFlowType()) {
        case FlowEnum::Flow1TransResource:
            label = Text(UpdataTextKey::ResTrans);
            break;
        case FlowEnum::Flow2LocalXml:
        case FlowEnum::Flow3RemoteXml:
            label = Text(UpdataTextKey::ResInit);
            break;
        case FlowEnum::Flow4DownloadClient:
            label = Text(UpdataTextKey::UpdateApp) + "(AppVer:" + manager.GetRemoteAppVersion() + ")";
            break;
        case FlowEnum::Flow8CheckResource:
            label = Text(UpdataTextKey::CheckRes);
            break;
        case FlowEnum::Flow9RepairResource:
            label = Text(UpdataTextKey::ResUpdate) + "(ResVer:" + manager.GetRemoteResVersion() + ")";
            break;
        default:
            label = Text(UpdataTextKey::ResLoading);
            break;
    }
    SetText(_StepLabel, label);
    // Called last, so the listener finds the labels already showing the new step.
    if (const auto& listener = update_form_detail::StepListener()) listener();
}

void UIUpdateForm::OnDownloadNotice(std::int64_t size) {
    // Bytes to megabytes: 5242880 becomes 5.
    const float megabytes = static_cast<float>(size) / 1024.0f / 1024.0f;
    const std::string msg = Format(Text(UpdataTextKey::TipMB), {engine::Boxed(megabytes)});
    UIMsgBoxForm::Open(
        msg, Text(UpdataTextKey::Sure), Text(UpdataTextKey::Quit),
        Bound([](UIUpdateForm& form) {
            // The network is looked at when the player taps, not when the question appears, as it
            // may have changed meanwhile. The box has already been hidden by then, so a question
            // opened here stays up.
            switch (engine::Device::Reachability()) {
                case engine::NetworkReachability::NotReachable:
                    UIMsgBoxForm::Open(Text(UpdataTextKey::NoNet), Text(UpdataTextKey::Quit), "",
                                       &update_form_detail::QuitApp, nullptr, true);
                    break;
                case engine::NetworkReachability::ReachableViaCarrierDataNetwork:
                    // On mobile data the player has to agree a second time before the download
                    // goes on.
                    UIMsgBoxForm::Open(Text(UpdataTextKey::TipNoWifi), Text(UpdataTextKey::TipContinue),
                                       Text(UpdataTextKey::Quit), form.Bound([](UIUpdateForm& f) { f.DownLoadNetTip(); }),
                                       &update_form_detail::QuitApp, true);
                    break;
                case engine::NetworkReachability::ReachableViaLocalAreaNetwork:
                    form.DownLoadNetTip();
                    break;
            }
        }),
        [] {
            engine::Console::Error("OnDownloadNotice: " + Text(UpdataTextKey::QuitGame));
            update_form_detail::QuitApp();
        },
        true);
}

void UIUpdateForm::DownLoadNetTip() {
    // The step is fetched at the moment of the tap, and there may be none by then.
    if (BaseFlow* flow = UpdateManager::Instance().GetCurrentFlow()) flow->Resume(true);
}

// The result passed in is not used: the box appears either way and its button opens the client's
// address.
void UIUpdateForm::OnClientDownloadFinish(bool) {
    UIMsgBoxForm::Open(
        Text(UpdataTextKey::GoUpdateNewApp), Text(UpdataTextKey::Go), "",
        [] {
            // The address comes from the remote file: only an http(s) address is opened.
            const std::string url = UpdateManager::Instance().GetClientUrl();
            if (!engine::App::OpenUrl(url)) engine::Console::Warning("UIUpdateForm: not an address to open: " + url);
        },
        nullptr, true);
}

void UIUpdateForm::FinishCallback(bool result, std::int32_t ret) {
    const std::string line =
        std::string("整个更新流程结束  result=") + (result ? "True" : "False") + " ret = " + std::to_string(ret);
    engine::Console::Log(line);
    UpdateLog::INFO_LOG(line);
    refreshProgress();
    UpdateManager& manager = UpdateManager::Instance();
    if (result) {
        // The mark takes the attempt number before the count goes back to 1 for the next run.
        const std::string mark = Format("第{0}次", {engine::Boxed(manager.RetryCount)});
        manager.RetryCount = 1;
        update_form_detail::LogMark(update_form_detail::kMarkUpdateSucces, mark);
        // The run ended because a new app is to be fetched, so nothing is preloaded and the game
        // is not entered.
        if (ret == CodeDefine::RET_SKIP_BY_DOWNLOAD_APP) return;
        SetText(_StepLabel, Text(UpdataTextKey::StartLoadRes));
        // The bar now starts again from full to show the preloads. Since 1 is above the 0.03
        // limit, setProgress leaves the cover that is shown here in place.
        ShowCover(true);
        if (_Progress) _Progress->SetValue(1);
        setProgress(1, 0, false);
        Preloading();
        return;
    }
    // Formed before the count goes up, so the mark names the attempt that has just failed.
    const std::string mark = Format("第{0}次 错误码:{1}", {engine::Boxed(manager.RetryCount), engine::Boxed(ret)});
    ++manager.RetryCount;
    update_form_detail::LogMark(update_form_detail::kMarkUpdateFail, mark);
    // Being offline is reported as such, since it tells the player more than the error text for
    // the code.
    const std::string msg = update_form_detail::Offline()
                                ? Text(UpdataTextKey::NoNet)
                                : Format(Text(UpdataTextKey::ResInitFail), {engine::Boxed(CodeDefine::GetErrorMsg(ret))});
    UIMsgBoxForm::Open(
        msg, Text(UpdataTextKey::Retry), Text(UpdataTextKey::QuitGame), Bound([](UIUpdateForm& form) {
            // Retry goes through the network check again, so an offline player gets the box with
            // Quit instead of a new run.
            form.CheckNetWork(form.Bound([](UIUpdateForm& f) {
                // A new run: its bar starts from the beginning again.
                f.percetage = 1;
                f.setProgress(f.percetage, 0, false);
                UpdateManager::Instance().Restart();
            }));
        }),
        &update_form_detail::QuitApp, true);
}

void UIUpdateForm::Preloading() {
    _failedPreloads.clear();
    // The full number is set before the first load starts, so an answer that arrives during the
    // loop cannot bring the count to 0 too early.
    _preloadsPending = PreloadPaths().size();
    for (const std::string& path : PreloadPaths()) Preload(path);
}

void UIUpdateForm::Preload(const std::string& path) {
    // The second parameter is generic because the same callback serves both template and sprite
    // loads; the asset itself is not used here.
    auto done = [self = engine::Ref<UIUpdateForm>(this), path](bool success, auto) {
        if (UIUpdateForm* form = self.TryGet()) form->LoadComplete(path, success);
    };
    const auto& paths = PreloadPaths();
    const auto at = std::find(paths.begin(), paths.end(), path);
    // The place in the list decides the type. Retried paths come from the same list, so they are
    // found again and load as the same type as before.
    if (at - paths.begin() < static_cast<std::ptrdiff_t>(kPreloadTemplates))
        AssetLoader::LoadAsync<engine::Template>(path, done, ResourceLoadFlag::Reference);
    else
        AssetLoader::LoadAsync<engine::Sprite>(path, done, ResourceLoadFlag::Reference);
}

void UIUpdateForm::LoadComplete(const std::string& path, bool success) {
    if (_preloadsPending > 0) --_preloadsPending;
    if (success) {
        // Nine successes take off 0.99. Counting down from 1, eight leave 0.12 and the ninth 0.01,
        // which is under the 0.03 limit, so the game is entered on the last one. A failed load
        // takes nothing off, and its share is made up when the retry succeeds.
        percatage -= 0.11f;
        if (percatage <= 0.03f) {
            percatage = 0;
            ShowCover(false);
            EnterGame();
        }
        setProgress(percatage, 0, false);
    } else {
        _failedPreloads.push_back(path);
    }
    // Waits for the remaining answers, so that several failures lead to one question, which names
    // the first of them.
    if (_preloadsPending > 0 || _failedPreloads.empty()) return;
    // Every load has answered and some failed: without this the bar would wait below 100 % for ever.
    UIMsgBoxForm::Open(
        Format(Text(UpdataTextKey::ResInitFail), {engine::Boxed(_failedPreloads.front())}), Text(UpdataTextKey::Retry),
        Text(UpdataTextKey::QuitGame), Bound([](UIUpdateForm& form) {
            std::vector<std::string> again;
            // The list is emptied before the loads start, so it then collects the failures of this
            // retry alone. Paths that have already loaded are not asked for again.
            again.swap(form._failedPreloads);
            form._preloadsPending = again.size();
            for (const std::string& p : again) form.Preload(p);
        }),
        &update_form_detail::QuitApp, true);
}

void UIUpdateForm::EnterGame() {
    // Keeps the scene from being loaded twice should a later answer come this way again.
    if (_entered) return;
    _entered = true;
    UpdateManager::Instance().SetPreloadTotal(0);
    AppHook<AssetsHooks>::Current().LoadScene("Launch", engine::LoadSceneMode::Single);
}

}  // namespace Quorvan::Update
