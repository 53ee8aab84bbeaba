#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/lobby/standins/StandinScreen.h"

class T_localPushBean;

// Stand-ins of the PvP layer's screens that the lobby opens or finds: the tournament screen and the PvP
// forms other than the PvP lobby, the ladder world form, the leaderboard and the history book.

class UITreasuryForm final : public StandinOf<UITreasuryForm> {
public:
    static constexpr std::string_view kFormName = "UITreasuryForm";
    static constexpr std::string_view kTypeName = "UITreasuryForm";
    static constexpr const char* kTemplate = "Templates/UI/Treasury/UITreasuryForm";
};

// A tournament notification row of the settings panel. Its switch stores the player's choice for the row
// ("PushTour" + index as 1 or -1, saved) and tells the settings system through the UITourPush event.
class UITourPushItem final : public StandinOf<UITourPushItem> {
public:
    static constexpr std::string_view kFormName = "UITourPushItem";
    static constexpr std::string_view kTypeName = "UITourPushItem";
    void Refresh(std::shared_ptr<T_localPushBean> row, bool flag);
    void OnToggle(bool on);

    std::shared_ptr<T_localPushBean> Row;
    bool Flag = false;
};
