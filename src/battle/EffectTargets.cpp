// Effect targets: the lazy unit and cell sequences of a range, resistance, and the small board operations
// the effect types share (column order, full rows, a random empty cell, a random big tree).

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleState.h"
#include "battle/BattlefieldUnit.h"
#include "battle/TriggeredEvent.h"
#include "battle/playBattleData.h"
#include "foundation/FLogger.h"

namespace {

// These tags open the log line of a draw, one tag for each draw site in this file. The tests
// compare whole lines, so even a changed space here counts as a changed log.
constexpr std::string_view kUnitPickTag = "随机大树  ==  迭代范围内单位 == TriggeredEvent == 2605 == ";
constexpr std::string_view kCellPickTag = "随机大树  ==  迭代范围内格子 == TriggeredEvent == 2283 == ";
constexpr std::string_view kEmptyCellTag = "找出横排中随机空格  ==  获取随机数 == TriggeredEvent == 2009 == ";
constexpr std::string_view kBigTreeTag = "随机大树  ==  获取随机数 == TriggeredEvent == 2026 == ";

// Where a range is measured from. Coordinates are widened so that a trigger cell from the server, however
// far off the board, never overflows the range arithmetic below.
struct Origin {
    std::int64_t X = 0;
    std::int64_t Y = 0;
    // Player index of the event's owner. Player 0 holds columns 0-2 and player 1 columns 3-5,
    // which is why front and behind swap with it.
    std::int32_t owner = 0;

