#pragma once

#include <cstdint>
#include <vector>

#include "foundation/Callback.h"
#include "foundation/HookSlot.h"

// The shop's bonus reward popup as the message box opens it: the shop layer, which links after the UI
// framework, installs its implementer at start-up (HookSlot<RewardPopupHooks>); tests register their own.
// Main thread only.
class RewardPopupHooks {
public:
    virtual ~RewardPopupHooks() = default;

    // BonusMessageBox set-up: parallel reward kinds and amounts, and the OK action.
    virtual void SetUpBonusMessageBox(const std::vector<std::int32_t>& types, const std::vector<std::int32_t>& amounts,
                                      Callback<> onOk) = 0;
    // BonusMessageBox.ShowRewardPopup.
    virtual void ShowRewardPopup() = 0;
};
