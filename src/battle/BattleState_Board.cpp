/*
 * Runs the board side of a battle: turns planned card uses into units, moves, swaps, clones and
 * removes them, and keeps their neighbour bonus and buffs in step. Placement and relocation go
 * through UnitEnter and UnitLeave, which update the cell, the owner's UnitCount, the trigger
 * registrations and the assist bonus together. A relocation is therefore a leave followed by an
 * enter, and the target cell has to be chosen before the leave. The board is split into two sides
 * of three columns, 0 to 2 and 3 to 5, and adjacency does not cross between them.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleState.h"
#include "battle/WrapMath.h"
#include "battle/playBattleData.h"
#include "config/BattleDataEnums.h"
#include "config/DBtools.h"
#include "config/dCard_Unit.h"
#include "foundation/FLogger.h"

namespace {

constexpr std::int32_t kFreezeBuffId = 200000100;
constexpr std::int32_t kWinterGodFreezeBuffId = 200000101;
constexpr float kInnateBuffDelay = 0.1f;

const std::string& BoardUnitName(const BattlefieldUnit* unit) {
    // Static, because the function returns a reference: a local string would be gone by the time
    // the caller logs it.
    static const std::string none;
    return unit != nullptr && unit->Template ? unit->Template->Name : none;
}

using wrapmath::Add;
using wrapmath::Sub;
using wrapmath::Mul;

// Silence suppresses the bonus without touching Assist itself, so callers test both. Assist 2 with
// Silence 1 gives nothing.
bool GivesAssist(const BattlefieldUnit& unit) { return unit.Data.Assist > 0 && unit.Data.Silence < 1; }

std::string BoardCellText(std::int32_t x, std::int32_t y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

}  // namespace

bool BattleState::ExecuteDeployments() {
    // Both always run: player 1's cards leave the hand even when player 0 placed a unit.
    const bool first = PlayerStates[0] && ExecutePlayerDeployment(*PlayerStates[0]);
    const bool second = PlayerStates[1] && ExecutePlayerDeployment(*PlayerStates[1]);
    return first || second;
}

// Returns true only if a unit was really created; a plan of spells, or one whose unit uses all
// fail, returns false. The card leaves the hand and is counted in either case, because LoseCard
// and the counter come before the cell check.
bool BattleState::ExecutePlayerDeployment(playBattleData& player) {
    player.RoundUnitCardsPlayed = 0;
    player.RoundSpellsCast = 0;
    for (const CardUsePlan& use : player.RoundDeployPlan) {
        Logdebug("实施部署某玩家单位 卡牌GUID 【", use.CardGuid, "】");
    }
    // A copy: the hand's hooks run in between and must not shift the walk.
    const std::vector<CardUsePlan> plan = player.RoundDeployPlan;
    bool placed = false;
    for (const CardUsePlan& use : plan) {
        LoseCard(player, use.CardGuid, CardLossDisplayEnum::Normal, 0);
        if (use.IsUnit) {
            ++player.RoundUnitCardsPlayed;
            // Server plans may carry the burn and take-back columns; such a use is played but places nothing.
            if (!IsOnBoard(use.PosX, use.PosY)) {
                FLogger::LogError("BattleState: unit use of card " + std::to_string(use.CardId) + " (GUID " +
                                  std::to_string(use.CardGuid) + ") names cell " + BoardCellText(use.PosX, use.PosY) +
                                  " off the board; not placed");
                continue;
            }
            if (CreateBattlefieldUnit(use.CardId, use.PosX, use.PosY, 0, false) != nullptr) placed = true;
        } else {
            ++player.RoundSpellsCast;
        }
    }
    // Unit uses are finished at this point, while spell uses stay in RoundDeployPlan, having been
    // counted but not carried out here.
    std::erase_if(player.RoundDeployPlan, [](const CardUsePlan& use) { return use.IsUnit; });
    return placed;
}

// Card and cell are both checked before MakeUnit, so a refused call changes nothing and returns
// nullptr. With system set, the unit enters as not new, which skips its innate buff, and it
// appears instantly instead of fading in.
BattlefieldUnit* BattleState::CreateBattlefieldUnit(std::int32_t cardId, std::int32_t x, std::int32_t y, float delay,
                                                    bool system) {
    const std::shared_ptr<const dCard> card = DBtools::GetCardMod(cardId);
    if (!card || card->Type != CardType::Unit || !std::dynamic_pointer_cast<const dCard_Unit>(card)) {
        FLogger::LogError("BattleState: no unit card with id " + std::to_string(cardId) + "; no unit made");
        return nullptr;
    }
    if (!IsOnBoard(x, y)) {
        FLogger::LogError("BattleState: unit of card " + std::to_string(cardId) + " cannot stand on " +
                          BoardCellText(x, y) + "; no unit made");
        return nullptr;
    }
    BattlefieldUnit* unit = MakeUnit(card, x, y);
    Logdebug("生成单位：", BoardUnitName(unit));
    UnitEnter(unit, x, y, !system);
    const std::int32_t owner = unit->OwnerIndex();
    // Checked after UnitEnter so that the new unit counts towards the full side. UnitEnter does
    // not set this flag itself, so a transfer or a clone that fills the last cell leaves it as it
    // was.
    if (HasFilledNineCells(owner)) FilledNineCells[static_cast<std::size_t>(owner)] = 1;
    ShowSpawnedUnit(cardId, x, y, delay, system ? UnitSpawnDisplayEnum::Instant : UnitSpawnDisplayEnum::FadeIn);
    return unit;
}

// Counterpart of UnitLeave. Pass isNew for a fresh unit that should receive its innate buff; pass
// false for one that is moving, whose existing buffs only need their triggers registered again at
// the new cell.
void BattleState::UnitEnter(BattlefieldUnit* unit, std::int32_t x, std::int32_t y, bool isNew) {
    if (unit == nullptr) return;
    if (!IsOnBoard(x, y)) {
        FLogger::LogError("BattleState: unit " + std::to_string(unit->ID) + " cannot enter " + BoardCellText(x, y));
        return;
    }
    unit->HasLeft = false;
    // The position is written before OwnerIndex is read, since the owner follows from the cell.
    // This way a unit that changes sides is counted for its new owner.
    unit->X = x;
    unit->Y = y;
    SetUnitAt(x, y, unit);
    if (const auto& owner = PlayerStates[static_cast<std::size_t>(unit->OwnerIndex())]) ++owner->UnitCount;
    RegisterTriggerEvent(unit->Template ? unit->Template->BoundTriggerEffects.get() : nullptr, x, y, unit, true);
    Logdebug(BoardUnitName(unit), "(x", x, "y", y, ") 进场");
    if (!isNew) {
        // A unit that moves brings its buffs; their attribute changes are already in its data.
        for (const auto& buff : unit->Buffs) {
            if (buff) RegisterTriggerEvent(buff->AddedTriggerEffects.get(), x, y, unit, true);
        }
    } else if (unit->Template && unit->Template->InnateBuff > 0) {
        ApplyBuff(unit, DBtools::GetBuffMod(unit->Template->InnateBuff), kInnateBuffDelay);
    }
    // Comes last, after the innate buff, so the bonus is worked out from the Assist and Silence
    // values the buff leaves behind.
    TriggerAssist(unit);
}

// Undoes what UnitEnter set up. HasLeft makes a second call do nothing, which keeps UnitCount and
// the neighbours' bonuses from being reduced twice. The unit's X and Y are left at the old cell.
void BattleState::UnitLeave(BattlefieldUnit* unit, UnitLeaveDisplayEnum display, float delay) {
    if (unit == nullptr || unit->HasLeft) return;
    const std::int32_t x = unit->X;
    const std::int32_t y = unit->Y;
    RegisterTriggerEvent(unit->Template ? unit->Template->BoundTriggerEffects.get() : nullptr, x, y, unit, false);
    for (const auto& buff : unit->Buffs) {
        if (buff) RegisterTriggerEvent(buff->AddedTriggerEffects.get(), x, y, unit, false);
    }
    if (const auto& owner = PlayerStates[static_cast<std::size_t>(unit->OwnerIndex())]) --owner->UnitCount;
    SetUnitAt(x, y, nullptr);
    Logdebug(BoardUnitName(unit), "(x", x, "y", y, ")  离场");
    if (display != UnitLeaveDisplayEnum::None) ShowUnitLeave(unit, delay, display);
    // Mirrors TriggerAssist: each neighbour that gives assist loses the one share this unit had
    // added. The System display still takes the bonus away but leaves out the effect on the
    // client.
    for (const Vect& cell : EnumerateAdjacentCells(x, y)) {
        BattlefieldUnit* neighbour = UnitAt(cell.X, cell.Y);
        if (neighbour == nullptr || !GivesAssist(*neighbour)) continue;
        LoseAssistBuff(neighbour, false, delay);
        if (display != UnitLeaveDisplayEnum::System) {
            ShowTargetEffectOnClient(unit->OwnerIndex(), "losxiezhan", neighbour->X, neighbour->Y, neighbour->X,
                                     neighbour->Y, 0);
        }
    }
    // The leaving unit drops its whole bonus, so it enters its next cell with AssistCount at 0 and
    // TriggerAssist can build the bonus afresh from the new neighbours.
    if (GivesAssist(*unit)) LoseAssistBuff(unit, true, delay);
    unit->HasLeft = true;
}

bool BattleState::HasFilledNineCells(std::int32_t side) const {
    if (side != 0 && side != 1) return false;
    // Side 0 covers columns 0 to 2 and side 1 columns 3 to 5; a single empty cell is enough to
    // fail.
    for (std::int32_t x = side * 3; x < side * 3 + 3; ++x) {
        for (std::int32_t y = 0; y < BoardRows; ++y) {
            if (UnitAt(x, y) == nullptr) return false;
        }
    }
    return true;
}

void BattleState::ApplyBuff(BattlefieldUnit* unit, const std::shared_ptr<const UnitBuffMod>& buff, float delay) {
    if (unit == nullptr || !buff) return;
    unit->AddUnitBuff(buff);
    RegisterTriggerEvent(buff->AddedTriggerEffects.get(), unit->X, unit->Y, unit, true);
    // The buff just added may have silenced the unit, so its assist bonus is taken back at once.
    // Repeating this on a unit already silenced is harmless, as AssistCount is then 0 and nothing
    // more is subtracted.
    if (unit->Data.Silence > 0) LoseAssistBuff(unit, true, delay);
    Logdebug(BoardUnitName(unit), "+BUFF", buff->ID, ":", buff->Description, "=", unit->Data.Attack, "/", unit->Data.Life);
    const auto owner = static_cast<std::size_t>(unit->OwnerIndex());
    // The round's maxima are taken after the silence step, so an assist bonus that was just lost
    // does not count towards them.
    RoundMaxUnitAttack[owner] = std::max(RoundMaxUnitAttack[owner], unit->Data.Attack);
    RoundMaxUnitLife[owner] = std::max(RoundMaxUnitLife[owner], unit->Data.Life);
    UpdateUnitDisplay(unit, delay);
}

// An arrival works in both directions: neighbours with assist gain one share for the newcomer, and
// the newcomer gains one share per occupied adjacent cell, whether or not those units have assist
// themselves.
void BattleState::TriggerAssist(BattlefieldUnit* unit) {
    if (unit == nullptr) return;
    for (const Vect& cell : EnumerateAdjacentCells(unit->X, unit->Y)) {
        BattlefieldUnit* neighbour = UnitAt(cell.X, cell.Y);
        if (neighbour == nullptr || !GivesAssist(*neighbour)) continue;
        Logdebug("引发相邻单位协战 x", cell.X, " y", cell.Y, " =", BoardUnitName(neighbour));
        AddAssistBuff(neighbour, 1);
    }
    if (unit->Data.Assist >= 1 && unit->Data.Silence <= 0) {
        const std::int32_t count = CountAdjacentUnits(unit->X, unit->Y);
        if (count >= 1) {
            Logdebug("引发自身协战", count);
            AddAssistBuff(unit, count);
        }
    }
}

void BattleState::AddAssistBuff(BattlefieldUnit* unit, std::int32_t count) {
    if (unit == nullptr) return;
    // With Assist 2 and three neighbours the bonus is 6, added to both Attack and AssistCount.
    // AssistCount records how much of Attack comes from assist, so the two must change together.
    // If one neighbour leaves, both drop by 2; a later silence then removes the remaining 4.
    const std::int32_t bonus = Mul(count, unit->Data.Assist);
    unit->AssistCount = Add(unit->AssistCount, bonus);
    unit->Data.Attack = Add(unit->Data.Attack, bonus);
    ShowTargetEffectOnClient(unit->OwnerIndex(), "xiezhan", unit->X, unit->Y, unit->X, unit->Y, 0);
    UpdateUnitDisplay(unit, 0);
}

void BattleState::LoseAssistBuff(BattlefieldUnit* unit, bool all, float delay) {
    if (unit == nullptr) return;
    if (all) {
        unit->Data.Attack = Sub(unit->Data.Attack, unit->AssistCount);
        unit->AssistCount = 0;
    } else {
        unit->Data.Attack = Sub(unit->Data.Attack, unit->Data.Assist);
        unit->AssistCount = Sub(unit->AssistCount, unit->Data.Assist);
    }
    UpdateUnitDisplay(unit, delay);
}

std::int32_t BattleState::CountAdjacentUnits(std::int32_t x, std::int32_t y) const {
    std::int32_t count = 0;
    for (const Vect& cell : EnumerateAdjacentCells(x, y)) {
        if (UnitAt(cell.X, cell.Y) != nullptr) ++count;
    }
    return count;
}

// The cell must be on the board, because UnitEnter checks it only after the unit has left its old
// one.
bool BattleState::TransferUnit(BattlefieldUnit* unit, playBattleData& /*owner*/, float delay, std::int32_t x,
                               std::int32_t y) {
    // The owner follows from the cell; the argument is kept for the effect types that name it.
    if (unit == nullptr) return false;
    Logdebug(BoardUnitName(unit), " 转移单位");
    ShowMindControl(unit, x, y, delay);
    UnitLeave(unit, UnitLeaveDisplayEnum::Vanish, 0);
    UnitEnter(unit, x, y, false);
    return true;
}

