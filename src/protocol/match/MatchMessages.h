#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/PlayerRecords.h"

// The PvP modes' open state, the match request, its answer and its cancel (120), and the match module
// (150). None of the responses is a battle message: all run at once. 150102 (the match-cancel answer) has
// no registry entry.

// Asks for an opponent in a PvP mode (a FightType) with the deck to play.
#define ReqMatchPvpMessage_FIELDS(F)              \
    F(Int, std::int32_t, fightType, FightType)    \
    F(Id, std::int64_t, cardGroupId, CardGroupId)
class ReqMatchPvpMessage : public MessageOf<ReqMatchPvpMessage, 120202> {
    RECORD_FIELDS(ReqMatchPvpMessage_FIELDS)
};
#undef ReqMatchPvpMessage_FIELDS

// The state of the search or its refusal by `result`.
#define ResMatchPvpMessage_FIELDS(F)               \
    F(Int, std::int32_t, fightType, FightType)     \
    F(Int, std::int32_t, result, Result)           \
    F(Int, std::int32_t, playerState, PlayerState) \
    F(Int, std::int32_t, enterTime, EnterTime)
class ResMatchPvpMessage : public MessageOf<ResMatchPvpMessage, 120103> {
    RECORD_FIELDS(ResMatchPvpMessage_FIELDS)
};
#undef ResMatchPvpMessage_FIELDS

// The search ended without an opponent.
#define ResMatchFailedMessage_FIELDS(F)        \
    F(Int, std::int32_t, fightType, FightType) \
    F(Int, std::int32_t, reason, Reason)
class ResMatchFailedMessage : public MessageOf<ResMatchFailedMessage, 150101> {
    RECORD_FIELDS(ResMatchFailedMessage_FIELDS)
};
#undef ResMatchFailedMessage_FIELDS

// An opponent was found; its public face.
#define ResMatchMessage_FIELDS(F)                                \
    F(Int, std::int32_t, fightType, FightType)                   \
    F(Bean, std::shared_ptr<::ShowInfo>, targetShow, TargetShow)
class ResMatchMessage : public MessageOf<ResMatchMessage, 150103> {
    RECORD_FIELDS(ResMatchMessage_FIELDS)
};
#undef ResMatchMessage_FIELDS

// Joining the matched battle failed; the fields are not used.
#define ResJoinFailedMessage_FIELDS(F)         \
    F(Int, std::int32_t, fightType, FightType) \
    F(Int, std::int32_t, reason, Reason)
class ResJoinFailedMessage : public MessageOf<ResJoinFailedMessage, 150104> {
    RECORD_FIELDS(ResJoinFailedMessage_FIELDS)
};
#undef ResJoinFailedMessage_FIELDS

// ---- the PvP modes' open state and the match cancel ----

// A matched player; nothing carries it and the client neither builds nor reads it.
#define MatchInfo_FIELDS(F)                                  \
    F(Id, std::int64_t, playerId, PlayerId)                  \
    F(Int, std::int32_t, serverKey, ServerKey)               \
    F(Bean, std::shared_ptr<::ShowInfo>, showInfo, ShowInfo) \
    F(Int, std::int32_t, ai, Ai)                             \
    F(List, std::vector<std::int32_t>, cards, Cards)         \
    F(Long, std::int64_t, parameter1, Parameter1)            \
    F(Long, std::int64_t, parameter2, Parameter2)            \
    F(Long, std::int64_t, parameter3, Parameter3)
class MatchInfo : public BeanOf<MatchInfo> {
    RECORD_FIELDS(MatchInfo_FIELDS)
};
#undef MatchInfo_FIELDS

// When a mode opens or closes next; accepted and ignored.
#define ResEnterPvpTimeMessage_FIELDS(F)       \
    F(Int, std::int32_t, fightType, FightType) \
    F(Int, std::int32_t, enterTime, EnterTime)
class ResEnterPvpTimeMessage : public MessageOf<ResEnterPvpTimeMessage, 120101> {
    RECORD_FIELDS(ResEnterPvpTimeMessage_FIELDS)
};
#undef ResEnterPvpTimeMessage_FIELDS

// Whether a PvP mode (a FightType) is open (`result` 0) and the server time its state changes next;
// `playerState` is not read.
#define ResEnterPvpMessage_FIELDS(F)               \
    F(Int, std::int32_t, fightType, FightType)     \
    F(Int, std::int32_t, result, Result)           \
    F(Int, std::int32_t, playerState, PlayerState) \
    F(Int, std::int32_t, enterTime, EnterTime)
class ResEnterPvpMessage : public MessageOf<ResEnterPvpMessage, 120102> {
    RECORD_FIELDS(ResEnterPvpMessage_FIELDS)
};
#undef ResEnterPvpMessage_FIELDS

// A match search was cancelled; accepted and ignored.
#define ResCancelMatchPvpMessage_FIELDS(F)     \
    F(Int, std::int32_t, fightType, FightType)
class ResCancelMatchPvpMessage : public MessageOf<ResCancelMatchPvpMessage, 120104> {
    RECORD_FIELDS(ResCancelMatchPvpMessage_FIELDS)
};
#undef ResCancelMatchPvpMessage_FIELDS

// Asks whether a PvP mode is open.
#define ReqEnterPvpMessage_FIELDS(F)           \
    F(Int, std::int32_t, fightType, FightType)
class ReqEnterPvpMessage : public MessageOf<ReqEnterPvpMessage, 120201> {
    RECORD_FIELDS(ReqEnterPvpMessage_FIELDS)
};
#undef ReqEnterPvpMessage_FIELDS

// Cancels the running match search.
class ReqCancelMatchPvpMessage : public EmptyMessageOf<ReqCancelMatchPvpMessage, 120203> {};

// Registers 120101 to 120104, 150101, 150103 and 150104 with their handlers and the requests 120201 to
// 120203.
void RegisterMatchMessages(MessageCatalogue& catalogue);
