#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {
class NullAudio;
}

namespace engine::test {

// What the current runtime's recording backend has heard. Throws InvalidOperationError when the runtime
// was given another backend.
class AudioLog {
public:
    static NullAudio& Recorder();
    static const std::vector<AudioEvent>& Events();
    static void Clear();
    // "0.500 start Root/Music theme loop=1 pitch=1.00 volume=0.80", one per event, for readable diffs.
    static std::string Describe(const AudioEvent& event);
    static std::vector<std::string> Lines();
};

}  // namespace engine::test
