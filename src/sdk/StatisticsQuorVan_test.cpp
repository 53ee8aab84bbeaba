/*
 * Checks what the facade sends to the platform, comparing the recorded calls by name, arguments
 * and order. The advertising tests cover the choice of scene id and the effect of incomplete
 * configuration, which depends on ids being read once and kept until ResetStatics. Others check
 * the texts and player data the facade adds by itself. The last test enters through the registered
 * hooks, where raw numbers and names must be turned into the bridge's own values or be dropped
 * with an error.
 */
#include "sdk/StatisticsQuorVan.h"

#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/core/ClientSetting.h"
#include "app/hooks/SdkHooks.h"
#include "app/lobby/LobbyNeighbours.h"
#include "app/player/Player.h"
#include "net/hooks/SdkHook.h"
#include "support/sdk/SdkTestSupport.h"
#include "ui/lang/LanguageTool.h"

namespace StatisticsQuorVan_test {

using sdktest::Func;
using sdktest::Sent;
using sdktest::SdkTest;

using StatisticsTest = SdkTest;

// Matches a whole entry, not a part of one, so the arguments in the log must agree as well as the
// name.
bool Recorded(const std::string& entry) {
    const auto& entries = CallLog::Entries();
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

TEST_F(StatisticsTest, StartAdsChoosesTheSceneIdOfThePosition) {
    // Three different ids, so the id that arrives shows which entry was chosen.
    shoptest::GlobalRow(StatisticsQuorVan::kAdSceneRow, R"(["A","B","C"])");
    struct Case {
        PlayAdsPosP pos;
        const char* id;
        bool problem;
    };
    // The last two positions match no named case: each must report the problem and still use the
    // id of the main screen.
    const Case cases[] = {{PlayAdsPosP::Main, "A", false},         {PlayAdsPosP::CardPackStore, "B", false},
                          {PlayAdsPosP::DustStore, "C", false},    {PlayAdsPosP::MysteryStore, "C", false},
                          {PlayAdsPosP::None, "A", true},          {static_cast<PlayAdsPosP>(7), "A", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pos));
        // All three records are cleared on each pass, or an error or a music stop from an earlier
        // position would satisfy the checks of a later one.
        host->ClearCalls();
        console->Clear();
        CallLog::Clear();
        StatisticsQuorVan::StartAds(c.pos);
        EXPECT_EQ(SentCalls(), (std::vector<Sent>{Func("StartAds", {c.id})}));
        // The id must also be left in the features system, from where a later refusal is reported.
        EXPECT_EQ(Sdk().sceneId, c.id);
        EXPECT_EQ(console->Contains("广告出现了问题", engine::LogKind::Error), c.problem);
        EXPECT_TRUE(Recorded("AudioPlayer.Stop 2")) << "the music stops while the video plays";
    }
}

TEST_F(StatisticsTest, StartAdsWithoutRow52SendsAnEmptyIdAndAShortRowLeavesEntriesEmpty) {
    // No row exists at this point, yet the request still goes out, with an empty id.
    StatisticsQuorVan::StartAds(PlayAdsPosP::Main);
    EXPECT_EQ(SentCalls(), (std::vector<Sent>{Func("StartAds", {""})}));

    // The call above has already marked the ids as read, although it found no row. Without the
    // reset the row added next would not be looked at.
    StatisticsQuorVan::ResetStatics();
    // The object in second place is skipped and the third place is absent, so only the first id is
    // usable.
    shoptest::GlobalRow(StatisticsQuorVan::kAdSceneRow, R"(["A",{"x":1}])");
    host->ClearCalls();
    // These ask for the second, third and first entries in turn, which is why the two empty ids
    // come before "A".
    StatisticsQuorVan::StartAds(PlayAdsPosP::CardPackStore);
    StatisticsQuorVan::StartAds(PlayAdsPosP::DustStore);
    StatisticsQuorVan::StartAds(PlayAdsPosP::Main);
    EXPECT_EQ(SentCalls(), (std::vector<Sent>{Func("StartAds", {""}), Func("StartAds", {""}), Func("StartAds", {"A"})}));
    EXPECT_TRUE(console->Contains("t_global row 52 element 1 skipped", engine::LogKind::Error));
}

TEST_F(StatisticsTest, LoginSendsTheRequestBeforeItsMark) {
    StatisticsQuorVan::LoginOnClick();
    // The mark carries a bare text where the request carries a list, so it is written out by hand
    // and not through Func.
    EXPECT_EQ(SentCalls(), (std::vector<Sent>{Func("ReqLogin"), {"LogMark", "StartSDKLand", std::string()}}));
}

TEST_F(StatisticsTest, TheFacebookShareAndInvitationCarryTheirTexts) {
    SdkSystem::isHaveStorePermissions = true;
    StatisticsQuorVan::ShareToFacebook("/p/1.jpg");
    // The only difference between the two shares is this flag, so the text in the second one comes
    // from it.
    SdkSystem::isHaveStorePermissions = false;
    StatisticsQuorVan::ShareToFacebook("/p/2.jpg");
    StatisticsQuorVan::InviteFBFriend({"11", "12"});
    EXPECT_EQ(SentCalls(),
              (std::vector<Sent>{Func("share", {"facebook", "imagePath", "/p/1.jpg", ""}),
                                 Func("share", {"facebook", "imagePath", "/p/2.jpg",
                                                LanguageTool::GetTextByKey("brul_存储权限申请")}),
                                 Func("InviteFBFriend",
                                      {LanguageTool::GetTextByKey("brul_好友邀请内容"), R"(["11","12"])"})}));
}

TEST_F(StatisticsTest, GoGameMainSendsZeroGoldWithoutASaveRecord) {
    ClientSetting::Account = "acct";
    Player::Name = "P";
    // Removes any record left by the fixture, so the first call has to fall back to zero gold.
    Player::SaveData.reset();
    StatisticsQuorVan::GoGameMain();
    // Makes the record again and gives it an amount, so the second call shows that the gold is
    // read anew each time.
    Player::EnsureSaveData().Gold = 75;
    StatisticsQuorVan::GoGameMain();
    EXPECT_EQ(SentCalls(), (std::vector<Sent>{Func("GoGameMain", {"acct", "P", "0", "03/07/2026 23:30:00"}),
                                              Func("GoGameMain", {"acct", "P", "75", "03/07/2026 23:30:00"})}));
}

// The hooks the bridge registers: the app's operations and the protocol's marks reach the platform by
// member name; a value that is no member sends nothing.
TEST_F(StatisticsTest, TheRegisteredHooksGoThroughTheBridge) {
    SdkHooks& hooks = AppHook<SdkHooks>::Current();
    hooks.PayOnClick("USD", 4990000, "d", "i", "n", "", 1);
    hooks.AppFlyer(3, {"1"});
    // No statistic has this number, so nothing may be sent. The same holds for channel 5 and mark
    // 312 below.
    hooks.AppFlyer(99);
    hooks.BindAccount(0);
    hooks.BindAccount(5);
    hooks.GetThirdPartyProductPrices("印度尼西亚");
    hooks.ShowHelpShift("a", "1", "n", "GB");
    hooks.GetAccountBindStaus();
    AppHook<LobbyNeighbours>::Current().GetStorePermission();
    Hook<SdkHook>::Get()->LogMark(311, "");
    Hook<SdkHook>::Get()->LogMark(312, "");
    Hook<SdkHook>::Get()->LoginEventOnClick();
    const auto sent = SentCalls();
    // Twelve hook calls give ten sends: three are dropped for unknown values, and the login event
    // accounts for two. The assertion also guards the access to the first element below.
    ASSERT_EQ(sent.size(), 10u);
    // The payment is checked apart from the rest, and only for its third argument, which depends
    // on the area number passed in.
    const auto* pay = std::get_if<std::vector<std::string>>(&sent[0].second);
    ASSERT_NE(pay, nullptr);
    EXPECT_EQ(pay->at(2), "bluePay");
    // The remaining nine are compared as one list, so their order counts as well as their content.
    EXPECT_EQ(std::vector<Sent>(sent.begin() + 1, sent.end()),
              (std::vector<Sent>{{"StatisticEvent", "advanceddpack", std::vector<std::string>{"1"}},
                                 Func("BindAccount", {"facebook"}), Func("ReqPayList", {"IDR"}),
                                 Func("showHelpShift", {"a", "1", "n", "GB"}), Func("GetAccountBindStaus"),
                                 Func("GetStorePermission"), {"LogMark", "ConnectBeginSendMsg", std::string()},
                                 {"SetDatas", "DATA_LOGIN", std::string(R"({"serverno":"0"})")}, Func("LoginAnaly")}));
    EXPECT_TRUE(console->Contains("statistic 99 is no member", engine::LogKind::Error));
    EXPECT_TRUE(console->Contains("statistics mark 312 is no member", engine::LogKind::Error));

    // The protocol's records of the platform features system land in it.
    Hook<SdkHook>::Get()->Area("泰国");
    Hook<SdkHook>::Get()->isBindChannel(true);
    // The hook takes a plain number for the ad position; 3 must arrive as the mystery store.
    Hook<SdkHook>::Get()->SetNowAds(3, 41);
    EXPECT_TRUE(Sdk().isSoutheastAsia());
    EXPECT_TRUE(Sdk().isBindChannel);
    EXPECT_EQ(Sdk().NowAdsPos, PlayAdsPosP::MysteryStore);
    EXPECT_EQ(Sdk().NowAdsPackId, 41);
}

}  // namespace StatisticsQuorVan_test
