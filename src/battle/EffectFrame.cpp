/*
 * Supplies the steps that effect types share while settling: listing a target and timing it,
 * marking the side hit, testing resistance, choosing a card id, crediting spell damage and
 * freezing a cell. Results gather in the settlement held by the context, apart from changes to the
 * battle state and the statistics record. A target's delay depends on how many were listed before
 * it, so the order of ListCell calls shapes the timing.
 */
#include "battle/EffectFrame.h"
#include "battle/WrapMath.h"

#include <memory>
#include <string>

#include "battle/BattleServices.h"
#include "battle/CardStatsData.h"
#include "battle/GamePhase.h"
#include "battle/playBattleData.h"
#include "config/dCard.h"

namespace {

constexpr std::int32_t kTwinkleOffset = 100000;

using wrapmath::Add;

}  // namespace

// Any index other than 0 or 1 gives null; otherwise the pointer is borrowed and the state's slot
// keeps ownership.
playBattleData* EffectContext::Player(std::int32_t index) const {
    if (index != 0 && index != 1) return nullptr;
    return state.PlayerStates[static_cast<std::size_t>(index)].get();
}

namespace EffectFrame {

float TargetDelay(const EffectData& effect, std::int32_t x, std::size_t listed) {
    const auto order = static_cast<float>(TriggeredEvent::GetColumnOrder(x));
    // `listed` must be at least 1: it is unsigned, so 0 would wrap round to an enormous delay.
    const auto earlier = static_cast<float>(listed - 1);
    return effect.SettlePointDelay + order * effect.PositionAdvanceInterval + earlier * effect.SettlePointInterval;
}

float ListCell(EffectContext& c, Vect cell) {
    EffectSettlement& s = c.settlement;
    // Appending comes first so that size() already counts this cell, and the first target waits no
    // interval.
    s.TargetCells.emplace_back(cell);
    if (cell.X < 3) s.LeftSideHit = true;
    if (cell.X > 2) s.RightSideHit = true;
    return TargetDelay(c.effect, cell.X, s.TargetCells.size());
}

void MarkPlayerSide(EffectContext& c, std::int32_t playerIndex) {
    if (playerIndex == 0) c.settlement.LeftSideHit = true;
    if (playerIndex == 1) c.settlement.RightSideHit = true;
}

bool Resists(EffectContext& c, BattlefieldUnit* unit, float delay) {
    return TriggeredEvent::CheckResistance(c.state, c.effect, c.event, unit, delay);
}

std::int32_t CardIdFor(std::int32_t param, std::int32_t referenceId) {
    // The bound on `param` stops a twinkle id from being shifted twice: 5008 becomes 105008, but
    // 105008 stays as it is.
    if (referenceId >= kTwinkleOffset + 1 && param <= kTwinkleOffset - 1) return Add(param, kTwinkleOffset);
    return param;
}

void CreditSpellDamage(EffectContext& c, std::int32_t damage, bool ownerTest) {
    if (c.event.SubjectUnit != nullptr || !c.event.RelatedCard) return;
    BattleServices& services = c.state.battleSystem().Services();
    if (ownerTest) {
        const playBattleData* owner = c.event.OwenPlayer.get();
        if (owner == nullptr || owner->Name != services.PlayerName()) return;
    }
    BattleServices::CardStatisticsMap* statistics = services.CardStatistics();
    std::shared_ptr<CardStatsData> record;
    if (statistics == nullptr || !statistics->TryGetValue(c.event.RelatedCard->ID, record) || !record) return;
    c.state.data = record;
    record->KingDamage = Add(record->KingDamage, damage);
}

void FreezeCell(BattleState& state, Vect cell, float delay) {
    const std::optional<CellState> current = state.CellStateAt(cell.X, cell.Y);
    // A cell that has no state also ends here, so the counters grow only on a real change to
    // Frozen.
    if (!current || *current == CellState::Frozen) return;
    state.SetCellState(cell.X, cell.Y, CellState::Frozen);
    ++state.FrozenCellCount;
    ++state.SideFrozenCellCounts[static_cast<std::size_t>(BattleState::SideOfColumn(cell.X))];
    state.Logdebug("x", cell.X, "y", cell.Y, "  格子被冰封");
    state.ShowFrozenCellsOnClient(cell.X, cell.Y, delay);
}

}  // namespace EffectFrame
