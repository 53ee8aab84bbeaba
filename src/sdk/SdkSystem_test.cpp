/*
 * Drives SdkSystem through its public methods and checks the traces they leave: its fields, the
 * network messages in CallLog, the console lines, and the calls recorded by the shop, tips, popups
 * and host members of the SdkTest fixture. Table-driven tests reuse one system for all their rows,
 * so each row sets every input it depends on and clears the recorders it reads. Where a test looks
 * for a message or platform call after some setup, it empties the log first, so a match can only
 * come from the step under test. The last test reads the same state through SdkHook instead of the
 * system itself.
 */
#include "sdk/SdkSystem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "foundation/EventManager.h"
#include "net/hooks/SdkHook.h"
#include "foundation/UIEventDefine.h"
#include "protocol/qq/QQMessages.h"
#include "support/sdk/SdkTestSupport.h"

namespace SdkSystem_test {

using sdktest::SdkTest;

using SdkSystemTest = SdkTest;

// Each id is the friend's index in the list, so an expected id is also a position: with eight to a
// page, id "8" is the first friend of page 2. The last field of each record stays empty.
std::vector<FBFriendInfo> Friends(int n) {
    std::vector<FBFriendInfo> list;
    for (int i = 0; i < n; ++i) list.push_back({std::to_string(i), "F" + std::to_string(i), ""});
    return list;
}

// Compares whole log entries, so an id that merely begins with the wanted digits doesn't match. It
// tells whether the message was sent since the last CallLog::Clear, not how often.
bool Sent(std::int32_t id) {
    const auto& entries = CallLog::Entries();
    return std::find(entries.begin(), entries.end(), "Networker.SendMessage " + std::to_string(id)) != entries.end();
}

// Pages count from 1 and the total is rounded up: 17 friends give pages 0-7, 8-15 and a last page
// with only id 16. Page 5 is pulled down to 3, while 0 and -4 are pulled up to 1. An empty list
// has no pages at all, yet asking for page 1 still returns an empty list.
TEST_F(SdkSystemTest, FriendPagesHoldEightAndClampThePage) {
    struct Case {
        int friends;
        int page;
        int total;
        std::vector<std::string> firstAndLast;  // empty for an empty page
    };
    const Case cases[] = {
        {16, 2, 2, {"8", "15"}}, {17, 3, 3, {"16", "16"}}, {17, 5, 3, {"16", "16"}}, {17, 0, 3, {"0", "7"}},
        {17, -4, 3, {"0", "7"}}, {8, 1, 1, {"0", "7"}},    {0, 1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.friends) + " friends, page " + std::to_string(c.page));
        Sdk().RefresFBFriendList(Friends(c.friends));
        EXPECT_EQ(Sdk().PageTotal(), c.total);
        // Bound by reference so that the address check below means something; a copy would never
        // be tempList.
        const auto& page = Sdk().GetFBFriendsByPage(c.page);
        EXPECT_EQ(&page, &Sdk().tempList) << "the page is the system's own list";
        if (c.firstAndLast.empty()) {
            EXPECT_TRUE(page.empty());
        } else {
            // Stops the test here on an empty page, because front() and back() on an empty vector
            // are undefined.
            ASSERT_FALSE(page.empty());
            EXPECT_EQ(page.front().id, c.firstAndLast[0]);
            EXPECT_EQ(page.back().id, c.firstAndLast[1]);
            EXPECT_LE(page.size(), 8u);
        }
    }
    // No list received yet is a different state from an empty list, but paging treats both alike.
    Sdk().FBFreindList.reset();
    EXPECT_EQ(Sdk().PageTotal(), 0);
    EXPECT_TRUE(Sdk().GetFBFriendsByPage(1).empty());
}