bool BattleState::MindControlUnit(BattlefieldUnit* unit, playBattleData& newOwner, float delay) {
    if (unit == nullptr || unit->OwnerIndex() == newOwner.Index) return false;
    // The cell is found before anything changes, so when no place is free the unit stays where it
    // is and the call returns false.
    const std::optional<Vect> cell = FindMatchingEmptyCell(unit->X, unit->Y);
    if (!cell) return false;
    Logdebug(BoardUnitName(unit), " 被操控");
    ShowMindControl(unit, cell->X, cell->Y, delay);
    UnitLeave(unit, UnitLeaveDisplayEnum::None, delay);
    UnitEnter(unit, cell->X, cell->Y, false);
    return true;
}

// Swaps with the first adjacent unit that has no Veil and returns it, or nullptr if there is none.
// A veiled neighbour shows its resistance and the search goes on to the next cell.
BattlefieldUnit* BattleState::SwapAdjacent(BattlefieldUnit* unit, float delay) {
    if (unit == nullptr) return nullptr;
    const std::int32_t x = unit->X;
    const std::int32_t y = unit->Y;
    for (const Vect& cell : EnumerateAdjacentCells(x, y)) {
        BattlefieldUnit* neighbour = UnitAt(cell.X, cell.Y);
        if (neighbour == nullptr) continue;
        if (neighbour->Data.Veil >= 1) {
            Logdebug(BoardUnitName(neighbour), "(x", cell.X, "y", cell.Y, ")帷幕抵抗");
            ShowTargetEffectOnClient(unit->OwnerIndex(), "hexshieldr", cell.X, cell.Y, cell.X, cell.Y, delay);
            continue;
        }
        ShowMindControl(neighbour, x, y, delay);
        UnitLeave(neighbour, UnitLeaveDisplayEnum::None, delay);
        // Both units leave before either enters. Were the neighbour placed first, this unit's
        // UnitLeave would empty the cell the neighbour had just taken.
        UnitLeave(unit, UnitLeaveDisplayEnum::None, delay);
        UnitEnter(neighbour, x, y, false);
        UnitEnter(unit, cell.X, cell.Y, false);
        return neighbour;
    }
    return nullptr;
}

