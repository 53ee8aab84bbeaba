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
RECORD_MESSAGE(ReqChallengeMessage, 132201,
    (Int, std::int32_t, challengeType, ChallengeType)
    (Id, std::int64_t, receiver, Receiver)
    (Id, std::int64_t, cardGroupId, CardGroupId));

// Withdraws the player's own pending challenge.
class ReqCancelChallengeMessage : public EmptyMessageOf<ReqCancelChallengeMessage, 132204> {};

// A challenge was offered (to the player, on the world chat, or by the player).
RECORD_MESSAGE(ResChallengeMessage, 132101, (Bean, std::shared_ptr<::ClientChallengeInfo>, challenge, Challenge));

// A challenge request was refused; `reason` picks the tip, `state` is only logged.
RECORD_MESSAGE(ResChallengeErrorMessage, 132102,
    (Int, std::int32_t, state, State)
    (Int, std::int32_t, reason, Reason));

// A challenge was accepted.
RECORD_MESSAGE(ResChallengeResultMessage, 132104, (Bean, std::shared_ptr<::ClientChallengeInfo>, challenge, Challenge));

// A challenge was withdrawn.
RECORD_MESSAGE(ResCancelChallengeMessage, 132106, (Bean, std::shared_ptr<::ClientChallengeInfo>, challenge, Challenge));

// A challenge expired unanswered.
RECORD_MESSAGE(ResChallengeOverdueMessage, 132107,
    (Bean, std::shared_ptr<::ClientChallengeInfo>, challenge, Challenge));

// The challenge battle ended: `winner` 0 the sender won, any other value the receiver.
RECORD_MESSAGE(ResChallengeFightResultMessage, 132108,
    (Bean, std::shared_ptr<::ClientChallengeInfo>, challenge, Challenge)
    (Int, std::int32_t, winner, Winner)
    (Long, std::int64_t, fightId, FightId));

// ---- Accepting and refusing a challenge, with the accept error and the refusal notice ----

// An accept failed: `reason` 1 wrong state, 2 deck not legal, 3 no such player; `state` is logged.
RECORD_MESSAGE(ResRespondsChallengeErrorMessage, 132103,
    (Int, std::int32_t, state, State)
    (Int, std::int32_t, reason, Reason));

// A challenge was refused: `reason` 1 the challenged player is in a battle, 0 refused.
RECORD_MESSAGE(ResRefuseChallengeMessage, 132105,
    (Bean, std::shared_ptr<::ClientChallengeInfo>, challenge, Challenge)
    (Int, std::int32_t, reason, Reason));

// Accepts a challenge with the current deck.
RECORD_MESSAGE(ReqRespondsChallengeMessage, 132202,
    (Id, std::int64_t, challengeId, ChallengeId)
    (Id, std::int64_t, cardGroupId, CardGroupId));

// Refuses a challenge: `reason` 1 when the client refuses because the player is in a battle.
RECORD_MESSAGE(ReqRefuseChallengeMessage, 132203,
    (Id, std::int64_t, challengeId, ChallengeId)
    (Int, std::int32_t, reason, Reason));

// Registers the messages of this file (with the handlers of its answers).
void RegisterChallengeMessages(MessageCatalogue& catalogue);