// One arriving list runs the stored callback once and ends one waiting overlay. The chosen ids are
// separate from that list: "7" and "9" can be added although only ids 0 to 2 arrived.
TEST_F(SdkSystemTest, AFriendListRunsTheScreensCallbackAndEndsTheOverlay) {
    int runs = 0;
    Sdk().FBFriendCallback = Callback<>([&runs] { ++runs; });
    Sdk().RefresFBFriendList(Friends(3));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(tips->ends, 1);
    Sdk().AddFriend("7");
    Sdk().AddFriend("7");
    Sdk().AddFriend("9");
    // "7" was added twice, yet one removal leaves none behind; removing an id that isn't there
    // changes nothing.
    Sdk().RemoveFriend("7");
    Sdk().RemoveFriend("absent");
    EXPECT_EQ(Sdk().FriendUserIds, (std::vector<std::string>{"9"}));
    EXPECT_TRUE(Logged("  FriendUserIds 9"));
}

// A code without a symbol yields an empty string and a console line asking for it to be added.
// Lower-case "usd" counts as such a code.
TEST_F(SdkSystemTest, CurrencySymbolsAreExactAndCaseSensitive) {
    struct Case {
        const char* code;
        const char* symbol;
    };
    const Case cases[] = {{"USD", "$"},      {"RMB", "\u00A5"}, {"JPY", "J\uFFE5"}, {"EUR", "\u20AC"},
                          {"THB", "\u0E3F"}, {"IDR", "Rp"},     {"RUB", "\u20BD"},  {"usd", ""},
                          {"", ""},          {"GBP", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Without this, the line logged for one unknown code would still be found in the next row.
        console->Clear();
        EXPECT_EQ(SdkSystem::GetCurrencyCode(c.code), c.symbol);
        EXPECT_EQ(Logged("尚未收录该货币码，请添加"), std::string(c.symbol).empty());
    }
}

// An untaken reward gives the times as they are, 0 or 1 here. Once taken, 0 and 1 give day 0,
// while 2 and even -1 give day 1, so the result is not simply the times less one.
TEST_F(SdkSystemTest, TheAwardDayFollowsTheTimesAndTheTakenReward) {
    struct Case {
        int times;
        bool taken;
        int day;
    };
    const Case cases[] = {{0, false, 0}, {0, true, 0}, {1, false, 1}, {1, true, 0}, {2, true, 1}, {-1, true, 1}};
    for (const Case& c : cases) {
        Sdk().vipAwardTimes = c.times;
        Sdk().isGetVipReward = c.taken;
        EXPECT_EQ(Sdk().GetAwardDay(), c.day) << c.times << " " << c.taken;
    }
}

// Two positions open a button in their own shop, CardPackStore and Main touch neither the shops
// nor CloseAds, and None or an unlisted value such as 9 raises CloseAds. The pack id is stored in
// every case.
TEST_F(SdkSystemTest, AdvertButtonsFollowTheOfferedPosition) {
    std::vector<std::string> closes;
    EventManager::Instance().RegisterEventHandle(static_cast<std::int32_t>(UIEventDefine::CloseAds),
                                                 Callback<>([&closes] { closes.push_back("CloseAds"); }));
    struct Case {
        PlayAdsPosP pos;
        std::vector<std::string> shopCalls;
        std::size_t closeAds;
    };
    const Case cases[] = {
        {PlayAdsPosP::DustStore, {"CardsShop.OpenAds"}, 0},
        {PlayAdsPosP::MysteryStore, {"CardsOtherShop.OpenAds"}, 0},
        {PlayAdsPosP::CardPackStore, {}, 0},
        {PlayAdsPosP::Main, {}, 0},
        {PlayAdsPosP::None, {}, 1},
        {static_cast<PlayAdsPosP>(9), {}, 1},
    };
    // The buttons depend on a loaded video, so the table needs this set before its first row.
    Sdk().isLoadedAd = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pos));
        shop->calls.clear();
        closes.clear();
        Sdk().RefreshAdvertisementPos(c.pos, 12);
        EXPECT_EQ(shop->calls, c.shopCalls);
        EXPECT_EQ(closes.size(), c.closeAds);
        EXPECT_EQ(Sdk().NowAdsPackId, 12);
    }
    // Before a video has loaded nothing is shown, only logged.
    Sdk().isLoadedAd = false;
    shop->calls.clear();
    closes.clear();
    // The offer is remembered even though nothing is shown: PreLoadAdsCallback below opens the
    // DustStore button without being given the position again.
    Sdk().RefreshAdvertisementPos(PlayAdsPosP::DustStore, 3);
    EXPECT_TRUE(shop->calls.empty());
    EXPECT_TRUE(Logged("广告视频尚未加载完毕"));
    // A loaded video shows the pending offer's button.
    Sdk().PreLoadAdsCallback();
    EXPECT_EQ(shop->calls, (std::vector<std::string>{"CardsShop.OpenAds"}));
    // A watched video is reported, the offer cleared and the buttons hidden.
    CallLog::Clear();
    // The list of closes was emptied before the unloaded offer, so the single entry checked at the
    // end comes from the steps since then.
    Sdk().WatchAdsCallback();
    EXPECT_TRUE(Sent(133205));
    EXPECT_EQ(Sdk().NowAdsPos, PlayAdsPosP::None);
    EXPECT_EQ(Sdk().NowAdsPackId, -1);
    EXPECT_TRUE(Sdk().isLoadedAd);
    EXPECT_EQ(closes.size(), 1u);
}

