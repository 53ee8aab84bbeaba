#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/challenge/ChallengeRecords.h"

// The challenge module (132): offering and withdrawing a challenge and the answers on its course.

// Offers a challenge with the selected deck; `receiver` 0 for an open or guild challenge.
#define ReqChallengeMessage_FIELDS(F)                  \
    F(Int, std::int32_t, challengeType, ChallengeType) \
    F(Id, std::int64_t, receiver, Receiver)            \
    F(Id, std::int64_t, cardGroupId, CardGroupId)
class ReqChallengeMessage : public MessageOf<ReqChallengeMessage, 132201> {
    RECORD_FIELDS(ReqChallengeMessage_FIELDS)
};
#undef ReqChallengeMessage_FIELDS

// Withdraws the player's own pending challenge.
class ReqCancelChallengeMessage : public EmptyMessageOf<ReqCancelChallengeMessage, 132204> {};

// A challenge was offered (to the player, on the world chat, or by the player).
#define ResChallengeMessage_FIELDS(F)                                     \
    F(Bean, std::shared_ptr<::ClientChallengeInfo>, challenge, Challenge)
class ResChallengeMessage : public MessageOf<ResChallengeMessage, 132101> {
    RECORD_FIELDS(ResChallengeMessage_FIELDS)
};
#undef ResChallengeMessage_FIELDS

// A challenge request was refused; `reason` picks the tip, `state` is only logged.
#define ResChallengeErrorMessage_FIELDS(F) \
    F(Int, std::int32_t, state, State)   \
    F(Int, std::int32_t, reason, Reason)
class ResChallengeErrorMessage : public MessageOf<ResChallengeErrorMessage, 132102> {
    RECORD_FIELDS(ResChallengeErrorMessage_FIELDS)
};
#undef ResChallengeErrorMessage_FIELDS

// A challenge was accepted.
#define ResChallengeResultMessage_FIELDS(F)                               \
    F(Bean, std::shared_ptr<::ClientChallengeInfo>, challenge, Challenge)
class ResChallengeResultMessage : public MessageOf<ResChallengeResultMessage, 132104> {
    RECORD_FIELDS(ResChallengeResultMessage_FIELDS)
};
#undef ResChallengeResultMessage_FIELDS

// A challenge was withdrawn.
#define ResCancelChallengeMessage_FIELDS(F)                               \
    F(Bean, std::shared_ptr<::ClientChallengeInfo>, challenge, Challenge)
class ResCancelChallengeMessage : public MessageOf<ResCancelChallengeMessage, 132106> {
    RECORD_FIELDS(ResCancelChallengeMessage_FIELDS)
};
#undef ResCancelChallengeMessage_FIELDS

// A challenge expired unanswered.
#define ResChallengeOverdueMessage_FIELDS(F)                              \
    F(Bean, std::shared_ptr<::ClientChallengeInfo>, challenge, Challenge)
class ResChallengeOverdueMessage : public MessageOf<ResChallengeOverdueMessage, 132107> {
    RECORD_FIELDS(ResChallengeOverdueMessage_FIELDS)
};
#undef ResChallengeOverdueMessage_FIELDS

// The challenge battle ended: `winner` 0 the sender won, any other value the receiver.
#define ResChallengeFightResultMessage_FIELDS(F)                          \
    F(Bean, std::shared_ptr<::ClientChallengeInfo>, challenge, Challenge) \
    F(Int, std::int32_t, winner, Winner)                                  \
    F(Long, std::int64_t, fightId, FightId)
class ResChallengeFightResultMessage : public MessageOf<ResChallengeFightResultMessage, 132108> {
    RECORD_FIELDS(ResChallengeFightResultMessage_FIELDS)
};
#undef ResChallengeFightResultMessage_FIELDS

// ---- Accepting and refusing a challenge, with the accept error and the refusal notice ----

// An accept failed: `reason` 1 wrong state, 2 deck not legal, 3 no such player; `state` is logged.
#define ResRespondsChallengeErrorMessage_FIELDS(F) \
    F(Int, std::int32_t, state, State)   \
    F(Int, std::int32_t, reason, Reason)
class ResRespondsChallengeErrorMessage : public MessageOf<ResRespondsChallengeErrorMessage, 132103> {
    RECORD_FIELDS(ResRespondsChallengeErrorMessage_FIELDS)
};
#undef ResRespondsChallengeErrorMessage_FIELDS

// A challenge was refused: `reason` 1 the challenged player is in a battle, 0 refused.
#define ResRefuseChallengeMessage_FIELDS(F)                               \
    F(Bean, std::shared_ptr<::ClientChallengeInfo>, challenge, Challenge) \
    F(Int, std::int32_t, reason, Reason)
class ResRefuseChallengeMessage : public MessageOf<ResRefuseChallengeMessage, 132105> {
    RECORD_FIELDS(ResRefuseChallengeMessage_FIELDS)
};
#undef ResRefuseChallengeMessage_FIELDS

// Accepts a challenge with the current deck.
#define ReqRespondsChallengeMessage_FIELDS(F)     \
    F(Id, std::int64_t, challengeId, ChallengeId) \
    F(Id, std::int64_t, cardGroupId, CardGroupId)
class ReqRespondsChallengeMessage : public MessageOf<ReqRespondsChallengeMessage, 132202> {
    RECORD_FIELDS(ReqRespondsChallengeMessage_FIELDS)
};
#undef ReqRespondsChallengeMessage_FIELDS

// Refuses a challenge: `reason` 1 when the client refuses because the player is in a battle.
#define ReqRefuseChallengeMessage_FIELDS(F)       \
    F(Id, std::int64_t, challengeId, ChallengeId) \
    F(Int, std::int32_t, reason, Reason)
class ReqRefuseChallengeMessage : public MessageOf<ReqRefuseChallengeMessage, 132203> {
    RECORD_FIELDS(ReqRefuseChallengeMessage_FIELDS)
};
#undef ReqRefuseChallengeMessage_FIELDS

// Registers the messages of this file (with the handlers of its answers).
void RegisterChallengeMessages(MessageCatalogue& catalogue);
