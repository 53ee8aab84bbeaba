#pragma once

#include <string>

#include "foundation/HookSlot.h"

// The interface sounds of the UI framework's sound components: the assets layer, which owns the audio
// player and links after the framework, installs its implementer at start-up (HookSlot<UiSoundHooks>);
// tests register their own. Main thread only.
class UiSoundHooks {
public:
    virtual ~UiSoundHooks() = default;

    // AudioPlayer.PlayUI: one interface sound ("Sound/UI/" + name) at the UI volume.
    virtual void PlayUI(const std::string& name) = 0;
};
