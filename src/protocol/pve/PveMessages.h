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
#define ResChallengeBattleMessage_FIELDS(F)         \
    F(Int, std::int32_t, battleId, BattleId)        \
    F(String, std::string, barrierId, BarrierId)    \
    F(Long, std::int64_t, cardGroupId, CardGroupId) \
    F(Int, std::int32_t, result, Result)            \
    F(Int, std::int32_t, fightstate, Fightstate)
class ResChallengeBattleMessage : public MessageOf<ResChallengeBattleMessage, 118101> {
    RECORD_FIELDS(ResChallengeBattleMessage_FIELDS)
};
#undef ResChallengeBattleMessage_FIELDS

// A stage battle's end: `winner` 0 when the player won; `result` the loss's code.
#define ResChallengeBattleResultMessage_FIELDS(F)                     \
    F(Int, std::int32_t, battleId, BattleId)                          \
    F(String, std::string, barrierId, BarrierId)                      \
    F(Int, std::int32_t, winner, Winner)                              \
    F(Int, std::int32_t, result, Result)                              \
    F(List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards)
class ResChallengeBattleResultMessage : public MessageOf<ResChallengeBattleResultMessage, 118102> {
    RECORD_FIELDS(ResChallengeBattleResultMessage_FIELDS)
};
#undef ResChallengeBattleResultMessage_FIELDS

// The failures at each dungeon portal of a campaign and today's bought extra tries.
#define ResDungeonFailTimesMessage_FIELDS(F)                                                     \
    F(List, std::vector<std::shared_ptr<::DungeonFailInfo>>, dungeonFailTimes, DungeonFailTimes) \
    F(Int, std::int32_t, challengeTimesBuyTimes, ChallengeTimesBuyTimes)
class ResDungeonFailTimesMessage : public MessageOf<ResDungeonFailTimesMessage, 118105> {
    RECORD_FIELDS(ResDungeonFailTimesMessage_FIELDS)
};
#undef ResDungeonFailTimesMessage_FIELDS

// Challenges a stage with a deck (its 64-bit id).
#define ReqChallengeBattleMessage_FIELDS(F)         \
    F(Int, std::int32_t, battleId, BattleId)        \
    F(String, std::string, barrierId, BarrierId)    \
    F(Long, std::int64_t, cardGroupId, CardGroupId)
class ReqChallengeBattleMessage : public MessageOf<ReqChallengeBattleMessage, 118201> {
    RECORD_FIELDS(ReqChallengeBattleMessage_FIELDS)
};
#undef ReqChallengeBattleMessage_FIELDS

// Enters a campaign; nothing in the client sends it.
#define ReqEnterBattleMessage_FIELDS(F)      \
    F(Int, std::int32_t, battleId, BattleId)
class ReqEnterBattleMessage : public MessageOf<ReqEnterBattleMessage, 118202> {
    RECORD_FIELDS(ReqEnterBattleMessage_FIELDS)
};
#undef ReqEnterBattleMessage_FIELDS

// Buys a campaign with diamonds.
#define ReqBuyBattleMessage_FIELDS(F)        \
    F(Int, std::int32_t, battleId, BattleId)
class ReqBuyBattleMessage : public MessageOf<ReqBuyBattleMessage, 118203> {
    RECORD_FIELDS(ReqBuyBattleMessage_FIELDS)
};
#undef ReqBuyBattleMessage_FIELDS

// Asks for a campaign's dungeon failure counts; the request the client sends for 118204.
#define ReqDungoenFailTimesMessage_FIELDS(F) \
    F(Int, std::int32_t, battleId, BattleId)
class ReqDungoenFailTimesMessage : public MessageOf<ReqDungoenFailTimesMessage, 118204> {
    RECORD_FIELDS(ReqDungoenFailTimesMessage_FIELDS)
};
#undef ReqDungoenFailTimesMessage_FIELDS

// The same body under the same id, with no sender; it has no registry entry.
#define ReqDungeonFailTimesMessage_FIELDS(F) \
    F(Int, std::int32_t, battleId, BattleId)
class ReqDungeonFailTimesMessage : public MessageOf<ReqDungeonFailTimesMessage, 118204> {
    RECORD_FIELDS(ReqDungeonFailTimesMessage_FIELDS)
};
#undef ReqDungeonFailTimesMessage_FIELDS

// Buys extra tries at a dungeon portal; `buyTimes` the purchases the client counts today.
#define ReqBuyChallengeTimeMessage_FIELDS(F)           \
    F(String, std::string, transpointId, TranspointId) \
    F(Int, std::int32_t, buyTimes, BuyTimes)
class ReqBuyChallengeTimeMessage : public MessageOf<ReqBuyChallengeTimeMessage, 118205> {
    RECORD_FIELDS(ReqBuyChallengeTimeMessage_FIELDS)
};
#undef ReqBuyChallengeTimeMessage_FIELDS

// The player's campaign progress: one entry per opened campaign, with its stages.
#define ResBattlesMessage_FIELDS(F)                                       \
    F(List, std::vector<std::shared_ptr<::BattleInfo>>, battles, Battles)
class ResBattlesMessage : public MessageOf<ResBattlesMessage, 118103> {
    RECORD_FIELDS(ResBattlesMessage_FIELDS)
};
#undef ResBattlesMessage_FIELDS

// A campaign purchase's answer: `result` 0 bought, 4 not enough diamonds; `rewards` is not read.
#define ResBuyBattleMessage_FIELDS(F)                                 \
    F(Int, std::int32_t, result, Result)                              \
    F(Int, std::int32_t, battleId, BattleId)                          \
    F(List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards)
class ResBuyBattleMessage : public MessageOf<ResBuyBattleMessage, 118104> {
    RECORD_FIELDS(ResBuyBattleMessage_FIELDS)
};
#undef ResBuyBattleMessage_FIELDS

// A portal-attempt purchase's answer: `result` 0 (or below) bought, 1 to 4 a refusal, for the portal's
// stage id.
#define ResBuyChallengeTimesResultMessage_FIELDS(F)    \
    F(Int, std::int32_t, result, Result)               \
    F(String, std::string, transpointId, TranspointId)
class ResBuyChallengeTimesResultMessage : public MessageOf<ResBuyChallengeTimesResultMessage, 118106> {
    RECORD_FIELDS(ResBuyChallengeTimesResultMessage_FIELDS)
};
#undef ResBuyChallengeTimesResultMessage_FIELDS

// Registers 118101 to 118106 with their handlers and the requests of this file.
void RegisterPveMessages(MessageCatalogue& catalogue);
