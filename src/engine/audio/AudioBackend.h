#pragma once

#include <string>

namespace engine {

enum class AudioEventKind { Start, Stop, Volume, Pause, Resume };

const char* ToString(AudioEventKind kind);

// One thing a sound output is told. Sources report their own path; the listener (global volume, the
// pause of the app or the listener) reports an empty path and clip.
struct AudioEvent {
    double time = 0;  // unscaled seconds since the runtime started
    std::string sourcePath;
    std::string clip;
    AudioEventKind kind = AudioEventKind::Start;
    bool loop = false;
    float pitch = 1;
    // What is heard: the source's volume times a one-shot's scale, 0 while muted.
    float volume = 1;
    bool oneShot = false;

    friend bool operator==(const AudioEvent&, const AudioEvent&) = default;
};

// Where sounds go. The engine keeps the playback state itself (positions, ends, loops); a backend only
// follows the events, so a mixer can be put behind it without changing the sources.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Submit(const AudioEvent& event) = 0;
};

}  // namespace engine