// Becoming a member and taking the reward each raise one QQRewardRefresh, which makes the running
// count 1 and then 2.
TEST_F(SdkSystemTest, QQStateChangesBroadcastAndTheVipPurchaseShowsItsBox) {
    int refreshes = 0;
    EventManager::Instance().RegisterEventHandle(static_cast<std::int32_t>(UIEventDefine::QQRewardRefresh),
                                                 Callback<>([&refreshes] { ++refreshes; }));
    Sdk().ChangeQQStaus();
    EXPECT_TRUE(Sdk().isQQVip);
    EXPECT_EQ(refreshes, 1);
    // Must hold before boxes[0] is read, hence an assertion that ends the test.
    ASSERT_EQ(popups->boxes.size(), 1u);
    EXPECT_EQ(popups->boxes[0].title, "提示");
    EXPECT_EQ(popups->boxes[0].text, "恭喜你成为了尊贵的qq超级会员，赶快去领取丰厚奖励吧!");
    EXPECT_EQ(popups->boxes[0].mode, 1);

    auto award = std::make_shared<ResQQVipAwardResultMessage>();
    award->VipAwardTimes(2);
    // The times are taken over from the message, 2 here, and the reward is marked as taken in the
    // same call.
    Sdk().GetVipReward(award);
    EXPECT_TRUE(Sdk().isGetVipReward);
    EXPECT_EQ(Sdk().vipAwardTimes, 2);
    EXPECT_EQ(refreshes, 2);

    CallLog::Clear();
    // An svip of 0 takes the membership away again, and message 133203 goes out all the same.
    Sdk().GetQQVipCallback(0);
    EXPECT_FALSE(Sdk().isQQVip);
    EXPECT_TRUE(Sent(133203));
}

TEST_F(SdkSystemTest, AFinishedQQShareIsReportedAndClosesThePanel) {
    struct Panel : ShareToQQPanel {
        int closes = 0;
        void Close() override { ++closes; }
    };
    // The test keeps its own pointer, so the count can be read whatever the system does with its
    // share of the panel.
    auto panel = std::make_shared<Panel>();
    Sdk().shareToQQ = panel;
    CallLog::Clear();
    Sdk().ShareQQFinish();
    EXPECT_TRUE(Sent(133201));
    EXPECT_EQ(panel->closes, 1);
}

// Empty text leaves the stored data alone, whereas text that doesn't fit drops it. The bad texts
// are cut-off JSON, a number where a string belongs, an unknown key, a non-string inside bind, and
// an array in place of the object.
TEST_F(SdkSystemTest, DealThirdKeepsOldDataOnEmptyAndDropsItOnInvalid) {
    Sdk().DealThird(R"({"logintype":"fb","thirdtype":"2","bind":{"facebook":"f-1"}})");
    ASSERT_TRUE(Sdk().thirdData.has_value());
    EXPECT_EQ(Sdk().thirdData->bind.at("facebook"), "f-1");
    Sdk().DealThird("");
    ASSERT_TRUE(Sdk().thirdData.has_value()) << "an empty text changes nothing";
    EXPECT_EQ(Sdk().thirdData->logintype, "fb");
    for (const char* bad : {"{", R"({"logintype":1})", R"({"extra":"x"})", R"({"bind":{"a":1}})", "[]"}) {
        SCOPED_TRACE(bad);
        // Valid data is stored again before each bad text; otherwise only the first one would have
        // anything to drop.
        Sdk().DealThird(R"({"logintype":"fb"})");
        Sdk().DealThird(bad);
        EXPECT_FALSE(Sdk().thirdData.has_value());
    }
}

