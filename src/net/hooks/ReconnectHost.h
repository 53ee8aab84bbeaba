#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/Message.h"
#include "net/hooks/Hook.h"

// The fields of the SDK login request that the reconnect fills; the others stay empty.
struct SdkLoginFields {
    std::string platformName;
    std::int32_t serverId = 0;
    std::string name;
    std::string token;  // a secret: never logged
    std::int32_t reconnect = 0;
    std::string deviceOs;
    std::string device;
    std::string language;
    std::string androidId;
    std::string gaId;
    std::string phone;
};

// What the reconnect needs of the sign-in flow and the client settings, registered by app core.
class ReconnectHost {
public:
    virtual ~ReconnectHost() = default;
    // The login identity: the chosen server, the account and the token the login system holds.
    virtual std::int32_t ServerId() = 0;
    virtual std::string Account() = 0;
    virtual std::string Token() = 0;
    // The device facts of the client settings.
    virtual std::string AndroidId() = 0;
    virtual std::string PhoneModel() = 0;
    virtual std::string OsVersion() = 0;
    virtual std::string LanguageName() = 0;
    virtual std::string AdvertisingId() = 0;
    // The SDK login request (101204) with these fields.
    virtual std::shared_ptr<Message> MakeSdkLoginRequest(const SdkLoginFields& fields) = 0;
};