void BattleState::CloneBattlefieldUnit(BattlefieldUnit* unit, float delay) {
    if (unit == nullptr || !unit->Template) return;
    const std::optional<Vect> cell = FindMatchingEmptyCell(unit->X, unit->Y);
    if (!cell) return;
    BattlefieldUnit* copy = MakeUnit(unit->Template, cell->X, cell->Y);
    // Entered as not new, so the innate buff is not applied here; the source's buffs are copied
    // over below, and it would otherwise be added a second time.
    UnitEnter(copy, cell->X, cell->Y, false);
    // A copy of the list: the source is untouched, but a buff's bindings may fire hooks in between.
    const std::vector<std::shared_ptr<const UnitBuffMod>> buffs = unit->Buffs;
    for (const auto& buff : buffs) ApplyBuff(copy, buff, delay);
    // Set after the buffs, which may alter Life, so the copy ends with the source's current value.
    copy->Data.Life = unit->Data.Life;
    copy->IsNewUnit = false;
    copy->TriggeredEvents = unit->TriggeredEvents;
    ShowSpawnedUnit(unit->Template->ID, cell->X, cell->Y, delay, UnitSpawnDisplayEnum::Clone);
}

// Affects units standing on cells whose state is not Normal, and returns true if at least one was
// frozen.
bool BattleState::TriggerFreezeEffect() {
    bool frozen = false;
    for (std::int32_t x = 0; x < BoardColumns; ++x) {
        for (std::int32_t y = 0; y < BoardRows; ++y) {
            BattlefieldUnit* unit = UnitAt(x, y);
            if (unit == nullptr || CellStates[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] ==
                                       ::CellState::Normal) {
                continue;
            }
            const bool winterGod = unit->Template && unit->Template->Race == RaceEnum::WinterGod;
            // The buff's own bindings stay unregistered: the freeze is only its attribute change.
            unit->AddUnitBuff(DBtools::GetBuffMod(winterGod ? kWinterGodFreezeBuffId : kFreezeBuffId));
            ShowTargetEffectOnClient(0, winterGod ? "buf_B" : "nef_B", x, y, x, y, 0.4f);
            UpdateUnitDisplay(unit, 0.8f);
            frozen = true;
        }
    }
    return frozen;
}

