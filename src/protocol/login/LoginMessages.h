#pragma once

#include <cstdint>
#include <string>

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
class ResLoginUserSuccessMessage : public MessageOf<ResLoginUserSuccessMessage, 101101> {
public:
    std::int32_t ServerId() const { return serverId; }
    void ServerId(std::int32_t in) { serverId = in; }
    const std::string& Account() const { return account; }
    void Account(std::string in) { account = std::move(in); }
    const std::string& Name() const { return name; }
    void Name(std::string in) { name = std::move(in); }
    std::int64_t PlayerId() const { return playerId; }
    void PlayerId(std::int64_t in) { playerId = in; }
    std::int32_t Reconnect() const { return reconnect; }
    void Reconnect(std::int32_t in) { reconnect = in; }
    const std::string& Country() const { return country; }
    void Country(std::string in) { country = std::move(in); }
    const std::string& Extend() const { return extend; }
    void Extend(std::string in) { extend = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("serverId", serverId);
        v.String("account", account);
        v.String("name", name);
        v.Id("playerId", playerId);
        v.Int("reconnect", reconnect);
        v.String("country", country);
        v.String("extend", extend);
    }

    std::int32_t serverId = 0;
    std::string account;
    std::string name;
    std::int64_t playerId = 0;
    std::int32_t reconnect = 0;
    std::string country;
    std::string extend;
};

// The server ends the session; `reason` 1 and 2 mean the network is lost.
class ResQuitPlayerMessage : public MessageOf<ResQuitPlayerMessage, 101102> {
public:
    std::int32_t Reason() const { return reason; }
    void Reason(std::int32_t in) { reason = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("reason", reason);
    }

    std::int32_t reason = 0;
};

// The account was signed in on another device (from `ip`, which nothing reads).
class ResSubstituteMessage : public MessageOf<ResSubstituteMessage, 101104> {
public:
    const std::string& Ip() const { return ip; }
    void Ip(std::string in) { ip = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.String("ip", ip);
    }

    std::string ip;
};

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
class ReqSetPlayerNameMessage : public MessageOf<ReqSetPlayerNameMessage, 101203> {
public:
    const std::string& Name() const { return name; }
    void Name(std::string in) { name = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.String("name", name);
    }

    std::string name;
};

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
