#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/FLogger.h"
#include "net/hooks/Hook.h"

// The loading screen and the overlays above it.
class LoadingTipHook {
public:
    virtual ~LoadingTipHook() = default;
    // The loading overlay for `seconds` seconds.
    virtual void BeginLoading(std::int32_t seconds) = 0;
    // The overlay shown while the main link reconnects.
    virtual void ShowReconnect() = 0;
    virtual void HideReconnect() = 0;
    // Stops and hides the loading overlay.
    virtual void EndLoading() = 0;
    // Hides the battle's loading overlay.
    virtual void HideLoadingBattle() = 0;
    // A floating tip: the language text of `key` with `args` formatted in (as data, never as a format).
    virtual void ShowMessage(const std::string& /*key*/, FLogger::Args /*args*/) = 0;
};
