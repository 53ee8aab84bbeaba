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
class ReqStartOnlineMessage : public MessageOf<ReqStartOnlineMessage, 100202> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// The player left the game (the app went to the background or quits).
class ReqStopOnlineMessage : public MessageOf<ReqStopOnlineMessage, 100203> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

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
class ReqLoginUserMessage : public MessageOf<ReqLoginUserMessage, 101201> {
public:
    const std::string& PlatformName() const { return platformName; }
    void PlatformName(std::string in) { platformName = std::move(in); }
    std::int32_t ServerId() const { return serverId; }
    void ServerId(std::int32_t in) { serverId = in; }
    const std::string& Name() const { return name; }
    void Name(std::string in) { name = std::move(in); }
    const std::string& Password() const { return password; }
    void Password(std::string in) { password = std::move(in); }
    std::int32_t Reconnect() const { return reconnect; }
    void Reconnect(std::int32_t in) { reconnect = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.String("platformName", platformName);
        v.Int("serverId", serverId);
        v.String("name", name);
        v.String("password", password, Secret);
        v.Int("reconnect", reconnect);
    }

    std::string platformName;
    std::int32_t serverId = 0;
    std::string name;
    std::string password;
    std::int32_t reconnect = 0;
};

// The player logs out.
class ReqQuitPlayerMessage : public MessageOf<ReqQuitPlayerMessage, 101202> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// Sets the character name; nothing in the client sends it.
#define ReqSetPlayerNameMessage_FIELDS(F) \
    F(String, std::string, name, Name)
class ReqSetPlayerNameMessage : public MessageOf<ReqSetPlayerNameMessage, 101203> {
    RECORD_FIELDS(ReqSetPlayerNameMessage_FIELDS)
};
#undef ReqSetPlayerNameMessage_FIELDS

// Login with the platform's token and the device facts. `deviceVer` and `iosId` go out empty; `language`
// is the member name of the client's language ("Language_EN"); `phone` is "ANDROID".
class ReqLoginUserForSDKMessage : public MessageOf<ReqLoginUserForSDKMessage, 101204> {
public:
    const std::string& PlatformName() const { return platformName; }
    void PlatformName(std::string in) { platformName = std::move(in); }
    std::int32_t ServerId() const { return serverId; }
    void ServerId(std::int32_t in) { serverId = in; }
    const std::string& Name() const { return name; }
    void Name(std::string in) { name = std::move(in); }
    const std::string& Token() const { return token; }
    void Token(std::string in) { token = std::move(in); }
    std::int32_t Reconnect() const { return reconnect; }
    void Reconnect(std::int32_t in) { reconnect = in; }
    const std::string& DeviceVer() const { return deviceVer; }
    void DeviceVer(std::string in) { deviceVer = std::move(in); }
    const std::string& DeviceOs() const { return deviceOs; }
    void DeviceOs(std::string in) { deviceOs = std::move(in); }
    const std::string& Device() const { return device; }
    void Device(std::string in) { device = std::move(in); }
    const std::string& Language() const { return language; }
    void Language(std::string in) { language = std::move(in); }
    const std::string& AndroidId() const { return androidId; }
    void AndroidId(std::string in) { androidId = std::move(in); }
    const std::string& GaId() const { return gaId; }
    void GaId(std::string in) { gaId = std::move(in); }
    const std::string& IosId() const { return iosId; }
    void IosId(std::string in) { iosId = std::move(in); }
    const std::string& Imei() const { return imei; }
    void Imei(std::string in) { imei = std::move(in); }
    const std::string& Mac() const { return mac; }
    void Mac(std::string in) { mac = std::move(in); }
    const std::string& Phone() const { return phone; }
    void Phone(std::string in) { phone = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.String("platformName", platformName);
        v.Int("serverId", serverId);
        v.String("name", name);
        v.String("token", token, Secret);
        v.Int("reconnect", reconnect);
        v.String("deviceVer", deviceVer);
        v.String("deviceOs", deviceOs);
        v.String("device", device);
        v.String("language", language);
        v.String("androidId", androidId);
        v.String("gaId", gaId);
        v.String("iosId", iosId);
        v.String("imei", imei);
        v.String("mac", mac);
        v.String("phone", phone);
    }

    std::string platformName;
    std::int32_t serverId = 0;
    std::string name;
    std::string token;
    std::int32_t reconnect = 0;
    std::string deviceVer;
    std::string deviceOs;
    std::string device;
    std::string language;
    std::string androidId;
    std::string gaId;
    std::string iosId;
    std::string imei;
    std::string mac;
    std::string phone;
};

// Registers 101101, 101102 and 101104 with their handlers and the requests of this file.
void RegisterLoginMessages(MessageCatalogue& catalogue);
