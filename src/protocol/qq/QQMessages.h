#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/RewardRecords.h"

// The platform module (133): the account binding's state, its reward request and its answer.

// Whether the account is bound to a platform account: `bind` 1 bound, any other value not.
RECORD_MESSAGE(ResFaceBookInfoMessage, 133103, (Int, std::int32_t, bind, Bind));

// The answer to the binding-reward request: `result` 0 with the rewards, else already bound.
RECORD_MESSAGE(ResFaceBookBindResultMessage, 133104,
    (Int, std::int32_t, result, Result)
    (List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards));

// Asks for the account-binding reward after the platform reported the account bound.
class ReqBindFaceBookMessage : public EmptyMessageOf<ReqBindFaceBookMessage, 133204> {};

// ---- The QQ member state and reward, the finished share, and rewarded-video adverts ----

// A QQ share finished.
class ReqQQShareMessage : public EmptyMessageOf<ReqQQShareMessage, 133201> {};

// Claims the QQ member reward.
class ReqQQVipAwardMessage : public EmptyMessageOf<ReqQQVipAwardMessage, 133202> {};

// The player's QQ member level as the platform reports it; above 0 a member.
RECORD_MESSAGE(ReqQQInfoMessage, 133203, (Int, std::int32_t, svip, Svip));

// A rewarded video was watched at the position (a PlayAdsPosP value) for the pack.
RECORD_MESSAGE(ReqReadAdvertisementMessage, 133205,
    (Int, std::int32_t, pos, Pos)
    (Int, std::int32_t, cardpackageId, CardpackageId));

// The QQ member state; decoded, not used.
RECORD_MESSAGE(ResQQInfoMessage, 133101,
    (Int, std::int32_t, contiueShare, ContiueShare)
    (Int, std::int32_t, vipLevel, VipLevel)
    (Int, std::int32_t, vipAward, VipAward)
    (Int, std::int32_t, vipAwardTimes, VipAwardTimes));

// The member reward claim: `result` 0 success.
RECORD_MESSAGE(ResQQVipAwardResultMessage, 133102,
    (Int, std::int32_t, result, Result)
    (Int, std::int32_t, vipAward, VipAward)
    (Int, std::int32_t, vipAwardTimes, VipAwardTimes)
    (List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards));

// The advert position and pack that become current.
RECORD_MESSAGE(ResAdvertisementRefreshMessage, 133105,
    (Int, std::int32_t, pos, Pos)
    (Int, std::int32_t, cardpackageId, CardpackageId));

// Whether an advert may be shown at the position: `haveAD` 1 yes.
RECORD_MESSAGE(ResAdvertisementInfoMessage, 133106,
    (Int, std::int32_t, pos, Pos)
    (Int, std::int32_t, cardpackageId, CardpackageId)
    (Int, std::int32_t, haveAD, HaveAD));

// The reward for a watched advert: `result` 0 success, 1 or more a failure code.
RECORD_MESSAGE(ResReadADResultMessage, 133107,
    (Int, std::int32_t, result, Result)
    (Int, std::int32_t, pos, Pos)
    (Int, std::int32_t, cardpackageId, CardpackageId)
    (List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards));

// Registers the messages of this file (with the handlers of its answers).
void RegisterQQMessages(MessageCatalogue& catalogue);
