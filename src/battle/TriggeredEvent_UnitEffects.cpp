#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleState.h"
#include "battle/BattlefieldUnit.h"
#include "battle/EffectFrame.h"
#include "battle/SystemBuffs.h"
#include "battle/TriggeredEvent.h"
#include "battle/playBattleData.h"
#include "config/DBtools.h"
#include "config/dCard.h"
#include "config/dCard_Unit.h"
#include "foundation/FLogger.h"

namespace {

using EffectFrame::ListCell;
using EffectFrame::Resists;
using Leave = BattleState::UnitLeaveDisplayEnum;
using Gain = BattleState::CardGainDisplayEnum;

constexpr const char* kMoveToFreeRowTag = "效应类型.转移到无敌军横排  ==  获取随机数 moveY == TriggeredEvent == 1376 == ";
constexpr const char* kMoveToRandomRowTag = "效应类型.转移到随机横排  ==  获取随机数 moveY == TriggeredEvent == 1399 == ";
constexpr const char* kSummonHintKey = "头顶提示_召唤";

// A card given from the board shows up after the unit's own leaving or copying has played.
constexpr float kReturnedCardDelay = 1.4f;
constexpr float kCopiedCardDelay = 2.0f;

std::int32_t CardIdOf(const BattlefieldUnit* unit) { return unit->Template ? unit->Template->ID : 0; }
const std::string& UnitNameOf(const BattlefieldUnit* unit) {
    static const std::string none;
    return unit->Template ? unit->Template->Name : none;
}

float ListUnitCell(EffectContext& c, const BattlefieldUnit* unit) { return ListCell(c, {unit->X, unit->Y}); }

// The effect's owner as the board operations take it: the event's own player, else player 0's entry.
playBattleData* OwnerOf(EffectContext& c) { return c.event.OwenPlayer ? c.event.OwenPlayer.get() : c.Owner(); }

// The unit frame for the types whose every listed unit counts as an effect, resisting or not.
template <class Act>
void ActOnListedUnits(EffectContext& c, Act&& act) {
    EffectFrame::ForEachUnit(c, false, [&](BattlefieldUnit* unit) {
        const float delay = ListUnitCell(c, unit);
        c.settlement.HadEffect = true;
        if (Resists(c, unit, delay)) return;
        act(unit, delay);
    });
}

// ReturnToHand gives the card to the unit's own player, StealUnitToHand to the effect's owner; the unit
// has left whether or not the hand takes the card.
void ToHand(EffectContext& c, bool steal) {
    ActOnListedUnits(c, [&](BattlefieldUnit* unit, float delay) {
        playBattleData* receiver = steal ? OwnerOf(c) : c.Player(unit->OwnerIndex());
        const std::int32_t cardId = CardIdOf(unit);
        c.state.UnitLeave(unit, Leave::ToHand, delay);
        if (receiver != nullptr) c.state.GivePlayerCard(*receiver, cardId, Gain::FromBoard, delay + kReturnedCardDelay, true);
    });
}

void MarkToDie(EffectContext& c, BattlefieldUnit* unit, const char* what, float delay) {
    unit->KillMark = true;
    c.state.Logdebug(UnitNameOf(unit), "(x", unit->X, "y", unit->Y, what);
    c.state.ShowUnitDamaged(0, unit, delay);
}

// Destroy, and phase 2 of SacrificeAdjacent: only a marked unit counts.
void Destroy(EffectContext& c) {
    EffectFrame::ForEachUnit(c, false, [&](BattlefieldUnit* unit) {
        const float delay = ListUnitCell(c, unit);
        if (Resists(c, unit, delay)) return;
        MarkToDie(c, unit, ")标记消灭", delay);
        c.settlement.HadEffect = true;
    });
}

// The sacrifice is picked from its own cell list, before any pick of the targets; a veiled neighbour
// spares the targets too.
void SacrificeAdjacent(EffectContext& c) {
    std::vector<Vect> sacrificeCells;
    bool sacrificed = false;
    auto neighbours = c.event.EnumerateUnitsInRange(EffectRange::Cross, AffectedSide::OwnExceptSelf,
                                                    RangeSelectMode::Random1InRange, c.state, sacrificeCells, false);
    for (BattlefieldUnit* unit : neighbours) {
        if (unit == nullptr || unit->Data.Veil >= 1) continue;
        MarkToDie(c, unit, ")牺牲", c.effect.SettlePointDelay);
        c.state.ShowEffectOnClient(unit->X, unit->Y, c.OwnerIndex(), c.effect.TriggerFxId);
        sacrificed = true;
    }
    if (sacrificed) Destroy(c);
}

// ReplaceUnit and GrowIntoBigTree: the unit leaves first, its successor takes the cell and inherits as
// often as the unit had inheritance. A successor the card table lacks inherits nothing.
void Transform(EffectContext& c, bool bigTree) {
    ActOnListedUnits(c, [&](BattlefieldUnit* unit, float delay) {
        const std::int32_t referenceId = CardIdOf(unit);
        c.state.UnitLeave(unit, Leave::Vanish, delay);
        const std::int32_t base = bigTree ? TriggeredEvent::RandomBigTree(c.state) : c.effect.Param;
        BattlefieldUnit* successor =
            c.state.CreateBattlefieldUnit(EffectFrame::CardIdFor(base, referenceId), unit->X, unit->Y, delay, false);
        if (successor == nullptr || unit->Data.Inheritance < 1) return;
        const std::shared_ptr<const UnitBuffMod> buff = DBtools::GetBuffMod(SystemBuffIds::Inheritance);
        if (!buff) {
            FLogger::LogError("EffectSettler: no buff " + std::to_string(SystemBuffIds::Inheritance));
            return;
        }
        for (std::int32_t i = 0; i < unit->Data.Inheritance; ++i) c.state.ApplyBuff(successor, buff, delay);
    });
}

void SwapAdjacent(EffectContext& c) {
    EffectFrame::ForEachUnit(c, false, [&](BattlefieldUnit* unit) {
        const float delay = ListUnitCell(c, unit);
        if (Resists(c, unit, delay)) return;
        if (c.state.SwapAdjacent(unit, delay + c.effect.SettlePointDelay) != nullptr) c.settlement.HadEffect = true;
    });
}

// The cell frame of the creating types: empty cells, normal or frozen.
template <class Act>
void ForEachEmptyCell(EffectContext& c, Act&& act) {
    EffectFrame::ForEachCell(c, true, TriggeredEvent::AnyCellStateMask, [&](Vect cell) {
        const float delay = ListCell(c, cell);
        act(cell, delay);
    });
}

// A twinkle spell or unit summons the twinkle version of the card.
void SummonUnit(EffectContext& c) {
    const std::int32_t referenceId = c.event.RelatedCard ? c.event.RelatedCard->ID : 0;
    const std::int32_t cardId = EffectFrame::CardIdFor(c.effect.Param, referenceId);
    ForEachEmptyCell(c, [&](Vect cell, float delay) {
        c.settlement.HadEffect = true;
        c.state.CreateBattlefieldUnit(cardId, cell.X, cell.Y, delay, false);
        if (c.effect.TargetFxId.empty()) {
            c.state.ShowPassiveAbilityHintOnClient(cell.X, cell.Y, kSummonHintKey, delay, FLogger::Args());
        }
    });
}

void Revive(EffectContext& c, std::int32_t side) {
    ForEachEmptyCell(c, [&](Vect cell, float) {
        const std::int32_t revived =
            c.state.ReviveRoundDeadUnits(c.amount, side, c.effect.SettlePointDelay, cell.X, cell.Y);
        if (revived > 0) c.settlement.HadEffect = true;
    });
}

void MoveSubject(EffectContext& c, BattlefieldUnit* unit, std::int32_t x, std::int32_t y) {
    playBattleData* owner = OwnerOf(c);
    if (owner == nullptr) return;
    c.state.TransferUnit(unit, *owner, c.effect.SettlePointDelay, x, y);
    c.settlement.HintCells.emplace_back(x, y);
    c.settlement.HadEffect = true;
}

std::int32_t Size(const std::vector<std::int32_t>& rows) { return static_cast<std::int32_t>(rows.size()); }

bool Contains(const std::vector<std::int32_t>& rows, std::int32_t row) {
    for (const std::int32_t r : rows) {
        if (r == row) return true;
    }
    return false;
}

// Within its own column, to a row no enemy stands in; only when the unit's own row has enemies.
void MoveToRowWithoutEnemies(EffectContext& c) {
    BattlefieldUnit* unit = c.event.SubjectUnit;
    if (unit == nullptr) return;
    const std::int32_t x = c.event.TriggerX;
    const std::int32_t firstEnemyColumn = x < 3 ? 3 : 0;
    std::vector<std::int32_t> rows;
    for (std::int32_t y = 0; y < BattleState::BoardRows; ++y) {
        bool enemy = false;
        for (std::int32_t column = firstEnemyColumn; column < firstEnemyColumn + 3; ++column) {
            if (c.state.UnitAt(column, y) != nullptr) enemy = true;
        }
        if (!enemy) rows.push_back(y);
    }
    if (rows.empty() || Contains(rows, c.event.TriggerY)) return;
    std::vector<std::int32_t> free;
    for (const std::int32_t y : rows) {
        if (c.state.UnitAt(x, y) == nullptr) free.push_back(y);
    }
    if (free.empty() || unit->HasLeft) return;
    const std::int32_t k = c.state.NextIntLogged(kMoveToFreeRowTag, Size(free));
    MoveSubject(c, unit, x, free[static_cast<std::size_t>(k)]);
}

// To a random empty cell of another row of its half. The candidate order 0, 2, 1 decides which row a draw
// picks; the server lists them the same way.
void MoveToRandomRow(EffectContext& c) {
    BattlefieldUnit* unit = c.event.SubjectUnit;
    if (unit == nullptr) return;
    if (unit->Data.Veil >= 1) {
        c.state.Logdebug(UnitNameOf(unit), "(x", unit->X, "y", unit->Y, ")帷幕抵抗");
        return;
    }
    const std::int32_t side = unit->OwnerIndex();
    std::vector<std::int32_t> rows;
    for (const std::int32_t y : {0, 2, 1}) {
        if (y != unit->Y && !TriggeredEvent::RowIsFull(c.state, side, y)) rows.push_back(y);
    }
    if (rows.empty()) return;
    const std::int32_t k = c.state.NextIntLogged(kMoveToRandomRowTag, Size(rows));
    const std::int32_t y = rows[static_cast<std::size_t>(k)];
    // A row that passed RowIsFull always has a free cell; should it not, the unit stays.
    const std::optional<std::int32_t> x = TriggeredEvent::FindRandomEmptyCellInRow(c.state, side, y);
    if (!x) return;
    MoveSubject(c, unit, *x, y);
}

// The family's steps, each with the types it settles.
constexpr EffectFamilies::Step kUnitSteps[] = {
    {{EffectType::ReturnToHand}, [](EffectContext& c) { ToHand(c, false); }},
    {{EffectType::StealUnitToHand}, [](EffectContext& c) { ToHand(c, true); }},
    {{EffectType::StealUnitToField},
     [](EffectContext& c) {
         ActOnListedUnits(c, [&](BattlefieldUnit* unit, float delay) {
             if (playBattleData* owner = OwnerOf(c)) c.state.MindControlUnit(unit, *owner, delay);
         });
     }},
    {{EffectType::Destroy}, &Destroy},
    {{EffectType::CopyTargetToField},
     [](EffectContext& c) {
         ActOnListedUnits(c, [&](BattlefieldUnit* unit, float delay) { c.state.CloneBattlefieldUnit(unit, delay); });
     }},
    {{EffectType::CopyTargetToHand},
     [](EffectContext& c) {
         ActOnListedUnits(c, [&](BattlefieldUnit* unit, float delay) {
             if (playBattleData* owner = OwnerOf(c)) {
                 c.state.GivePlayerCard(*owner, CardIdOf(unit), Gain::FromBoard, delay + kCopiedCardDelay, true);
             }
             c.state.ShowUnitCopiedToHand(unit, delay);
         });
     }},
    {{EffectType::IllusionVanish},
     [](EffectContext& c) {
         ActOnListedUnits(
             c, [&](BattlefieldUnit* unit, float delay) { c.state.UnitLeave(unit, Leave::IllusionVanish, delay); });
     }},
    {{EffectType::SacrificeAdjacent}, &SacrificeAdjacent},
    {{EffectType::SummonUnit}, &SummonUnit},
    {{EffectType::ReviveRoundDeadAlly}, [](EffectContext& c) { Revive(c, c.OwnerIndex()); }},
    {{EffectType::ReviveRoundDeadEnemy}, [](EffectContext& c) { Revive(c, c.OpponentIndex()); }},
    {{EffectType::ReplaceUnit}, [](EffectContext& c) { Transform(c, false); }},
    {{EffectType::GrowIntoBigTree}, [](EffectContext& c) { Transform(c, true); }},
    {{EffectType::SwapAdjacent}, &SwapAdjacent},
    {{EffectType::MoveToRowWithoutEnemies}, &MoveToRowWithoutEnemies},
    {{EffectType::MoveToRandomRow}, &MoveToRandomRow},
};

}  // namespace

std::span<const EffectFamilies::Step> EffectFamilies::UnitSteps() { return kUnitSteps; }
