#pragma once

#include <cstdint>

#include "app/core/LogicSystem.h"
#include "hashmap/Map.h"

class ResEnterPvpMessage;
class ResJinkuWinTimesMessage;
class ResJinkuRewardMessage;
class ResJinkuCompleteVictoryRewardMessage;
class ResJinkuTurnTimesResultMessage;
class ResJinkuGetGoldResultMessage;

// The treasury match as the server runs it: the win steps and the coin box, the day's lucky races, the
// diamond offer on the last win's reward addition and the countdown to the next opening or closing. The
// server keeps the state; this mirrors its answers and tells the screens through UI events. Main thread.
class TreasuryPVPSystem : public LogicSystem {
public:
    static constexpr std::int32_t kSteps = 12;
    // The request wait the lobby starts when it opens the treasury screen.
    static constexpr std::int32_t kWinTimesWait = 126201;

    // ---- lifecycle ----
    void Initialization() override;
    void Update(float delta) override;
    void UnInitialization() override;

    // ---- requests ----
    void RequestWinTimes();
    void RequestGetCoin();
    void RequestAddBlessBuff();
    void CancelDiamondAddition();

    // ---- answers ----
    void onResEnterPvpHandler(const ResEnterPvpMessage& message);
    void onResJinkuWinTimesHandler(const ResJinkuWinTimesMessage& message);
    void onResJinkuRewardHandler(const ResJinkuRewardMessage& message);
    void onResJinkuCompleteVictoryRewardHandler(const ResJinkuCompleteVictoryRewardMessage& message);
    void onResJinkuTurnTimesResultHandler(const ResJinkuTurnTimesResultMessage& message);
    void onResJinkuGetGoldResultHandler(const ResJinkuGetGoldResultMessage& message);

    // ---- queries ----
    // Gold of an earlier run still waits to be collected.
    bool IsNoGotYesterday() const { return CoinBoxCount >= 1 && WinCount == 0; }
    // Closed, and the next opening falls on another day of the year than the server's today.
    bool isTodayOver() const;
    bool isBigWin(std::int32_t /*winCount*/) const { return WinDiamondCost > 0; }

    // ---- state ----
    bool IsCompleteVictory = false;
    std::int32_t WinCount = 0;
    std::int32_t FailCount = 0;
    bool IsOpen = false;
    float NewbieOpenTime = 0;
    std::int32_t NextOpenTime = 0;
    std::int32_t WinReward = 0;
    std::int32_t LuckPercent = 0;
    std::int32_t LuckRace_1 = -1;
    std::int32_t LuckRace_2 = -1;
    std::int32_t curRewardAddition = 0;
    std::int32_t WinRewardAddition = 0;
    std::int32_t WinRewardTimes = 1;
    std::int32_t WinDiamondCost = 0;
    bool IsRaceAddition = false;
    bool isFirstShowDiamond = false;
    Map<std::int32_t, std::int32_t> HistoryReward;
    Map<std::int32_t, std::int32_t> RewardAdditionMap;
    std::int32_t LastCoinBoxCount = 0;
    std::int32_t CoinBoxCount = 0;
    std::int32_t HistoryCoin = 0;

private:
    void CloseOffer();
};

// The hub's treasury system when it is this layer's; none before the hub made it.
TreasuryPVPSystem* CurrentTreasurySystem();
