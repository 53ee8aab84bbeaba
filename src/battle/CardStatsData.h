#pragma once

#include <cstdint>

// Statistics of one card id: units destroyed, damage dealt to players, wins and battles. The signed-in
// player's records come with the saved data; the rules add to existing records only.
struct CardStatsData {
    std::int32_t ID = 0;
    std::int32_t KillCount = 0;
    std::int32_t KingDamage = 0;
    std::int32_t WinCount = 0;
    std::int32_t BattleCount = 0;

    CardStatsData() = default;
    explicit CardStatsData(std::int32_t id) : ID(id), BattleCount(1) {}

    // Adds the other record's four counters (wrapping like the game's integers).
    void AddStats(const CardStatsData& other) {
        KillCount = Wrap(KillCount, other.KillCount);
        KingDamage = Wrap(KingDamage, other.KingDamage);
        WinCount = Wrap(WinCount, other.WinCount);
        BattleCount = Wrap(BattleCount, other.BattleCount);
    }

private:
    static std::int32_t Wrap(std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
    }
};