    bool IsAt(std::int32_t c, std::int32_t r) const { return c == X && r == Y; }
    // Front is the direction of the other half: for player 0 on column 2 it is column 3, for
    // player 1 on column 3 it is column 2. The result may lie off the board; it then matches no
    // scanned cell.
    std::int64_t Front() const { return owner == 0 ? X + 1 : X - 1; }
    std::int64_t Behind() const { return owner == 0 ? X - 1 : X + 1; }
};

// The braces fill X, Y and owner by position, so the field order of Origin must stay as it is.
Origin OriginOf(const TriggeredEvent& event) { return {event.TriggerX, event.TriggerY, event.OwnerIndex()}; }

std::int32_t HalfOf(std::int32_t column) { return BattleState::SideOfColumn(column); }

// Whether cell (c, r) lies in `range` around the origin (range 0 is handled by the sequences themselves).
bool InRange(EffectRange range, std::int32_t c, std::int32_t r, const Origin& o) {
    using R = EffectRange;
    // The origin is 64 bits wide, so the subtraction is too; a trigger column at the 32-bit limit
    // still gives a correct distance.
    const std::int64_t dc = std::llabs(c - o.X);
    const std::int64_t dr = std::llabs(r - o.Y);
    switch (range) {
        case R::WholeField:
            return true;
        case R::OppositeEnemy:
        case R::Row:
        case R::LastOppositeEnemy:
            return r == o.Y;
        case R::Column:
            return c == o.X;
        case R::Above:
            return c == o.X && r == o.Y + 1;
        case R::Below:
            return c == o.X && r == o.Y - 1;
        case R::Front:
            return r == o.Y && c == o.Front();
        case R::Behind:
            return r == o.Y && c == o.Behind();
        case R::AboveAndBelow:
            return c == o.X && dr == 1;
        case R::FrontAndBehind:
            return r == o.Y && dc == 1;
        case R::Cross:
            // A distance sum of 1 gives the four direct neighbours; the origin itself has sum 0
            // and needs its own test. A diagonal neighbour has 1 + 1 = 2 and stays out.
            return dc + dr == 1 || o.IsAt(c, r);
        case R::Surrounding9:
            return dc <= 1 && dr <= 1;
        case R::RowAbove:
            return r == o.Y + 1;
        case R::RowBelow:
            return r == o.Y - 1;
        case R::OtherRows:
            return r != o.Y;
        case R::ColumnInFront:
            return c == o.Front();
        case R::ColumnBehind:
            return c == o.Behind();
        case R::OtherColumns:
            return c != o.X;
        case R::TriggerCell:
            break;
    }
    // Reached by TriggerCell and by values that are no known range, such as 20: they match no
    // cell.
    return false;
}

// The side tests shared by units and cells; nullopt for the values only the unit test knows (or none).
std::optional<bool> CommonSideTest(AffectedSide side, std::int32_t c, std::int32_t r, const Origin& o) {
    using S = AffectedSide;
    // Ownership here goes by the half the cell lies in, not by the unit on it, so the same test
    // works for empty cells.
    const bool own = HalfOf(c) == o.owner;
    switch (side) {
        case S::AllExceptSelf:
            return !o.IsAt(c, r);
        case S::Enemy:
            return !own;
        case S::Own:
            return own;
        // Both IncludingSelf sides leave the trigger cell out here, because the sequences add the
        // subject or trigger cell themselves. Letting it through would list it among the ordinary
        // candidates too.
        case S::OwnExceptSelf:
        case S::OwnIncludingSelf:
            return own && !o.IsAt(c, r);
        case S::EnemyExceptSelf:
        case S::EnemyIncludingSelf:
            return !own && !o.IsAt(c, r);
        default:
            return std::nullopt;
    }
}

bool UnitSideTest(const BattleState& state, AffectedSide side, std::int32_t c, std::int32_t r, const Origin& o) {
    // The shared sides must be answered first: 107 and 108 fall inside the number range tested
    // below, yet they are not race sides.
    if (const std::optional<bool> common = CommonSideTest(side, c, r, o)) return *common;
    const auto value = static_cast<std::int32_t>(side);
    // From 100 to 119 the side encodes a race as value - 100, so 103 asks for own units of race 3.
    // Other values that reach this line put no limit on the unit.
    if (value < 100 || value > 119) return true;
    // The own units of one race.
    const BattlefieldUnit* unit = state.UnitAt(c, r);
    return unit != nullptr && unit->OwnerIndex() == o.owner && unit->Template &&
           static_cast<std::int32_t>(unit->Template->Race) + 100 == value;
}

bool CellSideTest(AffectedSide side, std::int32_t c, std::int32_t r, const Origin& o) {
    // A cell has no race, so a race side, like an unknown side, lets every cell through.
    return CommonSideTest(side, c, r, o).value_or(true);
}

bool IsIncludingSelf(AffectedSide side) {
    return side == AffectedSide::OwnIncludingSelf || side == AffectedSide::EnemyIncludingSelf;
}

bool IsAliveOnBoard(const BattlefieldUnit* unit) {
    return unit != nullptr && !unit->KillMark && unit->Data.Life > 0 && !unit->HasLeft;
}

struct Candidate {
    BattlefieldUnit* unit;
    Vect cell;
};

// The column an opposite range looks nearest to: the enemy front (OppositeEnemy) or back (LastOppositeEnemy).
std::int64_t OppositeGoal(EffectRange range, std::int32_t owner) {
    // Among enemies of player 0 (columns 3-5) the one nearest column 0 is the front and the one
    // nearest column 5 the back. For player 1 the goals swap: nearest to 5 gives column 2 as the
    // front, nearest to 0 gives column 0 as the back.
    return (range == EffectRange::OppositeEnemy) == (owner == 0) ? 0 : 5;
}

// The bodies take everything by value (pointers for what the caller keeps alive), as generator bodies must.
engine::Generator<BattlefieldUnit*> UnitsInRange(const TriggeredEvent* event, EffectRange range, AffectedSide side,
                                                 RangeSelectMode mode, BattleState* state, std::vector<Vect>* hints,
                                                 bool repeats) {
    const Origin o = OriginOf(*event);
    BattlefieldUnit* subject = event->SubjectUnit;
    const Vect trigger(event->TriggerX, event->TriggerY);
    const bool picksOnly = mode != RangeSelectMode::AllInRange;

    // Side, mode and repeats play no part for this range. The cell is hinted even when its subject
    // is dead or gone and nothing is yielded.
    if (range == EffectRange::TriggerCell) {
        hints->push_back(trigger);
        if (subject != nullptr && !subject->KillMark && subject->Data.Life >= 1 && !subject->HasLeft) {
            co_yield subject;
        }
        co_return;
    }

    // The candidates are collected once, before the first yield. A unit placed by an effect during
    // the sequence does not join them.
    std::vector<Candidate> candidates;
    for (std::int32_t c = 0; c < BattleState::BoardColumns; ++c) {
        for (std::int32_t r = 0; r < BattleState::BoardRows; ++r) {
            if (!InRange(range, c, r, o) || !UnitSideTest(*state, side, c, r, o)) continue;
            // The hint is added before the unit is looked up, so empty cells of the area are
            // highlighted as well.
            hints->emplace_back(c, r);
            BattlefieldUnit* unit = state->UnitAt(c, r);
            if (unit != nullptr && !unit->KillMark && unit->Data.Life > 0) candidates.push_back({unit, Vect(c, r)});
        }
    }

    // InRange treated both opposite ranges as the whole trigger row; here that row shrinks to one
    // target. The count and the random picks further down are skipped, so mode and repeats have no
    // influence.
    if (range == EffectRange::OppositeEnemy || range == EffectRange::LastOppositeEnemy) {
        hints->clear();
        if (candidates.empty()) co_return;
        const std::int64_t goal = OppositeGoal(range, o.owner);
        const Candidate* best = &candidates.front();
        for (const Candidate& candidate : candidates) {
            // The candidates share one row, so their columns differ and no two are equally far
            // from a goal at the edge of the board.
            if (std::llabs(candidate.cell.X - goal) < std::llabs(best->cell.X - goal)) best = &candidate;
        }
        hints->push_back(best->cell);
        BattlefieldUnit* target = best->unit;
        co_yield target;
        co_return;
    }

    // The subject comes before the count is worked out and before any draw, so its effect has
    // already run when the other targets are chosen.
    if (IsIncludingSelf(side) && IsAliveOnBoard(subject)) {
        hints->push_back(trigger);
        co_yield subject;
    }

    if (candidates.empty()) {
        if (picksOnly) hints->clear();
        co_return;
    }

    const auto size = static_cast<std::int32_t>(candidates.size());
    // With repeats the limit is 99 instead of the number of candidates, since one unit may be
    // picked many times. Otherwise a mode that asks for two with one candidate present gives 1.
    const std::int32_t count = event->ComputeRandomCount(mode, *state, repeats ? 99 : size);

    // Without repeats, a count equal to the size means everyone is taken and no random number is
    // used up. Two of three candidates draw with bounds 3 and 2; with repeats every pick is drawn.
    if (repeats || count != size) {
        if (picksOnly) hints->clear();
        for (std::int32_t i = 0; i < count && !candidates.empty(); ++i) {
            // The draw waits until the consumer asks for the next target, so its bound reflects
            // what the previous effect did to the list.
            const std::int32_t r = state->NextIntLogged(kUnitPickTag, static_cast<std::int32_t>(candidates.size()));
            const Candidate pick = candidates[static_cast<std::size_t>(r)];
            if (picksOnly) hints->push_back(pick.cell);
            co_yield pick.unit;
            // Resumed: the pick's effect has run. With repeats a pick stays unless that effect killed it.
            if (!repeats || pick.unit->KillMark || pick.unit->Data.Life < 1) {
                // Erasing keeps the others in scan order, and later draws index into that order.
                // Swapping with the last element would make the same seed choose other units.
                candidates.erase(candidates.begin() + r);
            }
        }
        co_return;
    }

    if (picksOnly) hints->clear();
    // Life is not tested again between yields: a unit that an earlier target's effect killed is
    // still handed out.
    for (const Candidate& candidate : candidates) {
        if (picksOnly) hints->push_back(candidate.cell);
        BattlefieldUnit* unit = candidate.unit;
        co_yield unit;
    }
}

// `list` is both the working list and the hints. Entries the caller left in it are counted,
// yielded and drawn from like the cells found here, so pass an empty list to get the range alone.
engine::Generator<Vect> CellsInRange(const TriggeredEvent* event, EffectRange range, AffectedSide side,
                                     RangeSelectMode mode, BattleState* state, bool emptyOnly, std::vector<Vect>* list,
                                     std::int32_t mask) {
    const Origin o = OriginOf(*event);
    const Vect trigger(event->TriggerX, event->TriggerY);
    const bool picksOnly = mode != RangeSelectMode::AllInRange;

    bool haveOpposite = false;
    std::size_t oppositeAt = 0;
    for (std::int32_t c = 0; c < BattleState::BoardColumns; ++c) {
        for (std::int32_t r = 0; r < BattleState::BoardRows; ++r) {
            // A unit marked as killed still occupies its cell until it is removed from the board.
            if (emptyOnly && state->UnitAt(c, r) != nullptr) continue;
            const auto cellState =
                static_cast<std::int32_t>(state->CellStates[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]);
            // Every bit of the cell's state must be in the mask. State 2 passes mask 2 or 3 but
            // not mask 1, because 2 | 1 is 3.
            if ((cellState | mask) != mask) continue;
            if (!CellSideTest(side, c, r, o)) continue;
            const Vect cell(c, r);
            switch (range) {
                case EffectRange::TriggerCell:
                    // The cell has already passed the empty, state and side filters above. It is
                    // yielded without being put in the list.
                    if (o.IsAt(c, r)) {
                        co_yield cell;
                        co_return;
                    }
                    break;
                case EffectRange::OppositeEnemy: {
                    // The half is tested here whatever the side says, so even AffectedSide::All
                    // finds no cell on the owner's own half.
                    if (r != o.Y || state->UnitAt(c, r) == nullptr || HalfOf(c) == o.owner) break;
                    const std::int64_t goal = OppositeGoal(range, o.owner);
                    if (!haveOpposite) {
                        list->push_back(cell);
                        // The found cell sits behind the caller's entries, so its index is kept
                        // and a nearer cell overwrites it in place. The range thus adds at most
                        // one cell.
                        oppositeAt = list->size() - 1;
                        haveOpposite = true;
                    } else if (std::llabs(c - goal) < std::llabs((*list)[oppositeAt].X - goal)) {
                        (*list)[oppositeAt] = cell;
                    }
                    break;
                }
                case EffectRange::LastOppositeEnemy:
                    break;  // no cell
                default:
                    if (InRange(range, c, r, o)) list->push_back(cell);
                    break;
            }
        }
    }

    if (IsIncludingSelf(side) && (!emptyOnly || state->UnitAt(trigger.X, trigger.Y) == nullptr)) {
        list->push_back(trigger);
        const Vect first = trigger;
        co_yield first;
    }

    if (list->empty()) co_return;
    const auto n = static_cast<std::int32_t>(list->size());
    // The cap keeps the count within the list, so the comparison below can recognise that
    // everything is taken.
    const std::int32_t count = std::min(n, event->ComputeRandomCount(mode, *state, n));

    if (count == n) {
        // Sides 107 and 108 give the trigger cell again here, at the end: it is in the list.
        for (std::size_t i = 0; i < static_cast<std::size_t>(n) && i < list->size(); ++i) {
            // The list belongs to the caller, who may change it between two yields. Reading by
            // index with the size checked again avoids iterators that such a change would
            // invalidate.
            const Vect cell = (*list)[i];
            co_yield cell;
        }
        co_return;
    }

    // Draws run on a private copy, which frees the caller's list to be cleared and filled with
    // picks.
    std::vector<Vect> remaining = *list;
    if (picksOnly) list->clear();
    for (std::int32_t i = 0; i < count && !remaining.empty(); ++i) {
        const std::int32_t r = state->NextIntLogged(kCellPickTag, static_cast<std::int32_t>(remaining.size()));
        const Vect pick = remaining[static_cast<std::size_t>(r)];
        co_yield pick;
        // Resumed: the pick joins the hints only now, after its effect.
        if (picksOnly) list->push_back(pick);
        remaining.erase(remaining.begin() + r);
    }
}

}  // namespace

