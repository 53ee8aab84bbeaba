#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/settings/LocalPush.h"

class T_localPushBean;

// The settings and local-push system: turns the local-push table into the coming week's notifications for
// the platform SDK, and tells the server which rows the player wants.
class GameSettingSystem {
public:
    // The switch flags have one entry per row of the table; rows past them are not scheduled.
    static constexpr std::size_t kPushRows = 4;

    GameSettingSystem() = default;
    GameSettingSystem(const GameSettingSystem&) = delete;
    GameSettingSystem& operator=(const GameSettingSystem&) = delete;
    // Leaves no handler behind on the bus that points at a gone system.
    ~GameSettingSystem();

    void Initialization() {}
    void UnInitialization() {}

    // Run when the lobby is created: listens for the rows' switches, rebuilds the flags from the stored
    // preferences and hands the full schedule to the SDK.
    void Init();
    // Schedules every row that is not deleted and hands the whole list to the SDK.
    void PushToLocalPhone();
    // A row's switch changed (`id` = its index): schedules that row alone with its new flag, tells the server,
    // and hands only that row's entries to the SDK.
    void PushValueChange(std::int32_t id);
    // ReqChangeMsgPushMessage: the row's id, 1 for on, 0 for off.
    void SendPush(std::int32_t Id, bool on);
    // Adds the row's entries still to come (from now on, within the next seven days) to pushList.
    void PushToLocalByBean(const T_localPushBean& row, bool on);

    // Whole seconds since 1970-01-01 00:00 UTC, truncated to 32 bits and widened back.
    static std::int64_t ConvertDateTimeInt(std::chrono::system_clock::time_point time);
    // Whether a row is on: its stored "PushTour" value when set (1 on, -1 off), else the table's default.
    static bool RowIsOn(const T_localPushBean& row);

    std::vector<std::shared_ptr<T_localPushBean>> PushList;
    std::array<bool, kPushRows> pushBools{};
    std::vector<std::int32_t> weekTimes;
    std::vector<std::int32_t> openTimes;
    std::vector<LocalPush> pushList;
    LocalPush push;
    std::chrono::system_clock::time_point calUtc;
    std::int32_t total = 0;

private:
    void LoadRows();
    void Add(const T_localPushBean& row, std::int32_t type, std::int32_t delayHour, bool on);
};
