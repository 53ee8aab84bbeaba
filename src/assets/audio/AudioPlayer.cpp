/*
 * Turns play requests into sound on a fixed pool of channels. A play call fills a pooled
 * AudioPlayParam and hands it to the channel manager, which gives it to an idle channel or queues
 * it. The channel loads the clip through AudioClipManager, and the load handler sets up the source
 * and starts it. Update has to run regularly: it moves sources to their mounts, notices ended
 * sounds, returns channels and params to their pools and then starts queued requests. Pools and
 * volumes per kind live in one state object, built on first use and dropped by ResetStatics.
 */
#include "assets/audio/AudioPlayer.h"

#include <utility>

#include "assets/AssetsServices.h"
#include "assets/loading/AssetUtils.h"
#include "engine/audio/SoundListener.h"
#include "engine/objects/Transform.h"
#include "foundation/CompositeFormat.h"

// ---- AudioPlayParam -----------------------------------------------------------------------------------

const std::string& AudioPlayParam::FilePath() {
    if (!_filePathKnown) {
        _filePath = AssetUtils::GetAudioFilePath(_name, _targetType);
        _filePathKnown = true;
    }
    return _filePath;
}

// The path depends on name and kind. Setting an equal value keeps the cached path; a new one only
// marks it stale, so the lookup waits for the next FilePath call.
void AudioPlayParam::SetName(const std::string& name) {
    if (name == _name) return;
    _name = name;
    _filePathKnown = false;
}

void AudioPlayParam::SetTargetType(AudioTypeCode type) {
    if (type == _targetType) return;
    _targetType = type;
    _filePathKnown = false;
}

// Also run by the constructor. It leaves _owner alone, so a reused param can still find its way
// back to the pool.
void AudioPlayParam::Reset() {
    SetName("");
    SetTargetType(AudioTypeCode::None);
    MountPointGo = nullptr;
    IsLoop = false;
    Volume = 1.0f;
    Pitch = 1.0f;
    Priority = 1.0f;
    IsAllowMulti = false;
}

// The factory keeps ownership, so the pointer stays valid, but the next New may hand the same
// object to another request.
void AudioPlayParam::Free() {
    if (_owner) _owner->Free(this);
}

// ---- AudioPlayParamFactory ----------------------------------------------------------------------------

AudioPlayParam* AudioPlayParamFactory::New() {
    // The param freed longest ago is reused first. It is reset on the way out, so a freed param
    // keeps its old values until then.
    if (!_cache.empty()) {
        AudioPlayParam* param = _cache.front();
        param->Reset();
        _cache.erase(_cache.begin());
        return param;
    }
    _all.push_back(std::make_unique<AudioPlayParam>(this));
    // Keeps room in the free list for every param made, so returning them needs no allocation. The
    // list starts with room for 16; the 17th param raises that to at least 34.
    if (_cache.capacity() < _all.size()) _cache.reserve(_all.size() * 2);
    return _all.back().get();
}

// Return a param once per New: duplicates are not detected, and a param listed twice would be
// handed to two requests.
void AudioPlayParamFactory::Free(AudioPlayParam* param) {
    if (param) _cache.push_back(param);
}

// ---- AudioChannelInfo ---------------------------------------------------------------------------------

AudioChannelInfo::AudioChannelInfo(int id, engine::SoundSource* source)
    : _id(id), _audioSrc(source), _audioSrcObject(source ? source->Owner() : nullptr) {}

// Both flags must be set before LoadAudio, because the handler clears _isLoading inside that call.
// Set afterwards, the flag would stay on and Update would return early every time.
void AudioChannelInfo::Play(AudioPlayParam* param) {
    _param = param;
    _mount = param ? param->MountPointGo : nullptr;
    _isPlaying = true;
    _isLoading = true;
    if (!param) return;
    const std::string path = param->FilePath();
    // The loads of this client are synchronous: the handler runs inside the call.
    AudioClipManager::SharedInstance().LoadAudio(path, Handler());
}

// A path without a clip still arrives as a record, marked empty, and takes the Play branch. Only a
// null record or an absent param ends the channel here.
void AudioChannelInfo::OnAudioClipLoadFinished(const std::shared_ptr<AudioClipInfo>& info) {
    _isLoading = false;
    _info = info;
    RefreshPlayParam();
    if (_info && _param) {
        if (auto* src = _audioSrc.TryGet()) src->Play();
    } else if (_isPlaying) {
        OnPlayFinished();
    }
}

