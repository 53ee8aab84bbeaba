#pragma once

#include <functional>
#include <string>

#include "engine/objects/Scenes.h"

namespace engine {
class SceneObject;
}

// The kinds of sound of AudioPlayer.
enum class AudioTypeCode : int { None = 0, Ambient = 1, Music = 2, Sfx = 3, Speech = 4, UI = 5 };

// What the app core uses of the assets, audio and effects layer: the effect manager, the skeletal model
// manager, the unit cache roots, the asset roots, the audio player and the scene loads of the asset
// manager. The defaults record each call; scene loads go to the engine's scenes.
class AssetsHooks {
public:
    virtual ~AssetsHooks() = default;

    virtual void EffectManagerInitialize();
    virtual void EffectManagerUpdate(float deltaTime);
    virtual void EffectManagerHandleCache(float deltaTime);
    virtual void EffectManagerHandleDelete();
    virtual void EffectManagerUninitialize();

    virtual void SkeletonModelMgrInitialize();
    virtual void SkeletonModelMgrUpdate(float deltaTime);
    virtual void SkeletonModelMgrUninitialize();

    // The asset layer makes "[GameObjectPool]" (children "VFx" and "Unit") and "[GameEffectNode]" under the
    // program root when missing; the uninitialise destroys "[GameObjectPool]".
    virtual void SkeletonUnitRootInitialize();
    virtual void SkeletonUnitRootUninitialize();

    // Adds the asset roots' component to the manager root unless it has one.
    virtual void AddResourcesRoot(engine::SceneObject* managerRoot);

    // AudioPlayer: stores and applies one kind's volume; the per-frame step.
    virtual void SetVolume(AudioTypeCode kind, float volume);
    virtual void AudioUpdate();
    // AudioPlayer: background music ("Sound/Music/" + name), an interface sound ("Sound/UI/" + name), and
    // stopping one kind or every copy of one full request name.
    virtual void PlayMusic(const std::string& name, bool isStopOther);
    virtual void PlayUI(const std::string& name);
    // A looped sound of the ambient kind ("Sound/UI/" + name) mounted on an object.
    virtual void PlayAmbient(engine::SceneObject* staticGO, const std::string& name);
    virtual void Stop(AudioTypeCode kind);
    virtual void Stop(const std::string& clipName);

    // AssetManager.LoadScene and LoadSceneAsync; the callback gets whether the load succeeded.
    virtual void LoadScene(const std::string& name, engine::LoadSceneMode mode);
    virtual void LoadSceneAsync(const std::string& name, engine::LoadSceneMode mode,
                                std::function<void(bool)> callback);

    // The audio player's switches and volumes.
    bool MusicOpen = true;
    float MusicValue = 1.0f;
    bool SoundOpen = true;
    float SoundValue = 1.0f;
    bool SpeechOpen = true;
    float SpeechValue = 1.0f;
    // The last volume applied per kind (index by the kind's value).
    float applied[6] = {1, 1, 1, 1, 1, 1};
};
