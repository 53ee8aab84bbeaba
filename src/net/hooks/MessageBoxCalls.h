#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "foundation/Callback.h"
#include "net/hooks/Hook.h"
#include "net/hooks/MessageBoxHook.h"

// The message box as most callers show it: default button texts; false, with nothing shown, while no UI
// registered the box. `mode` as MessageBoxHook's (1 OK only, 2 OK and cancel).
namespace messageboxes {

inline bool Show(const std::string& title, const std::string& text, bool isWarning, std::int32_t mode = 1,
                 Callback<> onOk = {}, Callback<> onCancel = {}) {
    auto boxes = Hook<MessageBoxHook>::Get();
    if (!boxes) return false;
    boxes->ShowMessage(title, text, isWarning, mode, std::move(onOk), std::move(onCancel), "", "");
    return true;
}

}  // namespace messageboxes
