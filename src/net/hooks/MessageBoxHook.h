#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Callback.h"
#include "net/hooks/Hook.h"

// Defined by the protocol library, which net does not link.
class Reward;

// The UI's message box. `mode` 0 shows no button, 1 one OK button, 2 OK and cancel; title and text are
// language keys (a text that is no key shows as itself); empty button texts show the default texts.
class MessageBoxHook {
public:
    virtual ~MessageBoxHook() = default;
    virtual void ShowMessage(const std::string& title, const std::string& text, bool isWarning, std::int32_t mode,
                             Callback<> onOk, Callback<> onCancel, const std::string& okText,
                             const std::string& cancelText) = 0;
    // MessageBox.ShowReward: the reward popup; empty `lines` give the default texts.
    virtual void ShowReward(std::vector<std::shared_ptr<Reward>>, std::vector<std::string>, Callback<>, bool) = 0;
    // MessageBox.ShowGoToPopup: the go-to popup with its text and the go button's action.
    virtual void ShowGoToPopup(const std::string&, Callback<>) = 0;
};
