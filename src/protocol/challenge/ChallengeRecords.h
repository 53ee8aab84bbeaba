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
#define ChallengerInfo_FIELDS(F)                     \
    F(Id, std::int64_t, playerId, PlayerId)          \
    F(Int, std::int32_t, serverKey, ServerKey)       \
    F(List, std::vector<std::int32_t>, cards, Cards)
class ChallengerInfo : public BeanOf<ChallengerInfo> {
    RECORD_FIELDS(ChallengerInfo_FIELDS)
};
#undef ChallengerInfo_FIELDS

// A challenge: `challengeType` is a SocialSystem::ChallengeTypeEnum value (1 world, 2 friend, 3 guild),
// `sendTime` in seconds since 1970.
#define ChallengeInfo_FIELDS(F)                                    \
    F(Id, std::int64_t, challengeId, ChallengeId)                  \
    F(Int, std::int32_t, challengeType, ChallengeType)             \
    F(Bean, std::shared_ptr<::ChallengerInfo>, sender, Sender)     \
    F(Bean, std::shared_ptr<::ChallengerInfo>, receiver, Receiver) \
    F(Int, std::int32_t, sendTime, SendTime)
class ChallengeInfo : public BeanOf<ChallengeInfo> {
    RECORD_FIELDS(ChallengeInfo_FIELDS)
};
#undef ChallengeInfo_FIELDS

// A challenge with the faces of both sides, as every challenge answer carries it.
#define ClientChallengeInfo_FIELDS(F)                                        \
    F(Bean, std::shared_ptr<::ChallengeInfo>, challenge, Challenge)          \
    F(Bean, std::shared_ptr<::ShowInfo>, senderShowInfo, SenderShowInfo)     \
    F(Bean, std::shared_ptr<::ShowInfo>, receiverShowInfo, ReceiverShowInfo)
class ClientChallengeInfo : public BeanOf<ClientChallengeInfo> {
    RECORD_FIELDS(ClientChallengeInfo_FIELDS)
};
#undef ClientChallengeInfo_FIELDS
