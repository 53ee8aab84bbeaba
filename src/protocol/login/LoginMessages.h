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
#define ResLoginUserSuccessMessage_FIELDS(F)   \
    F(Int, std::int32_t, serverId, ServerId)   \
    F(String, std::string, account, Account)   \
    F(String, std::string, name, Name)         \
    F(Id, std::int64_t, playerId, PlayerId)    \
    F(Int, std::int32_t, reconnect, Reconnect) \
    F(String, std::string, country, Country)   \
    F(String, std::string, extend, Extend)
class ResLoginUserSuccessMessage : public MessageOf<ResLoginUserSuccessMessage, 101101> {
    RECORD_FIELDS(ResLoginUserSuccessMessage_FIELDS)
};
#undef ResLoginUserSuccessMessage_FIELDS

// The server ends the session; `reason` 1 and 2 mean the network is lost.
#define ResQuitPlayerMessage_FIELDS(F)   \
    F(Int, std::int32_t, reason, Reason)
class ResQuitPlayerMessage : public MessageOf<ResQuitPlayerMessage, 101102> {
    RECORD_FIELDS(ResQuitPlayerMessage_FIELDS)
};
#undef ResQuitPlayerMessage_FIELDS

// The account was signed in on another device (from `ip`, which nothing reads).
#define ResSubstituteMessage_FIELDS(F) \
    F(String, std::string, ip, Ip)
class ResSubstituteMessage : public MessageOf<ResSubstituteMessage, 101104> {
    RECORD_FIELDS(ResSubstituteMessage_FIELDS)
};
#undef ResSubstituteMessage_FIELDS

// Login with account name and password. The client's login flow sends the token login instead.
#define ReqLoginUserMessage_FIELDS(F)                  \
    F(String, std::string, platformName, PlatformName) \
    F(Int, std::int32_t, serverId, ServerId)           \
    F(String, std::string, name, Name)                 \
    F(String, std::string, password, Password, Secret) \
    F(Int, std::int32_t, reconnect, Reconnect)
class ReqLoginUserMessage : public MessageOf<ReqLoginUserMessage, 101201> {
    RECORD_FIELDS(ReqLoginUserMessage_FIELDS)
};
#undef ReqLoginUserMessage_FIELDS

// The player logs out.
class ReqQuitPlayerMessage : public EmptyMessageOf<ReqQuitPlayerMessage, 101202> {};

// Sets the character name; nothing in the client sends it.
#define ReqSetPlayerNameMessage_FIELDS(F) \
    F(String, std::string, name, Name)
class ReqSetPlayerNameMessage : public MessageOf<ReqSetPlayerNameMessage, 101203> {
    RECORD_FIELDS(ReqSetPlayerNameMessage_FIELDS)
};
#undef ReqSetPlayerNameMessage_FIELDS

// Login with the platform's token and the device facts. `deviceVer` and `iosId` go out empty; `language`
// is the member name of the client's language ("Language_EN"); `phone` is "ANDROID".
#define ReqLoginUserForSDKMessage_FIELDS(F)            \
    F(String, std::string, platformName, PlatformName) \
    F(Int, std::int32_t, serverId, ServerId)           \
    F(String, std::string, name, Name)                 \
    F(String, std::string, token, Token, Secret)       \
    F(Int, std::int32_t, reconnect, Reconnect)         \
    F(String, std::string, deviceVer, DeviceVer)       \
    F(String, std::string, deviceOs, DeviceOs)         \
    F(String, std::string, device, Device)             \
    F(String, std::string, language, Language)         \
    F(String, std::string, androidId, AndroidId)       \
    F(String, std::string, gaId, GaId)                 \
    F(String, std::string, iosId, IosId)               \
    F(String, std::string, imei, Imei)                 \
    F(String, std::string, mac, Mac)                   \
    F(String, std::string, phone, Phone)
class ReqLoginUserForSDKMessage : public MessageOf<ReqLoginUserForSDKMessage, 101204> {
    RECORD_FIELDS(ReqLoginUserForSDKMessage_FIELDS)
};
#undef ReqLoginUserForSDKMessage_FIELDS

// Registers 101101, 101102 and 101104 with their handlers and the requests of this file.
void RegisterLoginMessages(MessageCatalogue& catalogue);
