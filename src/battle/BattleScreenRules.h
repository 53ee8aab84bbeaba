#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "battle/BattleState.h"
#include "battle/BattlefieldUnit.h"
#include "battle/HandCard.h"
#include "battle/Vect.h"
#include "battle/playBattleData.h"

// One entry of the round's operation list that the screen sends at the end of the turn, as the rules see
// it (the session turns it into the protocol's Deploy). X 0-5 uses the card on that column, 101 takes an
// earlier use of the GUID back, 100 burns the card; Fighter is 1 for a unit card, 0 otherwise.
struct DeployEntry {
    std::int32_t CardId = 0;
    std::int32_t Guid = 0;
    std::int32_t Round = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Fighter = 0;

    friend bool operator==(const DeployEntry&, const DeployEntry&) = default;
};

// A unit of a round snapshot, as RespawnUnit rebuilds it: card id, cell, life, buff counts (buff id, how
// often) and the one-shot trigger effects it has already fired.
struct RespawnFighter {
    std::int32_t Id = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Hp = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> BuffCounts;
    std::vector<std::int32_t> Tes;
};

// The rules halves of the battle screen's operations: what a screen does to the battle state when the
// player plans, burns or takes back a card, when the hands arrive and when the board is rebuilt. Any
// screen (the headless one in tests, the real one later) calls these and shows the result its own way.
//
// A side is 1 for the opponent and anything else for the local player (the session's LocalPlayerIndex
// picks the player). Every GUID, cell and card id comes from outside: a bad one writes one error line and
// changes nothing.
namespace BattleScreenRules {

inline constexpr std::int32_t kBurnColumn = 100;
inline constexpr std::int32_t kTakeBackColumn = 101;

// The player of a side; none while the state has no players.
playBattleData* SidePlayer(BattleState& state, std::int32_t side);

// Each hand card gets its template from the card table and goes into its owner's hand under its GUID (a
// card id the table lacks stays without template, so the GUIDs stay in step). Entries that are none are
// skipped.
void InitHandCards(BattleState& state, const std::vector<std::shared_ptr<HandCard>>& localCards,
                   const std::vector<std::shared_ptr<HandCard>>& opponentCards);

// Plans the record's card on its cell: the card's actual cost leaves RemainingMana (not below 0) and a
// CardUsePlan joins the side's RoundDeployPlan; the local side also writes its log line. With a send list
// the record is appended to it (the server's acknowledgement plans without one). False when the GUID is
// not in the side's hand or the cell is off the board.
bool ConfirmUseCard(BattleState& state, const DeployEntry& record, std::int32_t side,
                    std::vector<DeployEntry>* sendList = nullptr);

// Takes every plan of the GUID out of the side's RoundDeployPlan and gives the card's actual cost back (no
// upper bound). Gives the cell of the first plan taken, none when the GUID was not planned (then nothing is
// refunded).
std::optional<Vect> ConfirmCancelDeployment(BattleState& state, std::int32_t guid, std::int32_t side);

// Burns a hand card: 1 more mana, the card becomes RoundBurnedCard (not exposed) and leaves the hand
// through LoseCard (Normal, no delay). Outside a replay the burn is always the local player's. False when
// the GUID is not in the hand.
bool ConfirmBurnCard(BattleState& state, std::int32_t guid, std::int32_t side);

// Empties the board and hands before a full round state is applied: the local plans (both in a replay),
// both hands, and every unit leaves the board (System, no delay), column by column, rows ascending.
void ClearBattlefield(BattleState& state);

// The most times a snapshot's buff is applied to a unit: a battle stacks a buff a few times a round, so a
// server count far beyond this would hold the frame (and grow the unit's buff list) for ever. The battle
// screen's own bound (settable, this by default) cuts the counts before they get here.
inline constexpr std::int32_t kMaxRespawnBuffCount = 1000;

// Rebuilds one unit of a snapshot as a system unit (shown instantly after 0.2 s): its buffs applied as
// often as counted (a buff id the table lacks applies nothing; a count above kMaxRespawnBuffCount is cut to
// it with an error line), its fired effects kept as decimal texts, then its life set and its display
// refreshed after 0.2 s. None, with an error line, for a cell off the board or a card id the table lacks.
BattlefieldUnit* RespawnUnit(BattleState& state, const RespawnFighter& fighter);

// The GUID of the local plan shown on a cell: the planned unit (`unit`) or the planned support card.
std::optional<std::int32_t> PlannedGuidAt(const playBattleData& player, std::int32_t x, std::int32_t y, bool unit);

// The server placed the record's card differently: the side's first plan of the record's GUID takes the
// record's card, round, cell and kind. Gives the cell the plan left; none when the GUID has no hand card
// or no plan (nothing changes).
std::optional<Vect> ResetDeployPlanOnMismatch(BattleState& state, const DeployEntry& record, std::int32_t side);

// The Ready hint: true when no card of the local hand has an actual cost within RemainingMana (planned
// cards still count).
bool ShouldPromptReady(BattleState& state);

// ---- The player's gestures on the local hand (they build the operation list) ----

// Plans the card on (column, row), moves it there from another cell, or takes it back with column -1;
// a unit replaces the unit planned on that cell (which is taken back first). Appends the records of what
// it did to `sendList` and writes the plan log lines. False when the GUID is not in the local hand, the
// cell is off the board, or a new plan cannot be paid (a planned card moves without the mana test).
bool RequestDeployCard(BattleState& state, std::int32_t guid, std::int32_t column, std::int32_t row,
                       std::vector<DeployEntry>& sendList);

// The drop on the burn zone: a planned card is taken back first; then the burn record and ConfirmBurnCard.
// False (nothing appended) when the GUID is not in the local hand or a card was already burned this round.
bool BurnCard(BattleState& state, std::int32_t guid, std::vector<DeployEntry>& sendList);

}  // namespace BattleScreenRules
