/*
 * Writes the calls it receives into CallLog as text lines, so a test can check the order in which
 * the app drives its managers, audio and scenes. InSlot puts the double in place on demand.
 * Manager and play calls end at the log, while volumes are also stored and scene loads really run
 * in the engine.
 */
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "engine/objects/Scenes.h"

// The assets layer as a test stands it in: each manager and audio call recorded in CallLog, the last
// volume applied per kind kept in `applied`, and the scene loads going to the engine's scenes.
class RecordingAssetsHooks : public AssetsHooks {
public:
    // The double in the slot: the one installed, or a fresh one installed now.
    static RecordingAssetsHooks& InSlot() {
        // The cast also gives null when hooks of another type are installed, and those are then
        // replaced by the fresh double.
        if (auto* installed = dynamic_cast<RecordingAssetsHooks*>(AppHook<AssetsHooks>::Installed())) return *installed;
        auto made = std::make_shared<RecordingAssetsHooks>();
        AppHook<AssetsHooks>::Set(made);
        // The local pointer ends here, so the reference is good only as long as the slot keeps the
        // double.
        return *made;
    }

    void EffectManagerInitialize() override { CallLog::Add("EffectManager.Initialize"); }
    void EffectManagerUpdate(float) override { CallLog::Add("EffectManager.Update"); }
    void EffectManagerHandleCache(float) override { CallLog::Add("EffectManager.HandleCache"); }
    void EffectManagerHandleDelete() override { CallLog::Add("EffectManager.HandleDelete"); }
    void EffectManagerUninitialize() override { CallLog::Add("EffectManager.Uninitialize"); }

    void SkeletonModelMgrInitialize() override { CallLog::Add("SkeletonModelMgr.Initialize"); }
    void SkeletonModelMgrUpdate(float) override { CallLog::Add("SkeletonModelMgr.Update"); }
    void SkeletonModelMgrUninitialize() override { CallLog::Add("SkeletonModelMgr.Uninitialize"); }

    void SkeletonUnitRootInitialize() override { CallLog::Add("SkeletonUnitRoot.Initialize"); }
    void SkeletonUnitRootUninitialize() override { CallLog::Add("SkeletonUnitRoot.Uninitialize"); }

    void AddResourcesRoot(engine::SceneObject*) override { CallLog::Add("ResourcesRoot.Add"); }

    void SetVolume(AudioTypeCode kind, float volume) override {
        const int k = static_cast<int>(kind);
        // A kind outside 0..5 is still logged but not stored. The entries start at 1, so reading 1
        // does not prove that a volume was set.
        if (k >= 0 && k < 6) applied[k] = volume;
        if (CallLog::Enabled()) {
            char text[64];
            // Kind 2 at 0.456 is logged as "AudioPlayer.SetVolume(2,0.46)"; compare with `applied`
            // for the exact value.
            std::snprintf(text, sizeof text, "AudioPlayer.SetVolume(%d,%.2f)", k, static_cast<double>(volume));
            CallLog::Add(text);
        }
    }
    void AudioUpdate() override { CallLog::Add("AudioPlayer.Update"); }
    // The flag is left out of the line, so the log can't tell two calls apart by it.
    void PlayMusic(const std::string& name, bool) override { CallLog::Add("AudioPlayer.PlayMusic " + name); }
    void PlayUI(const std::string& name) override { CallLog::Add("AudioPlayer.PlayUI " + name); }
    void PlayAmbient(engine::SceneObject*, const std::string& name) override {
        CallLog::Add("AudioPlayer.PlayAmbient " + name);
    }
    void Stop(AudioTypeCode kind) override { CallLog::Add("AudioPlayer.Stop " + std::to_string(static_cast<int>(kind))); }
    void Stop(const std::string& clipName) override { CallLog::Add("AudioPlayer.Stop " + clipName); }

    void LoadScene(const std::string& name, engine::LoadSceneMode mode) override {
        CallLog::Add("AssetManager.LoadScene " + name);
        engine::Scenes::Load(name, mode);
    }
    void LoadSceneAsync(const std::string& name, engine::LoadSceneMode mode,
                        std::function<void(bool)> callback) override {
        // Logged before the load starts, so lines written during the load come after this one.
        CallLog::Add("AssetManager.LoadSceneAsync " + name);
        std::shared_ptr<engine::SceneLoadOp> op = engine::Scenes::LoadAsync(name, mode);
        // The load has already started, so leaving out the callback only means that nobody is told
        // of its end.
        if (!callback) return;
        // A finished load is answered inside this call, an unfinished one later through Completed,
        // so callers must cope with both. Either way the callback gets true for success.
        if (op->IsDone()) {
            callback(!op->Failed());
            return;
        }
        op->Completed.AddListener([cb = std::move(callback)](engine::AsyncOp& done) { cb(!done.Failed()); }).Release();
    }

    // Hands out the member itself, so a change made by the test or by the app is seen by the
    // other.
    AudioSwitches& Switches() override { return switches; }

    AudioSwitches switches;
    // The last volume applied per kind (index by the kind's value).
    float applied[6] = {1, 1, 1, 1, 1, 1};
};
