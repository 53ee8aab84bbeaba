#pragma once

#include <cstdint>
#include <string>

#include "ui/lang/LanguageEnum.h"

// The client-wide settings of the signed-in player. Main thread only; reset with the app's statics.
class ClientSetting {
public:
    static inline LanguageEnum Language = LanguageEnum::Language_EN;
    // The platform account id: the prefix of the per-account preference keys.
    static inline std::string Account;
    // The chosen server's id masked with 0x1FFF, and its full id.
    static inline std::int32_t ServerId = 0;
    static inline std::int32_t ServerKey = 0;
    static inline std::string ServerName;
    static inline std::string AndroidId;
    static inline std::string PlatformType;
    static inline std::string SystemVersion;
    static inline std::string PhoneModel;
    static inline std::string Country;
    static inline std::string PhoneLanguage;
    static inline std::string PlatformID;
    static inline std::string AdvertisingId;
    static inline std::string IMEI;
    static inline std::string MacAddr;

    static void ResetStatics();
};