// Does nothing until a load has delivered a record. Volume changes call it too, so it has to work
// in the middle of a sound.
void AudioChannelInfo::RefreshPlayParam() {
    if (!_info || !_param) return;
    auto* src = _audioSrc.TryGet();
    if (!src) return;
    src->SetClip(_info->Clip());
    src->SetLoop(_param->IsLoop);
    src->SetVolume(_param->Volume);
    src->SetPitch(_param->Pitch);
}

void AudioChannelInfo::Update() {
    if (_isLoading || !_param || !_audioSrcObject.Alive()) return;
    engine::SceneObject* mount = _mount.TryGet();
    // The position is copied and the source object stays under the channel root, so it does not
    // share the fate of the mount.
    if (mount) _audioSrcObject->GetTransform()->SetPosition(mount->GetTransform()->Position());
    if (_isPlaying) {
        auto* src = _audioSrc.TryGet();
        // A channel ends when its source is gone, when the source has stopped, or when the mount
        // no longer exists, even in the middle of a sound.
        if (!src || !src->IsPlaying() || !mount) OnPlayFinished();
    }
}

// Balances the one LoadAudio made by Play, so it must run once per play. _param is kept because
// the path is needed here and the manager frees the param later, in its Update. Until then the
// channel stays in the busy list.
void AudioChannelInfo::OnPlayFinished() {
    _isPlaying = false;
    if (auto* src = _audioSrc.TryGet()) {
        src->Stop();
        src->SetClip(nullptr);
    }
    _mount = nullptr;
    // Path and handler must equal those given to LoadAudio, so name and kind of a param must not
    // change while its channel plays.
    if (_param) AudioClipManager::SharedInstance().UnLoadAudio(_param->FilePath(), Handler(), true);
}

void AudioChannelInfo::Stop() {
    // Without this check a second stop before the manager's Update would unload twice for one load
    // and could take away another user's count.
    if (_isPlaying) OnPlayFinished();
}

// ---- AudioChannelManager ------------------------------------------------------------------------------

AudioChannelManager::AudioChannelManager() {
    // The root carries the listener and serves as the mount for requests that bring none.
    engine::SceneObject* root = engine::SceneObject::Create("[AudioChannels]");
    root->AddComponent<engine::SoundListener>();
    root->KeepAcrossLoads();
    _channelRootGo = root;
    _channels.reserve(kChannelCount);
    _idleList.reserve(kChannelCount);
    _busyList.reserve(kChannelCount);
    _waitParamList.reserve(64);
    for (int id = 0; id < kChannelCount; ++id) {
        // D2 pads the id to two digits: 0 gives [Channel_00] and 11 gives [Channel_11].
        engine::SceneObject* go = engine::SceneObject::Create(Format("[Channel_{0:D2}]", id));
        go->GetTransform()->SetParent(root->GetTransform(), false);
        auto* source = go->AddComponent<engine::SoundSource>();
        source->SetPlayOnAwake(false);
        _channels.push_back(std::make_unique<AudioChannelInfo>(id, source));
        // The idle and busy lists only borrow channels; _channels owns them and is not changed
        // after construction.
        _idleList.push_back(_channels.back().get());
    }
}

void AudioChannelManager::Play(AudioPlayParam* param) {
    if (!param) return;
    // A channel without a mount would be ended by its first Update, so the root stands in.
    if (param->MountPointGo.IsNull()) param->MountPointGo = _channelRootGo;
    if (!AddToChannel(param)) _waitParamList.insert(_waitParamList.begin(), param);
}

// True means that a channel took the param, not that sound is heard: the load may already have
// ended it inside Play.
bool AudioChannelManager::AddToChannel(AudioPlayParam* param) {
    if (_idleList.empty()) return false;
    AudioChannelInfo* channel = _idleList.front();
    _idleList.erase(_idleList.begin());
    _busyList.push_back(channel);
    channel->Play(param);
    return true;
}

// Ends sounds on channels only. Queued requests stay and can start at the next Update, which is
// also when the stopped channels become idle.
void AudioChannelManager::StopAll() {
    for (std::size_t i = _busyList.size(); i-- > 0;) {
        if (_busyList[i]->IsPlaying()) _busyList[i]->OnPlayFinished();
    }
}

void AudioChannelManager::Stop(AudioTypeCode typCode) {
    for (std::size_t i = _busyList.size(); i-- > 0;) {
        AudioChannelInfo* ch = _busyList[i];
        if (ch->IsPlaying() && ch->Param() && ch->Param()->TargetType() == typCode) ch->OnPlayFinished();
    }
}