engine::Generator<BattlefieldUnit*> TriggeredEvent::EnumerateUnitsInRange(EffectRange range, AffectedSide side,
                                                                          RangeSelectMode mode, BattleState& state,
                                                                          std::vector<Vect>& hints,
                                                                          bool allowRepeats) const {
    // Nothing runs until the first request, and only addresses are passed on. The event, the state
    // and the hints must outlive the returned sequence.
    return UnitsInRange(this, range, side, mode, &state, &hints, allowRepeats);
}

engine::Generator<Vect> TriggeredEvent::EnumerateCellsInRange(EffectRange range, AffectedSide side,
                                                              RangeSelectMode mode, BattleState& state, bool emptyOnly,
                                                              std::vector<Vect>& cells,
                                                              std::int32_t cellStateMask) const {
    return CellsInRange(this, range, side, mode, &state, emptyOnly, &cells, cellStateMask);
}

// Returns true when the unit resists, after logging it and showing the effect; a false result has
// no side effects. Levels below 1, negative ones included, do not resist.
bool TriggeredEvent::CheckResistance(BattleState& state, const EffectData& effect, const TriggeredEvent& event,
                                     BattlefieldUnit* unit, float delay) {
    if (unit == nullptr) return false;
    // A unit card's effect on the trigger cell itself passes both protections, whoever owns it.
    if (effect.Range == EffectRange::TriggerCell && event.RelatedCard && event.RelatedCard->Type == CardType::Unit) {
        return false;
    }
    const std::string name = unit->Template ? unit->Template->Name : std::string();
    std::string fx;
    // Ward is tested first and works against the other player's events alone. A unit with both
    // shows the ward effect against an enemy and the veil effect against its own side.
    if (unit->Data.Ward >= 1 && unit->OwnerIndex() != event.OwnerIndex()) {
        state.Logdebug(name, "(x", unit->X, "y", unit->Y, ")辟邪抵抗");
        fx = "hexshield";
    } else if (unit->Data.Veil >= 1) {
        // Veil resists the owner's own effects too.
        state.Logdebug(name, "(x", unit->X, "y", unit->Y, ")帷幕抵抗");
        fx = "hexshieldr";
    } else {
        return false;
    }
    state.ShowTargetEffectOnClient(unit->OwnerIndex(), fx, unit->X, unit->Y, unit->X, unit->Y, delay);
    return true;
}

