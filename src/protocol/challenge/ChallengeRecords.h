#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Bean.h"
#include "protocol/records/PlayerRecords.h"

// The records of a challenge: the two sides, the challenge and the challenge with both faces.

// One side of a challenge; the client reads only `playerId`.
RECORD_BEAN(ChallengerInfo,
    (Id, std::int64_t, playerId, PlayerId)
    (Int, std::int32_t, serverKey, ServerKey)
    (List, std::vector<std::int32_t>, cards, Cards));

// A challenge: `challengeType` is a SocialSystem::ChallengeTypeEnum value (1 world, 2 friend, 3 guild),
// `sendTime` in seconds since 1970.
RECORD_BEAN(ChallengeInfo,
    (Id, std::int64_t, challengeId, ChallengeId)
    (Int, std::int32_t, challengeType, ChallengeType)
    (Bean, std::shared_ptr<::ChallengerInfo>, sender, Sender)
    (Bean, std::shared_ptr<::ChallengerInfo>, receiver, Receiver)
    (Int, std::int32_t, sendTime, SendTime));

// A challenge with the faces of both sides, as every challenge answer carries it.
RECORD_BEAN(ClientChallengeInfo,
    (Bean, std::shared_ptr<::ChallengeInfo>, challenge, Challenge)
    (Bean, std::shared_ptr<::ShowInfo>, senderShowInfo, SenderShowInfo)
    (Bean, std::shared_ptr<::ShowInfo>, receiverShowInfo, ReceiverShowInfo));
