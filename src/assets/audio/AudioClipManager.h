#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/hooks/AssetsHooks.h"
#include "engine/assets/AssetTypes.h"
#include "foundation/Callback.h"
#include "foundation/kit/AutoCleaner.h"
#include "foundation/kit/ObjectUsedInfo.h"
#include "hashmap/Map.h"

class AudioClipInfo;
using AudioClipHandler = Callback<std::shared_ptr<AudioClipInfo>>;

// One audio file: its clip (or the knowledge that the path has none), its users and who waits for it.
class AudioClipInfo : public IAutoCleanInfo, public std::enable_shared_from_this<AudioClipInfo> {
public:
    explicit AudioClipInfo(std::string clipPath) : _clipPath(std::move(clipPath)) {}

    const std::string& ClipPath() const { return _clipPath; }
    const std::shared_ptr<engine::SoundClip>& Clip() const { return _clip; }
    bool IsEmptyClip() const { return _isEmptyClip; }
    void SetLoaded(std::shared_ptr<engine::SoundClip> clip);

    // Both ignore the null handler; removal takes out the first handler equal to the given one.
    void AddLoadedCallBack(const AudioClipHandler& handler);
    void RemoveLoadedCallback(const AudioClipHandler& handler);
    std::size_t CallBackCount() const { return _callBackList.size(); }
    // Every handler in order of registration, then none are left.
    void DoLoadedCallBack();
    // Drops the clip reference; never throws.
    void Destory();

    void StartUsed() { _objectUsedInfo.BeginUsed(); }
    void EndUsed() { _objectUsedInfo.EndUsed(); }

    bool WillBeCleared() const override { return _objectUsedInfo.RefCount() < 1; }
    const ObjectUsedInfo& UsedTimeInfo() const override { return _objectUsedInfo; }
    ObjectUsedInfo& UsedTimeInfo() { return _objectUsedInfo; }

private:
    std::shared_ptr<engine::SoundClip> _clip;
    bool _isEmptyClip = false;
    std::string _clipPath;
    ObjectUsedInfo _objectUsedInfo;
    std::vector<AudioClipHandler> _callBackList;
};

// One record per audio file path with its users; records nobody uses are dropped by the sweep, by the
// automatic cleaner or by name. Every loaded record stays in the sweep list. Main thread only.
class AudioClipManager {
public:
    using List = std::vector<std::shared_ptr<AudioClipInfo>>;

    // Made and initialised on first use.
    static AudioClipManager& SharedInstance();
    static bool HasInstance();
    static void ResetStatics();

    AudioClipManager() = default;
    // Unregisters its sweep list, so the registry never refers to a freed list.
    ~AudioClipManager();
    AudioClipManager(const AudioClipManager&) = delete;
    AudioClipManager& operator=(const AudioClipManager&) = delete;

    void Initialize();

    // True when `onLoaded` ran inside the call for a record that already existed.
    bool LoadAudio(const std::string& filePath, const AudioClipHandler& onLoaded);
    void UnLoadAudio(const std::string& filePath, const AudioClipHandler& onLoaded, bool bDestory);
    void UnLoadAudio(const std::string& audioName, AudioTypeCode type);
    void UnLoadAudios(const std::vector<std::string>* audioNames, AudioTypeCode type);
    // `callBack` runs once: at once for an absent or empty list, else after the last clip.
    void PreLoadList(const std::vector<std::string>* filePathList, AudioTypeCode type, const Callback<>& callBack);
    void Sweep();
    std::string Infomation() const;
    void RemoveAudio(const std::shared_ptr<AudioClipInfo>& info);
    bool OnAutoCleanerRemoveTextureHandler(const std::shared_ptr<AudioClipInfo>& info);
    std::int32_t GetRemainCount() const { return _remainCount; }

    std::shared_ptr<AudioClipInfo> Find(const std::string& filePath) const;
    const List& SweepList() const { return _audioCache; }
    List& SweepList() { return _audioCache; }

    static constexpr float kLifeTime = 600.0f;
    static constexpr float kTickInterval = 10.0f;

private:
    void Forget(const std::shared_ptr<AudioClipInfo>& info);
    void LeaveSweepList(const std::shared_ptr<AudioClipInfo>& info);

    List _audioCache;
    Map<std::string, std::shared_ptr<AudioClipInfo>> _audioDictWithPath;
    std::int32_t _remainCount = 0;
    bool registered_ = false;
};

// Loads clip records through the asset manager and keeps the immortal paths the sweep never unloads.
class AudioAssetsLoader {
public:
    static void InitEmptyAudio();
    static const std::shared_ptr<engine::SoundClip>& EmptyAudioClip();
    static void Load(const std::shared_ptr<AudioClipInfo>& info);
    static bool EnableUnload(const std::string& dataPath);
    static const std::vector<std::string>& ImmortalList();
    static void PreLoadImmortal(const Callback<>& finishedCallBack);
    static void SetImmortalPool(const std::string& name, AudioTypeCode code);
    static void RemoveImmortal(const std::string& name, AudioTypeCode code);
    static void ClearImmortalList();
    static std::int32_t GetRemainCount();
    static void ResetStatics();
};
