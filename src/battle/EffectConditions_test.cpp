/*
 * Checks TriggeredEvent::MeetsCondition by its result, its exact log text and the number of random
 * draws it makes. A table of cases drives the conditions that draw nothing: each case builds a
 * board, makes an event on it, clears the recorded calls and evaluates the event once. The chance
 * conditions have their own tests, which run a second RandomFactory from the same seed and compare
 * values and seeds. The last tests cover events without an owner, a subject or a trigger cell on
 * the board. Boards must be built before the event is made, because the event takes its subject
 * from the board at that moment.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "battle/TriggeredEvent.h"
#include "config/DBtools.h"
#include "foundation/FLogger.h"
#include "support/BoardBuilder.h"

namespace EffectConditions_test {

using battle::test::BoardBuilder;
using battle::test::TestBattle;
using C = EffectCondition;

// Unit cards 100 + race for the seven races; card 120 is a support card.
constexpr std::int32_t kEmpire = 100;
// Lies outside 100 to 106, so it cannot collide with a race's unit card.
constexpr std::int32_t kSupport = 120;

// Has to run before a test places units or looks up a card, since both refer to cards by these
// numbers.
void DefineCards() {
    // The card number carries the race: card 103 has race 3, which is the race condition 1003
    // looks for. The race cases below rely on this.
    for (std::int32_t race = 0; race < 7; ++race) {
        BoardBuilder::UnitCard(kEmpire + race, 2, 3, static_cast<RaceEnum>(race));
    }
    BoardBuilder::SupportCard(kSupport, "");
}

// An event as settlement sees it: the subject is the unit on the trigger cell, if any.
TriggeredEvent MakeEvent(TestBattle& battle, std::int32_t condition, std::int32_t owner, Vect cell) {
    // Each event gets its own mod, named E, and that name opens each condition line the tests
    // expect.
    auto mod = std::make_shared<EventMod>();
    mod->Name = "E";
    // The cast lets a case pass numbers that are not in the list, such as 1010 or -1, to reach the
    // code after the switch.
    mod->Condition = static_cast<EffectCondition>(condition);
    TriggeredEvent event;
    event.Mod = mod;
    event.OwenPlayer = battle.state.PlayerStates[static_cast<std::size_t>(owner)];
    event.TriggerX = cell.X;
    event.TriggerY = cell.Y;
    // Null when the cell is empty or off the board, which is how the cases without a subject
    // arise. A unit placed after this call would not become the subject.
    event.SubjectUnit = battle.state.UnitAt(cell.X, cell.Y);
    // With no unit on the cell RelatedCard keeps its default, and a test that needs a card there
    // sets it afterwards.
    if (event.SubjectUnit != nullptr) event.RelatedCard = event.SubjectUnit->Template;
    return event;
}

// Runs the recorded arguments through the logger's own Combine, so the tests compare the finished
// text, including spacing and the way a bool is printed, instead of separate arguments.
std::string JoinedLine(const battle::test::RecordingBattleState::Call& call) {
    return FLogger::Combine(FLogger::Args(call.args));
}

// The condition line up to the outcome: name, the fixed text and the condition's name.
std::string ConditionLine(const std::string& condition, const std::string& outcome) {
    // Three spaces follow E because two come from the logger and one from the start of the text.
    // The outcome comes last and has to bring its own trailing spaces.
    return "E   效应条件判断:  " + condition + "  " + outcome;
}

// The colon and the value are separate log arguments, hence the two spaces between them as well as
// after them.
const std::string kTrue = "：  True  ";
const std::string kFalse = "：  False  ";
// Colon and word are one argument here, so only the trailing spaces are added. The text tells
// whether something was found, which for EnemyRowEmpty is the opposite of the result.
const std::string kPresent = "：有  ";
const std::string kAbsent = "：无  ";
const std::string kNoSubject = "，无主体单位！  ";

using Build = void (*)(BoardBuilder&);

// One row of the table. Rows are filled by position, so a field added or moved here shifts the
// values in each row below.
struct ConditionCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores. It
    // need not be unique.
    const char* label;
    std::int32_t condition;
    // The name as the log prints it. For a number outside the list this is the number as text,
    // such as "1010".
    std::string name;
    std::int32_t owner;
    // The trigger cell. If the board has a unit there, that unit is also the event's subject.
    Vect cell;
    // A plain function pointer: only lambdas that capture nothing convert to it, so a builder
    // cannot use a loop variable.
    Build build;
    bool met;
    std::string outcome;  // the end of the log line, after the condition's name
};

// For conditions that depend only on the cell and the owner, and for cases that need an empty
// board.
void Nothing(BoardBuilder&) {}

// Builds the rows in three parts: the written-out cases, then the Corpses and race cases added by
// loops. A unit placed by the builder counts as new unless marked otherwise, and Mark or Set
// changes the unit placed last. In OppositeNew only the unit at column 4 is made old, so the new
// one at column 3 decides and the condition is met. Many rows come in pairs that differ in one
// detail, which shows what the condition reacts to.
std::vector<ConditionCase> ConditionCases() {
    // clang-format off
    std::vector<ConditionCase> cases = {
        {"None", 0, "None", 0, {1, 1}, Nothing, true, kTrue},
        {"JustEntered", 1, "CellUnitJustEntered", 0, {1, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 1, 1); },
         true, kTrue},
        {"NotJustEntered", 1, "CellUnitJustEntered", 0, {1, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 1, 1).Mark(&BattlefieldUnit::IsNewUnit, false); },
         false, kFalse},
        {"JustEnteredNoSubject", 1, "CellUnitJustEntered", 0, {1, 1}, Nothing, false, kNoSubject},
        {"EnemyRowEmpty", 2, "EnemyRowEmpty", 0, {1, 1}, [](BoardBuilder& b) { b.Unit(kEmpire, 4, 0); }, true, kAbsent},
        {"EnemyRowHasUnit", 2, "EnemyRowEmpty", 0, {1, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 4, 1); },
         false, kPresent},
        {"EnemyRowOnlyMarked", 2, "EnemyRowEmpty", 0, {1, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 5, 1).Mark(&BattlefieldUnit::KillMark, true); },
         true, kAbsent},
        {"EnemyRowOwner1", 2, "EnemyRowEmpty", 1, {4, 2},
         [](BoardBuilder& b) { b.Unit(kEmpire, 0, 2); },
         false, kPresent},
        {"OppositeNew", 3, "OppositeUnitJustEntered", 0, {1, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 3, 1).Unit(kEmpire, 4, 1).Mark(&BattlefieldUnit::IsNewUnit, false); },
         true, kTrue},
        {"OppositeOld", 3, "OppositeUnitJustEntered", 0, {1, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 3, 1).Mark(&BattlefieldUnit::IsNewUnit, false).Unit(kEmpire, 4, 1); },
         false, kFalse},
        {"OppositeSkipsMarkedFront", 3, "OppositeUnitJustEntered", 0, {1, 1},
         [](BoardBuilder& b) {
             // The front unit is both marked and old. Had it been taken as the deciding unit the
             // result would be false, so a true result shows that the search went past it.
             b.Unit(kEmpire, 3, 1).Mark(&BattlefieldUnit::KillMark, true).Mark(&BattlefieldUnit::IsNewUnit, false);
             b.Unit(kEmpire, 4, 1);
         }, true, kTrue},
        {"OppositeOwner1FromCentre", 3, "OppositeUnitJustEntered", 1, {4, 0},
         [](BoardBuilder& b) { b.Unit(kEmpire, 0, 0).Mark(&BattlefieldUnit::IsNewUnit, false).Unit(kEmpire, 2, 0); },
         true, kTrue},
        {"OppositeNone", 3, "OppositeUnitJustEntered", 0, {1, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 3, 0); },
         false, "：无生物  ：  False  "},
        {"DealtDamage", 4, "DealtDamageThisRound", 0, {1, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 1, 1).Mark(&BattlefieldUnit::DamageDealtThisRound, 2); },
         true, "，造成伤害：  2  "},
        {"DealtNoDamage", 4, "DealtDamageThisRound", 0, {1, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 1, 1); },
         false, "，造成伤害：  0  "},
        {"TookDamage", 5, "TookDamageThisRound", 0, {1, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 1, 1).Mark(&BattlefieldUnit::DamageTakenThisRound, 1); },
         true, "，受伤：  1  "},
        {"TookNoDamage", 5, "TookDamageThisRound", 0, {1, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 1, 1).Mark(&BattlefieldUnit::DamageDealtThisRound, 4); },
         false, "，受伤：  0  "},
        {"OtherAllies", 9, "OtherAlliesBesidesCell", 0, {1, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 1, 1).Unit(kEmpire, 0, 0); },
         true, kPresent},
        {"OtherAllyInAnotherRow", 9, "OtherAlliesBesidesCell", 0, {1, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 1, 1).Unit(kEmpire, 3, 1).Unit(kEmpire, 2, 2); },
         true, kPresent},
        {"OnlySelfAndEnemy", 9, "OtherAlliesBesidesCell", 0, {1, 1},
         [](BoardBuilder& b) {
             // KillMark goes to the unit at column 0, the last one placed. That leaves the owner's
             // half with the trigger cell's own unit and a marked one, and neither counts.
             b.Unit(kEmpire, 1, 1).Unit(kEmpire, 3, 1).Unit(kEmpire, 0, 2).Mark(&BattlefieldUnit::KillMark, true);
         }, false, kAbsent},
        {"EnemyHasUnits", 10, "EnemyHasUnits", 0, {1, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 5, 2); },
         true, kPresent},
        {"EnemyOnlyMarked", 10, "EnemyHasUnits", 0, {1, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 5, 2).Mark(&BattlefieldUnit::KillMark, true).Unit(kEmpire, 0, 0); },
         false, kAbsent},
        {"OwnHasUnits", 11, "OwnSideHasUnits", 1, {4, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 3, 2); },
         true, kPresent},
        {"OwnHasNone", 11, "OwnSideHasUnits", 1, {4, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 2, 2); },
         false, kAbsent},
        {"FrontOwner0", 12, "CellInFrontColumn", 0, {2, 0}, Nothing, true, kTrue},
        {"FrontOwner0EnemySide", 12, "CellInFrontColumn", 0, {3, 0}, Nothing, false, kFalse},
        {"FrontOwner1", 12, "CellInFrontColumn", 1, {3, 2}, Nothing, true, kTrue},
        {"FrontOwner1EnemySide", 12, "CellInFrontColumn", 1, {2, 2}, Nothing, false, kFalse},
        {"MiddleOwner0", 13, "CellInMiddleColumn", 0, {1, 0}, Nothing, true, kTrue},
        {"MiddleOwner0EnemySide", 13, "CellInMiddleColumn", 0, {4, 0}, Nothing, false, kFalse},
        {"MiddleOwner1", 13, "CellInMiddleColumn", 1, {4, 0}, Nothing, true, kTrue},
        {"BackOwner0", 14, "CellInBackColumn", 0, {0, 2}, Nothing, true, kTrue},
        {"BackOwner0EnemySide", 14, "CellInBackColumn", 0, {5, 2}, Nothing, false, kFalse},
        {"BackOwner1", 14, "CellInBackColumn", 1, {5, 2}, Nothing, true, kTrue},
        {"TopRow", 15, "CellInTopRow", 0, {1, 0}, Nothing, true, kTrue},
        {"NotTopRow", 15, "CellInTopRow", 0, {1, 1}, Nothing, false, kFalse},
        {"MiddleRow", 16, "CellInMiddleRow", 1, {4, 1}, Nothing, true, kTrue},
        {"NotMiddleRow", 16, "CellInMiddleRow", 1, {4, 2}, Nothing, false, kFalse},
        {"BottomRow", 17, "CellInBottomRow", 0, {0, 2}, Nothing, true, kTrue},
        {"NotBottomRow", 17, "CellInBottomRow", 0, {0, 0}, Nothing, false, kFalse},
        {"UnitDamage", 18, "DealtUnitDamageThisRound", 0, {1, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 1, 1).Mark(&BattlefieldUnit::UnitDamageDealtThisRound, 3); },
         true, "，生物伤害：  3  "},
        {"NoUnitDamage", 18, "DealtUnitDamageThisRound", 0, {1, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 1, 1).Mark(&BattlefieldUnit::KingDamageThisRound, 3); },
         false, "，生物伤害：  0  "},
        {"KingDamage", 19, "DealtKingDamageThisRound", 0, {1, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 1, 1).Mark(&BattlefieldUnit::KingDamageThisRound, 5); },
         true, "，玩家伤害：  5  "},
        {"NoKingDamage", 19, "DealtKingDamageThisRound", 0, {1, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 1, 1).Mark(&BattlefieldUnit::UnitDamageDealtThisRound, 5); },
         false, "，玩家伤害：  0  "},
        {"EnemyBurned", 20, "EnemyBurnedCardThisRound", 0, {1, 1},
         [](BoardBuilder& b) { b.Player(1).RoundBurnedCard = std::make_shared<HandCard>(7, nullptr, false); },
         true, kPresent},
        {"OnlyOwnBurned", 20, "EnemyBurnedCardThisRound", 0, {1, 1},
         [](BoardBuilder& b) { b.Player(0).RoundBurnedCard = std::make_shared<HandCard>(7, nullptr, false); },
         false, kAbsent},
        {"OwnBurned", 21, "OwnSideBurnedCardThisRound", 1, {4, 1},
         [](BoardBuilder& b) { b.Player(1).RoundBurnedCard = std::make_shared<HandCard>(7, nullptr, false); },
         true, kPresent},
        {"OnlyEnemyBurned", 21, "OwnSideBurnedCardThisRound", 1, {4, 1},
         [](BoardBuilder& b) { b.Player(0).RoundBurnedCard = std::make_shared<HandCard>(7, nullptr, false); },
         false, kAbsent},
        {"CellFrozen", 110, "CellFrozen", 0, {1, 1}, [](BoardBuilder& b) { b.Frozen(1, 1); }, true, kTrue},
        {"OtherCellFrozen", 110, "CellFrozen", 0, {1, 1},
         [](BoardBuilder& b) { b.Frozen(1, 2).Frozen(4, 1); },
         false, kFalse},
        {"WholeFieldFrozen", 111, "WholeFieldFrozen", 0, {1, 1},
         [](BoardBuilder& b) {
             // Freezes all 6 times 3 cells, which brings the count to exactly the 18 the condition
             // asks for.
             for (std::int32_t x = 0; x < 6; ++x) {
                 for (std::int32_t y = 0; y < 3; ++y) b.Frozen(x, y);
             }
         }, true, "：是  "},
        {"SeventeenFrozen", 111, "WholeFieldFrozen", 0, {1, 1},
         [](BoardBuilder& b) {
             for (std::int32_t x = 0; x < 6; ++x) {
                 for (std::int32_t y = 0; y < 3; ++y) {
                     // Leaves out only the corner cell at column 5, row 2, so the count stops at
                     // 17, one short of the limit.
                     if (x != 5 || y != 2) b.Frozen(x, y);
                 }
             }
         }, false, "：否  "},
        {"OnEnemySideOwner0", 112, "CellOnEnemySide", 0, {3, 0}, Nothing, true, kTrue},
        {"OwnSideOwner0", 112, "CellOnEnemySide", 0, {2, 0}, Nothing, false, kFalse},
        {"OnEnemySideOwner1", 112, "CellOnEnemySide", 1, {2, 0}, Nothing, true, kTrue},
        {"OwnSideOwner1", 112, "CellOnEnemySide", 1, {3, 0}, Nothing, false, kFalse},
        {"CellHasUnit", 113, "CellHasUnit", 0, {4, 2}, [](BoardBuilder& b) { b.Unit(kEmpire, 4, 2); }, true, kPresent},
        {"CellHasMarkedUnit", 113, "CellHasUnit", 0, {4, 2},
         [](BoardBuilder& b) { b.Unit(kEmpire, 4, 2).Mark(&BattlefieldUnit::KillMark, true); },
         false, kAbsent},
        {"AllyDied", 114, "AllyUnitDied", 1, {4, 1}, [](BoardBuilder& b) { b.RoundDeaths(1, {kEmpire}); }, true, kTrue},
        {"OnlyEnemyDied", 114, "AllyUnitDied", 1, {4, 1},
         [](BoardBuilder& b) { b.RoundDeaths(0, {kEmpire}); },
         false, kFalse},
        {"Inheritance", 115, "CellUnitHasInheritance", 0, {1, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 1, 1).Set(&UnitData::Inheritance, 1); },
         true, kTrue},
        {"NoInheritance", 115, "CellUnitHasInheritance", 0, {1, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 1, 1); },
         false, kFalse},
        {"EnemyHand", 116, "EnemyHasHandCards", 0, {1, 1}, [](BoardBuilder& b) { b.Hand(1, {kEmpire}); }, true, kTrue},
        {"OnlyOwnHand", 116, "EnemyHasHandCards", 0, {1, 1},
         [](BoardBuilder& b) { b.Hand(0, {kEmpire}); },
         false, kFalse},
        {"OwnHand", 117, "OwnSideHasHandCards", 1, {4, 1}, [](BoardBuilder& b) { b.Hand(1, {kEmpire}); }, true, kTrue},
        {"OnlyEnemyHand", 117, "OwnSideHasHandCards", 1, {4, 1},
         [](BoardBuilder& b) { b.Hand(0, {kEmpire}); },
         false, kFalse},
        {"MoreLife", 118, "MoreLifeThanOpponent", 0, {1, 1},
         [](BoardBuilder& b) { b.Life(0, 10).Life(1, 9); },
         true, kTrue},
        {"EqualLife", 118, "MoreLifeThanOpponent", 0, {1, 1},
         [](BoardBuilder& b) { b.Life(0, 9).Life(1, 9); },
         false, kFalse},
        {"MoreUnits", 119, "MoreUnitsThanOpponent", 1, {4, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 3, 0).Unit(kEmpire, 3, 1).Unit(kEmpire, 0, 0); },
         true, kTrue},
        {"EqualUnits", 119, "MoreUnitsThanOpponent", 1, {4, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 3, 0).Unit(kEmpire, 0, 0); },
         false, kFalse},
        {"MoreHand", 120, "MoreHandCardsThanOpponent", 0, {1, 1},
         [](BoardBuilder& b) {
             // Two cards against one. The next case gives each side one card, and that tie must
             // fail.
             b.Hand(0, {kEmpire, kEmpire}).Hand(1, {kEmpire});
         }, true, kTrue},
        {"EqualHand", 120, "MoreHandCardsThanOpponent", 0, {1, 1},
         [](BoardBuilder& b) { b.Hand(0, {kEmpire}).Hand(1, {kEmpire}); },
         false, kFalse},
        {"AdjacentAbove", 121, "AdjacentCellHasUnit", 0, {2, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 2, 0); },
         true, kPresent},
        {"AdjacentMarkedCounts", 121, "AdjacentCellHasUnit", 0, {2, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 1, 1).Mark(&BattlefieldUnit::KillMark, true); },
         true, kPresent},
        {"AdjacentIgnoresAcrossCentre", 121, "AdjacentCellHasUnit", 0, {2, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 3, 1).Unit(kEmpire, 1, 0); },
         false, kAbsent},
        {"AdjacentIgnoresAcrossCentreOwner1", 121, "AdjacentCellHasUnit", 1, {3, 2},
         [](BoardBuilder& b) { b.Unit(kEmpire, 2, 2); },
         false, kAbsent},
        {"AdjacentBelowAtRightEdge", 121, "AdjacentCellHasUnit", 1, {5, 0},
         [](BoardBuilder& b) { b.Unit(kEmpire, 5, 1); },
         true, kPresent},
        {"AlliesInRow", 122, "OtherAlliesInRow", 0, {1, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 1, 1).Unit(kEmpire, 2, 1).Mark(&BattlefieldUnit::KillMark, true); },
         true, kPresent},
        {"RowOnlyAcrossCentre", 122, "OtherAlliesInRow", 0, {1, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 1, 1).Unit(kEmpire, 3, 1).Unit(kEmpire, 0, 0); },
         false, kAbsent},
        {"AlliesInRowOwner1", 122, "OtherAlliesInRow", 1, {4, 2},
         [](BoardBuilder& b) { b.Unit(kEmpire, 5, 2); },
         true, kPresent},
        {"PlayedUnitCard", 123, "PlayedSeveralUnitCardsThisRound", 0, {1, 1},
         [](BoardBuilder& b) { b.PlayerField(0, &playBattleData::RoundUnitCardsPlayed, 1); },
         true, kTrue},
        {"PlayedNoUnitCard", 123, "PlayedSeveralUnitCardsThisRound", 0, {1, 1},
         [](BoardBuilder& b) { b.PlayerField(1, &playBattleData::RoundUnitCardsPlayed, 2); },
         false, kFalse},
        {"BehindFromColumn2", 1007, "CellBehindHasUnit", 0, {2, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 2, 1).Unit(kEmpire, 1, 1); },
         true, kPresent},
        {"BehindFromColumn2IgnoresFront", 1007, "CellBehindHasUnit", 0, {2, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 2, 1).Unit(kEmpire, 3, 1).Unit(kEmpire, 0, 1); },
         false, kAbsent},
        {"BehindFromColumn3", 1007, "CellBehindHasUnit", 1, {3, 0},
         [](BoardBuilder& b) { b.Unit(kEmpire, 3, 0).Unit(kEmpire, 4, 0); },
         true, kPresent},
        {"BehindFromColumn3IgnoresFront", 1007, "CellBehindHasUnit", 1, {3, 0},
         [](BoardBuilder& b) { b.Unit(kEmpire, 3, 0).Unit(kEmpire, 2, 0); },
         false, kAbsent},
        {"BehindFromBackColumn", 1007, "CellBehindHasUnit", 1, {5, 0},
         [](BoardBuilder& b) { b.Unit(kEmpire, 5, 0).Unit(kEmpire, 4, 0); },
         false, kAbsent},
        {"BehindNoSubject", 1007, "CellBehindHasUnit", 0, {2, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 1, 1); },
         false, kNoSubject},
        {"FewerUnits", 1008, "FewerUnitsThanOpponent", 0, {1, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 3, 0).Unit(kEmpire, 4, 0); },
         true, kTrue},
        {"EqualUnitsNotFewer", 1008, "FewerUnitsThanOpponent", 0, {1, 1},
         [](BoardBuilder& b) { b.Unit(kEmpire, 3, 0).Unit(kEmpire, 0, 0); },
         false, kFalse},
        {"FewerHand", 1009, "FewerHandCardsThanOpponent", 1, {4, 1},
         [](BoardBuilder& b) { b.Hand(0, {kEmpire}); },
         true, kTrue},
        {"MoreHandNotFewer", 1009, "FewerHandCardsThanOpponent", 1, {4, 1},
         [](BoardBuilder& b) { b.Hand(1, {kEmpire}); },
         false, kFalse},
        // Unknown values hold, except 1010..1020, tested as a race no card has.
        {"Unknown1010", 1010, "1010", 0, {1, 1}, [](BoardBuilder& b) { b.Unit(kEmpire, 0, 0); }, false, kAbsent},
        {"Unknown1015", 1015, "1015", 0, {1, 1}, [](BoardBuilder& b) { b.Unit(kEmpire, 0, 0); }, false, kAbsent},
        {"Unknown1020", 1020, "1020", 0, {1, 1}, Nothing, false, kAbsent},
        {"Unknown1021", 1021, "1021", 0, {1, 1}, Nothing, true, kTrue},
        {"Unknown2000", 2000, "2000", 0, {1, 1}, Nothing, true, kTrue},
        {"Unknown22", 22, "22", 0, {1, 1}, Nothing, true, kTrue},
        {"UnknownNegative", -1, "-1", 0, {1, 1}, Nothing, true, kTrue},
    };
    // clang-format on

    // Corpses1..9: deaths of both sides this round, counted against value - 100.
    static const char* const kCorpses[] = {"Corpses1", "Corpses2", "Corpses3", "Corpses4", "Corpses5",
                                           "Corpses6", "Corpses7", "Corpses8", "Corpses9"};
    // The index is the number of deaths, from 0 to 9, so ten entries serve nine conditions. The
    // entries are written out because a lambda that captured its count would not convert to Build.
    static constexpr Build kDeaths[] = {
        [](BoardBuilder& b) { b.Counter(&BattleState::RoundDeathCount, 0); },
        [](BoardBuilder& b) { b.Counter(&BattleState::RoundDeathCount, 1); },
        [](BoardBuilder& b) { b.Counter(&BattleState::RoundDeathCount, 2); },
        [](BoardBuilder& b) { b.Counter(&BattleState::RoundDeathCount, 3); },
        [](BoardBuilder& b) { b.Counter(&BattleState::RoundDeathCount, 4); },
        [](BoardBuilder& b) { b.Counter(&BattleState::RoundDeathCount, 5); },
        [](BoardBuilder& b) { b.Counter(&BattleState::RoundDeathCount, 6); },
        [](BoardBuilder& b) { b.Counter(&BattleState::RoundDeathCount, 7); },
        [](BoardBuilder& b) { b.Counter(&BattleState::RoundDeathCount, 8); },
        [](BoardBuilder& b) { b.Counter(&BattleState::RoundDeathCount, 9); },
    };
    // Tests both sides of each threshold. For k = 3 the condition is 103: two deaths, kDeaths[2],
    // must fail, and three, kDeaths[3], must pass.
    for (std::int32_t k = 1; k <= 9; ++k) {
        cases.push_back({kCorpses[k - 1], 100 + k, kCorpses[k - 1], 0, {1, 1}, kDeaths[k - 1], false, kFalse});
        cases.push_back({kCorpses[k - 1], 100 + k, kCorpses[k - 1], 0, {1, 1}, kDeaths[k], true, kTrue});
    }

    // HasEmpireUnit .. HasParadiseUnit: a unit of the race on the owner's half, live or not. The enemy's
    // units of that race and the owner's units of the other races do not count.
    static const char* const kRaces[] = {"HasEmpireUnit", "HasStoneUnit",  "HasAbyssUnit",   "HasWinterGodUnit",
                                         "HasZenUnit",    "HasSecretUnit", "HasParadiseUnit"};
    // The index is the race. The unit stands in column 2, the last column of owner 0's half, and
    // is marked, so these cases fail if the search stops a column early or starts to demand live
    // units.
    static constexpr Build kOwnMarked[] = {
        [](BoardBuilder& b) { b.Unit(kEmpire + 0, 2, 2).Mark(&BattlefieldUnit::KillMark, true); },
        [](BoardBuilder& b) { b.Unit(kEmpire + 1, 2, 2).Mark(&BattlefieldUnit::KillMark, true); },
        [](BoardBuilder& b) { b.Unit(kEmpire + 2, 2, 2).Mark(&BattlefieldUnit::KillMark, true); },
        [](BoardBuilder& b) { b.Unit(kEmpire + 3, 2, 2).Mark(&BattlefieldUnit::KillMark, true); },
        [](BoardBuilder& b) { b.Unit(kEmpire + 4, 2, 2).Mark(&BattlefieldUnit::KillMark, true); },
        [](BoardBuilder& b) { b.Unit(kEmpire + 5, 2, 2).Mark(&BattlefieldUnit::KillMark, true); },
        [](BoardBuilder& b) { b.Unit(kEmpire + 6, 2, 2).Mark(&BattlefieldUnit::KillMark, true); },
    };
    // The unit of the wanted race stands in column 3, just across the centre line, while owner 0
    // holds two units of other races. A search that ran one column too far, or ignored the race,
    // would wrongly succeed.
    static constexpr Build kEnemyOfRaceAndOwnOthers[] = {
        [](BoardBuilder& b) { b.Unit(kEmpire + 0, 3, 2).Unit(kEmpire + 1, 0, 0).Unit(kEmpire + 6, 1, 0); },
        [](BoardBuilder& b) { b.Unit(kEmpire + 1, 3, 2).Unit(kEmpire + 0, 0, 0).Unit(kEmpire + 2, 1, 0); },
        [](BoardBuilder& b) { b.Unit(kEmpire + 2, 3, 2).Unit(kEmpire + 1, 0, 0).Unit(kEmpire + 3, 1, 0); },
        [](BoardBuilder& b) { b.Unit(kEmpire + 3, 3, 2).Unit(kEmpire + 2, 0, 0).Unit(kEmpire + 4, 1, 0); },
        [](BoardBuilder& b) { b.Unit(kEmpire + 4, 3, 2).Unit(kEmpire + 3, 0, 0).Unit(kEmpire + 5, 1, 0); },
        [](BoardBuilder& b) { b.Unit(kEmpire + 5, 3, 2).Unit(kEmpire + 4, 0, 0).Unit(kEmpire + 6, 1, 0); },
        [](BoardBuilder& b) { b.Unit(kEmpire + 6, 3, 2).Unit(kEmpire + 5, 0, 0).Unit(kEmpire + 0, 1, 0); },
    };
    // Race r pairs condition 1000 + r with card 100 + r. For r = 4 that is 1004, HasZenUnit, and
    // card 104.
    for (std::int32_t race = 0; race < 7; ++race) {
        cases.push_back({kRaces[race], 1000 + race, kRaces[race], 0, {1, 1}, kOwnMarked[race], true, kPresent});
        cases.push_back(
            {kRaces[race], 1000 + race, kRaces[race], 0, {1, 1}, kEnemyOfRaceAndOwnOthers[race], false, kAbsent});
    }
    return cases;
}

// Holds no state: each case builds its own battle in the test body, so the order of the rows does
// not matter.
class EffectConditionTable : public testing::TestWithParam<ConditionCase> {};

// Runs once per table row. Besides the result it demands a single recorded call, so an extra log
// line or an unexpected draw fails the case even when the answer is right.
TEST_P(EffectConditionTable, MetOrNotWithOneLogLineAndNoDraw) {
    const ConditionCase& c = GetParam();
    DefineCards();
    TestBattle battle;
    // The value itself is of no importance, but it must match the one in the last check, which
    // compares the generator with a fresh one.
    battle.board.Seed(5);
    // Comes before MakeEvent, which looks up the subject on the finished board.
    c.build(battle.board);
    const TriggeredEvent event = MakeEvent(battle, c.condition, c.owner, c.cell);
    // Drops whatever was recorded while the board and the event were being built, so that the
    // calls checked below come from the evaluation alone.
    battle.state.Clear();

    EXPECT_EQ(event.MeetsCondition(battle.state), c.met);

    // An assertion rather than an expectation, because the lines below index the first call and
    // must not run on an empty list.
    ASSERT_EQ(battle.state.Calls().size(), 1u);
    EXPECT_EQ(battle.state.Calls()[0].name, "Logdebug");
    EXPECT_EQ(JoinedLine(battle.state.Calls()[0]), ConditionLine(c.name, c.outcome));
    // Compares with a new factory given the same seed instead of the number 5, so the check holds
    // even if the constructor transforms its seed. Equal seeds mean that nothing was drawn.
    EXPECT_EQ(battle.core.randomFactory.seed, RandomFactory(5).seed);
}

INSTANTIATE_TEST_SUITE_P(EffectConditions, EffectConditionTable, testing::ValuesIn(ConditionCases()),
                         [](const testing::TestParamInfo<ConditionCase>& info) {
                             // Labels repeat, since each Corpses and race name is used for two
                             // rows, and test names must be unique within a suite. The row index
                             // makes them so; inserting a row therefore renames the tests after
                             // it.
                             return std::string(info.param.label) + "_" + std::to_string(info.index);
                         });

// Every value of the table is covered, each both met and not met (None and the unknown values hold always).
TEST(EffectConditions, TheTableCoversEveryConditionBothWays) {
    // Calls the same function that feeds the parameterised test, so a row removed from the table
    // shows up here.
    const std::vector<ConditionCase> cases = ConditionCases();
    std::vector<std::int32_t> values;
    // The known numbers come in three blocks with gaps between them. A condition added to the list
    // has to be added here too, or its missing cases go unnoticed.
    for (std::int32_t v = 0; v <= 21; ++v) values.push_back(v);
    for (std::int32_t v = 101; v <= 123; ++v) values.push_back(v);
    for (std::int32_t v = 1000; v <= 1009; ++v) values.push_back(v);
    // 22 values from 0 to 21, 23 from 101 to 123 and 10 from 1000 to 1009 make 55. The check
    // catches a range changed by mistake, which would quietly cover less.
    ASSERT_EQ(values.size(), 55u);
    for (const std::int32_t v : values) {
        if (v >= 6 && v <= 8) continue;  // the chances: their own test below
        // Both flags gather over all rows with this number, so the two outcomes may come from rows
        // far apart in the table.
        bool met = false;
        bool notMet = false;
        for (const ConditionCase& c : cases) {
            if (c.condition != v) continue;
            met = met || c.met;
            notMet = notMet || !c.met;
        }
        EXPECT_TRUE(met) << v;
        // None has no failing case to look for; the other values need at least one.
        if (v != 0) {
            EXPECT_TRUE(notMet) << v;
        }
    }
}

// One chance condition with the bound it draws under and the exact tag of its draw line.
struct ChanceCase {
    std::int32_t condition;
    const char* name;
    std::int32_t bound;
    // Must equal the literal in MeetsCondition character for character, including the numbers and
    // the trailing space.
    const char* tag;
};

// Separate from the table above because a chance writes two log lines and moves the generator, and
// that table forbids both.
class EffectConditionChance : public testing::TestWithParam<ChanceCase> {};

// One draw per evaluation, with its draw-log line, then the condition line with the drawn value; met on 1.
TEST_P(EffectConditionChance, DrawsOnceAndIsMetOnlyOnOne) {
    const ChanceCase& c = GetParam();
    DefineCards();
    // Collect the outcomes over all seeds for the two checks at the end.
    bool sawMet = false;
    bool sawNotMet = false;
    // Nearby seeds start alike in the top bits, so spread them out.
    for (std::int64_t step = 0; step < 40; ++step) {
        // Gives 0, 1000000007, 2000000014 and so on, up to 39000000273, which no longer fits in 32
        // bits.
        const std::int64_t seed = step * 1'000'000'007LL;
        SCOPED_TRACE(seed);
        TestBattle battle;
        battle.board.Seed(seed);
        // The board is empty, so there is no subject, and the chance must still be decided by the
        // draw alone.
        const TriggeredEvent event = MakeEvent(battle, c.condition, 0, {1, 1});
        battle.state.Clear();
        // A twin generator that predicts the draw. It must make the same number of draws, under
        // the same bound, as the battle's own generator, or the two drift apart.
        RandomFactory expected(seed);
        const std::int32_t drawn = expected.NextInt(c.bound);

        const bool met = event.MeetsCondition(battle.state);

        // Restates the rule from the twin's value: only 1 is met, so with bound 4 a draw of 0, 2
        // or 3 fails.
        EXPECT_EQ(met, drawn == 1);
        (met ? sawMet : sawNotMet) = true;
        // Shows that exactly one draw took place. It does not show the bound: the lines written
        // out further below end on the same seed for bounds 2, 3 and 4. The drawn value and the
        // log line cover that.
        EXPECT_EQ(battle.core.randomFactory.seed, expected.seed);
        const auto lines = battle.state.CallsOf("Logdebug");
        // The first line comes from the draw and the second from the condition, and both are
        // indexed below.
        ASSERT_EQ(lines.size(), 2u);
        // The seed in the line is the one after the draw, so this must be compared before the twin
        // draws again.
        EXPECT_EQ(JoinedLine(lines[0]), std::string(c.tag) + "  " + std::to_string(drawn) +
                                            "   == bound ==   " + std::to_string(c.bound) +
                                            "   == seed ==   " + std::to_string(expected.seed) + "  ");
        EXPECT_EQ(JoinedLine(lines[1]), ConditionLine(c.name, "，结果：  " + std::to_string(drawn) + "  "));

        // Settling the same event again draws again.
        expected.NextInt(c.bound);
        // The result is ignored here; only the generator's movement matters. If the first outcome
        // were remembered and reused, the battle's seed would stay one draw behind the twin's.
        event.MeetsCondition(battle.state);
        EXPECT_EQ(battle.core.randomFactory.seed, expected.seed);
    }
    // Without these two checks, a range of seeds that happened to give one outcome only would
    // leave the other untested. Both must turn up within the 40 seeds, for each bound.
    EXPECT_TRUE(sawMet);
    EXPECT_TRUE(sawNotMet);
}

INSTANTIATE_TEST_SUITE_P(
    EffectConditions, EffectConditionChance,
    testing::Values(
        ChanceCase{6, "HalfChance", 2, "效应条件.一半概率  ==  获取随机数 == TriggeredEvent == 317 == "},
        ChanceCase{7, "OneThirdChance", 3, "效应条件.概率三分之一  ==  获取随机数 == TriggeredEvent == 324 == "},
        ChanceCase{8, "OneQuarterChance", 4, "效应条件.概率四分之一  ==  获取随机数 == TriggeredEvent == 328 == "}),
    [](const testing::TestParamInfo<ChanceCase>& info) { return std::string(info.param.name); });

// The whole lines of the three chance draws from seed 0, written out.
TEST(EffectConditions, ChanceDrawLogGoldenLines) {
    // The expected values are literals and not taken from a RandomFactory. The test above would
    // follow a change in the generator, since it predicts with the same class, but this one would
    // fail.
    const std::tuple<std::int32_t, const char*, const char*, bool> goldens[] = {
        {6,
         "效应条件.一半概率  ==  获取随机数 == TriggeredEvent == 317 ==   1   == bound ==   2   == seed ==   "
         "205749139540596  ",
         "E   效应条件判断:  HalfChance  ，结果：  1  ", true},
        {7,
         "效应条件.概率三分之一  ==  获取随机数 == TriggeredEvent == 324 ==   0   == bound ==   3   == seed ==   "
         "205749139540596  ",
         "E   效应条件判断:  OneThirdChance  ，结果：  0  ", false},
        {8,
         "效应条件.概率四分之一  ==  获取随机数 == TriggeredEvent == 328 ==   2   == bound ==   4   == seed ==   "
         "205749139540596  ",
         "E   效应条件判断:  OneQuarterChance  ，结果：  2  ", false},
    };
    // All three start from seed 0 and end on the same seed, yet the bound changes the value: 1
    // under bound 2, 0 under bound 3 and 2 under bound 4. Only the first is met.
    for (const auto& [condition, drawLine, conditionLine, met] : goldens) {
        SCOPED_TRACE(condition);
        TestBattle battle;
        battle.board.Seed(0);
        // Uses owner 1 and a cell on that side, where the test above uses owner 0. Neither may
        // influence the draw.
        const TriggeredEvent event = MakeEvent(battle, condition, 1, {4, 1});
        battle.state.Clear();
        EXPECT_EQ(event.MeetsCondition(battle.state), met);
        // Counts calls of every kind, not just log lines, so nothing else may be recorded between
        // or after the two.
        ASSERT_EQ(battle.state.Calls().size(), 2u);
        EXPECT_EQ(JoinedLine(battle.state.Calls()[0]), drawLine);
        EXPECT_EQ(JoinedLine(battle.state.Calls()[1]), conditionLine);
    }
}

// A chance draws before anything else is read, whatever the event's owner or trigger cell.
TEST(EffectConditions, ChanceDrawsEvenWithoutOwnerOrSubject) {
    // Builds the event by hand instead of through MakeEvent, which would set an owner and look up
    // a subject.
    battle::test::TestBattle battle;
    battle.board.Seed(11);
    TriggeredEvent event;
    auto mod = std::make_shared<EventMod>();
    mod->Name = "E";
    mod->Condition = C::OneQuarterChance;
    event.Mod = mod;
    // Far off the board, while the owner and the subject keep their defaults. The chance must not
    // depend on any of them.
    event.TriggerX = 99;
    battle.state.Clear();
    RandomFactory expected(11);
    // Each side of the comparison uses its own generator, so the order in which the two are
    // evaluated does not matter.
    EXPECT_EQ(event.MeetsCondition(battle.state), expected.NextInt(4) == 1);
    // Equal seeds after one draw on each side show that the odd event cost exactly one draw, no
    // more and no fewer.
    EXPECT_EQ(battle.core.randomFactory.seed, expected.seed);
}

// A spell played on an empty cell has no subject: every condition that reads the subject fails, and says so.
TEST(EffectConditions, SpellOnEmptyCellFailsEverySubjectCondition) {
    DefineCards();
    // These are the conditions that answer through noSubject. One that starts to read the subject
    // belongs in this list as well.
    const std::pair<std::int32_t, const char*> subjectConditions[] = {
        {1, "CellUnitJustEntered"},       {4, "DealtDamageThisRound"},      {5, "TookDamageThisRound"},
        {18, "DealtUnitDamageThisRound"}, {19, "DealtKingDamageThisRound"}, {115, "CellUnitHasInheritance"},
        {1007, "CellBehindHasUnit"},
    };
    for (const auto& [condition, name] : subjectConditions) {
        SCOPED_TRACE(name);
        TestBattle battle;
        // Units all around the empty cell, so only the missing subject can fail the test.
        battle.board.Unit(kEmpire, 0, 1).Unit(kEmpire, 2, 1).Unit(kEmpire, 1, 0).Unit(kEmpire, 3, 1);
        TriggeredEvent event = MakeEvent(battle, condition, 0, {1, 1});
        // Guards the setup: a unit on the cell by mistake would make the failures below come from
        // its counters instead of from the missing subject.
        ASSERT_EQ(event.SubjectUnit, nullptr);
        // MakeEvent sets the card only when there is a unit, so the support card is filled in
        // here. Having a card must not stand in for having a subject.
        event.RelatedCard = DBtools::GetCardMod(kSupport);
        battle.state.Clear();
        EXPECT_FALSE(event.MeetsCondition(battle.state));
        ASSERT_EQ(battle.state.CountOf("Logdebug"), 1u);
        // The text for a missing subject is what sets this apart from an ordinary failure: a unit
        // that dealt no damage also returns false, but logs a 0.
        EXPECT_EQ(JoinedLine(battle.state.Calls()[0]), ConditionLine(name, kNoSubject));
    }
}

// A trigger cell from the server that lies off the board holds nothing and breaks no read.
TEST(EffectConditions, OffBoardTriggerCellReadsNothing) {
    DefineCards();
    TestBattle battle;
    // One unit and one frozen cell, so a false answer comes from the coordinates and not from an
    // empty board. An off-board cell that was read as column 0, row 0 would report frozen.
    battle.board.Unit(kEmpire, 3, 1).Frozen(0, 0);
    // EnemyRowEmpty, number 2, is the one that is met: the enemy unit stands in row 1, no cell has
    // row 40, and so the row searched holds nobody.
    const std::pair<std::int32_t, bool> cases[] = {{113, false}, {121, false}, {122, false},
                                                   {2, true},    {3, false},   {110, false}};
    for (const auto& [condition, met] : cases) {
        SCOPED_TRACE(condition);
        // Both coordinates are off the board, one below and one above its range. For the neighbour
        // test this means reads at columns -8 and -6 and at row 39, none of which may find a unit.
        const TriggeredEvent event = MakeEvent(battle, condition, 0, {-7, 40});
        // Only the result is checked, not the number of log lines, because the cell accessor
        // writes a line of its own for a cell off the board.
        EXPECT_EQ(event.MeetsCondition(battle.state), met);
    }
}

}  // namespace EffectConditions_test