std::int32_t TriggeredEvent::GetColumnOrder(std::int32_t x) {
    // Gives 0 for the two columns at the centre line and 2 for the outer ones. Column 5 is left
    // out of the table because the fallback already gives 2.
    static constexpr std::int32_t kOrder[] = {2, 1, 0, 0, 1};
    return x >= 0 && x < 5 ? kOrder[x] : 2;
}

bool TriggeredEvent::RowIsFull(const BattleState& state, std::int32_t side, std::int32_t y) {
    if (side != 0 && side != 1) return false;
    for (std::int32_t j = 0; j < 3; ++j) {
        // Side 1 covers columns 3, 4 and 5. A unit marked as killed still counts as filling its
        // cell.
        if (state.UnitAt(3 * side + j, y) == nullptr) return false;
    }
    return true;
}

std::optional<std::int32_t> TriggeredEvent::FindRandomEmptyCellInRow(BattleState& state, std::int32_t side,
                                                                     std::int32_t y) {
    std::vector<std::int32_t> columns;
    // The row must be checked here: UnitAt gives null off the board, so a row such as 3 would
    // otherwise look like three empty cells.
    if ((side == 0 || side == 1) && y >= 0 && y < BattleState::BoardRows) {
        for (std::int32_t j = 0; j < 3; ++j) {
            if (state.UnitAt(3 * side + j, y) == nullptr) columns.push_back(3 * side + j);
        }
    }
    if (columns.empty()) {
        // Callers drop full rows first; drawing here would pick from nothing.
        FLogger::LogError("TriggeredEvent.FindRandomEmptyCellInRow: no empty cell in row " + std::to_string(y) +
                          " of side " + std::to_string(side));
        // No random number has been used at this point, so a failed search leaves later draws
        // unchanged.
        return std::nullopt;
    }
    // A draw is made even when one column is left, with bound 1.
    const std::int32_t r = state.NextIntLogged(kEmptyCellTag, static_cast<std::int32_t>(columns.size()));
    return columns[static_cast<std::size_t>(r)];
}

std::int32_t TriggeredEvent::RandomBigTree(BattleState& state) {
    // The drawn value is an index into BigTreeCards, so the order of that array decides which card
    // a given seed yields.
    const std::int32_t r = state.NextIntLogged(kBigTreeTag, static_cast<std::int32_t>(BigTreeCards.size()));
    return BigTreeCards[static_cast<std::size_t>(r)];
}
