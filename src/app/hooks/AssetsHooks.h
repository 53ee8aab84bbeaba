#pragma once

#include <functional>
#include <string>

#include "engine/objects/Scenes.h"
#include "engine/ui/UiForward.h"

// The kinds of sound of AudioPlayer.
enum class AudioTypeCode : int { None = 0, Ambient = 1, Music = 2, Sfx = 3, Speech = 4, UI = 5 };

// The audio player's switches and volumes: whether each kind plays, and the volume its slider shows.
struct AudioSwitches {
    bool MusicOpen = true;
    float MusicValue = 1.0f;
    bool SoundOpen = true;
    float SoundValue = 1.0f;
    bool SpeechOpen = true;
    float SpeechValue = 1.0f;
};

// What the app core uses of the assets, audio and effects layer: the effect manager, the skeletal model
// manager, the unit cache roots, the asset roots, the audio player and the scene loads of the asset
// manager. The assets layer implements it.
class AssetsHooks {
public:
    virtual ~AssetsHooks() = default;

    virtual void EffectManagerInitialize() = 0;
    virtual void EffectManagerUpdate(float deltaTime) = 0;
    virtual void EffectManagerHandleCache(float deltaTime) = 0;
    virtual void EffectManagerHandleDelete() = 0;
    virtual void EffectManagerUninitialize() = 0;

    virtual void SkeletonModelMgrInitialize() = 0;
    virtual void SkeletonModelMgrUpdate(float deltaTime) = 0;
    virtual void SkeletonModelMgrUninitialize() = 0;

    // The asset layer makes "[GameObjectPool]" (children "VFx" and "Unit") and "[GameEffectNode]" under the
    // program root when missing; the uninitialise destroys "[GameObjectPool]".
    virtual void SkeletonUnitRootInitialize() = 0;
    virtual void SkeletonUnitRootUninitialize() = 0;

    // Adds the asset roots' component to the manager root unless it has one.
    virtual void AddResourcesRoot(engine::SceneObject* managerRoot) = 0;

    // AudioPlayer: stores and applies one kind's volume; the per-frame step.
    virtual void SetVolume(AudioTypeCode kind, float volume) = 0;
    virtual void AudioUpdate() = 0;
    // AudioPlayer: background music ("Sound/Music/" + name), an interface sound ("Sound/UI/" + name), and
    // stopping one kind or every copy of one full request name.
    virtual void PlayMusic(const std::string& name, bool isStopOther) = 0;
    virtual void PlayUI(const std::string& name) = 0;
    // A looped sound of the ambient kind ("Sound/UI/" + name) mounted on an object.
    virtual void PlayAmbient(engine::SceneObject* staticGO, const std::string& name) = 0;
    virtual void Stop(AudioTypeCode kind) = 0;
    virtual void Stop(const std::string& clipName) = 0;

    // AssetManager.LoadScene and LoadSceneAsync; the callback gets whether the load succeeded.
    virtual void LoadScene(const std::string& name, engine::LoadSceneMode mode) = 0;
    virtual void LoadSceneAsync(const std::string& name, engine::LoadSceneMode mode,
                                std::function<void(bool)> callback) = 0;

    // The audio player's switches and volumes, which the settings panels and the start-up read and set.
    virtual AudioSwitches& Switches() = 0;
};
