#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/HookSlot.h"
#include "ui/hooks/RewardPopupHooks.h"

// The shop's bonus popup as the UI framework's tests stand it in: each call recorded in `calls`, the set-up
// handed to `onSetUp` when a test set one.
class RecordingRewardPopupHooks : public RewardPopupHooks {
public:
    // The double in the slot: the one installed, or a fresh one installed now.
    static RecordingRewardPopupHooks& InSlot() {
        if (auto* installed = dynamic_cast<RecordingRewardPopupHooks*>(HookSlot<RewardPopupHooks>::Installed())) {
            return *installed;
        }
        auto made = std::make_shared<RecordingRewardPopupHooks>();
        HookSlot<RewardPopupHooks>::Set(made);
        return *made;
    }

    void SetUpBonusMessageBox(const std::vector<std::int32_t>& types, const std::vector<std::int32_t>& amounts,
                              Callback<> onOk) override {
        calls.emplace_back("SetUpBonusMessageBox");
        if (onSetUp) onSetUp(types, amounts, std::move(onOk));
    }
    void ShowRewardPopup() override { calls.emplace_back("ShowRewardPopup"); }

    int CallCount(const std::string& name) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), name));
    }

    std::function<void(const std::vector<std::int32_t>&, const std::vector<std::int32_t>&, Callback<>)> onSetUp;
    std::vector<std::string> calls;
};
