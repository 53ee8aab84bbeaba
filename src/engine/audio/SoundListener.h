#pragma once

#include "engine/objects/Component.h"

namespace engine {

// Hears the scene's sound sources. Its volume and pause are global to the runtime, whichever object
// carries the component.
class SoundListener : public Component {
public:
    static float Volume();
    // Clamped to 0..1; reported to the backend as a listener event.
    static void SetVolume(float volume);
    static bool Pause();
    // While set, no source advances; takes effect at the next animation stage.
    static void SetPause(bool pause);
};

}  // namespace engine
