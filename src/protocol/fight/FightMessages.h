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
#define ResEnterFightMessage_FIELDS(F)           \
    F(Id, std::int64_t, fightId, FightId)        \
    F(Int, std::int32_t, fightType, FightType)   \
    F(Int, std::int32_t, changeCard, ChangeCard)
class ResEnterFightMessage : public MessageOf<ResEnterFightMessage, 105101> {
    RECORD_FIELDS(ResEnterFightMessage_FIELDS)
};
#undef ResEnterFightMessage_FIELDS

// Both participants. Also nested in a replay recording, without id or header.
#define ResBoxerInfoMessage_FIELDS(F)                     \
    F(Bean, std::shared_ptr<::BoxerInfo>, boxer1, Boxer1) \
    F(Bean, std::shared_ptr<::BoxerInfo>, boxer2, Boxer2) \
    F(Int, std::int32_t, liuXing, LiuXing)
class ResBoxerInfoMessage : public MessageOf<ResBoxerInfoMessage, 105102> {
    RECORD_FIELDS(ResBoxerInfoMessage_FIELDS)
};
#undef ResBoxerInfoMessage_FIELDS

// A whole round state: the units, both participants, the phase, the round's seed, the round, the card
// serial counter and the cell states row by row (entry y * 6 + x). Also nested in a replay recording.
#define ResRoundInfoMessage_FIELDS(F)                                        \
    F(List, std::vector<std::shared_ptr<::BaseFighter>>, fighters, Fighters) \
    F(Bean, std::shared_ptr<::BoxerRoundInfo>, boxer1, Boxer1)               \
    F(Bean, std::shared_ptr<::BoxerRoundInfo>, boxer2, Boxer2)               \
    F(Int, std::int32_t, fightStep, FightStep)                               \
    F(Long, std::int64_t, seed, Seed)                                        \
    F(Int, std::int32_t, round, Round)                                       \
    F(Int, std::int32_t, index, Index)                                       \
    F(List, std::vector<std::int32_t>, areas, Areas)
class ResRoundInfoMessage : public MessageOf<ResRoundInfoMessage, 105103> {
    RECORD_FIELDS(ResRoundInfoMessage_FIELDS)
};
#undef ResRoundInfoMessage_FIELDS

// The server's verdict: the winner's player id, the reason and both lives as the server computed them.
#define ResFightResultMessage_FIELDS(F)     \
    F(Long, std::int64_t, vectory, Vectory) \
    F(Int, std::int32_t, reason, Reason)    \
    F(Int, std::int32_t, hp1, Hp1)          \
    F(Int, std::int32_t, hp2, Hp2)
class ResFightResultMessage : public MessageOf<ResFightResultMessage, 105104> {
    RECORD_FIELDS(ResFightResultMessage_FIELDS)
};
#undef ResFightResultMessage_FIELDS

// The record of one round: its seed, both players' card uses and the card each burned (`id` 0: none).
#define ResDeployInfoMessage_FIELDS(F)                                  \
    F(Long, std::int64_t, seed, Seed)                                   \
    F(Int, std::int32_t, round, Round)                                  \
    F(List, std::vector<std::shared_ptr<::Deploy>>, deploys1, Deploys1) \
    F(List, std::vector<std::shared_ptr<::Deploy>>, deploys2, Deploys2) \
    F(Bean, std::shared_ptr<::Card>, manaCard1, ManaCard1)              \
    F(Bean, std::shared_ptr<::Card>, manaCard2, ManaCard2)
class ResDeployInfoMessage : public MessageOf<ResDeployInfoMessage, 105105> {
    RECORD_FIELDS(ResDeployInfoMessage_FIELDS)
};
#undef ResDeployInfoMessage_FIELDS

// The deploy phase starts.
class ResStartDeployMessage : public EmptyMessageOf<ResStartDeployMessage, 105106> {};

// Both players' card changes; the side of `boxerId` is applied second.
#define ResChangeCardInfoMessage_FIELDS(F)                 \
    F(List, std::vector<std::int32_t>, changes1, Changes1) \
    F(List, std::vector<std::int32_t>, changes2, Changes2) \
    F(Id, std::int64_t, boxerId, BoxerId)
class ResChangeCardInfoMessage : public MessageOf<ResChangeCardInfoMessage, 105107> {
    RECORD_FIELDS(ResChangeCardInfoMessage_FIELDS)
};
#undef ResChangeCardInfoMessage_FIELDS