// Fills the account's fields with values other than their defaults, so each check after
// Initialization proves a reset.
TEST_F(SdkSystemTest, ANewLoginClearsThePreviousAccountsState) {
    SdkSystem::isHaveStorePermissions = true;
    SdkSystem& s = Sdk();
    s.RefresFBFriendList(Friends(3));
    s.GetFBFriendsByPage(1);
    s.AddFriend("1");
    s.PageNow = 2;
    s.DealThird(R"({"logintype":"fb"})");
    s.isGetVipReward = true;
    s.vipAwardTimes = 3;
    s.NowAdsPos = PlayAdsPosP::Main;
    s.NowAdsPackId = 4;
    s.Area = "泰国";
    s.LoginChannel = "OverSea";
    s.isBindChannel = true;
    s.isLoadedAd = true;
    // Leaves only what Initialization itself sends, which must be exactly one PreLoadAds.
    host->ClearCalls();
    s.Initialization();
    EXPECT_FALSE(s.FBFreindList.has_value());
    EXPECT_TRUE(s.tempList.empty());
    EXPECT_TRUE(s.FriendUserIds.empty());
    EXPECT_EQ(s.PageNow, 0);
    EXPECT_FALSE(s.thirdData.has_value());
    EXPECT_FALSE(s.isGetVipReward);
    EXPECT_EQ(s.vipAwardTimes, 0);
    EXPECT_EQ(s.NowAdsPos, PlayAdsPosP::None);
    EXPECT_EQ(s.NowAdsPackId, -1);
    EXPECT_EQ(s.Area, "");
    EXPECT_EQ(s.LoginChannel, "");
    EXPECT_FALSE(s.isBindChannel);
    EXPECT_FALSE(s.isLoadedAd);
    EXPECT_TRUE(SdkSystem::isHaveStorePermissions) << "the permission is the device's";
    EXPECT_EQ(SentCalls(), (std::vector<sdktest::Sent>{sdktest::Func("PreLoadAds")}));

    // Set again because the shut-down path is checked on its own: it clears the account too, but
    // must not ask the platform for anything.
    s.isQQVip = true;
    host->ClearCalls();
    s.UnInitialization();
    EXPECT_FALSE(s.isQQVip);
    EXPECT_TRUE(SentCalls().empty()) << "no preload at shut-down";
}

// The hook is fetched once and must follow every later change of the fields, so it reads them
// live. The row with three times and a taken reward gives day 1, not 2.
TEST_F(SdkSystemTest, TheMemberRewardFormReadsTheQQStateThroughTheLinkHook) {
    const auto hook = Hook<SdkHook>::Get();
    ASSERT_NE(hook, nullptr);
    struct Case {
        bool vip;
        bool taken;
        std::int32_t times;
        std::int32_t day;
    };
    for (const Case& c : {Case{false, false, 0, 0}, Case{true, false, 1, 1}, Case{true, true, 1, 0}, Case{true, true, 3, 1}}) {
        Sdk().isQQVip = c.vip;
        Sdk().isGetVipReward = c.taken;
        Sdk().vipAwardTimes = c.times;
        EXPECT_EQ(hook->isQQVip(), c.vip);
        EXPECT_EQ(hook->isGetVipReward(), c.taken);
        EXPECT_EQ(hook->vipAwardTimes(), c.times);
        EXPECT_EQ(hook->GetAwardDay(), c.day) << c.times << " " << c.taken;
    }
    // With the hub's field empty the hook still answers, and the answer is false.
    GameCenter::sdkSytem.reset();
    EXPECT_FALSE(hook->isQQVip()) << "without the system: not a member";
}

}  // namespace SdkSystem_test
