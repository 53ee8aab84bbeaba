#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/HookSlot.h"
#include "ui/hooks/UiSoundHooks.h"

// The audio player as the UI framework's tests stand it in: the interface sounds asked for, in order.
class RecordingUiSoundHooks : public UiSoundHooks {
public:
    // The double in the slot: the one installed, or a fresh one installed now.
    static RecordingUiSoundHooks& InSlot() {
        if (auto* installed = dynamic_cast<RecordingUiSoundHooks*>(HookSlot<UiSoundHooks>::Installed()))
            return *installed;
        auto made = std::make_shared<RecordingUiSoundHooks>();
        HookSlot<UiSoundHooks>::Set(made);
        return *made;
    }

    void PlayUI(const std::string& name) override { played.push_back(name); }

    std::vector<std::string> played;
};
