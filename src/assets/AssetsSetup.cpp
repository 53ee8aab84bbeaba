/*
 * Connects the asset layer to the app core and the UI framework. InstallAssets registers the
 * component types and the static reset, then puts a loader, a hooks object and a sound hook into
 * their slots. From then on calls from the core pass through the hooks object, which forwards them
 * to the effect, model, audio and asset managers and writes many of them to CallLog first. The
 * hooks object itself holds only the audio switches; the managers keep their own state, and
 * ResetAssetsStatics clears the layer's static part in a fixed order.
 */
#include "assets/AssetsSetup.h"

#include <cstdio>
#include <memory>

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "assets/AssetsServices.h"
#include "assets/AssetsTypes.h"
#include "assets/audio/AudioClipManager.h"
#include "assets/audio/AudioPlayer.h"
#include "assets/audio/AutoCleanerManager.h"
#include "assets/effects/Effect.h"
#include "assets/effects/EffectManager.h"
#include "assets/effects/SkeletonUnitRoot.h"
#include "assets/effects/VisualScripts.h"
#include "assets/models/SkeletonModelMgr.h"
#include "assets/loading/AssetManager.h"
#include "assets/loading/ResourcesRoot.h"
#include "engine/objects/SceneObject.h"
#include "assets/loading/AssetLoadFailures.h"
#include "engine/runtime/StaticResets.h"
#include "engine/runtime/TypeRegistry.h"
#include "ui/hooks/AssetLoader.h"
#include "ui/hooks/UiSoundHooks.h"

