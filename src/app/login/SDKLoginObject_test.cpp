/*
 * Checks SDKLoginObjectFromJson from JSON text to record: a full object, a sparse one and JSON
 * null, then a table of texts that must throw. The tests share no state, so their order does not
 * matter.
 */
#include "app/login/SDKLoginObject.h"

#include <gtest/gtest.h>

#include <string>

namespace SDKLoginObject_test {

TEST(SDKLoginObjectTest, ReadsEveryMemberByItsExactName) {
    const auto info = SDKLoginObjectFromJson(
        R"({"Login":"1","UserID":"u","token":"t","PlatformParams":"p","AndroidID":"a","SystemVersion":"s",
            "PhoneModel":"m","Country":"c","PhoneLanguage":"l","PlatformID":"i","AdvertisingId":"g","IMEI":"e",
            "MacAddr":"x"})");
    ASSERT_TRUE(info.has_value());
    // Filled by position, so the values follow the declaration order of the record. They all
    // differ, so two swapped members would break the equality.
    SDKLoginObject want{"1", "u", "t", "p", "a", "s", "m", "c", "l", "i", "g", "e", "x"};
    EXPECT_EQ(*info, want);
}

TEST(SDKLoginObjectTest, AbsentMembersStayEmptyAndNullReadsAsNothing) {
    const auto info = SDKLoginObjectFromJson(R"({"UserID":"only"})");
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->UserID, "only");
    EXPECT_EQ(info->token, "");
    EXPECT_EQ(info->IMEI, "");
    EXPECT_FALSE(SDKLoginObjectFromJson("null").has_value());
}

TEST(SDKLoginObjectTest, AnyMismatchFailsTheWholeTextWithoutQuotingAValue) {
    struct Case {
        const char* json;
        // Text the error message must contain: the offending member's name, or for the last two
        // rows a word of the general message.
        const char* names;
    };
    const Case cases[] = {
        {R"({"UserID":"u","token":7})", "token"},
        {R"({"UserID":"u","userid":"x"})", "userid"},
        {R"({"UserID":"u","IMEI":null})", "IMEI"},
        {R"({"UserID":"u","token":["secret-value"]})", "token"},
        {R"(["UserID"])", "object"},
        {R"({"UserID":"u")", "JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            SDKLoginObjectFromJson(c.json);
            ADD_FAILURE() << "read without an error";
        } catch (const SDKLoginJsonError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.names), std::string::npos) << message;
            // Matters for the array row, whose token holds this text; the type error there may
            // name only the member.
            EXPECT_EQ(message.find("secret-value"), std::string::npos) << message;
        }
    }
}

}  // namespace SDKLoginObject_test
