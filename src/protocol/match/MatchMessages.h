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
RECORD_MESSAGE(ReqMatchPvpMessage, 120202,
    (Int, std::int32_t, fightType, FightType)
    (Id, std::int64_t, cardGroupId, CardGroupId));

// The state of the search or its refusal by `result`.
RECORD_MESSAGE(ResMatchPvpMessage, 120103,
    (Int, std::int32_t, fightType, FightType)
    (Int, std::int32_t, result, Result)
    (Int, std::int32_t, playerState, PlayerState)
    (Int, std::int32_t, enterTime, EnterTime));

// The search ended without an opponent.
RECORD_MESSAGE(ResMatchFailedMessage, 150101,
    (Int, std::int32_t, fightType, FightType)
    (Int, std::int32_t, reason, Reason));

// An opponent was found; its public face.
RECORD_MESSAGE(ResMatchMessage, 150103,
    (Int, std::int32_t, fightType, FightType)
    (Bean, std::shared_ptr<::ShowInfo>, targetShow, TargetShow));

// Joining the matched battle failed; the fields are not used.
RECORD_MESSAGE(ResJoinFailedMessage, 150104,
    (Int, std::int32_t, fightType, FightType)
    (Int, std::int32_t, reason, Reason));

// ---- the PvP modes' open state and the match cancel ----

// A matched player; nothing carries it and the client neither builds nor reads it.
RECORD_BEAN(MatchInfo,
    (Id, std::int64_t, playerId, PlayerId)
    (Int, std::int32_t, serverKey, ServerKey)
    (Bean, std::shared_ptr<::ShowInfo>, showInfo, ShowInfo)
    (Int, std::int32_t, ai, Ai)
    (List, std::vector<std::int32_t>, cards, Cards)
    (Long, std::int64_t, parameter1, Parameter1)
    (Long, std::int64_t, parameter2, Parameter2)
    (Long, std::int64_t, parameter3, Parameter3));

// When a mode opens or closes next; accepted and ignored.
RECORD_MESSAGE(ResEnterPvpTimeMessage, 120101,
    (Int, std::int32_t, fightType, FightType)
    (Int, std::int32_t, enterTime, EnterTime));

// Whether a PvP mode (a FightType) is open (`result` 0) and the server time its state changes next;
// `playerState` is not read.
RECORD_MESSAGE(ResEnterPvpMessage, 120102,
    (Int, std::int32_t, fightType, FightType)
    (Int, std::int32_t, result, Result)
    (Int, std::int32_t, playerState, PlayerState)
    (Int, std::int32_t, enterTime, EnterTime));

// A match search was cancelled; accepted and ignored.
RECORD_MESSAGE(ResCancelMatchPvpMessage, 120104, (Int, std::int32_t, fightType, FightType));

// Asks whether a PvP mode is open.
RECORD_MESSAGE(ReqEnterPvpMessage, 120201, (Int, std::int32_t, fightType, FightType));

// Cancels the running match search.
class ReqCancelMatchPvpMessage : public EmptyMessageOf<ReqCancelMatchPvpMessage, 120203> {};

// Registers 120101 to 120104, 150101, 150103 and 150104 with their handlers and the requests 120201 to
// 120203.
void RegisterMatchMessages(MessageCatalogue& catalogue);