// After a reconnect: the phase the battle is in, the milliseconds it has run and whether the local player
// has already done it.
#define ResFightStepMessage_FIELDS(F)                 \
    F(Int, std::int32_t, fightStep, FightStep)        \
    F(Long, std::int64_t, durationTime, DurationTime) \
    F(Int, std::int32_t, stepFinished, StepFinished)
class ResFightStepMessage : public MessageOf<ResFightStepMessage, 105108> {
    RECORD_FIELDS(ResFightStepMessage_FIELDS)
};
#undef ResFightStepMessage_FIELDS

// The server orders the client back into a running battle.
class ResReconnectFightMessage : public EmptyMessageOf<ResReconnectFightMessage, 105109> {};

// A round starts. The seed is logged, not applied.
#define ResStartRoundMessage_FIELDS(F) \
    F(Long, std::int64_t, seed, Seed)
class ResStartRoundMessage : public MessageOf<ResStartRoundMessage, 105110> {
    RECORD_FIELDS(ResStartRoundMessage_FIELDS)
};
#undef ResStartRoundMessage_FIELDS

// The card change starts; the client does nothing with it.
#define ResStartChangeMessage_FIELDS(F) \
    F(Long, std::int64_t, seed, Seed)
class ResStartChangeMessage : public MessageOf<ResStartChangeMessage, 105111> {
    RECORD_FIELDS(ResStartChangeMessage_FIELDS)
};
#undef ResStartChangeMessage_FIELDS

// The acknowledgement of the local deployment, with the card uses as the server accepted them.
#define ResDeployedMessage_FIELDS(F)                                  \
    F(Int, std::int32_t, error, Error)                                \
    F(List, std::vector<std::shared_ptr<::Deploy>>, deploys, Deploys)
class ResDeployedMessage : public MessageOf<ResDeployedMessage, 105112> {
    RECORD_FIELDS(ResDeployedMessage_FIELDS)
};
#undef ResDeployedMessage_FIELDS

// The local player's card change as the server carried it out: guids given away, card ids received.
#define ResChangeCardMessage_FIELDS(F)                   \
    F(List, std::vector<std::int32_t>, changes, Changes) \
    F(List, std::vector<std::int32_t>, changed, Changed)
class ResChangeCardMessage : public MessageOf<ResChangeCardMessage, 105113> {
    RECORD_FIELDS(ResChangeCardMessage_FIELDS)
};
#undef ResChangeCardMessage_FIELDS

// The local player's card uses of a deploy phase, possibly none.
#define ReqDeployMessage_FIELDS(F)                                    \
    F(List, std::vector<std::shared_ptr<::Deploy>>, deploys, Deploys)
class ReqDeployMessage : public MessageOf<ReqDeployMessage, 105201> {
    RECORD_FIELDS(ReqDeployMessage_FIELDS)
};
#undef ReqDeployMessage_FIELDS

// The local player surrenders.
class ReqSurrenderMessage : public EmptyMessageOf<ReqSurrenderMessage, 105202> {};

// The client has finished showing a clash.
class ReqPlayFinishMessage : public EmptyMessageOf<ReqPlayFinishMessage, 105203> {};

// The guids of the hand cards the player gives away, possibly none.
#define ReqChangeCardMessage_FIELDS(F)                   \
    F(List, std::vector<std::int32_t>, changes, Changes)
class ReqChangeCardMessage : public MessageOf<ReqChangeCardMessage, 105204> {
    RECORD_FIELDS(ReqChangeCardMessage_FIELDS)
};
#undef ReqChangeCardMessage_FIELDS

// The battle scene of a re-entered battle has loaded.
class ReqFightLoadFinishMessage : public EmptyMessageOf<ReqFightLoadFinishMessage, 105205> {};

// Nothing in the client sends it.
class ReqOpponentSurrenderMessage : public EmptyMessageOf<ReqOpponentSurrenderMessage, 105206> {};

// One piece (at most 9 216 bytes) of the compressed battle log, with the whole log's length.
#define ReqSaveFightLogMessage_FIELDS(F)          \
    F(Id, std::int64_t, fightId, FightId)         \
    F(Long, std::int64_t, logSize, LogSize)       \
    F(List, std::vector<std::int8_t>, logs, Logs)
class ReqSaveFightLogMessage : public MessageOf<ReqSaveFightLogMessage, 105207> {
    RECORD_FIELDS(ReqSaveFightLogMessage_FIELDS)
};
#undef ReqSaveFightLogMessage_FIELDS

// Registers the responses of the module with their handlers (105114 as a known id without classes) and
// its requests.
void RegisterFightMessages(MessageCatalogue& catalogue);
