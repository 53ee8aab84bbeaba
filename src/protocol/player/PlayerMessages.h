#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/PlayerRecords.h"

// The player module (102): the signed-in player's record after login, the tutorial progress, the honour
// record, another player's profile and the lobby's small reports. Also the gift list request, which the
// player record's handler sends on a resumed session.

// The player record after a login.
#define ResPlayerBaseInfoMessage_FIELDS(F)                                \
    F(Id, std::int64_t, playerId, PlayerId)                               \
    F(Bean, std::shared_ptr<::ShowInfo>, showInfo, ShowInfo)              \
    F(String, std::string, email, Email)                                  \
    F(Int, std::int32_t, diamond, Diamond)                                \
    F(Int, std::int32_t, gold, Gold)                                      \
    F(Int, std::int32_t, dust, Dust)                                      \
    F(Int, std::int32_t, power, Power)                                    \
    F(Int, std::int32_t, changeName, ChangeName)                          \
    F(Int, std::int32_t, playerCreatTime, PlayerCreatTime)                \
    F(List, std::vector<std::int32_t>, unlockRate, UnlockRate)            \
    F(List, std::vector<std::shared_ptr<::GuildHonorInfo>>, honor, Honor)
class ResPlayerBaseInfoMessage : public MessageOf<ResPlayerBaseInfoMessage, 102101> {
    RECORD_FIELDS(ResPlayerBaseInfoMessage_FIELDS)
};
#undef ResPlayerBaseInfoMessage_FIELDS

// The tutorial steps the player has completed.
#define ResPlayerNewbieInfoMessage_FIELDS(F)         \
    F(List, std::vector<std::int32_t>, rates, Rates)
class ResPlayerNewbieInfoMessage : public MessageOf<ResPlayerNewbieInfoMessage, 102102> {
    RECORD_FIELDS(ResPlayerNewbieInfoMessage_FIELDS)
};
#undef ResPlayerNewbieInfoMessage_FIELDS

// The player's own statistics record.
#define ResPlayerHonorMessage_FIELDS(F)                       \
    F(Bean, std::shared_ptr<::PlayerBriefInfo>, honor, Honor)
class ResPlayerHonorMessage : public MessageOf<ResPlayerHonorMessage, 102103> {
    RECORD_FIELDS(ResPlayerHonorMessage_FIELDS)
};
#undef ResPlayerHonorMessage_FIELDS

// Another player's profile; `result` 0: found.
#define ResLookOtherMessage_FIELDS(F)                         \
    F(Int, std::int32_t, result, Result)                      \
    F(Bean, std::shared_ptr<::PlayerBriefInfo>, brief, Brief)
class ResLookOtherMessage : public MessageOf<ResLookOtherMessage, 102105> {
    RECORD_FIELDS(ResLookOtherMessage_FIELDS)
};
#undef ResLookOtherMessage_FIELDS

// The national flag the player chose.
#define ReqSetPlayerCountryMessage_FIELDS(F) \
    F(Int, std::int32_t, country, Country)
class ReqSetPlayerCountryMessage : public MessageOf<ReqSetPlayerCountryMessage, 102201> {
    RECORD_FIELDS(ReqSetPlayerCountryMessage_FIELDS)
};
#undef ReqSetPlayerCountryMessage_FIELDS

// A mail address to record; nothing in the client sends it.
#define ReqSetPlayerEmailMessage_FIELDS(F) \
    F(String, std::string, email, Email)
class ReqSetPlayerEmailMessage : public MessageOf<ReqSetPlayerEmailMessage, 102202> {
    RECORD_FIELDS(ReqSetPlayerEmailMessage_FIELDS)
};
#undef ReqSetPlayerEmailMessage_FIELDS

// The lobby has finished loading.
class ReqLoadMainFinishMessage : public EmptyMessageOf<ReqLoadMainFinishMessage, 102203> {};

// The tutorial step just reached.
#define ReqNewRateMessage_FIELDS(F)    \
    F(Int, std::int32_t, rates, Rates)
class ReqNewRateMessage : public MessageOf<ReqNewRateMessage, 102204> {
    RECORD_FIELDS(ReqNewRateMessage_FIELDS)
};
#undef ReqNewRateMessage_FIELDS

// Asks for the own honour record (answered by 102103).
class ReqPlayerHonorMessage : public EmptyMessageOf<ReqPlayerHonorMessage, 102205> {};

// A share action and its point; nothing in the client sends it.
#define ReqShareMessage_FIELDS(F)                \
    F(Int, std::int32_t, type, Type)             \
    F(Int, std::int32_t, sharePoint, SharePoint)
class ReqShareMessage : public MessageOf<ReqShareMessage, 102207> {
    RECORD_FIELDS(ReqShareMessage_FIELDS)
};
#undef ReqShareMessage_FIELDS

// The index of the lobby function whose unlock was just shown.
#define ReqUnlockRateMessage_FIELDS(F)   \
    F(Int, std::int32_t, lockId, LockId)
class ReqUnlockRateMessage : public MessageOf<ReqUnlockRateMessage, 102209> {
    RECORD_FIELDS(ReqUnlockRateMessage_FIELDS)
};
#undef ReqUnlockRateMessage_FIELDS

// Asks for another player's profile (answered by 102105).
#define ReqLookOtherMessage_FIELDS(F)       \
    F(Id, std::int64_t, playerId, PlayerId)
class ReqLookOtherMessage : public MessageOf<ReqLookOtherMessage, 102210> {
    RECORD_FIELDS(ReqLookOtherMessage_FIELDS)
};
#undef ReqLookOtherMessage_FIELDS

// Asks for the gift list.
class ReqGiftsMessage : public EmptyMessageOf<ReqGiftsMessage, 114202> {};

// ---- rename and push switches ----

// The answer to a rename: `result` 0 for success with the accepted `name`, else an error code.
#define ResChangePlayerNameMessage_FIELDS(F) \
    F(Int, std::int32_t, result, Result) \
    F(String, std::string, name, Name)
class ResChangePlayerNameMessage : public MessageOf<ResChangePlayerNameMessage, 102104> {
    RECORD_FIELDS(ResChangePlayerNameMessage_FIELDS)
};
#undef ResChangePlayerNameMessage_FIELDS

// Renames the player to the name typed on the character-creation screen.
#define ReqChangePlayerNameMessage_FIELDS(F) \
    F(String, std::string, name, Name)
class ReqChangePlayerNameMessage : public MessageOf<ReqChangePlayerNameMessage, 102206> {
    RECORD_FIELDS(ReqChangePlayerNameMessage_FIELDS)
};
#undef ReqChangePlayerNameMessage_FIELDS

// Turns a local push switch (a t_localPush row) on (`operation` 1) or off (0).
#define ReqChangeMsgPushMessage_FIELDS(F)      \
    F(Int, std::int32_t, switchId, SwitchId)   \
    F(Int, std::int32_t, operation, Operation)
class ReqChangeMsgPushMessage : public MessageOf<ReqChangeMsgPushMessage, 102208> {
    RECORD_FIELDS(ReqChangeMsgPushMessage_FIELDS)
};
#undef ReqChangeMsgPushMessage_FIELDS

// Registers 102101, 102102, 102103, 102104 and 102105 with their handlers and the requests of this file.
void RegisterPlayerMessages(MessageCatalogue& catalogue);
