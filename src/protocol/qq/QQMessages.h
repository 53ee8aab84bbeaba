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
#define ResFaceBookInfoMessage_FIELDS(F) \
    F(Int, std::int32_t, bind, Bind)
class ResFaceBookInfoMessage : public MessageOf<ResFaceBookInfoMessage, 133103> {
    RECORD_FIELDS(ResFaceBookInfoMessage_FIELDS)
};
#undef ResFaceBookInfoMessage_FIELDS

// The answer to the binding-reward request: `result` 0 with the rewards, else already bound.
#define ResFaceBookBindResultMessage_FIELDS(F)                        \
    F(Int, std::int32_t, result, Result)                              \
    F(List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards)
class ResFaceBookBindResultMessage : public MessageOf<ResFaceBookBindResultMessage, 133104> {
    RECORD_FIELDS(ResFaceBookBindResultMessage_FIELDS)
};
#undef ResFaceBookBindResultMessage_FIELDS

// Asks for the account-binding reward after the platform reported the account bound.
class ReqBindFaceBookMessage : public EmptyMessageOf<ReqBindFaceBookMessage, 133204> {};

// ---- The QQ member state and reward, the finished share, and rewarded-video adverts ----

// A QQ share finished.
class ReqQQShareMessage : public EmptyMessageOf<ReqQQShareMessage, 133201> {};

// Claims the QQ member reward.
class ReqQQVipAwardMessage : public EmptyMessageOf<ReqQQVipAwardMessage, 133202> {};

// The player's QQ member level as the platform reports it; above 0 a member.
#define ReqQQInfoMessage_FIELDS(F)   \
    F(Int, std::int32_t, svip, Svip)
class ReqQQInfoMessage : public MessageOf<ReqQQInfoMessage, 133203> {
    RECORD_FIELDS(ReqQQInfoMessage_FIELDS)
};
#undef ReqQQInfoMessage_FIELDS

// A rewarded video was watched at the position (a PlayAdsPosP value) for the pack.
#define ReqReadAdvertisementMessage_FIELDS(F)          \
    F(Int, std::int32_t, pos, Pos)                     \
    F(Int, std::int32_t, cardpackageId, CardpackageId)
class ReqReadAdvertisementMessage : public MessageOf<ReqReadAdvertisementMessage, 133205> {
    RECORD_FIELDS(ReqReadAdvertisementMessage_FIELDS)
};
#undef ReqReadAdvertisementMessage_FIELDS

// The QQ member state; decoded, not used.
#define ResQQInfoMessage_FIELDS(F)                     \
    F(Int, std::int32_t, contiueShare, ContiueShare)   \
    F(Int, std::int32_t, vipLevel, VipLevel)           \
    F(Int, std::int32_t, vipAward, VipAward)           \
    F(Int, std::int32_t, vipAwardTimes, VipAwardTimes)
class ResQQInfoMessage : public MessageOf<ResQQInfoMessage, 133101> {
    RECORD_FIELDS(ResQQInfoMessage_FIELDS)
};
#undef ResQQInfoMessage_FIELDS

// The member reward claim: `result` 0 success.
#define ResQQVipAwardResultMessage_FIELDS(F)                          \
    F(Int, std::int32_t, result, Result)                              \
    F(Int, std::int32_t, vipAward, VipAward)                          \
    F(Int, std::int32_t, vipAwardTimes, VipAwardTimes)                \
    F(List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards)
class ResQQVipAwardResultMessage : public MessageOf<ResQQVipAwardResultMessage, 133102> {
    RECORD_FIELDS(ResQQVipAwardResultMessage_FIELDS)
};
#undef ResQQVipAwardResultMessage_FIELDS

// The advert position and pack that become current.
#define ResAdvertisementRefreshMessage_FIELDS(F)       \
    F(Int, std::int32_t, pos, Pos)                     \
    F(Int, std::int32_t, cardpackageId, CardpackageId)
class ResAdvertisementRefreshMessage : public MessageOf<ResAdvertisementRefreshMessage, 133105> {
    RECORD_FIELDS(ResAdvertisementRefreshMessage_FIELDS)
};
#undef ResAdvertisementRefreshMessage_FIELDS

// Whether an advert may be shown at the position: `haveAD` 1 yes.
#define ResAdvertisementInfoMessage_FIELDS(F)          \
    F(Int, std::int32_t, pos, Pos)                     \
    F(Int, std::int32_t, cardpackageId, CardpackageId) \
    F(Int, std::int32_t, haveAD, HaveAD)
class ResAdvertisementInfoMessage : public MessageOf<ResAdvertisementInfoMessage, 133106> {
    RECORD_FIELDS(ResAdvertisementInfoMessage_FIELDS)
};
#undef ResAdvertisementInfoMessage_FIELDS

// The reward for a watched advert: `result` 0 success, 1 or more a failure code.
#define ResReadADResultMessage_FIELDS(F)                              \
    F(Int, std::int32_t, result, Result)                              \
    F(Int, std::int32_t, pos, Pos)                                    \
    F(Int, std::int32_t, cardpackageId, CardpackageId)                \
    F(List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards)
class ResReadADResultMessage : public MessageOf<ResReadADResultMessage, 133107> {
    RECORD_FIELDS(ResReadADResultMessage_FIELDS)
};
#undef ResReadADResultMessage_FIELDS

// Registers the messages of this file (with the handlers of its answers).
void RegisterQQMessages(MessageCatalogue& catalogue);
