#include "cards/model/CardBattleRecord.h"

#include "engine/runtime/Boxed.h"

void CardBattleRecord::AddBattleCount() { ++BattleCount; }
void CardBattleRecord::AddBattleWinCount() { ++BattleWinCount; }
void CardBattleRecord::AddKillCount(std::int32_t value) { KillCount += value; }
void CardBattleRecord::AddTotalHurt(std::int32_t value) { TotalHurt += value; }

std::string CardBattleRecord::BattleWinRate() const {
    float rate = 0;
    // In floats, as the game computes it, so the text shows the float's own digits.
    if (BattleCount >= 1) rate = static_cast<float>(BattleWinCount) / static_cast<float>(BattleCount) * 100.0f;
    return engine::Boxed(rate).ToString() + "%";
}
