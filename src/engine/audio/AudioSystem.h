#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/objects/LiveRefs.h"

namespace engine {

class SoundSource;

// The audio state of one runtime: its backend, the live sound sources and the listener's volume and
// pause. Made on first use; it advances every source once a frame, at the animation stage, on unscaled
// time. Nothing advances while the app or the listener is paused.
class AudioSystem {
public:
    AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The current runtime's; throws InvalidOperationError when no runtime is current.
    static AudioSystem& Current();
    // The same, or null when no runtime is current or nothing has used audio yet.
    static AudioSystem* Find();

    AudioBackend& Backend() { return *backend_; }
    // Stamps the event with the unscaled time and hands it to the backend.
    void Emit(AudioEvent event);

    float ListenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume);
    bool ListenerPause() const { return listenerPause_; }
    void SetListenerPause(bool pause);
    // The app's pause or the listener's.
    bool Halted() const;

    void Add(SoundSource* source);
    void Remove(SoundSource* source);
    std::size_t SourceCount() const { return sources_.size(); }

    // One frame of playback; the stage hook calls it.
    void Advance(double unscaledDelta);

private:
    std::shared_ptr<AudioBackend> backend_;
    LiveRefs<SoundSource> sources_;
    float listenerVolume_ = 1;
    bool listenerPause_ = false;
    bool halted_ = false;  // as last reported to the backend
};

}  // namespace engine
