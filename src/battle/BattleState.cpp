/*
 * Gives checked access to the board's cells, owns the units, binds trigger events to cells and
 * logs random draws. RegisterTriggerEvent takes an area's event name from AreaName and its cells
 * from AreaCells, then adds or removes the binding in the container of each cell. Areas and cells
 * come in a fixed order, which sets the order in which the containers receive their bindings.
 */
#include "battle/BattleState.h"

#include <cstdlib>
#include <utility>

namespace {

std::string CellText(std::int32_t x, std::int32_t y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// The event name an area binds, in the record's own field.
const std::string& AreaName(const BoundTriggerEffects& effects, BattleState::TriggerArea area) {
    using Area = BattleState::TriggerArea;
    switch (area) {
        case Area::Self1: return effects.EffectSelf1;
        case Area::Self2: return effects.EffectSelf2;
        case Area::ColumnAllies: return effects.EffectColumnAllies;
        case Area::RowAllies: return effects.EffectRowAllies;
        case Area::Enemies: return effects.EffectEnemies;
        case Area::OppositeRowEnemies: return effects.EffectOppositeRowEnemies;
        case Area::OtherAllies: return effects.EffectOtherAllies;
        case Area::CrossAllies: return effects.EffectCrossAllies;
        case Area::Surrounding8Allies: return effects.EffectSurrounding8Allies;
        case Area::WholeField: return effects.EffectWholeField;
        case Area::AboveAndBelow: return effects.EffectAboveAndBelow;
    }
    // Reached only by a value outside the enum. It is static because the function returns a
    // reference, which must outlive the call.
    static const std::string none;
    return none;
}

}  // namespace

BattleState::BattleState(BattleSystemCore& battleSystem) : battleSystem_(&battleSystem) {
    RegisterBattleStatics();
    // CellStates has no initialiser in the class, so its values are indeterminate until this loop;
    // CurrentDeployment starts out all null by itself.
    for (auto& column : CellStates) column.fill(::CellState::Normal);
}

BattleState::~BattleState() = default;

BattlefieldUnit* BattleState::UnitAt(std::int32_t x, std::int32_t y) const {
    // Null means either off the board or an empty cell, and no error is logged, so a caller that
    // must tell them apart asks IsOnBoard.
    if (!IsOnBoard(x, y)) return nullptr;
    return CurrentDeployment[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

bool BattleState::SetUnitAt(std::int32_t x, std::int32_t y, BattlefieldUnit* unit) {
    if (!IsOnBoard(x, y)) {
        FLogger::LogError("BattleState: no cell " + CellText(x, y) + " to put unit " +
                          std::to_string(unit ? unit->ID : 0) + " on");
        return false;
    }
    // Only the pointer changes: the unit's own coordinates, the trigger bindings and any previous
    // occupant are left for the caller to handle.
    CurrentDeployment[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = unit;
    return true;
}

TriggerEffectContainer* BattleState::ContainerAt(std::int32_t x, std::int32_t y) {
    if (!IsOnBoard(x, y)) {
        FLogger::LogError("BattleState: no trigger container at " + CellText(x, y));
        return nullptr;
    }
    return &TriggerContainerTable[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

std::optional<CellState> BattleState::CellStateAt(std::int32_t x, std::int32_t y) const {
    if (!IsOnBoard(x, y)) {
        FLogger::LogError("BattleState: no cell state at " + CellText(x, y));
        return std::nullopt;
    }
    return CellStates[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

bool BattleState::SetCellState(std::int32_t x, std::int32_t y, CellState state) {
    if (!IsOnBoard(x, y)) {
        FLogger::LogError("BattleState: no cell state at " + CellText(x, y) + " to set");
        return false;
    }
    CellStates[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = state;
    return true;
}

BattlefieldUnit* BattleState::MakeUnit(std::shared_ptr<const dCard> card, std::int32_t x, std::int32_t y) {
    // The vector holds pointers, so its growth never moves a unit and the raw pointers kept on the
    // board stay valid. The coordinates are not checked here.
    units_.push_back(std::make_unique<BattlefieldUnit>(std::move(card), x, y));
    return units_.back().get();
}

std::vector<Vect> BattleState::AreaCells(TriggerArea area, std::int32_t X, std::int32_t Y) {
    std::vector<Vect> cells;
    if (!IsOnBoard(X, Y)) return cells;
    // First column of the unit's own half: X = 1 gives base 0 and otherBase 3, X = 4 gives 3 and
    // 0.
    const std::int32_t base = X <= 2 ? 0 : 3;
    const std::int32_t otherBase = 3 - base;
    switch (area) {
        case TriggerArea::Self1:
        case TriggerArea::Self2:
            cells.emplace_back(X, Y);
            break;
        case TriggerArea::ColumnAllies:
            for (std::int32_t r = 0; r < BoardRows; ++r) {
                if (r != Y) cells.emplace_back(X, r);
            }
            break;
        case TriggerArea::RowAllies:
            // j runs over 0-2 and is compared with X itself, so on the right half no j is skipped and the
            // unit's own cell is included. Both clients and the server register it this way.
            for (std::int32_t j = 0; j < 3; ++j) {
                // With X = 1 this yields columns 0 and 2; with X = 4 it yields 3, 4 and 5.
                if (j != X) cells.emplace_back(base + j, Y);
            }
            break;
        case TriggerArea::Enemies:
            // The unit's own half: bindings fire for units standing there, which is where enemies come to.
            for (std::int32_t c = base; c < base + 3; ++c) {
                for (std::int32_t r = 0; r < BoardRows; ++r) cells.emplace_back(c, r);
            }
            break;
        case TriggerArea::OppositeRowEnemies:
            // Columns ascend on both sides, so a unit on the left half gets the facing column 3
            // first, while one on the right half gets column 2 last.
            for (std::int32_t c = otherBase; c < otherBase + 3; ++c) cells.emplace_back(c, Y);
            break;
        case TriggerArea::OtherAllies:
            for (std::int32_t c = base; c < base + 3; ++c) {
                for (std::int32_t r = 0; r < BoardRows; ++r) {
                    if (c != X || r != Y) cells.emplace_back(c, r);
                }
            }
            break;
        case TriggerArea::CrossAllies:
            for (std::int32_t c = base; c < base + 3; ++c) {
                for (std::int32_t r = 0; r < BoardRows; ++r) {
                    // Exactly one step away, within the own half: (2, 1) gives (1, 1), (2, 0) and
                    // (2, 2), but not (3, 1).
                    if (std::abs(c - X) + std::abs(r - Y) == 1) cells.emplace_back(c, r);
                }
            }
            break;
        case TriggerArea::Surrounding8Allies:
            for (std::int32_t c = X - 1; c <= X + 1; ++c) {
                for (std::int32_t r = Y - 1; r <= Y + 1; ++r) {
                    // Clipped by the board's edges only, not by the middle line: (2, 1) also
                    // covers three cells of column 3, and the corner (0, 0) has three cells in
                    // all.
                    if ((c != X || r != Y) && IsOnBoard(c, r)) cells.emplace_back(c, r);
                }
            }
            break;
        case TriggerArea::WholeField:
            for (std::int32_t c = 0; c < BoardColumns; ++c) {
                for (std::int32_t r = 0; r < BoardRows; ++r) {
                    if (c != X || r != Y) cells.emplace_back(c, r);
                }
            }
            break;
        case TriggerArea::AboveAndBelow:
            // Direct neighbours only: from row 0 this gives row 1 alone, where ColumnAllies also
            // gives row 2.
            if (Y - 1 >= 0) cells.emplace_back(X, Y - 1);
            if (Y + 1 < BoardRows) cells.emplace_back(X, Y + 1);
            break;
    }
    return cells;
}

// The cells are worked out afresh from X and Y, so a removal needs the same effects, position and
// unit as the registration. Passing the new position after a move would search other containers
// and leave the old bindings behind.
void BattleState::RegisterTriggerEvent(const BoundTriggerEffects* effects, std::int32_t X, std::int32_t Y,
                                       BattlefieldUnit* unit, bool doRegister) {
    if (effects == nullptr) return;
    if (!IsOnBoard(X, Y)) {
        FLogger::LogError("BattleState.RegisterTriggerEvent: unit " + std::to_string(unit ? unit->ID : 0) +
                          " is not on a board cell " + CellText(X, Y));
        return;
    }
    // The count bounds the walk, so a new area needs TriggerAreaCount raised as well as a case in
    // both AreaName and AreaCells.
    for (std::int32_t a = 0; a < TriggerAreaCount; ++a) {
        const auto area = static_cast<TriggerArea>(a);
        const std::string& name = AreaName(*effects, area);
        if (name.empty()) continue;
        for (const Vect& cell : AreaCells(area, X, Y)) {
            // AreaCells yields only cells on the board once (X, Y) is on it, so the null check is
            // just a guard.
            if (TriggerEffectContainer* container = ContainerAt(cell.X, cell.Y)) {
                container->RegisterTrigger(name, doRegister, unit);
            }
        }
    }
}

std::int32_t BattleState::NextIntLogged(std::string_view tag, std::int32_t bound) {
    // Drawn before logging, so the line shows the seed as it stands after the draw. An added or
    // dropped draw would shift the later ones and break the lockstep.
    const std::int32_t value = randomFactory().NextInt(bound);
    LogRandomDraw(tag, value, bound);
    return value;
}

void BattleState::LogRandomDraw(std::string_view tag, std::int32_t value, std::int32_t bound) {
    // Draws nothing itself. The parts go to the virtual Logdebug, whose body in this class is
    // empty, so text appears only where a subclass writes it.
    Logdebug(tag, value, " == bound == ", bound, " == seed == ", randomFactory().seed);
}

// SettleUnitDeaths is defined with the combat rules (BattleState_Combat.cpp).
