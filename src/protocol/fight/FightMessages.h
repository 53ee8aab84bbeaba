#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/fight/FightRecords.h"

// The messages of the fight module (105): the set-up and rounds of a battle and the client's battle
// requests. Responses from 105102 on, except 105109, wait in the battle queue; 105101 and 105109 run at
// once.

// The battle begins: its id, its FightType and whether it has a card change (`changeCard` 0: it has).
RECORD_MESSAGE(ResEnterFightMessage, 105101,
    (Id, std::int64_t, fightId, FightId)
    (Int, std::int32_t, fightType, FightType)
    (Int, std::int32_t, changeCard, ChangeCard));

// Both participants. Also nested in a replay recording, without id or header.
RECORD_MESSAGE(ResBoxerInfoMessage, 105102,
    (Bean, std::shared_ptr<::BoxerInfo>, boxer1, Boxer1)
    (Bean, std::shared_ptr<::BoxerInfo>, boxer2, Boxer2)
    (Int, std::int32_t, liuXing, LiuXing));

// A whole round state: the units, both participants, the phase, the round's seed, the round, the card
// serial counter and the cell states row by row (entry y * 6 + x). Also nested in a replay recording.
RECORD_MESSAGE(ResRoundInfoMessage, 105103,
    (List, std::vector<std::shared_ptr<::BaseFighter>>, fighters, Fighters)
    (Bean, std::shared_ptr<::BoxerRoundInfo>, boxer1, Boxer1)
    (Bean, std::shared_ptr<::BoxerRoundInfo>, boxer2, Boxer2)
    (Int, std::int32_t, fightStep, FightStep)
    (Long, std::int64_t, seed, Seed)
    (Int, std::int32_t, round, Round)
    (Int, std::int32_t, index, Index)
    (List, std::vector<std::int32_t>, areas, Areas));

// The server's verdict: the winner's player id, the reason and both lives as the server computed them.
RECORD_MESSAGE(ResFightResultMessage, 105104,
    (Long, std::int64_t, vectory, Vectory)
    (Int, std::int32_t, reason, Reason)
    (Int, std::int32_t, hp1, Hp1)
    (Int, std::int32_t, hp2, Hp2));

// The record of one round: its seed, both players' card uses and the card each burned (`id` 0: none).
RECORD_MESSAGE(ResDeployInfoMessage, 105105,
    (Long, std::int64_t, seed, Seed)
    (Int, std::int32_t, round, Round)
    (List, std::vector<std::shared_ptr<::Deploy>>, deploys1, Deploys1)
    (List, std::vector<std::shared_ptr<::Deploy>>, deploys2, Deploys2)
    (Bean, std::shared_ptr<::Card>, manaCard1, ManaCard1)
    (Bean, std::shared_ptr<::Card>, manaCard2, ManaCard2));

// The deploy phase starts.
class ResStartDeployMessage : public EmptyMessageOf<ResStartDeployMessage, 105106> {};

// Both players' card changes; the side of `boxerId` is applied second.
RECORD_MESSAGE(ResChangeCardInfoMessage, 105107,
    (List, std::vector<std::int32_t>, changes1, Changes1)
    (List, std::vector<std::int32_t>, changes2, Changes2)
    (Id, std::int64_t, boxerId, BoxerId));

// After a reconnect: the phase the battle is in, the milliseconds it has run and whether the local player
// has already done it.
RECORD_MESSAGE(ResFightStepMessage, 105108,
    (Int, std::int32_t, fightStep, FightStep)
    (Long, std::int64_t, durationTime, DurationTime)
    (Int, std::int32_t, stepFinished, StepFinished));

// The server orders the client back into a running battle.
class ResReconnectFightMessage : public EmptyMessageOf<ResReconnectFightMessage, 105109> {};

// A round starts. The seed is logged, not applied.
RECORD_MESSAGE(ResStartRoundMessage, 105110, (Long, std::int64_t, seed, Seed));

// The card change starts; the client does nothing with it.
RECORD_MESSAGE(ResStartChangeMessage, 105111, (Long, std::int64_t, seed, Seed));

// The acknowledgement of the local deployment, with the card uses as the server accepted them.
RECORD_MESSAGE(ResDeployedMessage, 105112,
    (Int, std::int32_t, error, Error)
    (List, std::vector<std::shared_ptr<::Deploy>>, deploys, Deploys));

// The local player's card change as the server carried it out: guids given away, card ids received.
RECORD_MESSAGE(ResChangeCardMessage, 105113,
    (List, std::vector<std::int32_t>, changes, Changes)
    (List, std::vector<std::int32_t>, changed, Changed));

// The local player's card uses of a deploy phase, possibly none.
RECORD_MESSAGE(ReqDeployMessage, 105201, (List, std::vector<std::shared_ptr<::Deploy>>, deploys, Deploys));

// The local player surrenders.
class ReqSurrenderMessage : public EmptyMessageOf<ReqSurrenderMessage, 105202> {};

// The client has finished showing a clash.
class ReqPlayFinishMessage : public EmptyMessageOf<ReqPlayFinishMessage, 105203> {};

// The guids of the hand cards the player gives away, possibly none.
RECORD_MESSAGE(ReqChangeCardMessage, 105204, (List, std::vector<std::int32_t>, changes, Changes));

// The battle scene of a re-entered battle has loaded.
class ReqFightLoadFinishMessage : public EmptyMessageOf<ReqFightLoadFinishMessage, 105205> {};

// Nothing in the client sends it.
class ReqOpponentSurrenderMessage : public EmptyMessageOf<ReqOpponentSurrenderMessage, 105206> {};

// One piece (at most 9 216 bytes) of the compressed battle log, with the whole log's length.
RECORD_MESSAGE(ReqSaveFightLogMessage, 105207,
    (Id, std::int64_t, fightId, FightId)
    (Long, std::int64_t, logSize, LogSize)
    (List, std::vector<std::int8_t>, logs, Logs));

// Registers the responses of the module with their handlers (105114 as a known id without classes) and
// its requests.
void RegisterFightMessages(MessageCatalogue& catalogue);
