/*
 * Defines the account service's result codes and plain data records. Each record has a Fields
 * template that passes its members, by name and reference, to whichever visitor it is given; the
 * log form behind ToString is built from that listing. Members marked Secret are masked there,
 * while the member itself keeps its real value. A new member needs its own line in Fields, or
 * visitors won't see it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Fields.h"
#include "net/older/OlderLinkRecords.h"

// The records of the account service behind the game servers. The client carries them so both sides share
// one vocabulary; nothing in the client reads or writes them. Passwords and device identifiers are Secret:
// their log form is redacted. (The channel download address is the game data's ChannelDownloadUrl.)

enum class LoginVerifyResultType : std::int32_t {
    // The numbers are written out so that reordering the names can't change them. The log form
    // prints the number, so LoginTimeout appears as Result:8.
    NoSuchAccount = 0,
    WrongPassword = 1,
    Normal = 2,
    LoggedInOnOtherServer = 3,
    RetrieveRemoteData = 4,
    AlreadyVerifying = 5,
    ServerNotOpen = 6,
    ServerError = 7,
    LoginTimeout = 8,
};

// Equal names don't mean equal numbers across these enums: SystemError is 6 here but 2 in
// SecurityCheckResult, and TooFrequent is 9 here but 1 there. Convert by name, not by cast.
enum class AccountRegisterResult : std::int32_t {
    Success = 0,
    BadAccountLength = 1,
    BadPasswordLength = 2,
    BadEmailFormat = 3,
    AccountHasIllegalChars = 4,
    AccountTaken = 5,
    SystemError = 6,
    EmailTaken = 7,
    PasswordMismatch = 8,
    TooFrequent = 9,
};

// Zero means Success here and in AccountRegisterResult, but NoSuchAccount in
// LoginVerifyResultType, where Normal is 2. A shared test against zero would misread one of them.
enum class SecurityCheckResult : std::int32_t {
    Success = 0,
    TooFrequent = 1,
    SystemError = 2,
    NoSuchAccount = 3,
    CodeSent = 4,
    NoVerifiedEmail = 5,
};

struct LoginVerificationInfo {
    std::string Account;
    std::string Password;
    std::int32_t RegisterRegion = 0;
    std::int64_t IPID = 0;
    std::string Channel;
    std::string AndroidId;
    std::string IOSid;
    std::string Country;
    std::string Language;
    std::string DevicePlatform;
    std::string SystemVersion;
    std::string DeviceModel;

    // Members are handed over as non-const references, so a visitor can write them as well as read
    // them. Visitors meet the fields in the order of these lines.
    template <class V>
    void Fields(V& v) {
        v.String("Account", Account);
        // The Secret mark is what yields Password:*** in the log form; without it the value would
        // be printed.
        v.String("Password", Password, Secret);
        v.Int("RegisterRegion", RegisterRegion);
        // The call matches the member's width: a value such as 9000000000 doesn't fit in 32 bits.
        v.Int64("IPID", IPID);
        v.String("Channel", Channel);
        v.String("AndroidId", AndroidId, Secret);
        v.String("IOSid", IOSid, Secret);
        v.String("Country", Country);
        v.String("Language", Language);
        v.String("DevicePlatform", DevicePlatform);
        v.String("SystemVersion", SystemVersion);
        v.String("DeviceModel", DeviceModel);
    }
    std::string ToString() const;
};

struct LoginVerifyLsResult {
    std::string Account;
    // A record that nobody has filled in reads as a failed verification, not as a login that
    // succeeded.
    LoginVerifyResultType Result = LoginVerifyResultType::NoSuchAccount;
    std::vector<std::uint8_t> Data;
    std::uint64_t ID = 0;
    // Null until an address is set, so check it before use.
    std::shared_ptr<VornNet::IPaddress> Address;
    std::string Name;
    std::string Password;
    std::int32_t MiraCompensation = 0;
    std::string Channel;
    std::string AndroidDeviceId;
    std::string IosDeviceId;
    std::string Country;
    std::string Language;
    std::string DevicePlatform;
    std::string DeviceModel;
    std::string SystemVersion;

    LoginVerifyLsResult() = default;
    // Sets three members and leaves the rest at their defaults, with no address and an empty
    // password. The account is taken by value and moved, which spares a copy for temporaries.
    LoginVerifyLsResult(std::string account, LoginVerifyResultType result, std::uint64_t id)
        : Account(std::move(account)), Result(result), ID(id) {}

    template <class V>
    void Fields(V& v) {
        v.String("Account", Account);
        v.Enum("Result", Result);
        v.Bytes("Data", Data);
        // Unsigned, so the largest ID prints as 18446744073709551615 and not as -1.
        v.UInt64("ID", ID);
        v.Bean("Address", Address);
        v.String("Name", Name);
        v.String("Password", Password, Secret);
        v.Int("MiraCompensation", MiraCompensation);
        v.String("Channel", Channel);
        v.String("AndroidDeviceId", AndroidDeviceId, Secret);
        v.String("IosDeviceId", IosDeviceId, Secret);
        v.String("Country", Country);
        v.String("Language", Language);
        v.String("DevicePlatform", DevicePlatform);
        v.String("DeviceModel", DeviceModel);
        v.String("SystemVersion", SystemVersion);
    }
    std::string ToString() const;
};

struct AccountRegisterLsResult {
    std::string Account;
    std::uint64_t ID = 0;
    // Unlike the verification record, a default-made one says Success, so a failure has to be set
    // explicitly.
    AccountRegisterResult Result = AccountRegisterResult::Success;
    std::int64_t RegisterBanTime = 0;

    AccountRegisterLsResult() = default;
    // The initialisers follow declaration order, ID before Result, although the parameters come
    // the other way round. Account and RegisterBanTime keep their defaults.
    AccountRegisterLsResult(AccountRegisterResult result, std::uint64_t id) : ID(id), Result(result) {}

    template <class V>
    void Fields(V& v) {
        v.String("Account", Account);
        v.UInt64("ID", ID);
        v.Enum("Result", Result);
        v.Int64("RegisterBanTime", RegisterBanTime);
    }
    std::string ToString() const;
};

struct SecurityCheckLsResult {
    std::string Account;
    std::int32_t VerifyCode = 0;
    // Success is the default here too. There is no constructor to set it, so callers assign the
    // result themselves.
    SecurityCheckResult Result = SecurityCheckResult::Success;
    std::int64_t RegisterBanTime = 0;
    std::string Email;

    template <class V>
    void Fields(V& v) {
        v.String("Account", Account);
        // The mailed code proves ownership of the account: as secret as a password.
        v.Int("VerifyCode", VerifyCode, Secret);
        v.Enum("Result", Result);
        v.Int64("RegisterBanTime", RegisterBanTime);
        v.String("Email", Email);
    }
    std::string ToString() const;
};

struct PlayerRegistrationDetails {
    std::string AccountName;
    std::string RegisterPlatform;
    std::string DevicePlatform;
    std::string DeviceId;
    std::string Country;
    std::string SystemLanguage;

    template <class V>
    void Fields(V& v) {
        v.String("AccountName", AccountName);
        v.String("RegisterPlatform", RegisterPlatform);
        v.String("DevicePlatform", DevicePlatform);
        // The one field of this record that is redacted; the others appear in the log form as they
        // are.
        v.String("DeviceId", DeviceId, Secret);
        v.String("Country", Country);
        v.String("SystemLanguage", SystemLanguage);
    }
    std::string ToString() const;
};
