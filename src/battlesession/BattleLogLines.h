#pragma once

#include <cstdint>

#include "battle/BattleState.h"
#include "battle/CardUsePlan.h"

// The battle-log lines that the battle system and the client state write around the lockstep, byte for
// byte as the server-side tools search for them. Each goes through the state's Logdebug hook, so it lands
// in the client state's BattleLog (and nowhere in a state that keeps no log).
namespace BattleLogLines {

// InitDeployInfo has loaded a whole round state.
void RoundInfoLoaded(BattleState& state, std::int32_t round);
// One card use of a round record being built: `planSlot` 1 for player 0's uses, 2 for player 1's.
void CardUseReceived(BattleState& state, std::int32_t planSlot, std::int32_t localPlayerIndex, const CardUsePlan& use);
// The client state stored the record of a round.
void DeployRecordStored(BattleState& state, std::int32_t round);
// An opponent's card use taken into its plan.
void OpponentUseFound(BattleState& state, std::int32_t cardId, std::int32_t guid);
// An own planned use cancelled because the record holds no own use.
void OwnUseCancelled(BattleState& state, std::int32_t guid);
// The server refused the local deployment with `error`; written with the local date and time before the
// log is uploaded.
void DeploymentRejected(BattleState& state, std::int32_t error);

}  // namespace BattleLogLines
