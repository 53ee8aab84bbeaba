/*
 * Loads sound clips by path and shares each one through a record with a use count. LoadAudio finds
 * or creates the record, AudioAssetsLoader fetches the clip and runs the waiting handlers, and
 * UnLoadAudio gives a use back. A record sits both in the path dictionary, for lookup, and in
 * _audioCache, for cleaning, so removal has to cover both. The cleaner registry points at
 * _audioCache, which the manager must therefore unregister before it goes. Paths on the static
 * immortal list are passed over by Sweep.
 */
#include "assets/audio/AudioClipManager.h"

#include <algorithm>
#include <exception>

#include "assets/AssetsServices.h"
#include "assets/audio/AutoCleanerManager.h"
#include "assets/loading/AssetManager.h"
#include "assets/loading/AssetUtils.h"
#include "foundation/CompositeFormat.h"
#include "foundation/FLogger.h"

namespace {

struct AudioAssetsLoaderState {
    // Null until InitEmptyAudio has run, and again after ResetStatics.
    std::shared_ptr<engine::SoundClip> emptyAudioClip;
    // Holds full file paths, not clip names, and each path once.
    std::vector<std::string> immortalList;
    std::int32_t remainCount = 0;
};

AudioAssetsLoaderState& AudioLoaderState() {
    // Registering on every access makes sure the reset is known before there is any state to
    // clear.
    RegisterAssetsStatics();
    static AudioAssetsLoaderState state;
    return state;
}

std::unique_ptr<AudioClipManager>& AudioClipManagerInstance() {
    // A pointer instead of a plain static object lets ResetStatics destroy the manager and the
    // next SharedInstance build a new one.
    static std::unique_ptr<AudioClipManager> instance;
    return instance;
}

}  // namespace

// ---- AudioClipInfo ------------------------------------------------------------------------------------

void AudioClipInfo::SetLoaded(std::shared_ptr<engine::SoundClip> clip) {
    _clip = std::move(clip);
    // Tells a finished load without a clip from one still under way, as _clip is null in both
    // cases. LoadAudio depends on this difference.
    _isEmptyClip = _clip == nullptr;
}

void AudioClipInfo::AddLoadedCallBack(const AudioClipHandler& handler) {
    if (handler.IsNull()) return;
    // Duplicates are kept: a handler added twice runs twice, and RemoveLoadedCallback takes out
    // one of them.
    _callBackList.push_back(handler);
}

void AudioClipInfo::RemoveLoadedCallback(const AudioClipHandler& handler) {
    if (handler.IsNull()) return;
    auto it = std::find(_callBackList.begin(), _callBackList.end(), handler);
    if (it != _callBackList.end()) _callBackList.erase(it);
}

void AudioClipInfo::DoLoadedCallBack() {
    // A handler may register or remove handlers of this record: it runs over the list as it was.
    std::vector<AudioClipHandler> handlers;
    // The swap also empties the list, so each registration runs once, and a handler added during
    // the loop waits for the next DoLoadedCallBack.
    handlers.swap(_callBackList);
    // Keeps the record alive if a handler makes the manager drop it. This needs a record owned by
    // a shared_ptr, as LoadAudio creates it.
    const std::shared_ptr<AudioClipInfo> self = shared_from_this();
    for (const AudioClipHandler& handler : handlers) {
        if (!handler.IsNull()) handler(self);
    }
}

// Leaves _isEmptyClip as it was, so a record whose clip was dropped would look like one still
// loading. The manager therefore takes a record out of the dictionary before calling this.
void AudioClipInfo::Destory() {
    try {
        std::shared_ptr<engine::SoundClip> dropped = std::move(_clip);
        _clip.reset();
    } catch (const std::exception& e) {
        _clip.reset();
        FLogger::LogError(std::string("AudioClipInfo.Destory  ") + e.what());
    }
}

// ---- AudioClipManager ---------------------------------------------------------------------------------

AudioClipManager& AudioClipManager::SharedInstance() {
    auto& instance = AudioClipManagerInstance();
    if (!instance) {
        RegisterAssetsStatics();
        // Stored before Initialize runs, so a call back into SharedInstance from there finds this
        // instance.
        instance = std::make_unique<AudioClipManager>();
        instance->Initialize();
    }
    return *instance;
}

// Asks without creating the manager, which SharedInstance would do.
bool AudioClipManager::HasInstance() { return AudioClipManagerInstance() != nullptr; }

void AudioClipManager::ResetStatics() { AudioClipManagerInstance().reset(); }

AudioClipManager::~AudioClipManager() {
    if (!registered_) return;
    // The registry may already be gone, hence the null test. If it is there, it must lose its
    // pointer to _audioCache before that member is destroyed.
    if (auto registry = AutoCleanerManager::Current()) registry->RemoveCleaner<AudioClipInfo>(&_audioCache);
}

