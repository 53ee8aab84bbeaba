#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/hooks/AssetsHooks.h"
#include "assets/audio/AudioClipManager.h"
#include "engine/audio/SoundSource.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"

class AudioPlayParamFactory;

// One play request, pooled by its factory.
class AudioPlayParam {
public:
    explicit AudioPlayParam(AudioPlayParamFactory* owner) : _owner(owner) { Reset(); }

    // Computed on first use and kept until the name or the kind changes.
    const std::string& FilePath();
    const std::string& Name() const { return _name; }
    void SetName(const std::string& name);
    AudioTypeCode TargetType() const { return _targetType; }
    void SetTargetType(AudioTypeCode type);

    engine::Ref<engine::SceneObject> MountPointGo;
    bool IsLoop = false;
    float Volume = 1.0f;
    float Pitch = 1.0f;
    float Priority = 1.0f;
    bool IsAllowMulti = false;

    void Reset();
    // Back to the factory's free list.
    void Free();
    std::string ToString() { return FilePath(); }

private:
    std::string _filePath;
    bool _filePathKnown = false;
    std::string _name;
    AudioTypeCode _targetType = AudioTypeCode::None;
    AudioPlayParamFactory* _owner = nullptr;
};

// The request pool: requests are made only while none is free.
class AudioPlayParamFactory {
public:
    AudioPlayParamFactory() { _cache.reserve(16); }
    AudioPlayParam* New();
    void Free(AudioPlayParam* param);
    // How many requests were ever made.
    std::size_t CreatedCount() const { return _all.size(); }
    std::size_t FreeCount() const { return _cache.size(); }

private:
    std::vector<std::unique_ptr<AudioPlayParam>> _all;
    std::vector<AudioPlayParam*> _cache;
};

// One of the 12 channels: a child object with a sound source.
class AudioChannelInfo {
public:
    AudioChannelInfo(int id, engine::SoundSource* source);

    void Play(AudioPlayParam* param);
    // Only a playing channel finishes.
    void Stop();
    void Update();
    void OnPlayFinished();
    void OnAudioClipLoadFinished(const std::shared_ptr<AudioClipInfo>& info);
    void RefreshPlayParam();

    bool IsPlaying() const { return _isPlaying; }
    bool IsLoading() const { return _isLoading; }
    AudioPlayParam* Param() const { return _param; }
    int Id() const { return _id; }
    engine::SoundSource* Source() const { return _audioSrc.TryGet(); }

private:
    AudioClipHandler Handler() { return AudioClipHandler(this, &AudioChannelInfo::OnAudioClipLoadFinished); }

    int _id = 0;
    engine::Ref<engine::SoundSource> _audioSrc;
    engine::Ref<engine::SceneObject> _audioSrcObject;
    std::shared_ptr<AudioClipInfo> _info;
    AudioPlayParam* _param = nullptr;
    engine::Ref<engine::SceneObject> _mount;
    bool _isPlaying = false;
    bool _isLoading = false;
};

// Gives each request an idle channel or queues it (oldest first to start), follows mounts and frees the
// channels whose sound ended. Main thread only.
class AudioChannelManager {
public:
    static constexpr int kChannelCount = 12;

    AudioChannelManager();

    void Play(AudioPlayParam* param);
    bool AddToChannel(AudioPlayParam* param);
    void StopAll();
    void Stop(AudioTypeCode typCode);
    // The full request name, folder included.
    void Stop(const std::string& clipName);
    void SetVolume(AudioTypeCode typCode, float value);
    void SetVolume(float value);
    void Update();
    engine::SceneObject* RootGo() const { return _channelRootGo.TryGet(); }

    const std::vector<AudioChannelInfo*>& IdleList() const { return _idleList; }
    const std::vector<AudioChannelInfo*>& BusyList() const { return _busyList; }
    const std::vector<AudioPlayParam*>& WaitList() const { return _waitParamList; }

private:
    std::vector<std::unique_ptr<AudioChannelInfo>> _channels;
    std::vector<AudioChannelInfo*> _idleList;
    std::vector<AudioChannelInfo*> _busyList;
    std::vector<AudioPlayParam*> _waitParamList;  // newest first
    engine::Ref<engine::SceneObject> _channelRootGo;
};

// The client's one way to play sound. The channels come into being on first use in the current runtime.
class AudioPlayer {
public:
    static void PlayMusic(const std::string& name, bool isStopOther);
    static void PlayUI(const std::string& name);
    static void PlayAmbient(engine::SceneObject* staticGO, const std::string& name);
    static void PlaySpeech(engine::SceneObject* dynamicGO, const std::string& name);
    static void PlaySfx(engine::SceneObject* charGo, const std::string& name);

    static void Update();
    static void StopAll();
    static void Stop(AudioTypeCode typCode);
    static void Stop(const std::string& clipName);
    static void SetVolume(AudioTypeCode code, float value);
    static float GetVolume(AudioTypeCode code);
    static void SetVolume(float value);

    static AudioChannelManager& ChannelManager();
    static AudioPlayParamFactory& ParamFactory();
    static bool HasChannels();

    // Kept for start-up and the settings screen; the player reads none of them.
    static bool MusicOpen;
    static float MusicValue;
    static bool SoundOpen;
    static float SoundValue;
    static bool SpeechOpen;
    static float SpeechValue;

    static void ResetStatics();

private:
    static void Submit(AudioTypeCode kind, const std::string& name, bool loop, bool allowMulti,
                       engine::SceneObject* mount, float volume);
};
