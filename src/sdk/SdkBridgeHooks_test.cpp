// The app's SDK operations as the start-up installs them (SdkBridgeHooks over the platform features system)
// against the scripted platform host, which plays the social network.

#include "sdk/SdkBridgeHooks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/hooks/AppHook.h"
#include "app/hooks/SdkHooks.h"
#include "engine/platform/ScriptedPlatformHost.h"
#include "sdk/QuorvanSDK.h"
#include "sdk/QuorvanSDKCallBack.h"
#include "support/sdk/SdkTestSupport.h"
#include "ui/lang/LanguageTool.h"

#include <nlohmann/json.hpp>

namespace SdkBridgeHooks_test {

using sdktest::kActivity;
// Type and code of a successful friend list answer; the JSON is appended directly behind the last
// underscore.
constexpr const char* kFriendsAnswer = "CallFunctionCallback_GetFBFriendsCallback_Success_";

// Makes n complete friends numbered from 1, so FriendsJson(2) holds u1 and u2, and 0 gives an
// empty array. `picture` is a string that contains {}, not a nested object.
std::string FriendsJson(int n) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 1; i <= n; ++i) {
        list.push_back({{"id", "u" + std::to_string(i)}, {"name", "N" + std::to_string(i)}, {"picture", "{}"}});
    }
    return list.dump();
}

// The bridge the sdk layer installs, with the hub's platform features system; the platform side answers
// the friend-list request with the list the case sets.
class SdkHooksFriendsTest : public sdktest::SdkTest {
protected:
    void Configure(engine::RuntimeConfig& config) override {
        SdkTest::Configure(config);
        // The handler reads `answer` when the request arrives, not when it is installed, so a test
        // can choose a new list before each request.
        host->On(kActivity, "ClientToSDK", [this](const engine::PlatformCall& call) {
            if (call.args && !call.args->empty()) {
                // The operation's name is the first argument. std::get_if gives null for another
                // type, so requests of a different shape are passed over.
                if (auto* op = std::get_if<std::string>(&call.args->front()); op && *op == "GetFBFriends") {
                    engine::ScriptedPlatformHost::Answer(0, SdkHooks::kCallbackObject, "CallbackByCallFunction",
                                                         kFriendsAnswer + answer);
                }
            }
            // Every request returns an empty value; the friend list travels only through the
            // callback above.
            return engine::PlatformValue();
        });
    }
    void SetUp() override {
        SdkTest::SetUp();
        // The answers arrive at the bridge's receiving object.
        Quorvan::QuorvanSDK::QuorvanSDK::Instance();
        QuorvanSDKCallBack::Ensure();
    }
    // The launch's implementer, not a double.
    SdkHooks& Sdk() {
        SdkHooks& sdk = AppHook<SdkHooks>::Current();
        EXPECT_NE(dynamic_cast<SdkBridgeHooks*>(&sdk), nullptr);
        return sdk;
    }
    // Asks for the list and lets the platform's answer arrive.
    void AskFriends(const std::string& json) {
        // Has to be set before the request, because the scripted platform reads it while handling
        // that request.
        answer = json;
        Sdk().GetFBFriends();
        Frames(2);
    }
    std::vector<std::string> IdsOfPage(int page) {
        std::vector<std::string> ids;
        for (const auto& f : Sdk().GetFBFriendsByPage(page)) ids.push_back(f.id);
        return ids;
    }
    // The arguments of the last request of `operation`.
    std::vector<std::string> LastArgs(const std::string& operation) const {
        // Each match overwrites the one before, so the latest request wins; without a match the
        // result is empty.
        std::vector<std::string> out;
        for (const auto& call : host->CallsTo(kActivity, "ClientToSDK")) {
            // The second argument is read below, so requests with fewer than two are skipped
            // first.
            if (!call.args || call.args->size() < 2) continue;
            auto* op = std::get_if<std::string>(&(*call.args)[0]);
            auto* args = std::get_if<std::vector<std::string>>(&(*call.args)[1]);
            if (op && *op == operation && args) out = *args;
        }
        return out;
    }

    std::string answer;
};

TEST_F(SdkHooksFriendsTest, TheAnsweredListIsPagedByEightWithClampedPages) {
    EXPECT_EQ(Sdk().PageTotal(), 0) << "no list yet";
    EXPECT_TRUE(Sdk().GetFBFriendsByPage(1).empty());
    // Pages hold eight, rounded up: 12 friends make two pages, the second with u9 to u12, and 40
    // make five. A page outside the range moves to the nearest one, so 7 of 2 shows page 2 and 0
    // shows page 1. No friends means no pages and an empty result.
    const struct {
        int friends;
        int pages;
        int page;
        std::vector<std::string> ids;
    } cases[] = {
        {8, 1, 1, {"u1", "u2", "u3", "u4", "u5", "u6", "u7", "u8"}},
        {12, 2, 2, {"u9", "u10", "u11", "u12"}},
        {12, 2, 7, {"u9", "u10", "u11", "u12"}},
        {40, 5, 5, {"u33", "u34", "u35", "u36", "u37", "u38", "u39", "u40"}},
        {40, 5, 0, {"u1", "u2", "u3", "u4", "u5", "u6", "u7", "u8"}},
        {0, 0, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.friends) + " friends, page " + std::to_string(c.page));
        // All rows share one fixture, so each new answer must replace the previous list
        // completely; 40 friends followed by none has to end at zero pages.
        AskFriends(FriendsJson(c.friends));
        EXPECT_EQ(Sdk().PageTotal(), c.pages);
        EXPECT_EQ(IdsOfPage(c.page), c.ids);
    }
}

