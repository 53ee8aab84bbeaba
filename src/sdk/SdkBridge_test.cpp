/*
 * Drives the bridge through its public methods and compares what the platform side recorded, as
 * Sent values of method, member and argument, with literal expectations. Requests draw on shared
 * statics such as ClientSetting and Player::Name, so the tests set those before they call. The
 * first fixture runs with a platform side and covers request texts, price lists, payments and name
 * parsing. Two derived fixtures change the configuration ahead of set-up to select the desktop
 * variant or to leave the platform side out, and there an empty console is part of the expected
 * result.
 */
#include "sdk/QuorvanSDK.h"

#include <functional>
#include <string>
#include <vector>

#include "app/core/ClientSetting.h"
#include "app/player/Player.h"
#include "support/sdk/SdkTestSupport.h"

namespace SdkBridge_test {

using Quorvan::QuorvanSDK::channelType;
using Quorvan::QuorvanSDK::OverseaArea;
using Quorvan::QuorvanSDK::QQDef;
using Quorvan::QuorvanSDK::QuorvanSDK;
using sdktest::Func;
using sdktest::Sent;
using sdktest::SdkTest;

using SdkBridgeTest = SdkTest;

// Fetches the instance on each call instead of keeping a reference, so a test that runs TearDown
// and SetUp again does not go on using the one from the earlier round.
QuorvanSDK& Bridge() { return QuorvanSDK::Instance(); }

// One table row per request. The statics come first because some requests take no arguments and
// read them instead: OpenQQGroup sends QQBid and GoQQVipWay sends PurchaseQQVipParam.
TEST_F(SdkBridgeTest, EveryRequestSendsItsMethodMemberNameAndArgumentsExactly) {
    ClientSetting::Account = "acct-9";
    Player::Name = "Player1";
    QQDef::QQBid = "123456";
    QQDef::PurchaseQQVipParam = "vip-offer";
    struct Case {
        const char* name;
        std::function<void()> send;
        std::vector<Sent> expected;
    };
    // Compared as plain text, so the order of the members, the empty ones and the quoted numbers
    // all count. role_id and role_name come from Account and Name set above. The creation time is
    // a fixed literal, so the bridge has to see the same day on every run.
    const std::string createRole =
        R"({"serverno":"1","role_level":"0","role_id":"acct-9","role_name":"Player1","server_name":"",)"
        R"("role_gamegold_balance":"0","role_gameunion_name":"","role_vip_level":"0",)"
        R"("role_creat_time":"03/07/2026","role_upgrade_time":"","role_recharge_balance":""})";
    // Expected by both EventServerInfo and EventLevelUp. It contains neither acct-9 nor Player1,
    // so these two requests do not depend on the statics set above.
    const std::string sample =
        R"({"serverno":"888","role_level":"1","role_id":"123","role_name":"test","server_name":"test1",)"
        R"("role_gamegold_balance":"888","role_gameunion_name":"gameunion","role_vip_level":"1",)"
        R"("role_creat_time":"888","role_upgrade_time":"888","role_recharge_balance":"888"})";
    // The member sent often differs from the C++ method, as with DoLogin and ReqLogin or
    // ShareToZone and ShareToQzone, so a rename on one side must not be carried over to the other.
    // Rows with two entries also fix the order: EventLogin sends its data before LoginAnaly, while
    // EventCreatRole sends CreatePlayer before its data.
    const std::vector<Case> cases = {
        {"DoLogin", [] { Bridge().DoLogin(); }, {Func("ReqLogin")}},
        {"DoLogout", [] { Bridge().DoLogout(); }, {Func("ReqLogout")}},
        {"DoExitGame", [] { Bridge().DoExitGame(); }, {Func("ReqExit")}},
        {"RequestEveData", [] { Bridge().RequestEveData(); }, {Func("ReqEveData")}},
        {"RequestClientID", [] { Bridge().RequestClientID(); }, {Func("ReqClientID")}},
        {"GetBindAccountFlag", [] { Bridge().GetBindAccountFlag(); }, {Func("GetBindAccountFlag")}},
        {"GetServerList", [] { Bridge().GetServerList(); }, {Func("GetServerList")}},
        {"GetQQVipInfo", [] { Bridge().GetQQVipInfo(); }, {Func("GetQQVipInfo")}},
        {"PreLoadAds", [] { Bridge().PreLoadAds(); }, {Func("PreLoadAds")}},
        {"GetAccountBindStaus", [] { Bridge().GetAccountBindStaus(); }, {Func("GetAccountBindStaus")}},
        {"GetFBFriends", [] { Bridge().GetFBFriends(); }, {Func("GetFBFriends")}},
        {"GetStorePermission", [] { Bridge().GetStorePermission(); }, {Func("GetStorePermission")}},
        {"AskStorePermission", [] { Bridge().AskStorePermission(); }, {Func("AskStorePermission")}},
        {"ShowQuorvanAccount", [] { Bridge().ShowQuorvanAccount(); }, {Func("showQuorvanAccount")}},
        {"GetProductPrice", [] { Bridge().GetProductPrice(); }, {Func("GetProductPrice")}},
        {"ShowHelpShift", [] { Bridge().ShowHelpShift("acct", "10001", "Player1", "GB"); },
         {Func("showHelpShift", {"acct", "10001", "Player1", "GB"})}},
        {"RequestPayList", [] { Bridge().RequestPayList("gems"); }, {Func("ReqPayList", {"gems"})}},
        {"GoGameMain", [] { Bridge().GoGameMain("u", "n", "12", "t"); }, {Func("GoGameMain", {"u", "n", "12", "t"})}},
        {"ShareImage", [] { Bridge().ShareImage("facebook", "imagePath", "/p.jpg", ""); },
         {Func("share", {"facebook", "imagePath", "/p.jpg", ""})}},
        {"LocalPush", [] { Bridge().LocalPush("[{\"id\":1}]"); }, {Func("RegisterLocalPush", {"[{\"id\":1}]"})}},
        {"PaySuccess", [] { Bridge().PaySuccess("p", "4.99", "ct", "ci", "USD", "o-1"); },
         {Func("PaySuccess", {"p", "4.99", "ct", "ci", "USD", "o-1"})}},
        {"OpenQQGroup", [] { Bridge().OpenQQGroup(); }, {Func("QQGroup", {"123456"})}},
        {"ShareToQQ", [] { Bridge().ShareToQQ("t", "s", "i", "u"); }, {Func("ShareToQQ", {"t", "s", "i", "u"})}},
        {"ShareToZone", [] { Bridge().ShareToZone("t", "s", "i", "u"); }, {Func("ShareToQzone", {"t", "s", "i", "u"})}},
        {"GoQQVipWay", [] { Bridge().GoQQVipWay(); }, {Func("GoPurchaseQQVip", {"vip-offer"})}},
        {"AddQQFriend", [] { Bridge().AddQQFriend("qq", "me", "you"); }, {Func("AddQQFriend", {"qq", "me", "you"})}},
        {"StartAds", [] { Bridge().StartAds("scene-1"); }, {Func("StartAds", {"scene-1"})}},
        {"PutRefuseAds", [] { Bridge().PutRefuseAds("scene-1"); }, {Func("PutRefuseAds", {"scene-1"})}},
        {"BindAccount google", [] { Bridge().BindAccount(channelType::google); }, {Func("BindAccount", {"google"})}},
        {"BindAccount vk", [] { Bridge().BindAccount(channelType::vk); }, {Func("BindAccount", {"vk"})}},
        {"InviteFBFriend", [] { Bridge().InviteFBFriend("come", "[\"1\",\"2\"]"); },
         {Func("InviteFBFriend", {"come", "[\"1\",\"2\"]"})}},
        {"LogMark", [] { Bridge().LogMark(GameInfoCollect::UpdateSucces, "第1次"); },
         {{"LogMark", "UpdateSucces", std::string("第1次")}}},
        {"StatisticsEvent", [] { Bridge().StatisticsEvent(StatisticsType::advanceddpack, {"1"}); },
         {{"StatisticEvent", "advanceddpack", std::vector<std::string>{"1"}}}},
        {"StatisticsEvent without texts", [] { Bridge().StatisticsEvent(StatisticsType::occean1, {}); },
         {{"StatisticEvent", "occean1", std::vector<std::string>{}}}},
        {"EventLogin", [] { Bridge().EventLogin(); },
         {{"SetDatas", "DATA_LOGIN", std::string(R"({"serverno":"0"})")}, Func("LoginAnaly")}},
        {"EventCreatRole", [] { Bridge().EventCreatRole(); },
         {Func("CreatePlayer"), {"SetDatas", "DATA_CREATE_ROLE", createRole}}},
        {"EventServerInfo", [] { Bridge().EventServerInfo(); }, {{"SetDatas", "DATA_SERVER_ROLE_INFO", sample}}},
        {"EventLevelUp", [] { Bridge().EventLevelUp(); }, {{"SetDatas", "DATA_ROLE_LEVELUP", sample}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the calls of the previous row; without it SentCalls would accumulate and every row
        // after the first would fail.
        host->ClearCalls();
        c.send();
        EXPECT_EQ(SentCalls(), c.expected);
    }
    // The console is not cleared inside the loop, so this line may come from any of the rows
    // above.
    EXPECT_TRUE(Logged("拉去价格列表"));
}

// The area alone decides the request: two areas map to a currency code, and any other value, the
// empty one included, must send nothing.
TEST_F(SdkBridgeTest, TheAreaPriceListAsksForTheAreasCurrencyOnly) {
    struct Case {
        const char* area;
        std::vector<Sent> expected;
        const char* logLine;
    };
    // A null logLine marks the rows that must stay silent. For example, 泰国 gives one ReqPayList
    // with THB, while 越南 gives an empty list of calls.
    const Case cases[] = {
        {"泰国", {Func("ReqPayList", {"THB"})}, "获取泰国价格列表"},
        {"印度尼西亚", {Func("ReqPayList", {"IDR"})}, "获取印度尼西亚价格列表"},
        {"", {}, nullptr},
        {"越南", {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        host->ClearCalls();
        // The console has to be emptied as well as the calls, or the log line of an earlier area
        // would still be found when a silent row checks that there is none.
        console->Clear();
        Sdk().Area = c.area;
        Bridge().GetThirdPayList();
        EXPECT_EQ(SentCalls(), c.expected);
        if (c.logLine) {
            EXPECT_TRUE(Logged(c.logLine));
        } else {
            // This is the ending that both expected log lines share, so one check rules out either
            // of them.
            EXPECT_FALSE(Logged("价格列表"));
        }
    }
}

// The price goes in as millionths of the currency unit and comes out as a decimal amount: 1990000
// / 1000000 = 1.99. The role part is taken from the statics, the item part from the arguments.
TEST_F(SdkBridgeTest, DoPaySendsTheRoleTheItemFromMicrosAndTheArea) {
    ClientSetting::Account = "local-player";
    ClientSetting::ServerKey = 8292;
    ClientSetting::ServerName = "S1";
    Player::Name = "Player1";
    Bridge().DoPay("USD", 1990000, "60 gems", "gems_60", "Gems", "x=1", OverseaArea::google);
    const auto sent = SentCalls();
    // ASSERT rather than EXPECT, since indexing sent[0] below would be undefined on an empty list.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "ClientToSDK");
    EXPECT_EQ(sent[0].member, "ReqPay");
    // The second part of a call is a variant that holds either one string or a list of strings.
    // get_if yields null for the other alternative, which the next assertion turns into a clean
    // failure.
    const auto* args = std::get_if<std::vector<std::string>>(&sent[0].second);
    ASSERT_NE(args, nullptr);
    ASSERT_EQ(args->size(), 3u);
    // Number types matter here: setRoleLevel and setServerId are bare numbers, while the balance
    // and the VIP level are quoted.
    EXPECT_EQ((*args)[0],
              R"({"setGameGoldBalance":"0","setGameUnionName":"","setRoleId":"local-player","setRoleLevel":0,)"
              R"("setRoleName":"Player1","setServerId":8292,"setServerName":"S1","setVipLevel":"0"})");
    // The name "Gems" fills both setmItemName and setmItemType, and the order id goes out empty.
    EXPECT_EQ((*args)[1],
              R"({"setmItemAmount":1.99,"setmItemCount":"1","setmItemDescription":"60 gems","setmItemId":"gems_60",)"
              R"("setmItemName":"Gems","setmItemType":"Gems","setmCurrency":"USD","setmOrderId":"",)"
              R"("setmExtrasParams":"x=1"})");
    EXPECT_EQ((*args)[2], "google");

    // The second price does not fit in 32 bits, so it shows that the micros stay 64-bit all the
    // way: 15000000000 / 1000000 = 15000.
    host->ClearCalls();
    Bridge().DoPay("THB", 15000000000, "", "i", "n", "", OverseaArea::bluePay);
    const auto bigSent = SentCalls();
    ASSERT_EQ(bigSent.size(), 1u);
    const auto* big = std::get_if<std::vector<std::string>>(&bigSent[0].second);
    ASSERT_NE(big, nullptr);
    // rfind with position 0 can match only at the start, which makes this a prefix test. The comma
    // in the pattern matters: it rejects 15000.0 or a longer number.
    EXPECT_EQ(big->at(1).rfind(R"({"setmItemAmount":15000,)", 0), 0u) << big->at(1);
    EXPECT_EQ(big->at(2), "bluePay");
}

// Parsing accepts a name only on an exact match; a different case, a decimal number, a trailing
// space and the empty text must all fail.
TEST_F(SdkBridgeTest, TheEnumerationTablesParseExactNamesOnly) {
    struct Case {
        const char* text;
        bool parses;
        CallbackType expected;
    };
    const Case cases[] = {
        {"PayCallback", true, CallbackType::PayCallback},
        {"AskStorePermissionCallback", true, CallbackType::AskStorePermissionCallback},
        {"paycallback", false, CallbackType::InitSuccessCallback},
        {"7", false, CallbackType::InitSuccessCallback},
        {"PayCallback ", false, CallbackType::InitSuccessCallback},
        {"", false, CallbackType::InitSuccessCallback},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Set anew for each row to a member that none of the parsing rows expects, so both a
        // successful write and an untouched value can be told apart.
        CallbackType value = CallbackType::InitSuccessCallback;
        EXPECT_EQ(QuorvanSDK::ParseEnum(c.text, value), c.parses);
        EXPECT_EQ(value, c.expected) << "a failed parse keeps the caller's value";
    }
    EXPECT_EQ(SdkEnumName(GameInfoCollect::EnterGameSuccess), "EnterGameSuccess");
    // 255 matches no row of the table, so the lookup runs to its end and returns an empty view
    // instead of a name.
    EXPECT_EQ(SdkEnumName(static_cast<GameInfoCollect>(255)), "");
}

// The three key values all contain the word "secret", so a single search proves that none of them
// reaches the text, while the app id and the notify URL must stay readable. The initialiser is
// positional and depends on the field order of JFT.
TEST_F(SdkBridgeTest, JftRedactsItsKeysInItsText) {
    Quorvan::QuorvanSDK::JFT jft{"c1", "app", "ck-secret", "k-secret", "v-secret", "https://n", "https://r"};
    const std::string text = jft.ToString();
    EXPECT_NE(text.find("APPID=app"), std::string::npos) << text;
    EXPECT_NE(text.find("notifyurl=https://n"), std::string::npos) << text;
    EXPECT_EQ(text.find("secret"), std::string::npos) << text;
}

// A desktop build without a platform side takes the default variant, which sends and logs nothing; one
// given a platform side (as the headless client is) speaks to it as the phone would.
class SdkBridgeDesktopTest : public SdkTest {
protected:
    void Configure(engine::RuntimeConfig& config) override {
        // Both fields are set before the base Configure runs, so that it works with this variant's
        // values.
        platform = engine::RuntimePlatform::LinuxPlayer;
        withHost = hostGiven;
        SdkTest::Configure(config);
    }
    // Static, so it outlives the test object; a test that changes it has to put it back.
    static inline bool hostGiven = false;
};

TEST_F(SdkBridgeDesktopTest, WithoutAPlatformSideTakesTheSilentDefault) {
    for (const bool given : {false, true}) {
        SCOPED_TRACE(given ? "with a platform side" : "without one");
        hostGiven = given;
        // The framework has already run SetUp once, with hostGiven false. Tearing down and setting
        // up by hand applies the new value, and the framework's own TearDown then closes the last
        // round.
        TearDown();
        SetUp();
        // Cleared after SetUp so that lines logged during start-up do not count against the
        // bridge.
        console->Clear();
        QuorvanSDK& bridge = Bridge();
        // The default variant must be in use exactly when no platform side was given, hence the
        // comparison with !given.
        EXPECT_EQ(dynamic_cast<Quorvan::QuorvanSDK::QuorvanSDKDefault*>(&bridge) != nullptr, !given);
        bridge.DoLogin();
        bridge.BindAccount(channelType::facebook);
        bridge.EventLogin();
        bridge.LogMark(GameInfoCollect::StartSDKLand, "");
        bridge.StatisticsEvent(StatisticsType::purchase, {"a"});
        EXPECT_EQ(console->Size(), 0u);
        if (given) {
            // Five requests make six calls because EventLogin sends two, SetDatas and LoginAnaly:
            // 1 + 1 + 2 + 1 + 1 = 6.
            EXPECT_EQ(SentCalls().size(), 6u);
        }
    }
    // Restores the static for later tests. The loop uses only EXPECT checks, which do not leave
    // the function, so a failed check still gets here.
    hostGiven = false;
}

// Without a platform side the Android variant has no activity and drops every request silently.
class SdkBridgeNoPlatformTest : public SdkTest {
protected:
    void Configure(engine::RuntimeConfig& config) override {
        // Only the platform side is taken away; unlike the desktop fixture, this one leaves the
        // platform setting to the base.
        withHost = false;
        SdkTest::Configure(config);
    }
};

TEST_F(SdkBridgeNoPlatformTest, DropsEveryRequestSilently) {
    console->Clear();
    // The block picks requests of different shapes: a plain one, a payment, one that sends two
    // calls, a log mark and a statistics event with no texts.
    EXPECT_NO_THROW({
        Bridge().DoLogin();
        Bridge().DoPay("USD", 990000, "", "i", "n", "", OverseaArea::google);
        Bridge().EventCreatRole();
        Bridge().LogMark(GameInfoCollect::StartSDKLand, "");
        Bridge().StatisticsEvent(StatisticsType::purchase, {});
    });
    EXPECT_EQ(console->Size(), 0u);
}

}  // namespace SdkBridge_test
