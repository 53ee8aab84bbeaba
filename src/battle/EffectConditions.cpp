// Effect conditions: whether an ability's condition holds when its event settles.

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "battle/BattleState.h"
#include "battle/BattlefieldUnit.h"
#include "battle/TriggeredEvent.h"
#include "battle/playBattleData.h"

namespace {

// The leading space is part of the logged text. The logger puts two spaces after each argument, so
// a mod named E comes out as E, three spaces, then this text.
constexpr std::string_view kConditionText = " 效应条件判断:";

// The condition as the log names it; a value with no name by its number.
std::string ConditionName(std::int32_t value) {
// Turns each entry of the EFFECT_CONDITIONS list into a number and name pair, with #name making
// the text from the enumerator itself. A condition added to that list is therefore named in the
// log with no second table to keep in step.
#define EFFECTCONDITIONS_NAME_(name, value) std::pair<std::int32_t, std::string_view>{value, #name},
    static constexpr auto kNames = std::to_array({EFFECT_CONDITIONS(EFFECTCONDITIONS_NAME_)});
#undef EFFECTCONDITIONS_NAME_
    // A linear search, so if two entries shared a number the first would give the name. A value
    // outside the list, such as 1015, falls through and is logged as "1015".
    for (const auto& [condition, name] : kNames) {
        if (condition == value) return std::string(name);
    }
    return std::to_string(value);
}

// A unit with KillMark set still occupies its cell but counts as gone here. Conditions that must
// count such units compare the pointer with nullptr instead of calling this.
bool IsLive(const BattlefieldUnit* unit) { return unit != nullptr && !unit->KillMark; }

// Whether a unit of a half (live only, or any) stands on some cell of it that `skip` allows.
template <class Skip>
bool HalfHasUnit(const BattleState& state, std::int32_t half, bool liveOnly, Skip skip) {
    // Half 0 covers columns 0 to 2 and half 1 covers columns 3 to 5. The search stops at the first
    // unit that counts.
    for (std::int32_t x = 3 * half; x < 3 * half + 3; ++x) {
        for (std::int32_t y = 0; y < BattleState::BoardRows; ++y) {
            // Skipped cells are never read, so a trigger row off the board, such as 40, skips all
            // nine cells and the answer is false.
            if (skip(x, y)) continue;
            const BattlefieldUnit* unit = state.UnitAt(x, y);
            if (liveOnly ? IsLive(unit) : unit != nullptr) return true;
        }
    }
    return false;
}

// In these four readers a missing player counts as zero or as not burned, so the comparisons below
// need no null checks of their own.
std::int32_t LifeOf(const playBattleData* player) { return player ? player->Life() : 0; }
std::int32_t HandCountOf(const playBattleData* player) { return player ? player->HandCount() : 0; }
std::int32_t UnitCountOf(const playBattleData* player) { return player ? player->UnitCount : 0; }
bool BurnedThisRound(const playBattleData* player) { return player && player->RoundBurnedCard; }

}  // namespace

