#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/LogicSystem.h"

class Reward;
class ResEnterPvpMessage;
class ResZhousaiWinTimesMessage;
class ResZhousaiRewardMessage;

// The weekly match as the server runs it: the open state with its countdown, the week's counts, the races
// eliminated this week and by the last battle, and the race the last battle revived. Main thread.
class WeekPVPSystem : public LogicSystem {
public:
    // A revived race from this value on means none.
    static constexpr std::int32_t kNoRaceFrom = 11;

    void Initialization() override {}
    void Update(float delta) override;
    // The weekly state lives until the server overwrites it: nothing to forget at logout.

    void RequestWinTimes();

    void onResEnterPvpHandler(const ResEnterPvpMessage& message);
    void onResZhousaiWinTimesHandler(const ResZhousaiWinTimesMessage& message);
    void onResZhousaiRewardHandler(const ResZhousaiRewardMessage& message);

    bool IsCompleteVictory = false;
    std::int32_t WinCount = 0;
    std::int32_t FailCount = 0;
    bool IsOpen = false;
    float OpenTime = 0;
    bool IsWin = false;
    std::vector<std::shared_ptr<Reward>> WinReward;
    std::vector<std::string> RewardString;
    std::vector<std::int32_t> Forbidden;
    // May hold -1 (no revived race) after the last loss; readers guard their indexes with it.
    std::vector<std::int32_t> NewForbidden;
    std::int32_t Relive = -1;
};

// The hub's weekly system when it is this layer's; none before the hub made it.
WeekPVPSystem* CurrentWeekSystem();