namespace {

void ResetAssetsStatics() {
    // The channels first (they hold clip records), then the clip cache (it unregisters its cleaner).
    AudioPlayer::ResetStatics();
    // Has to run before AutoCleanerManager is reset: the clip manager's destructor removes a
    // registration that points at its own list, and it needs the registry for that.
    AudioClipManager::ResetStatics();
    AudioAssetsLoader::ResetStatics();
    AutoCleanerManager::ResetStatics();
    AssetLoadFailures::ResetStatics();
    Effect::mGuid = 0;
    SkeletonUnitRoot::ResetStatics();
    NeonLamp::Instance.Reset();
}

// The app core's view of the asset layer: the effect and model managers, the unit cache roots, the audio
// player, the resources root and the scene loads of the asset manager. Each manager call is also recorded,
// so the hub's frame order stays visible.
class AssetLayerHooks : public AssetsHooks {
public:
    void EffectManagerInitialize() override {
        // The entry is written before the call, so whatever the manager logs itself comes after
        // it. The other recorded calls keep the same order.
        CallLog::Add("EffectManager.Initialize");
        EffectManager::Initialize();
    }
    void EffectManagerUpdate(float deltaTime) override {
        CallLog::Add("EffectManager.Update");
        EffectManager::Instance().Update(deltaTime);
    }
    void EffectManagerHandleCache(float deltaTime) override {
        CallLog::Add("EffectManager.HandleCache");
        EffectManager::Instance().HandleCache(deltaTime);
    }
    void EffectManagerHandleDelete() override {
        CallLog::Add("EffectManager.HandleDelete");
        EffectManager::Instance().HandleDelete();
    }
    void EffectManagerUninitialize() override {
        CallLog::Add("EffectManager.Uninitialize");
        EffectManager::Uninitialize();
    }
    void SkeletonModelMgrInitialize() override {
        CallLog::Add("SkeletonModelMgr.Initialize");
        SkeletonModelMgr::Initialize();
    }
    void SkeletonModelMgrUpdate(float deltaTime) override {
        CallLog::Add("SkeletonModelMgr.Update");
        SkeletonModelMgr::Instance().Update(deltaTime);
    }
    void SkeletonModelMgrUninitialize() override {
        CallLog::Add("SkeletonModelMgr.Uninitialize");
        SkeletonModelMgr::Uninitialize();
    }
    void SkeletonUnitRootInitialize() override {
        CallLog::Add("SkeletonUnitRoot.Initialize");
        SkeletonUnitRoot::Initialize();
    }
    void SkeletonUnitRootUninitialize() override {
        CallLog::Add("SkeletonUnitRoot.Uninitialize");
        SkeletonUnitRoot::Uninitialize();
    }
    void AddResourcesRoot(engine::SceneObject* managerRoot) override {
        CallLog::Add("ResourcesRoot.Add");
        // An object gets at most one ResourcesRoot from here: a null root or a repeated call adds
        // nothing, though the log entry is written either way.
        if (managerRoot != nullptr && managerRoot->GetComponent<ResourcesRoot>() == nullptr) {
            managerRoot->AddComponent<ResourcesRoot>();
        }
    }
    // Volume changes, interface and ambient sounds and stops are forwarded without a log entry.
    void SetVolume(AudioTypeCode kind, float volume) override { AudioPlayer::SetVolume(kind, volume); }
    void AudioUpdate() override {
        CallLog::Add("AudioPlayer.Update");
        AudioPlayer::Update();
    }
    void PlayMusic(const std::string& name, bool isStopOther) override {
        // The name is part of the entry, so playing "Title" is logged as "AudioPlayer.PlayMusic
        // Title" and a search for the bare call name does not match it.
        CallLog::Add("AudioPlayer.PlayMusic " + name);
        AudioPlayer::PlayMusic(name, isStopOther);
    }
    void PlayUI(const std::string& name) override { AudioPlayer::PlayUI(name); }
    void PlayAmbient(engine::SceneObject* staticGO, const std::string& name) override {
        AudioPlayer::PlayAmbient(staticGO, name);
    }
    void Stop(AudioTypeCode kind) override { AudioPlayer::Stop(kind); }
    void Stop(const std::string& clipName) override { AudioPlayer::Stop(clipName); }
    void LoadScene(const std::string& name, engine::LoadSceneMode mode) override {
        CallLog::Add("AssetManager.LoadScene " + name);
        AssetManager::sharedInstance()->LoadScene(name, mode);
    }
    void LoadSceneAsync(const std::string& name, engine::LoadSceneMode mode,
                        std::function<void(bool)> callback) override {
        CallLog::Add("AssetManager.LoadSceneAsync " + name);
        AssetManager::sharedInstance()->LoadSceneAsync(name, mode, std::move(callback));
    }
    // Returns a reference to the object's own switches, so callers read and change them in place;
    // InstallAssets relies on this to carry them over.
    AudioSwitches& Switches() override { return switches_; }

private:
    AudioSwitches switches_;
};

// The UI framework's sound components play through the audio player.
class AudioUiSound : public UiSoundHooks {
public:
    // Goes straight to the player, so UI sounds do not depend on which assets hooks are installed.
    void PlayUI(const std::string& name) override { AudioPlayer::PlayUI(name); }
};

}  // namespace

void RegisterAssetsStatics() {
    // Reached many times, from InstallAssets and from each access to the audio loader's state,
    // with the same name and function every time.
    engine::StaticResets::Register("assets", &ResetAssetsStatics);
}

void InstallAssets() {
    RegisterAssetsStatics();
    // Runs on every InstallAssets call, so that the types are also present when the current
    // runtime has changed since the last one.
    assets::RegisterTypes();
    AssetLoader::Set(std::make_shared<AssetManagerLoader>());
    // A repeated call builds a new hooks object, which starts with default switches until the old
    // ones are copied in.
    auto hooks = std::make_shared<AssetLayerHooks>();
    // Keep the switches and values the start-up may already have stored.
    if (AssetsHooks* old = AppHook<AssetsHooks>::Installed()) hooks->Switches() = old->Switches();
    // Must follow the copy above, because the old object is read through a raw pointer and this
    // call takes it out of the slot. A MusicValue of 0.3 stored before a second InstallAssets is
    // therefore still 0.3 after it.
    AppHook<AssetsHooks>::Set(hooks);
    HookSlot<UiSoundHooks>::Set(std::make_shared<AudioUiSound>());
}