// Reads Mod's condition, settles it in the switch and writes a condition line to the log on every
// path before returning. With no Mod the value is 0, which is None, so the event counts as met
// under an empty name. The board is only read, but state is not const because logging and the
// random draw go through it. Each chance evaluation moves the random sequence on, so an extra call
// changes later draws.
bool TriggeredEvent::MeetsCondition(BattleState& state) const {
    using C = EffectCondition;
    // Gives the reference below a string that outlives the call when there is no Mod.
    static const std::string kNoName;
    const std::int32_t value = Mod ? static_cast<std::int32_t>(Mod->Condition) : 0;
    const std::string& name = Mod ? Mod->Name : kNoName;
    const std::string conditionName = ConditionName(value);

    const std::int32_t own = OwnerIndex();
    // Swaps 0 and 1. The result indexes PlayerStates and own selects board columns, so the owner
    // index has to be 0 or 1.
    const std::int32_t enemy = 1 - own;
    const playBattleData* owner = OwenPlayer.get();
    const playBattleData* opponent = state.PlayerStates[static_cast<std::size_t>(enemy)].get();
    const std::int32_t X = TriggerX;
    const std::int32_t Y = TriggerY;
    // Only tested for null below: a subject with KillMark set still answers the conditions that
    // read it.
    const BattlefieldUnit* subject = SubjectUnit;

    const auto outcome = [&](bool met) {
        state.Logdebug(name, kConditionText, conditionName, "：", met);
        return met;
    };
    // Presence tests log whether the thing looked for is there; `met` may be its absence.
    const auto presence = [&](bool present, bool met) {
        // The log tells what was found, not the result. For EnemyRowEmpty with a unit in the row
        // it says 有 while the condition returns false.
        state.Logdebug(name, kConditionText, conditionName, present ? "：有" : "：无");
        return met;
    };
    const auto noSubject = [&] {
        state.Logdebug(name, kConditionText, conditionName, "，无主体单位！");
        return false;
    };
    // Logs the number itself instead of true or false. A reading of 0 fails, and 1 or more is met.
    const auto counter = [&](std::string_view label, std::int32_t read) {
        state.Logdebug(name, kConditionText, conditionName, label, read);
        return read >= 1;
    };
    // A chance draws exactly once per evaluation and decides on nothing else.
    const auto chance = [&](std::string_view drawTag, std::int32_t bound) {
        // NextIntLogged writes its own line, so a chance leaves two lines in the log: the draw
        // first, then the condition.
        const std::int32_t drawn = state.NextIntLogged(drawTag, bound);
        state.Logdebug(name, kConditionText, conditionName, "，结果：", drawn);
        return drawn == 1;
    };
    const auto noSkip = [](std::int32_t, std::int32_t) { return false; };
    // Skips by row alone and ignores the column, which leaves the three cells of row Y in
    // whichever half is searched.
    const auto otherRows = [Y](std::int32_t, std::int32_t y) { return y != Y; };

    switch (static_cast<C>(value)) {
        case C::None:
            return outcome(true);
        case C::CellUnitJustEntered:
            return subject ? outcome(subject->IsNewUnit) : noSubject();
        case C::EnemyRowEmpty: {
            const bool present = HalfHasUnit(state, enemy, true, otherRows);
            return presence(present, !present);
        }
        case C::OppositeUnitJustEntered: {
            // From the centre line outwards.
            for (std::int32_t step = 0; step < 3; ++step) {
                // Owner 0 looks at columns 3, 4, 5 in that order, owner 1 at 2, 1, 0.
                const std::int32_t x = own == 0 ? 3 + step : 2 - step;
                const BattlefieldUnit* unit = state.UnitAt(x, Y);
                // A unit with KillMark set does not hide the one behind it; the search moves on to
                // the next column.
                if (!IsLive(unit)) continue;
                // The first live unit decides alone. If it is not new the condition fails, even
                // with a new unit further back.
                return outcome(unit->IsNewUnit);
            }
            state.Logdebug(name, kConditionText, conditionName, "：无生物", "：", false);
            return false;
        }
        case C::DealtDamageThisRound:
            return subject ? counter("，造成伤害：", subject->DamageDealtThisRound) : noSubject();
        case C::TookDamageThisRound:
            return subject ? counter("，受伤：", subject->DamageTakenThisRound) : noSubject();
        case C::HalfChance:
            // The tag is written to the log as it stands and the tests compare it literally,
            // numbers included, so editing it changes the log format.
            return chance("效应条件.一半概率  ==  获取随机数 == TriggeredEvent == 317 == ", 2);
        case C::OneThirdChance:
            return chance("效应条件.概率三分之一  ==  获取随机数 == TriggeredEvent == 324 == ", 3);
        case C::OneQuarterChance:
            return chance("效应条件.概率四分之一  ==  获取随机数 == TriggeredEvent == 328 == ", 4);
        case C::OtherAlliesBesidesCell: {
            // Only the trigger cell is left out, so an ally in any other row or column of the
            // owner's half counts, provided it is live.
            const bool present =
                HalfHasUnit(state, own, true, [X, Y](std::int32_t x, std::int32_t y) { return x == X && y == Y; });
            return presence(present, present);
        }
        case C::EnemyHasUnits: {
            const bool present = HalfHasUnit(state, enemy, true, noSkip);
            return presence(present, present);
        }
        case C::OwnSideHasUnits: {
            const bool present = HalfHasUnit(state, own, true, noSkip);
            return presence(present, present);
        }
        case C::CellInFrontColumn:
            // Front is the column next to the centre line: 2 for owner 0 and 3 for owner 1. A cell
            // in the other side's front column does not count.
            return outcome(X == (own == 0 ? 2 : 3));
        case C::CellInMiddleColumn:
            return outcome(X == (own == 0 ? 1 : 4));
        case C::CellInBackColumn:
            return outcome(X == (own == 0 ? 0 : 5));
        case C::CellInTopRow:
            return outcome(Y == 0);
        case C::CellInMiddleRow:
            return outcome(Y == 1);
        case C::CellInBottomRow:
            return outcome(Y == 2);
        case C::DealtUnitDamageThisRound:
            return subject ? counter("，生物伤害：", subject->UnitDamageDealtThisRound) : noSubject();
        case C::DealtKingDamageThisRound:
            return subject ? counter("，玩家伤害：", subject->KingDamageThisRound) : noSubject();
        case C::EnemyBurnedCardThisRound: {
            const bool present = BurnedThisRound(opponent);
            return presence(present, present);
        }
        case C::OwnSideBurnedCardThisRound: {
            const bool present = BurnedThisRound(owner);
            return presence(present, present);
        }
        case C::Corpses1:
        case C::Corpses2:
        case C::Corpses3:
        case C::Corpses4:
        case C::Corpses5:
        case C::Corpses6:
        case C::Corpses7:
        case C::Corpses8:
        case C::Corpses9:
            // The threshold is the distance from 100: Corpses3 is 103 and needs at least three
            // deaths this round, counted for both sides together.
            return outcome(state.RoundDeathCount >= value - 100);
        case C::CellFrozen: {
            // Checked: a trigger cell off the board is not frozen (the accessor logs it).
            const std::optional<CellState> cell = state.CellStateAt(X, Y);
            // An empty optional never equals Frozen, so a cell off the board gives false without a
            // separate check.
            return outcome(cell == CellState::Frozen);
        }
        case C::WholeFieldFrozen: {
            // Eighteen is the whole board, six columns by three rows. The running counter is
            // trusted instead of scanning the cells, so it must be kept in step with them.
            const bool met = state.FrozenCellCount >= 18;
            state.Logdebug(name, kConditionText, conditionName, met ? "：是" : "：否");
            return met;
        }
        case C::CellOnEnemySide:
            return outcome(own == 0 ? X >= 3 : X < 3);
        case C::CellHasUnit: {
            const bool present = IsLive(state.UnitAt(X, Y));
            return presence(present, present);
        }
        case C::AllyUnitDied:
            return outcome(state.RoundSideDeathCounts[static_cast<std::size_t>(own)] >= 1);
        case C::CellUnitHasInheritance:
            return subject ? outcome(subject->Data.Inheritance >= 1) : noSubject();
        case C::EnemyHasHandCards:
            return outcome(HandCountOf(opponent) >= 1);
        case C::OwnSideHasHandCards:
            return outcome(HandCountOf(owner) >= 1);
        case C::MoreLifeThanOpponent:
            // These comparisons are strict in both directions, so a tie meets neither the "more"
            // nor the "fewer" condition.
            return outcome(LifeOf(owner) > LifeOf(opponent));
        case C::MoreUnitsThanOpponent:
            return outcome(UnitCountOf(owner) > UnitCountOf(opponent));
        case C::MoreHandCardsThanOpponent:
            return outcome(HandCountOf(owner) > HandCountOf(opponent));
        case C::AdjacentCellHasUnit: {
            // Orthogonal neighbours within the same half: never across the centre line or a board edge.
            bool present = false;
            // Columns 0 and 3 are the left edges of the two halves, and 2 and 5 below are the
            // right edges. Units with KillMark set count as neighbours.
            if (X != 0 && X != 3) present = present || state.UnitAt(X - 1, Y) != nullptr;
            if (X != 2 && X != 5) present = present || state.UnitAt(X + 1, Y) != nullptr;
            if (Y < 2) present = present || state.UnitAt(X, Y + 1) != nullptr;
            if (Y > 0) present = present || state.UnitAt(X, Y - 1) != nullptr;
            return presence(present, present);
        }
        case C::OtherAlliesInRow: {
            // The half is that of the trigger cell's column, not the owner's. The false passed
            // below makes units with KillMark set count too.
            const std::int32_t half = BattleState::SideOfColumn(X);
            const bool present =
                HalfHasUnit(state, half, false, [X, Y](std::int32_t x, std::int32_t y) { return y != Y || x == X; });
            return presence(present, present);
        }
        case C::PlayedSeveralUnitCardsThisRound:
            return outcome(owner != nullptr && owner->RoundUnitCardsPlayed > 0);
        case C::HasEmpireUnit:
        case C::HasStoneUnit:
        case C::HasAbyssUnit:
        case C::HasWinterGodUnit:
        case C::HasZenUnit:
        case C::HasSecretUnit:
        case C::HasParadiseUnit: {
            // The race is the offset from 1000, so 1003 looks for race 3. The condition numbers
            // and RaceEnum must keep the same order.
            const auto race = static_cast<RaceEnum>(value - 1000);
            bool present = false;
            for (std::int32_t x = 3 * own; x < 3 * own + 3 && !present; ++x) {
                for (std::int32_t y = 0; y < BattleState::BoardRows && !present; ++y) {
                    const BattlefieldUnit* unit = state.UnitAt(x, y);
                    // KillMark is not tested, so a marked unit still counts for its race. A unit
                    // without a Template is passed over.
                    present = unit != nullptr && unit->Template && unit->Template->Race == race;
                }
            }
            return presence(present, present);
        }
        case C::CellBehindHasUnit: {
            if (!subject) return noSubject();
            // Stays -1 for columns 0 and 5, which have no column behind them, and the condition
            // then fails without reading the board.
            std::int32_t behind = -1;
            // Behind means away from the centre line: 2 leads to 1 and 1 to 0, while on the other
            // half 3 leads to 4 and 4 to 5. The subject's own position is used, not the trigger
            // cell.
            if (subject->X == 1 || subject->X == 2) behind = subject->X - 1;
            if (subject->X == 3 || subject->X == 4) behind = subject->X + 1;
            const bool present = behind >= 0 && state.UnitAt(behind, subject->Y) != nullptr;
            return presence(present, present);
        }
        case C::FewerUnitsThanOpponent:
            return outcome(UnitCountOf(owner) < UnitCountOf(opponent));
        case C::FewerHandCardsThanOpponent:
            return outcome(HandCountOf(owner) < HandCountOf(opponent));
    }
    // Never met: tested as a race that no card has.
    if (value >= 1010 && value <= 1020) return presence(false, false);
    // Any other value holds.
    return outcome(true);
}
