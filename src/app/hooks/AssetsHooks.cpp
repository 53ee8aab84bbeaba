/*
 * Answers the assets, audio and effects calls by writing a line to CallLog, so that the order of
 * calls can be read back from there. Two groups do more: SetVolume keeps the volume of each kind,
 * and the scene loads really load through engine::Scenes.
 */
#include "app/hooks/AssetsHooks.h"

#include <cstdio>
#include <memory>

#include "app/core/CallLog.h"
#include "engine/objects/Scenes.h"

void AssetsHooks::EffectManagerInitialize() { CallLog::Add("EffectManager.Initialize"); }
// The time step is not logged, so the entry is the same for every frame.
void AssetsHooks::EffectManagerUpdate(float) { CallLog::Add("EffectManager.Update"); }
void AssetsHooks::EffectManagerHandleCache(float) { CallLog::Add("EffectManager.HandleCache"); }
void AssetsHooks::EffectManagerHandleDelete() { CallLog::Add("EffectManager.HandleDelete"); }
void AssetsHooks::EffectManagerUninitialize() { CallLog::Add("EffectManager.Uninitialize"); }

void AssetsHooks::SkeletonModelMgrInitialize() { CallLog::Add("SkeletonModelMgr.Initialize"); }
void AssetsHooks::SkeletonModelMgrUpdate(float) { CallLog::Add("SkeletonModelMgr.Update"); }
void AssetsHooks::SkeletonModelMgrUninitialize() { CallLog::Add("SkeletonModelMgr.Uninitialize"); }

void AssetsHooks::SkeletonUnitRootInitialize() { CallLog::Add("SkeletonUnitRoot.Initialize"); }
void AssetsHooks::SkeletonUnitRootUninitialize() { CallLog::Add("SkeletonUnitRoot.Uninitialize"); }

void AssetsHooks::AddResourcesRoot(engine::SceneObject*) { CallLog::Add("ResourcesRoot.Add"); }

void AssetsHooks::SetVolume(AudioTypeCode kind, float volume) {
    const int k = static_cast<int>(kind);
    // The bounds match AudioTypeCode, whose values run from 0 to 5. A number outside them is not
    // stored but is still logged.
    if (k >= 0 && k < 6) applied[k] = volume;
    // The text is formatted only when the log is on. Music at half volume gives
    // "AudioPlayer.SetVolume(2,0.50)".
    if (CallLog::Enabled()) {
        char text[64];
        std::snprintf(text, sizeof text, "AudioPlayer.SetVolume(%d,%.2f)", k, static_cast<double>(volume));
        CallLog::Add(text);
    }
}

void AssetsHooks::AudioUpdate() { CallLog::Add("AudioPlayer.Update"); }
void AssetsHooks::PlayMusic(const std::string& name, bool) { CallLog::Add("AudioPlayer.PlayMusic " + name); }
void AssetsHooks::PlayUI(const std::string& name) { CallLog::Add("AudioPlayer.PlayUI " + name); }
void AssetsHooks::PlayAmbient(engine::SceneObject* /*staticGO*/, const std::string& name) {
    CallLog::Add("AudioPlayer.PlayAmbient " + name);
}
void AssetsHooks::Stop(AudioTypeCode kind) {
    // The kind is logged as its number, so stopping Music reads "AudioPlayer.Stop 2".
    CallLog::Add("AudioPlayer.Stop " + std::to_string(static_cast<int>(kind)));
}
void AssetsHooks::Stop(const std::string& clipName) { CallLog::Add("AudioPlayer.Stop " + clipName); }

void AssetsHooks::LoadScene(const std::string& name, engine::LoadSceneMode mode) {
    // Logged before the load, so entries made during the load come after this one.
    CallLog::Add("AssetManager.LoadScene " + name);
    engine::Scenes::Load(name, mode);
}

void AssetsHooks::LoadSceneAsync(const std::string& name, engine::LoadSceneMode mode,
                                 std::function<void(bool)> callback) {
    CallLog::Add("AssetManager.LoadSceneAsync " + name);
    std::shared_ptr<engine::SceneLoadOp> op = engine::Scenes::LoadAsync(name, mode);
    // Without a callback the load has still been started; only the report is left out.
    if (!callback) return;
    // A load that is already over is reported before this method returns, so a caller must be
    // ready for its callback to run inside the call. Otherwise the listener below takes over the
    // callback and reports on completion.
    if (op->IsDone()) {
        callback(!op->Failed());
        return;
    }
    op->Completed.AddListener([cb = std::move(callback)](engine::AsyncOp& done) { cb(!done.Failed()); }).Release();
}