// PlayUI with "Click" stores the name "Sound/UI/Click", so only that longer form matches here.
void AudioChannelManager::Stop(const std::string& clipName) {
    for (std::size_t i = _busyList.size(); i-- > 0;) {
        AudioChannelInfo* ch = _busyList[i];
        if (ch->IsPlaying() && ch->Param() && ch->Param()->Name() == clipName) ch->OnPlayFinished();
    }
}

// Reaches params on busy channels; a queued request keeps the volume it was submitted with.
void AudioChannelManager::SetVolume(AudioTypeCode typCode, float value) {
    for (std::size_t i = _busyList.size(); i-- > 0;) {
        AudioChannelInfo* ch = _busyList[i];
        if (ch->Param() && ch->Param()->TargetType() == typCode) {
            ch->Param()->Volume = value;
            ch->RefreshPlayParam();
        }
    }
}

void AudioChannelManager::SetVolume(float value) {
    for (std::size_t i = _busyList.size(); i-- > 0;) {
        AudioChannelInfo* ch = _busyList[i];
        if (ch->Param()) {
            ch->Param()->Volume = value;
            ch->RefreshPlayParam();
        }
    }
}

void AudioChannelManager::Update() {
    // Walks backwards because entries are erased on the way. With a, b, c and b erased at index 1,
    // c moves to index 1, which is already done, and the walk goes on at 0.
    for (std::size_t i = _busyList.size(); i-- > 0;) {
        AudioChannelInfo* ch = _busyList[i];
        ch->Update();
        if (!ch->IsPlaying()) {
            _idleList.push_back(ch);
            // The idle channel keeps its old param pointer. That does no harm in these lists,
            // since only busy channels are walked and the next Play overwrites it.
            if (ch->Param()) ch->Param()->Free();
            _busyList.erase(_busyList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Oldest first: new requests enter at the front.
    while (!_waitParamList.empty()) {
        // Runs after the walk, so channels freed in this call serve the queue at once. A request
        // leaves the queue only after a channel took it.
        if (!AddToChannel(_waitParamList.back())) break;
        _waitParamList.pop_back();
    }
}

// ---- AudioPlayer --------------------------------------------------------------------------------------

namespace {

struct AudioPlayerState {
    AudioPlayParamFactory paramFactory;
    // Declared after the factory and therefore destroyed before it, as channels hold plain
    // pointers to its params.
    std::unique_ptr<AudioChannelManager> channels;
    float musicVolume = 1.0f;
    float uiVolume = 1.0f;
    float ambientVolume = 1.0f;
    float speechVolume = 1.0f;
    float sfxVolume = 1.0f;
};

std::unique_ptr<AudioPlayerState>& AudioPlayerStatics() {
    static std::unique_ptr<AudioPlayerState> state;
    return state;
}

// After a reset the next access builds a new state with every volume back at 1.
AudioPlayerState& AudioPlayerStateNow() {
    auto& state = AudioPlayerStatics();
    if (!state) {
        RegisterAssetsStatics();
        state = std::make_unique<AudioPlayerState>();
    }
    return *state;
}

}  // namespace

bool AudioPlayer::MusicOpen = true;
float AudioPlayer::MusicValue = 0.0f;
bool AudioPlayer::SoundOpen = true;
float AudioPlayer::SoundValue = 0.0f;
bool AudioPlayer::SpeechOpen = true;
float AudioPlayer::SpeechValue = 0.0f;

// Scene objects are created only here; reading a volume or using the param pool builds the state
// without them.
AudioChannelManager& AudioPlayer::ChannelManager() {
    AudioPlayerState& state = AudioPlayerStateNow();
    if (!state.channels) state.channels = std::make_unique<AudioChannelManager>();
    return *state.channels;
}

AudioPlayParamFactory& AudioPlayer::ParamFactory() { return AudioPlayerStateNow().paramFactory; }

bool AudioPlayer::HasChannels() {
    const auto& state = AudioPlayerStatics();
    return state && state->channels;
}

// Channel manager references and param pointers obtained earlier are invalid after this.
void AudioPlayer::ResetStatics() {
    AudioPlayerStatics().reset();
    MusicOpen = true;
    MusicValue = 0.0f;
    SoundOpen = true;
    SoundValue = 0.0f;
    SpeechOpen = true;
    SpeechValue = 0.0f;
}

// Pitch and priority are not set here and keep the 1 that Reset gave them.
void AudioPlayer::Submit(AudioTypeCode kind, const std::string& name, bool loop, bool allowMulti,
                         engine::SceneObject* mount, float volume) {
    AudioChannelManager& channels = ChannelManager();
    AudioPlayParam* param = ParamFactory().New();
    param->SetName(name);
    param->SetTargetType(kind);
    param->IsLoop = loop;
    param->IsAllowMulti = allowMulti;
    param->MountPointGo = mount;
    param->Volume = volume;
    channels.Play(param);
}

void AudioPlayer::PlayMusic(const std::string& name, bool isStopOther) {
    if (name.empty()) return;
    // Must come before Submit, or the new track would be stopped too. The stopped channel is idle
    // only after the next Update, so the new track needs another idle one or waits.
    if (isStopOther) ChannelManager().Stop(AudioTypeCode::Music);
    // There is no volume check, unlike in the other play calls: music at volume 0 still runs and
    // is heard once the volume is raised.
    Submit(AudioTypeCode::Music, "Sound/Music/" + name, true, false, nullptr, AudioPlayerStateNow().musicVolume);
}

void AudioPlayer::PlayUI(const std::string& name) {
    // At volume 0 the request is dropped, not muted, so raising the volume later does not bring it
    // back.
    if (name.empty() || AudioPlayerStateNow().uiVolume <= 0) return;
    Submit(AudioTypeCode::UI, "Sound/UI/" + name, false, true, nullptr, AudioPlayerStateNow().uiVolume);
}

void AudioPlayer::PlayAmbient(engine::SceneObject* staticGO, const std::string& name) {
    if (name.empty() || AudioPlayerStateNow().uiVolume <= 0) return;
    Submit(AudioTypeCode::Ambient, "Sound/UI/" + name, true, false, staticGO, AudioPlayerStateNow().uiVolume);
}

void AudioPlayer::PlaySpeech(engine::SceneObject* dynamicGO, const std::string& name) {
    if (name.empty() || AudioPlayerStateNow().speechVolume <= 0) return;
    Submit(AudioTypeCode::Speech, "Sound/Speech/" + name, false, false, dynamicGO, AudioPlayerStateNow().speechVolume);
}

void AudioPlayer::PlaySfx(engine::SceneObject* charGo, const std::string& name) {
    if (name.empty() || AudioPlayerStateNow().sfxVolume <= 0) return;
    Submit(AudioTypeCode::Sfx, "Sound/Sfx/" + name, false, false, charGo, AudioPlayerStateNow().sfxVolume);
}

void AudioPlayer::Update() { ChannelManager().Update(); }
void AudioPlayer::StopAll() { ChannelManager().StopAll(); }
void AudioPlayer::Stop(AudioTypeCode typCode) { ChannelManager().Stop(typCode); }
void AudioPlayer::Stop(const std::string& clipName) { ChannelManager().Stop(clipName); }

void AudioPlayer::SetVolume(AudioTypeCode code, float value) {
    AudioPlayerState& s = AudioPlayerStateNow();
    switch (code) {
        case AudioTypeCode::Ambient: s.ambientVolume = value; break;
        case AudioTypeCode::Music: s.musicVolume = value; break;
        case AudioTypeCode::Sfx:
        case AudioTypeCode::UI:
            // Interface and effect sounds share one volume.
            s.sfxVolume = value;
            s.uiVolume = value;
            break;
        case AudioTypeCode::Speech: s.speechVolume = value; break;
        default: break;
    }
    // The switch stores the value for later requests; this call applies it to sounds of exactly
    // this kind that already hold a channel.
    ChannelManager().SetVolume(code, value);
}

float AudioPlayer::GetVolume(AudioTypeCode code) {
    const AudioPlayerState& s = AudioPlayerStateNow();
    switch (code) {
        case AudioTypeCode::Ambient: return s.ambientVolume;
        case AudioTypeCode::Music: return s.musicVolume;
        case AudioTypeCode::Sfx:
        // Either field would do, because both are written together wherever they change.
        case AudioTypeCode::UI: return s.uiVolume;
        case AudioTypeCode::Speech: return s.speechVolume;
        default: return 0;
    }
}

void AudioPlayer::SetVolume(float value) {
    AudioPlayerState& s = AudioPlayerStateNow();
    s.musicVolume = s.uiVolume = s.ambientVolume = s.speechVolume = s.sfxVolume = value;
    ChannelManager().SetVolume(value);
}
