/*
 * Tests the log text of the five records and the numbers behind their enums. Secret strings are
 * filled with text containing kLeak, so one search per record shows whether any of them got
 * through. Expected parts are matched as substrings, which leaves field order and separators open.
 */
#include "app/login/LoginServerRecords.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace LoginServerRecords_test {

// Every secret value carries a marker that must never reach the log form.
constexpr const char* kLeak = "LEAK";

TEST(LoginServerRecordsTest, LogFormsShowTheFieldsAndRedactSecrets) {
    LoginVerificationInfo info;
    info.Account = "acc";
    info.Password = std::string("pw-") + kLeak;
    info.RegisterRegion = 2;
    // Too large for 32 bits, so a narrowing visitor call would change the printed number.
    info.IPID = 9000000000;
    info.AndroidId = std::string("a-") + kLeak;
    info.IOSid = std::string("i-") + kLeak;
    info.DeviceModel = "Pixel";

    // The ID is the largest unsigned 64-bit value; treated as signed it would print as -1.
    LoginVerifyLsResult result("acc", LoginVerifyResultType::LoginTimeout, 18446744073709551615ull);
    // Address starts out null, so it has to be created before its members are set.
    result.Address = std::make_shared<VornNet::IPaddress>();
    result.Address->address = "10.0.0.1";
    result.Address->port = 4000;
    result.Password = std::string("pw-") + kLeak;
    result.AndroidDeviceId = std::string("ad-") + kLeak;
    result.IosDeviceId = std::string("id-") + kLeak;
    result.MiraCompensation = 3;

    AccountRegisterLsResult reg(AccountRegisterResult::TooFrequent, 77);
    // A negative value shows that the sign survives into the log form.
    reg.RegisterBanTime = -1;

    SecurityCheckLsResult check;
    check.Result = SecurityCheckResult::NoVerifiedEmail;
    check.Email = "a@b.c";
    // A number can't carry the marker, so the loop below searches for these digits instead.
    check.VerifyCode = 424242;

    PlayerRegistrationDetails details;
    details.AccountName = "acc";
    details.DeviceId = std::string("dev-") + kLeak;
    details.SystemLanguage = "fr";

    // The forms are taken here, after the records are filled; name only labels a failure through
    // SCOPED_TRACE.
    const struct {
        const char* name;
        std::string form;
        std::vector<std::string> shown;
    } cases[] = {
        {"verification", info.ToString(),
         {"Account:acc", "Password:***", "RegisterRegion:2", "IPID:9000000000", "AndroidId:***", "IOSid:***",
          "DeviceModel:Pixel"}},
        {"verification result", result.ToString(),
         {"Account:acc", "Result:8", "ID:18446744073709551615", "10.0.0.1", "4000", "Password:***",
          "MiraCompensation:3", "AndroidDeviceId:***", "IosDeviceId:***"}},
        {"registration", reg.ToString(), {"ID:77", "Result:9", "RegisterBanTime:-1"}},
        {"security check", check.ToString(), {"VerifyCode:***", "Result:5", "Email:a@b.c"}},
        {"details", details.ToString(), {"AccountName:acc", "DeviceId:***", "SystemLanguage:fr"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.form.find(kLeak), std::string::npos) << c.form;
        EXPECT_EQ(c.form.find("424242"), std::string::npos) << c.form;
        // Finding Password:*** as well as no marker shows that the field is listed and masked, not
        // merely left out.
        for (const std::string& part : c.shown) EXPECT_NE(c.form.find(part), std::string::npos) << part << " in " << c.form;
    }
}

// Includes the last value of each enum, so a change that shifts the tail fails here.
TEST(LoginServerRecordsTest, TheEnumsKeepTheirValues) {
    EXPECT_EQ(static_cast<int>(LoginVerifyResultType::Normal), 2);
    EXPECT_EQ(static_cast<int>(LoginVerifyResultType::LoginTimeout), 8);
    EXPECT_EQ(static_cast<int>(AccountRegisterResult::PasswordMismatch), 8);
    EXPECT_EQ(static_cast<int>(AccountRegisterResult::TooFrequent), 9);
    EXPECT_EQ(static_cast<int>(SecurityCheckResult::CodeSent), 4);
    EXPECT_EQ(static_cast<int>(SecurityCheckResult::NoVerifiedEmail), 5);
}

}  // namespace LoginServerRecords_test
