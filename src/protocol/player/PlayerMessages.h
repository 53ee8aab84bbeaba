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
RECORD_MESSAGE(ResPlayerBaseInfoMessage, 102101,
    (Id, std::int64_t, playerId, PlayerId)
    (Bean, std::shared_ptr<::ShowInfo>, showInfo, ShowInfo)
    (String, std::string, email, Email)
    (Int, std::int32_t, diamond, Diamond)
    (Int, std::int32_t, gold, Gold)
    (Int, std::int32_t, dust, Dust)
    (Int, std::int32_t, power, Power)
    (Int, std::int32_t, changeName, ChangeName)
    (Int, std::int32_t, playerCreatTime, PlayerCreatTime)
    (List, std::vector<std::int32_t>, unlockRate, UnlockRate)
    (List, std::vector<std::shared_ptr<::GuildHonorInfo>>, honor, Honor));

// The tutorial steps the player has completed.
RECORD_MESSAGE(ResPlayerNewbieInfoMessage, 102102, (List, std::vector<std::int32_t>, rates, Rates));

// The player's own statistics record.
RECORD_MESSAGE(ResPlayerHonorMessage, 102103, (Bean, std::shared_ptr<::PlayerBriefInfo>, honor, Honor));

// Another player's profile; `result` 0: found.
RECORD_MESSAGE(ResLookOtherMessage, 102105,
    (Int, std::int32_t, result, Result)
    (Bean, std::shared_ptr<::PlayerBriefInfo>, brief, Brief));

// The national flag the player chose.
RECORD_MESSAGE(ReqSetPlayerCountryMessage, 102201, (Int, std::int32_t, country, Country));

// A mail address to record; nothing in the client sends it.
RECORD_MESSAGE(ReqSetPlayerEmailMessage, 102202, (String, std::string, email, Email));

// The lobby has finished loading.
class ReqLoadMainFinishMessage : public EmptyMessageOf<ReqLoadMainFinishMessage, 102203> {};

// The tutorial step just reached.
RECORD_MESSAGE(ReqNewRateMessage, 102204, (Int, std::int32_t, rates, Rates));

// Asks for the own honour record (answered by 102103).
class ReqPlayerHonorMessage : public EmptyMessageOf<ReqPlayerHonorMessage, 102205> {};

// A share action and its point; nothing in the client sends it.
RECORD_MESSAGE(ReqShareMessage, 102207,
    (Int, std::int32_t, type, Type)
    (Int, std::int32_t, sharePoint, SharePoint));

// The index of the lobby function whose unlock was just shown.
RECORD_MESSAGE(ReqUnlockRateMessage, 102209, (Int, std::int32_t, lockId, LockId));

// Asks for another player's profile (answered by 102105).
RECORD_MESSAGE(ReqLookOtherMessage, 102210, (Id, std::int64_t, playerId, PlayerId));

// Asks for the gift list.
class ReqGiftsMessage : public EmptyMessageOf<ReqGiftsMessage, 114202> {};

// ---- rename and push switches ----

// The answer to a rename: `result` 0 for success with the accepted `name`, else an error code.
RECORD_MESSAGE(ResChangePlayerNameMessage, 102104,
    (Int, std::int32_t, result, Result)
    (String, std::string, name, Name));

// Renames the player to the name typed on the character-creation screen.
RECORD_MESSAGE(ReqChangePlayerNameMessage, 102206, (String, std::string, name, Name));

// Turns a local push switch (a t_localPush row) on (`operation` 1) or off (0).
RECORD_MESSAGE(ReqChangeMsgPushMessage, 102208,
    (Int, std::int32_t, switchId, SwitchId)
    (Int, std::int32_t, operation, Operation));

// Registers 102101, 102102, 102103, 102104 and 102105 with their handlers and the requests of this file.
void RegisterPlayerMessages(MessageCatalogue& catalogue);
