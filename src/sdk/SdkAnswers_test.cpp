/*
 * Feeds platform answer texts through both entry forms and checks what each one causes: calls
 * recorded on the shop double, log lines, fields of the platform features system, message boxes
 * and the state of the title screen. A plain text is split into type, code and JSON at its first
 * underscores; the call-function text carries the same three parts behind a CallFunctionCallback_
 * prefix. The cases sit in tables, and where a row could leave state for the next one, the loop
 * rebuilds the whole fixture. The permission table keeps one fixture and sets the fields it
 * depends on itself.
 */
#include "sdk/QuorvanSDK.h"

#include <functional>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/lobby/GameMain.h"
#include "engine/objects/Scenes.h"
#include "engine/ui/Text.h"
#include "support/sdk/SdkTestSupport.h"
#include "ui/lang/LanguageTool.h"

namespace SdkAnswers_test {

using sdktest::SdkTest;

using SdkAnswersTest = SdkTest;

// Given to Deliver as its form flag, so that a table row says which form it uses without a bare
// true or false.
constexpr bool kPlain = false;
constexpr bool kCallFunction = true;

// The list holds underscores of its own (gems_60, price_amount_micros), so rows that expect it
// back whole also show that nothing after the code is split again.
const std::string kProducts =
    R"([{"productId":"gems_60","price":"$0.99","price_amount_micros":"990000","price_currency_code":"USD"}])";

// The answers that do not need the title screen: what reaches the shop, the platform features system and
// the log, in both forms.
TEST_F(SdkAnswersTest, EachAnswerReachesItsHandlerInItsFormOnly) {
    // One answer and its expected effects. The form matters as much as the text: a type known in
    // one form may be ignored in the other.
    struct Case {
        const char* name;
        bool form;
        std::string text;
        // Compared as a whole with the recorded calls, so an empty list means the shop must hear
        // nothing.
        std::vector<std::string> shop;
        // Lines that must be present. Further lines in the log do not fail the row.
        std::vector<std::string> logged;
        // Checks the platform features system after delivery; nullptr where the row has nothing to
        // check there.
        std::function<void(SdkSystem&)> check;
    };
    // In the plain form the code may be a digit or a name: PayCallback_1_x_y splits into
    // PayCallback, 1 and x_y and is reported as Fail, while 7 has no meaning and becomes Unknown.
    // The call-function form takes names only, so the same 0 that means Success in a plain pay
    // list answer is Unknown there, and the store prices do not reach the shop.
    const std::vector<Case> cases = {
        {"pay keeps further underscores in the JSON", kPlain, "PayCallback_1_x_y", {"pay Fail"}, {}, nullptr},
        {"pay by name", kPlain, "PayCallback_Success_{}", {"pay Success"}, {}, nullptr},
        {"an odd code is Unknown", kPlain, "PayCallback_7_{}", {"pay Unknown"}, {}, nullptr},
        {"pay list with its JSON", kPlain, "PayListCallback_0_[{\"productId\":\"a_b\"}]",
         {"paylist Success [{\"productId\":\"a_b\"}]"}, {}, nullptr},
        {"a type given as a number is dropped", kPlain, "7_1_{}", {}, {}, nullptr},
        {"no underscore", kPlain, "PayCallback", {}, {"方法类型error! 回调参数格式错误!"}, nullptr},
        {"an unknown type is dropped", kPlain, "PayCallbacks_0_{}", {}, {}, nullptr},
        {"store prices are ignored in the plain form", kPlain, "GetProductCallback_0_" + kProducts, {}, {}, nullptr},
        {"store prices by call-function", kCallFunction, "CallFunctionCallback_GetProductCallback_Success_" + kProducts,
         {"product Success " + kProducts}, {"OnGetProductCallback"}, nullptr},
        {"inventory by call-function", kCallFunction, "CallFunctionCallback_queryInventoryAsync_Success_" + kProducts,
         {"product Success " + kProducts}, {"queryInventoryAsync"}, nullptr},
        {"a digit code is Unknown in the call-function form", kCallFunction,
         "CallFunctionCallback_GetProductCallback_0_" + kProducts, {}, {}, nullptr},
        {"fewer than three underscores", kCallFunction, "CallFunctionCallback_GetProductCallback", {},
         {"Callback   "}, nullptr},
        {"pay is not taken in the call-function form", kCallFunction, "CallFunctionCallback_PayCallback_Success_{}",
         {}, {"收到回调 PayCallback"}, nullptr},
        {"the friend list, empty", kCallFunction, "CallFunctionCallback_GetFBFriendsCallback_Success_[]", {},
         {"收到自定义回调  []"},
         [](SdkSystem& s) {
             // An empty list that was answered differs from no answer at all: the optional must
             // hold a value before it is opened.
             ASSERT_TRUE(s.FBFreindList.has_value());
             EXPECT_TRUE(s.FBFreindList->empty());
         }},
        {"the friend list, two friends", kCallFunction,
         R"(CallFunctionCallback_GetFBFriendsCallback_Success_[{"id":"1","name":"A","picture":"p"},{"id":"2"}])", {},
         {},
         [](SdkSystem& s) {
             ASSERT_TRUE(s.FBFreindList.has_value());
             ASSERT_EQ(s.FBFreindList->size(), 2u);
             // The second friend carries an id and nothing else, so a missing name or picture does
             // not fail the record.
             EXPECT_EQ((*s.FBFreindList)[1].id, "2");
         }},
        {"the friend list with Fail is only logged", kCallFunction, "CallFunctionCallback_GetFBFriendsCallback_Fail_[]",
         {}, {"解析Json出现错误"}, [](SdkSystem& s) { EXPECT_FALSE(s.FBFreindList.has_value()); }},
        {"QQ features off", kCallFunction, "CallFunctionCallback_GetIsOpenQQVipCallback_Success_false", {},
         {"OnGetOpenQQVip = false"}, [](SdkSystem& s) { EXPECT_FALSE(s.isOepnQQFunc); }},
        {"signed in with QQ", kCallFunction, "CallFunctionCallback_GetIsQQLoginCallback_Success_true", {}, {},
         [](SdkSystem& s) { EXPECT_TRUE(s.isQQLogin); }},
        {"binding status", kCallFunction, "CallFunctionCallback_GetAccountBindStausCallback_Success_true", {},
         {"OnGetAccountBindStausCallback  Success"},
         [](SdkSystem& s) {
             // The channel name is filled in on Success only, while the flag comes from the true
             // or false text. The failed row after this one keeps the name empty and still sets
             // the flag.
             EXPECT_EQ(s.LoginChannel, "OverSea");
             EXPECT_TRUE(s.isFacebookChannel);
         }},
        {"binding status failed", kCallFunction, "CallFunctionCallback_GetAccountBindStausCallback_Fail_true", {}, {},
         [](SdkSystem& s) {
             EXPECT_EQ(s.LoginChannel, "");
             EXPECT_TRUE(s.isFacebookChannel) << "the channel flag is read whatever the code";
         }},
        {"video loaded", kCallFunction, "CallFunctionCallback_PreLoadAdsCallback_Success_{}", {},
         {"OnPreLoadAdsCallback  {}"}, [](SdkSystem& s) { EXPECT_TRUE(s.isLoadedAd); }},
        {"video not loaded", kCallFunction, "CallFunctionCallback_PreLoadAdsCallback_Fail_{}", {}, {},
         [](SdkSystem& s) { EXPECT_FALSE(s.isLoadedAd); }},
        {"QQ VIP information", kCallFunction, R"(CallFunctionCallback_GetQQVipInfoCallback_Success_{"data":{"is_svip":1}})",
         {}, {"SVIP=1"}, [](SdkSystem& s) { EXPECT_TRUE(s.isQQVip); }},
        {"QQ VIP information without is_svip", kCallFunction,
         R"(CallFunctionCallback_GetQQVipInfoCallback_Success_{"data":{}})", {}, {"SVIP=0"},
         [](SdkSystem& s) { EXPECT_FALSE(s.isQQVip); }},
        {"QQ VIP information that does not read", kCallFunction,
         "CallFunctionCallback_GetQQVipInfoCallback_Success_{", {}, {"获取QQ会员解析失败 "}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the fixture for each row, so that a flag such as isQQVip set by one row cannot
        // satisfy the next. The framework's own SetUp ran before the loop and its TearDown follows
        // it, so tearing down first keeps the calls paired.
        TearDown();
        SetUp();
        Deliver(c.form, c.text);
        EXPECT_EQ(shop->calls, c.shop);
        for (const std::string& line : c.logged) EXPECT_TRUE(Logged(line)) << line;
        // An empty std::function tests false here; calling it would throw std::bad_function_call.
        if (c.check) c.check(Sdk());
    }
}

// Platform answers nested 100,000 deep, as a broken or hostile platform side could send them: each is refused
// with one error line naming the answer, and the next answer is handled as usual.
TEST_F(SdkAnswersTest, DeeplyNestedAnswersAreRefusedWithOneLineAndTheNextIsHandled) {
    // The brackets balance, so the text is well-formed JSON and only its depth, far above the
    // limit of 64 levels, can be the cause of the refusal.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Pairs a refused answer with a readable one of the same type, whose effect shows that the
    // handler still works.
    struct Case {
        const char* name;
        std::string text;
        std::string line;
        std::string next;
        std::function<void(SdkSystem&)> check;
    };
    const Case cases[] = {
        {"QQ VIP information", R"(CallFunctionCallback_GetQQVipInfoCallback_Success_{"data":)" + deep + "}",
         "the QQ VIP answer: JSON nested deeper than 64 levels refused",
         R"(CallFunctionCallback_GetQQVipInfoCallback_Success_{"data":{"is_svip":1}})",
         [](SdkSystem& s) { EXPECT_TRUE(s.isQQVip); }},
        {"the friend list", "CallFunctionCallback_GetFBFriendsCallback_Success_" + deep,
         "the answer: JSON nested deeper than 64 levels refused",
         R"(CallFunctionCallback_GetFBFriendsCallback_Success_[{"id":"1"}])",
         [](SdkSystem& s) {
             ASSERT_TRUE(s.FBFreindList.has_value());
             EXPECT_EQ(s.FBFreindList->size(), 1u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Drops whatever the set-up logged, so that the count below covers this answer alone.
        console->Clear();
        Deliver(kCallFunction, c.text);
        // Counted by hand because Logged only tells that a line is there; it would also pass if
        // the refusal were reported twice.
        int refusals = 0;
        for (const auto& entry : console->Entries()) {
            if (entry.text.find("nested deeper") != std::string::npos) ++refusals;
        }
        EXPECT_EQ(refusals, 1);
        EXPECT_TRUE(Logged(c.line)) << c.line;
        // Delivered to the same fixture without a rebuild, since the point is that the refusal
        // left it usable.
        Deliver(kCallFunction, c.next);
        c.check(Sdk());
    }
}

// Only a reported success grants the storage permission; the granted answer runs the stored action.
TEST_F(SdkAnswersTest, PermissionAnswersGrantOnlyOnSuccess) {
    // Where an answer has to change the flag, `before` holds the opposite value:
    // GetStorePermissions_Fail_ starts from true and must clear it, GetStorePermissions_Success_
    // starts from false and must set it. Rows that start and end at false show only that nothing
    // was granted.
    struct Case {
        std::string text;
        bool before;
        bool granted;
        int actionRuns;
    };
    const Case cases[] = {
        {"CallFunctionCallback_GetStorePermissions_Success_", false, true, 0},
        {"CallFunctionCallback_GetStorePermissions_Fail_", true, false, 0},
        {"CallFunctionCallback_GetStorePermissions_Cancel_", true, false, 0},
        {"CallFunctionCallback_GetStorePermissions_Unknown_", true, false, 0},
        {"CallFunctionCallback_GetStoreFinishCallback_Success_", false, true, 1},
        {"CallFunctionCallback_GetStoreFinishCallback_Fail_", false, false, 0},
        {"CallFunctionCallback_AskStorePermissionCallback_Success_", false, true, 0},
        {"CallFunctionCallback_AskStorePermissionCallback_Cancel_", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The flag is static and this loop does not rebuild the fixture, so without this line each
        // row would start from the result of the one before.
        SdkSystem::isHaveStorePermissions = c.before;
        int runs = 0;
        // The action refers to this row's counter, so it has to be replaced before the next
        // Deliver. Only GetStoreFinishCallback with Success runs it; the other two success answers
        // set the flag and leave the count at 0.
        Sdk().GetPermissionCallback = Callback<>([&runs] { ++runs; });
        Deliver(kCallFunction, c.text);
        EXPECT_EQ(SdkSystem::isHaveStorePermissions, c.granted);
        EXPECT_EQ(runs, c.actionRuns);
    }
    // None of these answers opens a box, a cancelled ask included. The failed ask, which does, has
    // its own test.
    EXPECT_TRUE(popups->boxes.empty());
}

// The second round shows that the box is not a one-time notice: the recorded boxes grow from one
// to two, and the new one asks again as the first did.
TEST_F(SdkAnswersTest, AFailedPermissionAskShowsABoxWhoseOkAsksAgain) {
    for (int round = 0; round < 2; ++round) {
        Deliver(kCallFunction, "CallFunctionCallback_AskStorePermissionCallback_Fail_");
        ASSERT_EQ(popups->boxes.size(), static_cast<std::size_t>(round + 1));
        const auto& box = popups->boxes.back();
        EXPECT_EQ(box.title, "brul_提示");
        EXPECT_EQ(box.text, "brul_账号存储权限申请");
        EXPECT_EQ(box.mode, 2);
        // Cleared just before OK is pressed, so that the single request found afterwards can only
        // come from that button.
        host->ClearCalls();
        box.onOk();
        EXPECT_EQ(SentCalls(), (std::vector<sdktest::Sent>{sdktest::Func("GetStorePermission")}));
        box.onCancel();
        // Still the one request sent by OK; Cancel adds none.
        EXPECT_EQ(SentCalls().size(), 1u);
    }
}

// The sign-in answers to the live title screen.
TEST_F(SdkAnswersTest, SignInAnswersReachTheTitle) {
    const std::string signIn = R"({"UserID":"player-a","token":"tok","Country":"GB"})";
    // `cancelled` stands for the title's hint showing the failed sign-in text, and `listAsked` for
    // a GetServerList request having left.
    struct Case {
        const char* name;
        std::string text;
        bool signedIn;
        bool cancelled;
        bool listAsked;
        const char* logged;
    };
    // The server list request follows the code, not the JSON: LoginCallback_0_{ still asks for it
    // although the sign-in fails and the hint appears. The account switch goes the other way: code
    // 3 with readable JSON signs in, code 0 with bad JSON does not, and neither row asks for the
    // list or shows the hint.
    const Case cases[] = {
        {"code 0", "LoginCallback_0_" + signIn, true, false, true, "登录成功"},
        {"code by name", "LoginCallback_Success_" + signIn, true, false, true, "登录成功"},
        {"code 7 is Unknown", "LoginCallback_7_" + signIn, false, true, false, "Unknow"},
        {"fail", "LoginCallback_1_", false, true, false, "登录失败"},
        {"cancel", "LoginCallback_2_", false, true, false, "登录取消"},
        {"the JSON null", "LoginCallback_0_null", false, true, true, "数据为空"},
        {"not JSON", "LoginCallback_0_{", false, true, true, "OnLoginCallback: "},
        {"a member of the wrong type", R"(LoginCallback_0_{"UserID":1})", false, true, true, "OnLoginCallback: "},
        {"account switch", "SwitchAccountCallback_3_" + signIn, true, false, false, nullptr},
        {"account switch with bad JSON", "SwitchAccountCallback_0_{", false, false, false, "切换账号出现问题  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Title* title = OpenTitle();
        ASSERT_NE(title, nullptr);
        // Emptied so that a failure text found later was put there by the answer.
        title->LoginHint->SetText("");
        // Requests sent while the title opened must not count as a reaction to the answer.
        host->ClearCalls();
        Deliver(kPlain, c.text);
        // Looked up again instead of using the earlier pointer, which would dangle if handling the
        // answer replaced the title.
        title = Title::Instance.TryGet();
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->isLoginSuccess, c.signedIn);
        EXPECT_EQ(title->LoginHint->text == LanguageTool::GetTextByKey("brul_登录失败"), c.cancelled);
        bool asked = false;
        for (const auto& s : SentCalls()) asked = asked || s.member == "GetServerList";
        EXPECT_EQ(asked, c.listAsked);
        // The account switch row expects no particular line and holds nullptr, which must not be
        // turned into a string.
        if (c.logged) {
            EXPECT_TRUE(Logged(c.logged)) << c.logged;
        }
    }
}

// The login token and the device ids never reach the log, in either form, valid or not.
TEST_F(SdkAnswersTest, SignInSecretsNeverReachTheLog) {
    // The three texts take different paths: one is read, one breaks off after a comma, and one is
    // well-formed but gives IMEI as a number. The failing ones matter most, because an error
    // message that quotes its input would carry the secrets along.
    const std::string valid = R"({"UserID":"player-a","token":"T0K3N-secret","IMEI":"356938035643809"})";
    const std::string invalid = R"({"UserID":"player-a","token":"T0K3N-secret","IMEI":"356938035643809",)";
    const std::string wrongType = R"({"token":"T0K3N-secret","IMEI":356938035643809})";
    Title* title = OpenTitle();
    ASSERT_NE(title, nullptr);
    for (const std::string type : {"LoginCallback", "SwitchAccountCallback"}) {
        for (const std::string& json : {valid, invalid, wrongType}) {
            Deliver(kPlain, type + "_0_" + json);
            Deliver(kCallFunction, "CallFunctionCallback_" + type + "_Success_" + json);
        }
    }
    // Guards against an empty proof: sign-in answers did leave lines in the log, so the search
    // below has something to look through.
    EXPECT_TRUE(Logged("LoginCallback"));
    for (const auto& entry : console->Entries()) {
        // Looks for the first part of the token only, so a shortened token is found as well.
        EXPECT_EQ(entry.text.find("T0K3N"), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find("356938035643809"), std::string::npos) << entry.text;
    }
}

// A forced logout away from the title resets the game systems; on the title there is nothing to
// leave, and no reset may be recorded.
TEST_F(SdkAnswersTest, AForcedLogoutReturnsToTheTitleUnlessOnIt) {
    for (const bool onTitle : {false, true}) {
        SCOPED_TRACE(onTitle ? "on the title" : "in the lobby scene");
        TearDown();
        SetUp();
        if (onTitle) {
            ASSERT_NE(OpenTitle(), nullptr);
            ASSERT_EQ(engine::Scenes::Active(), "Title");
        }
        // Cleared after the scene is in place, so that calls recorded while it was set up are not
        // taken for the logout's reset.
        CallLog::Clear();
        Deliver(kPlain, "PlatformToGameLogoutCallBack_0_");
        const auto& entries = CallLog::Entries();
        const bool reset = std::find(entries.begin(), entries.end(), "GameCenter.ResetSystem") != entries.end();
        EXPECT_EQ(reset, !onTitle);
    }
}

}  // namespace SdkAnswers_test
