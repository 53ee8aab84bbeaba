#pragma once

#include <cstdint>
#include <string>

#include "foundation/FieldList.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"

// The session messages of the system module (100) and the login module (101) that sign a player in and
// out. The heartbeat response stays with the heartbeat (protocol/system/ResHeartMessage.h). The password
// and the token are secrets: every log form prints them as ***.

// The player is back in the game (the app regained the foreground in the lobby).
class ReqStartOnlineMessage : public EmptyMessageOf<ReqStartOnlineMessage, 100202> {};

// The player left the game (the app went to the background or quits).
class ReqStopOnlineMessage : public EmptyMessageOf<ReqStopOnlineMessage, 100203> {};

// The server accepted a login. `name` is empty when the account has no character yet; `reconnect` 1 when
// an existing session was resumed; `extend` is the linked-login data as JSON.
RECORD_MESSAGE(ResLoginUserSuccessMessage, 101101,
    (Int, std::int32_t, serverId, ServerId)
    (String, std::string, account, Account)
    (String, std::string, name, Name)
    (Id, std::int64_t, playerId, PlayerId)
    (Int, std::int32_t, reconnect, Reconnect)
    (String, std::string, country, Country)
    (String, std::string, extend, Extend));

// The server ends the session; `reason` 1 and 2 mean the network is lost.
RECORD_MESSAGE(ResQuitPlayerMessage, 101102, (Int, std::int32_t, reason, Reason));

// The account was signed in on another device (from `ip`, which nothing reads).
RECORD_MESSAGE(ResSubstituteMessage, 101104, (String, std::string, ip, Ip));

// Login with account name and password. The client's login flow sends the token login instead.
RECORD_MESSAGE(ReqLoginUserMessage, 101201,
    (String, std::string, platformName, PlatformName)
    (Int, std::int32_t, serverId, ServerId)
    (String, std::string, name, Name)
    (String, std::string, password, Password, Secret)
    (Int, std::int32_t, reconnect, Reconnect));

// The player logs out.
class ReqQuitPlayerMessage : public EmptyMessageOf<ReqQuitPlayerMessage, 101202> {};

// Sets the character name; nothing in the client sends it.
RECORD_MESSAGE(ReqSetPlayerNameMessage, 101203, (String, std::string, name, Name));

// Login with the platform's token and the device facts. `deviceVer` and `iosId` go out empty; `language`
// is the member name of the client's language ("Language_EN"); `phone` is "ANDROID".
RECORD_MESSAGE(ReqLoginUserForSDKMessage, 101204,
    (String, std::string, platformName, PlatformName)
    (Int, std::int32_t, serverId, ServerId)
    (String, std::string, name, Name)
    (String, std::string, token, Token, Secret)
    (Int, std::int32_t, reconnect, Reconnect)
    (String, std::string, deviceVer, DeviceVer)
    (String, std::string, deviceOs, DeviceOs)
    (String, std::string, device, Device)
    (String, std::string, language, Language)
    (String, std::string, androidId, AndroidId)
    (String, std::string, gaId, GaId)
    (String, std::string, iosId, IosId)
    (String, std::string, imei, Imei)
    (String, std::string, mac, Mac)
    (String, std::string, phone, Phone));

// Registers 101101, 101102 and 101104 with their handlers and the requests of this file.
void RegisterLoginMessages(MessageCatalogue& catalogue);
