/*
 * Gives each kind of audio event the lower-case word used in log lines.
 */
#include "engine/audio/AudioBackend.h"

namespace engine {

const char* ToString(AudioEventKind kind) {
    switch (kind) {
        case AudioEventKind::Start: return "start";
        case AudioEventKind::Stop: return "stop";
        case AudioEventKind::Volume: return "volume";
        case AudioEventKind::Pause: return "pause";
        case AudioEventKind::Resume: return "resume";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "unknown";
}

}  // namespace engine
