#pragma once

#include <memory>

#include "foundation/HookSlot.h"
#include "support/hooks/RecordingAppUiHooks.h"
#include "support/hooks/RecordingCardUiHooks.h"
#include "support/hooks/RecordingRewardPopupHooks.h"
#include "support/hooks/RecordingUiSoundHooks.h"

namespace recordinguihooks {

// Each hook of the UI framework on the later layers with its recording double; `onlyEmpty` leaves a filled
// slot.
template <class H, class D>
void InstallDouble(bool onlyEmpty) {
    if (onlyEmpty && HookSlot<H>::Installed()) return;
    HookSlot<H>::Set(std::make_shared<D>());
}

// The hooks the layers above the app answer.
inline void InstallAboveApp(bool onlyEmpty) {
    InstallDouble<CardUiHooks, RecordingCardUiHooks>(onlyEmpty);
    InstallDouble<RewardPopupHooks, RecordingRewardPopupHooks>(onlyEmpty);
    InstallDouble<UiSoundHooks, RecordingUiSoundHooks>(onlyEmpty);
}

inline void Install(bool onlyEmpty) {
    InstallDouble<AppUiHooks, RecordingAppUiHooks>(onlyEmpty);
    InstallAboveApp(onlyEmpty);
}

}  // namespace recordinguihooks

// The recording doubles of the app, card, shop-popup and audio hooks the UI framework calls, for tests that
// run the framework without those layers; a test that installs a layer replaces its one.
inline void InstallRecordingUiHooks() { recordinguihooks::Install(false); }

// The same, but only into the slots no test has filled yet.
inline void FillEmptyUiSlotsWithRecordingHooks() { recordinguihooks::Install(true); }
