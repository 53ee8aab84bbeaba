#pragma once

#include <cstdint>
#include <string>

// The client's battle counters of one card.
class CardBattleRecord {
public:
    std::int32_t CardId = 0;
    std::int32_t BattleCount = 0;
    std::int32_t BattleWinCount = 0;
    std::int32_t KillCount = 0;
    std::int32_t TotalHurt = 0;

    void AddBattleCount();
    void AddBattleWinCount();
    void AddKillCount(std::int32_t value);
    void AddTotalHurt(std::int32_t value);

    // The win rate in percent as a float's text followed by "%"; "0%" before the first battle.
    std::string BattleWinRate() const;
};