TEST_F(SdkHooksFriendsTest, APageKeptByTheCallerSurvivesTheNextCall) {
    AskFriends(FriendsJson(12));
    // Held as a value across the next call. Were the pages served from one shared buffer, asking
    // for page 2 would leave its four friends here instead of u1 to u8.
    const std::vector<FBFriendInfo> first = Sdk().GetFBFriendsByPage(1);
    const std::vector<FBFriendInfo> second = Sdk().GetFBFriendsByPage(2);
    ASSERT_EQ(first.size(), 8u);
    EXPECT_EQ(first.front().id, "u1");
    EXPECT_EQ(first.front().name, "N1");
    EXPECT_EQ(second.size(), 4u);
}

TEST_F(SdkHooksFriendsTest, TheActionsRunOnEachListAndAListThatDoesNotReadIsNone) {
    int runs = 0;
    // Named because the same action is needed again for the removal at the end.
    const Callback<> action([&runs] { ++runs; });
    Sdk().AddFBFriendCallback(action);
    EXPECT_TRUE(Sdk().HasFBFriendCallback());
    AskFriends(FriendsJson(9));
    EXPECT_EQ(runs, 1);
    // Nine friends need a second page. The checks below use this 2 as the sign that the list is
    // still the old one.
    EXPECT_EQ(Sdk().PageTotal(), 2);

    // One entry that is no friend record fails the whole list: the previous list stays and nothing runs.
    const char* unreadable[] = {
        R"([{"id":"a","name":"A","picture":"{}"},{"id":7,"name":"B"}])",
        R"([{"id":"a","name":"A","picture":"{}"},"x"])",
        "not json",
        R"({"id":"a"})",
    };
    for (const char* text : unreadable) {
        SCOPED_TRACE(text);
        AskFriends(text);
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(Sdk().PageTotal(), 2) << "the previous list stays";
    }
    EXPECT_TRUE(Logged("解析Json出现错误"));

    // Sent directly, since the scripted platform answers with Success only. The 20 friends would
    // make three pages, so a count still at 2 proves that the list was not taken.
    engine::ScriptedPlatformHost::Answer(0, SdkHooks::kCallbackObject, "CallbackByCallFunction",
                                         "CallFunctionCallback_GetFBFriendsCallback_Fail_" + FriendsJson(20));
    Frames(2);
    EXPECT_EQ(runs, 1) << "a failed answer is no list";
    EXPECT_EQ(Sdk().PageTotal(), 2);

    Sdk().RemoveFBFriendCallback(action);
    EXPECT_FALSE(Sdk().HasFBFriendCallback());
    // Without an action the list is still read: three friends bring the count down to one page
    // while `runs` stays at 1.
    AskFriends(FriendsJson(3));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Sdk().PageTotal(), 1);
}

TEST_F(SdkHooksFriendsTest, ChosenIdsAreUniqueAndTheInvitationCarriesThemAsAJsonArray) {
    EXPECT_FALSE(Sdk().isFacebookChannel());
    Sdk().AddFriend("u1");
    Sdk().AddFriend("u2");
    // Choosing u1 again adds nothing and does not move it, and removing u9, which was never
    // chosen, changes nothing either.
    Sdk().AddFriend("u1");
    Sdk().RemoveFriend("u9");
    EXPECT_EQ(Sdk().FriendUserIds(), (std::vector<std::string>{"u1", "u2"}));
    Sdk().InviteFBFriend(Sdk().FriendUserIds());
    // Two arguments leave: the invitation text in the current language, and all ids together in
    // one string written as a JSON array.
    EXPECT_EQ(LastArgs("InviteFBFriend"),
              (std::vector<std::string>{LanguageTool::GetTextByKey("brul_好友邀请内容"), R"(["u1","u2"])"}));
    EXPECT_EQ(Sdk().FriendUserIds().size(), 2u) << "kept after sending";
    Sdk().RemoveFriend("u1");
    EXPECT_EQ(Sdk().FriendUserIds(), std::vector<std::string>{"u2"});
}

TEST_F(SdkHooksFriendsTest, CurrencySymbolsOfTheKnownCodesAndNoneForOthers) {
    SdkHooks& sdk = Sdk();
    // Codes match exactly, capitals included: USD gives a dollar sign, while usd, like an unknown
    // or empty code, gives an empty text.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"USD", "$"},           {"RMB", "\u00A5"}, {"JPY", "J\uFFE5"}, {"EUR", "\u20AC"},
        {"THB", "\u0E3F"},     {"IDR", "Rp"},      {"RUB", "\u20BD"}, {"usd", ""},
        {"XYZ", ""},            {"", ""},
    };
    for (const auto& [code, symbol] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(sdk.GetCurrencyCode(code), symbol);
    }
    // Looked up once after the loop, so it shows that a code without a symbol is reported, not
    // which one.
    EXPECT_TRUE(console->Contains("尚未收录该货币码，请添加"));
}

}  // namespace SdkBridgeHooks_test