void AudioClipManager::Initialize() {
    if (registered_) return;
    // Hands out the address of _audioCache and a lambda holding this, so the manager must stay at
    // one address while it is registered.
    AutoCleanerManager::SharedInstance()->AddCleaner<AudioClipInfo>(
        &_audioCache, [this](const std::shared_ptr<AudioClipInfo>& info) { return OnAutoCleanerRemoveTextureHandler(info); },
        kLifeTime, kTickInterval);
    registered_ = true;
}

std::shared_ptr<AudioClipInfo> AudioClipManager::Find(const std::string& filePath) const {
    std::shared_ptr<AudioClipInfo> info;
    _audioDictWithPath.TryGetValue(filePath, info);
    return info;
}

// Every call takes one use, whatever it returns, and needs a matching UnLoadAudio. True means the
// clip was already settled and the handler has run; false means the call started a load or joined
// one.
bool AudioClipManager::LoadAudio(const std::string& filePath, const AudioClipHandler& onLoaded) {
    if (std::shared_ptr<AudioClipInfo> info = Find(filePath)) {
        // A load that gave no clip counts as settled: the handler gets the empty record and no new
        // load is tried.
        if (info->Clip() || info->IsEmptyClip()) {
            // Counted before the handler runs, so the new use is already held if the handler
            // unloads or sweeps.
            info->StartUsed();
            if (!onLoaded.IsNull()) onLoaded(info);
            return true;
        }
        // Still loading: wait with the others.
        info->AddLoadedCallBack(onLoaded);
        info->StartUsed();
        return false;
    }
    auto info = std::make_shared<AudioClipInfo>(filePath);
    // Entered before loading, because the load runs the handlers synchronously: one that asks for
    // the same path must find this record and not create a second.
    _audioDictWithPath.SetItem(filePath, info);
    info->AddLoadedCallBack(onLoaded);
    info->StartUsed();
    _audioCache.push_back(info);
    AudioAssetsLoader::Load(info);
    // False even though the synchronous load has already run the handler.
    return false;
}

void AudioClipManager::UnLoadAudio(const std::string& filePath, const AudioClipHandler& onLoaded, bool bDestory) {
    std::shared_ptr<AudioClipInfo> info = Find(filePath);
    if (!info) return;
    info->EndUsed();
    info->RemoveLoadedCallback(onLoaded);
    // With two users, the first call lowers the count to 1 and keeps the record; the second
    // reaches 0 and removes it if bDestory is set. Otherwise the unused record stays for a later
    // sweep. The immortal list is not consulted here.
    if (bDestory && info->UsedTimeInfo().RefCount() < 1) RemoveAudio(info);
}

void AudioClipManager::LeaveSweepList(const std::shared_ptr<AudioClipInfo>& info) {
    auto it = std::find(_audioCache.begin(), _audioCache.end(), info);
    if (it != _audioCache.end()) _audioCache.erase(it);
}

void AudioClipManager::Forget(const std::shared_ptr<AudioClipInfo>& info) {
    auto held = Find(info->ClipPath());
    // Compares the records, not just the path: a newer record under the same path must stay.
    if (held == info) _audioDictWithPath.Remove(info->ClipPath());
}

// The argument must not be a reference to an element of _audioCache, because the erase would move
// another record into its place before Destory runs.
void AudioClipManager::RemoveAudio(const std::shared_ptr<AudioClipInfo>& info) {
    if (!info) return;
    Forget(info);
    LeaveSweepList(info);
    info->Destory();
}

void AudioClipManager::UnLoadAudio(const std::string& audioName, AudioTypeCode type) {
    std::shared_ptr<AudioClipInfo> info = Find(AssetUtils::GetAudioFilePath(audioName, type));
    // Unlike the overload by path, this one ignores the use count and drops the clip even while it
    // is in use.
    if (!info || std::find(_audioCache.begin(), _audioCache.end(), info) == _audioCache.end()) return;
    Forget(info);
    info->Destory();
    LeaveSweepList(info);
}

void AudioClipManager::UnLoadAudios(const std::vector<std::string>* audioNames, AudioTypeCode type) {
    if (!audioNames) return;
    for (const std::string& name : *audioNames) UnLoadAudio(name, type);
}

void AudioClipManager::PreLoadList(const std::vector<std::string>* filePathList, AudioTypeCode type,
                                   const Callback<>& callBack) {
    // With nothing to load no handler would ever run, so the callback is called here.
    if (!filePathList || filePathList->empty()) {
        if (!callBack.IsNull()) callBack();
        return;
    }
    // Set to the full length before the first load, since loads run the handler synchronously. For
    // three names it goes 3, 2, 1, 0 and the callback runs inside the last LoadAudio. A name
    // listed twice is counted twice and also reported twice.
    _remainCount = static_cast<std::int32_t>(filePathList->size());
    const AudioClipHandler handler([this, callBack](const std::shared_ptr<AudioClipInfo>&) {
        --_remainCount;
        if (_remainCount <= 0 && !callBack.IsNull()) callBack();
    });
    // The names are copied: a callback may change the caller's list.
    const std::vector<std::string> names = *filePathList;
    // Each preloaded name holds one use, so Sweep keeps the clip until that use is given back.
    for (const std::string& name : names) LoadAudio(AssetUtils::GetAudioFilePath(name, type), handler);
}

