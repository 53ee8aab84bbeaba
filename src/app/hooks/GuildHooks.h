#pragma once

#include <cstdint>

#include "app/core/CallLog.h"

// What the app core sets of the guild layer's popup tips.
class GuildHooks {
public:
    virtual ~GuildHooks() = default;
    // popupTipsSystem.ShowTime, the tips' show time.
    virtual void ShowTime(std::int64_t value) {
        showTime = value;
        CallLog::Add("popupTipsSystem.ShowTime");
    }
    // PopupTipsSystem.IsShowTip.
    virtual void IsShowTip(bool show) { isShowTip = show; }

    std::int64_t showTime = 0;
    bool isShowTip = true;
};
