#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/pve/PveRecords.h"
#include "protocol/records/RewardRecords.h"

// The campaign module (118): challenging a stage, its battle's result, the campaign progress, buying a
// campaign, buying portal attempts and the dungeon portals' failure counts. A stage id is the campaign id,
// an underscore and the stage number ("3_12").

// The answer to a stage challenge: `result` 0 starts the battle, else a refusal code; the other fields
// name the challenge and are not read.
RECORD_MESSAGE(ResChallengeBattleMessage, 118101,
    (Int, std::int32_t, battleId, BattleId)
    (String, std::string, barrierId, BarrierId)
    (Long, std::int64_t, cardGroupId, CardGroupId)
    (Int, std::int32_t, result, Result)
    (Int, std::int32_t, fightstate, Fightstate));

// A stage battle's end: `winner` 0 when the player won; `result` the loss's code.
RECORD_MESSAGE(ResChallengeBattleResultMessage, 118102,
    (Int, std::int32_t, battleId, BattleId)
    (String, std::string, barrierId, BarrierId)
    (Int, std::int32_t, winner, Winner)
    (Int, std::int32_t, result, Result)
    (List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards));

// The failures at each dungeon portal of a campaign and today's bought extra tries.
RECORD_MESSAGE(ResDungeonFailTimesMessage, 118105,
    (List, std::vector<std::shared_ptr<::DungeonFailInfo>>, dungeonFailTimes, DungeonFailTimes)
    (Int, std::int32_t, challengeTimesBuyTimes, ChallengeTimesBuyTimes));

// Challenges a stage with a deck (its 64-bit id).
RECORD_MESSAGE(ReqChallengeBattleMessage, 118201,
    (Int, std::int32_t, battleId, BattleId)
    (String, std::string, barrierId, BarrierId)
    (Long, std::int64_t, cardGroupId, CardGroupId));

// Enters a campaign; nothing in the client sends it.
RECORD_MESSAGE(ReqEnterBattleMessage, 118202, (Int, std::int32_t, battleId, BattleId));

// Buys a campaign with diamonds.
RECORD_MESSAGE(ReqBuyBattleMessage, 118203, (Int, std::int32_t, battleId, BattleId));

// Asks for a campaign's dungeon failure counts; the request the client sends for 118204.
RECORD_MESSAGE(ReqDungoenFailTimesMessage, 118204, (Int, std::int32_t, battleId, BattleId));

// The same body under the same id, with no sender; it has no registry entry.
RECORD_MESSAGE(ReqDungeonFailTimesMessage, 118204, (Int, std::int32_t, battleId, BattleId));

// Buys extra tries at a dungeon portal; `buyTimes` the purchases the client counts today.
RECORD_MESSAGE(ReqBuyChallengeTimeMessage, 118205,
    (String, std::string, transpointId, TranspointId)
    (Int, std::int32_t, buyTimes, BuyTimes));

// The player's campaign progress: one entry per opened campaign, with its stages.
RECORD_MESSAGE(ResBattlesMessage, 118103, (List, std::vector<std::shared_ptr<::BattleInfo>>, battles, Battles));

// A campaign purchase's answer: `result` 0 bought, 4 not enough diamonds; `rewards` is not read.
RECORD_MESSAGE(ResBuyBattleMessage, 118104,
    (Int, std::int32_t, result, Result)
    (Int, std::int32_t, battleId, BattleId)
    (List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards));

// A portal-attempt purchase's answer: `result` 0 (or below) bought, 1 to 4 a refusal, for the portal's
// stage id.
RECORD_MESSAGE(ResBuyChallengeTimesResultMessage, 118106,
    (Int, std::int32_t, result, Result)
    (String, std::string, transpointId, TranspointId));

// Registers 118101 to 118106 with their handlers and the requests of this file.
void RegisterPveMessages(MessageCatalogue& catalogue);
