/*
 * Pins the login messages both as wire bytes and as log text. Requests are compared with fixed
 * hex, a response is decoded from fixed hex, and the secret fields must survive encoding while the
 * log forms mask them. Reordering or retyping a field in a RECORD_MESSAGE list changes the bytes
 * checked here.
 */
#include "protocol/login/LoginMessages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/FieldJson.h"
#include "net/MessageData.h"
#include "protocol/login/LoginHandlers.h"
#include "support/ProtocolTestSupport.h"

namespace LoginMessages_test {

using prototest::Decode;
using prototest::Encode;
using prototest::EncodeHex;

constexpr const char* kToken = "tok-7f3a9c-secret";
constexpr const char* kPassword = "pw-5e1d-secret";

// Reconnect, DeviceVer and IosId stay unset, so the golden bytes also cover a zero and empty
// strings inside the body.
ReqLoginUserForSDKMessage SdkLogin(const std::string& token) {
    ReqLoginUserForSDKMessage m;
    m.PlatformName("p");
    m.ServerId(1);
    m.Name("n");
    m.Token(token);
    m.DeviceOs("o");
    m.Device("d");
    m.Language("Language_EN");
    m.AndroidId("a");
    m.GaId("g");
    m.Imei("i");
    m.Mac("m");
    m.Phone("ANDROID");
    return m;
}

TEST(LoginMessagesTest, TokenLoginGoldenBytesAndLogForm) {
    const ReqLoginUserForSDKMessage m = SdkLogin("t");
    // A string is a length byte and its characters: 01 70 is "p", and 0B precedes the 11
    // characters of "Language_EN". The 00 00 after 01 74 is reconnect 0 and the empty deviceVer;
    // the lone 00 after 01 67 is the empty iosId.
    EXPECT_EQ(EncodeHex(m),
              "01 70 01 01 6E 01 74 00 00 01 6F 01 64 0B 4C 61 6E 67 75 61 67 65 5F 45 4E 01 61 01 67 00 01 69 01 6D "
              "07 41 4E 44 52 4F 49 44");
    EXPECT_EQ(m.ToString(),
              "[platformName:p,serverId:1,name:n,token:***,reconnect:0,deviceVer:,deviceOs:o,device:d,"
              "language:Language_EN,androidId:a,gaId:g,iosId:,imei:i,mac:m,phone:ANDROID]");
}

TEST(LoginMessagesTest, PasswordAndTokenNeverReachALogForm) {
    auto sdk = std::make_shared<ReqLoginUserForSDKMessage>(SdkLogin(kToken));
    auto password = std::make_shared<ReqLoginUserMessage>();
    password->Name("n");
    password->Password(kPassword);
    EXPECT_EQ(password->ToString(), "[platformName:,serverId:0,name:n,password:***,reconnect:0]");

    // The queue entry's log form, as the link writes it when a handler fails.
    struct Holder : Handler {
        void Action() override {}
    };
    // The JSON is made here, while the concrete types are known; the loop sees only Message
    // pointers.
    const std::vector<std::pair<std::shared_ptr<Message>, std::string>> cases = {{sdk, ToJson(*sdk).dump()},
                                                                                 {password, ToJson(*password).dump()}};
    for (const auto& [m, json] : cases) {
        auto holder = std::make_unique<Holder>();
        holder->message(m);
        auto entry = MessageData::Create(std::move(holder), m->GetId());
        const std::string text = entry->ToString() + m->ToString() + json;
        entry->Handled();
        // Checked without printing the text: a failure message must not carry a secret either.
        EXPECT_TRUE(text.find(kToken) == std::string::npos);
        EXPECT_TRUE(text.find(kPassword) == std::string::npos);
        // The mask must appear too, so the checks above cannot pass merely because the text came
        // out empty.
        EXPECT_NE(text.find("***"), std::string::npos);
    }
    // The wire carries them, of course.
    ReqLoginUserForSDKMessage read;
    EXPECT_EQ(Decode(Encode(*sdk), read), 0);
    EXPECT_TRUE(read.Token() == kToken);
}

TEST(LoginMessagesTest, OtherBodies) {
    ResLoginUserSuccessMessage ok;
    // 07 is the server id, 03 61 63 63 "acc", and the next 00 the empty name. The id takes eight
    // bytes, high byte first: seven 00 and 2A make 42. Then come reconnect 01, 02 43 4E for "CN"
    // and 00 for the empty extend.
    EXPECT_EQ(Decode(hex::FromHex("07 03 61 63 63 00 00 00 00 00 00 00 00 2A 01 02 43 4E 00"), ok), 0);
    EXPECT_EQ(ok.ServerId(), 7);
    EXPECT_EQ(ok.Account(), "acc");
    EXPECT_EQ(ok.Name(), "");
    EXPECT_EQ(ok.PlayerId(), 42);
    EXPECT_EQ(ok.Reconnect(), 1);
    EXPECT_EQ(ok.Country(), "CN");
    EXPECT_EQ(ok.Extend(), "");
    // These requests have no fields, so a single stray byte in one of them would make the joined
    // text non-empty.
    EXPECT_EQ(
        EncodeHex(ReqStartOnlineMessage()) + EncodeHex(ReqStopOnlineMessage()) + EncodeHex(ReqQuitPlayerMessage()), "");
}

}  // namespace LoginMessages_test