// Neighbours stay within one side, so columns 2 and 3 are not adjacent. Cell (1, 1) yields (2, 1),
// (0, 1), (1, 0), (1, 2), while (2, 0) yields (1, 0) and (2, 1). The order matters to
// SwapAdjacent, which takes the first suitable unit.
std::vector<Vect> BattleState::EnumerateAdjacentCells(std::int32_t x, std::int32_t y) {
    std::vector<Vect> cells;
    if (!IsOnBoard(x, y)) return cells;
    if (x == 4 || x == 5) {
        cells.emplace_back(x - 1, y);
    } else if (x == 0 || x == 1) {
        cells.emplace_back(x + 1, y);
    }
    if (x == 3 || x == 4) {
        cells.emplace_back(x + 1, y);
    } else if (x == 1 || x == 2) {
        cells.emplace_back(x - 1, y);
    }
    if (y != 0) cells.emplace_back(x, y - 1);
    if (y != 2) cells.emplace_back(x, y + 1);
    return cells;
}

std::vector<BattlefieldUnit*> BattleState::EnumerateSideUnits(std::int32_t side) const {
    std::vector<BattlefieldUnit*> units;
    if (side != 0 && side != 1) return units;
    for (std::int32_t x = side * 3; x < side * 3 + 3; ++x) {
        for (std::int32_t y = 0; y < BoardRows; ++y) {
            if (BattlefieldUnit* unit = UnitAt(x, y)) units.push_back(unit);
        }
    }
    return units;
}

// Prefers the mirrored cell, then tries the offsets of NeighborQueryOrder around it and returns
// the first free one on that same side.
std::optional<Vect> BattleState::FindMatchingEmptyCell(std::int32_t x, std::int32_t y) const {
    if (!IsOnBoard(x, y)) return std::nullopt;
    const Vect mirrored = MirroredCell({x, y});
    if (UnitAt(mirrored.X, mirrored.Y) == nullptr) return mirrored;
    const std::int32_t side = SideOfColumn(mirrored.X);
    for (const Vect& offset : NeighborQueryOrder) {
        // A positive offset points towards the middle on both sides.
        const std::int32_t column = side == 0 ? mirrored.X + offset.X : mirrored.X - offset.X;
        const std::int32_t row = mirrored.Y + offset.Y;
        if (!IsOnBoard(column, row) || SideOfColumn(column) != side) continue;
        if (UnitAt(column, row) == nullptr) return Vect{column, row};
    }
    return std::nullopt;
}