void AudioClipManager::Sweep() {
    // Walks backwards so that erasing an entry does not shift the ones still to be visited.
    for (std::size_t i = _audioCache.size(); i-- > 0;) {
        // Skips an index that is past the end because the list shrank during the walk.
        if (i >= _audioCache.size()) continue;
        std::shared_ptr<AudioClipInfo> info = _audioCache[i];
        // Both conditions are needed: an immortal path stays loaded even with a count of 0.
        if (info->UsedTimeInfo().RefCount() < 1 && AudioAssetsLoader::EnableUnload(info->ClipPath())) {
            Forget(info);
            info->Destory();
            _audioCache.erase(_audioCache.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

std::string AudioClipManager::Infomation() const {
    // One record with two uses gives "AudioManager:1" and then a line such as
    // "Sound/Music/Title:2".
    std::string text = Format("AudioManager:{0}\r\n", _audioDictWithPath.Count());
    for (const auto& pair : _audioDictWithPath) {
        text += Format("{0}:{1}\r\n", pair.Key, pair.Value->UsedTimeInfo().RefCount());
    }
    return text;
}

// Called by the cleaner for _audioCache. It does the work of RemoveAudio except for taking the
// record out of that list.
bool AudioClipManager::OnAutoCleanerRemoveTextureHandler(const std::shared_ptr<AudioClipInfo>& info) {
    if (!info) return true;
    Forget(info);
    info->Destory();
    return true;
}

// ---- AudioAssetsLoader --------------------------------------------------------------------------------

void AudioAssetsLoader::InitEmptyAudio() {
    AudioLoaderState().emptyAudioClip =
        AssetManager::sharedInstance()->Load<engine::SoundClip>(std::string(AssetConstDefine::Empty_Sound));
}

const std::shared_ptr<engine::SoundClip>& AudioAssetsLoader::EmptyAudioClip() { return AudioLoaderState().emptyAudioClip; }

void AudioAssetsLoader::Load(const std::shared_ptr<AudioClipInfo>& info) {
    if (!info) return;
    // The result is stored before the handlers run, so they see the clip or the empty mark. They
    // run for a null result too, which lets preload counts reach zero when a clip is missing.
    info->SetLoaded(AssetManager::sharedInstance()->Load<engine::SoundClip>(info->ClipPath()));
    info->DoLoadedCallBack();
}

bool AudioAssetsLoader::EnableUnload(const std::string& dataPath) {
    const auto& list = AudioLoaderState().immortalList;
    // True when the path is not on the immortal list; the comparison is exact, so callers must
    // pass the full path.
    return std::find(list.begin(), list.end(), dataPath) == list.end();
}

const std::vector<std::string>& AudioAssetsLoader::ImmortalList() { return AudioLoaderState().immortalList; }

void AudioAssetsLoader::PreLoadImmortal(const Callback<>& finishedCallBack) {
    auto& state = AudioLoaderState();
    state.remainCount = static_cast<std::int32_t>(state.immortalList.size());
    if (state.remainCount == 0) {
        if (!finishedCallBack.IsNull()) finishedCallBack();
        return;
    }
    const AudioClipHandler handler([finishedCallBack](const std::shared_ptr<AudioClipInfo>&) {
        auto& s = AudioLoaderState();
        --s.remainCount;
        if (s.remainCount < 1 && !finishedCallBack.IsNull()) finishedCallBack();
    });
    // Copied because a handler may change the immortal list while the loop is running.
    const std::vector<std::string> paths = state.immortalList;
    for (const std::string& path : paths) AudioClipManager::SharedInstance().LoadAudio(path, handler);
}

void AudioAssetsLoader::SetImmortalPool(const std::string& name, AudioTypeCode code) {
    if (name.empty()) return;
    const std::string path = AssetUtils::GetAudioFilePath(name, code);
    // Here EnableUnload serves as the duplicate check: true means the path is not on the list yet.
    if (EnableUnload(path)) AudioLoaderState().immortalList.push_back(path);
}

void AudioAssetsLoader::RemoveImmortal(const std::string& name, AudioTypeCode code) {
    if (name.empty()) return;
    auto& list = AudioLoaderState().immortalList;
    const std::string path = AssetUtils::GetAudioFilePath(name, code);
    // Removes only the protection. A clip loaded by PreLoadImmortal keeps its use and must still
    // be given back through UnLoadAudio before Sweep can drop it.
    list.erase(std::remove(list.begin(), list.end(), path), list.end());
}

void AudioAssetsLoader::ClearImmortalList() { AudioLoaderState().immortalList.clear(); }

std::int32_t AudioAssetsLoader::GetRemainCount() { return AudioLoaderState().remainCount; }

// Clears the empty clip, the immortal list and the count together by assigning a fresh state.
void AudioAssetsLoader::ResetStatics() { AudioLoaderState() = AudioAssetsLoaderState(); }
