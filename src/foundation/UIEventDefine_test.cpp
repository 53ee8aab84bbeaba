/*
 * Pins the numeric values of event ids, so that a member that is moved, inserted or removed shows
 * up as a failing test. The table pairs each listed enumerator with its number written out as a
 * literal, and the first test walks it, checking values, row count and uniqueness. The second test
 * samples constants from three other id types instead of listing them in full. No clock, runtime
 * or shared state is involved; the table is constant, and the two tests can run in any order.
 */
#include "foundation/UIEventDefine.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "foundation/GameEventType.h"

namespace UIEventDefine_test {

// One row of the table below, filled by position: printable name, enumerator, expected number. The
// row at index i expects 200000 + i; UICURRENT_OPEN, for example, is at index 15 and expects
// 200015. A member added at the end of the enumeration needs a row with the next number, 200192,
// and the two counts of 192 in the first test raised to 193. The rows name the enumerators
// themselves, so renaming or deleting one in the header stops this table from compiling until its
// row follows.
struct Member {
    // Printed when the row fails and otherwise unused. Nothing compares it with the enumerator
    // beside it, so a copied row needs both changed by hand. It points at a string literal, which
    // lives as long as the program, so the row owns nothing. Odd spellings such as UICardUnlokShow
    // match the enumerator, so that a search for the name printed by a failure finds the member.
    const char* name;
    // Kept as the enumeration's own type, so a plain number put in this place does not compile;
    // the test converts it at the comparison.
    UIEventDefine value;
    // Written out in each row and not computed from the row's index. If the enumeration numbers
    // its members by counting up, one inserted in the middle raises those after it, and the rows
    // from that point on fail, which shows where the shift began.
    std::int32_t expected;
};

// Every member in declaration order with its value.
const Member kMembers[] = {
    {"Begin", UIEventDefine::Begin, 200000},
    {"CloseAllForm", UIEventDefine::CloseAllForm, 200001},
    {"CloseMainForm", UIEventDefine::CloseMainForm, 200002},
    {"CloseCurrentForm", UIEventDefine::CloseCurrentForm, 200003},
    {"ClearAllFormAsset", UIEventDefine::ClearAllFormAsset, 200004},
    {"UIMARQUEE_SHOWINFO", UIEventDefine::UIMARQUEE_SHOWINFO, 200005},
    {"UISYSTEMINFO_SHOWINFO", UIEventDefine::UISYSTEMINFO_SHOWINFO, 200006},
    {"UILOGINFORM_OPEN", UIEventDefine::UILOGINFORM_OPEN, 200007},
    {"UILOGINFORM_CLOSE", UIEventDefine::UILOGINFORM_CLOSE, 200008},
    {"UIENTERGAMEFORM_OPEN", UIEventDefine::UIENTERGAMEFORM_OPEN, 200009},
    {"UIENTERGAMEFORM_CLOSE", UIEventDefine::UIENTERGAMEFORM_CLOSE, 200010},
    {"UISERVERLISTFORM_OPEN", UIEventDefine::UISERVERLISTFORM_OPEN, 200011},
    {"UISERVERLISTFORM_CLOSE", UIEventDefine::UISERVERLISTFORM_CLOSE, 200012},
    {"UICREATEPLAYERFORM_OPEN", UIEventDefine::UICREATEPLAYERFORM_OPEN, 200013},
    {"UICREATEPLAYERFORM_CLOSE", UIEventDefine::UICREATEPLAYERFORM_CLOSE, 200014},
    {"UICURRENT_OPEN", UIEventDefine::UICURRENT_OPEN, 200015},
    {"UICURRENT_CLOSE", UIEventDefine::UICURRENT_CLOSE, 200016},
    {"UICURRENT_Remove", UIEventDefine::UICURRENT_Remove, 200017},
    {"UIHeartTesting", UIEventDefine::UIHeartTesting, 200018},
    {"UICloseMessageBox", UIEventDefine::UICloseMessageBox, 200019},
    {"UIStartCartoon", UIEventDefine::UIStartCartoon, 200020},
    {"UIResetTime", UIEventDefine::UIResetTime, 200021},
    {"UIPlayFinished", UIEventDefine::UIPlayFinished, 200022},
    {"UIReturnLand", UIEventDefine::UIReturnLand, 200023},
    {"UILOADINGFORM_UPDATEVALUE", UIEventDefine::UILOADINGFORM_UPDATEVALUE, 200024},
    {"UIActivation", UIEventDefine::UIActivation, 200025},
    {"UIUndoActivation", UIEventDefine::UIUndoActivation, 200026},
    {"UIHaveHead", UIEventDefine::UIHaveHead, 200027},
    {"UIChangeHead", UIEventDefine::UIChangeHead, 200028},
    {"UIRefreshHead", UIEventDefine::UIRefreshHead, 200029},
    {"UIRefreshHeadPreview", UIEventDefine::UIRefreshHeadPreview, 200030},
    {"UINationalFlagOpen", UIEventDefine::UINationalFlagOpen, 200031},
    {"UIChangePlayerLv", UIEventDefine::UIChangePlayerLv, 200032},
    {"SendGift", UIEventDefine::SendGift, 200033},
    {"GetMonthCardRefresh", UIEventDefine::GetMonthCardRefresh, 200034},
    {"UISignIn_Refresh", UIEventDefine::UISignIn_Refresh, 200035},
    {"UISignIn_Tip", UIEventDefine::UISignIn_Tip, 200036},
    {"UISignIn_Click", UIEventDefine::UISignIn_Click, 200037},
    {"UIGetPalyerStayDayAward", UIEventDefine::UIGetPalyerStayDayAward, 200038},
    {"UIPlayerStayDay", UIEventDefine::UIPlayerStayDay, 200039},
    {"UICurrency_Refresh", UIEventDefine::UICurrency_Refresh, 200040},
    {"UICardUnlockHint", UIEventDefine::UICardUnlockHint, 200041},
    {"UICardUnlokShow", UIEventDefine::UICardUnlokShow, 200042},
    {"Boon_Tip", UIEventDefine::Boon_Tip, 200043},
    {"FunctionOPenTip", UIEventDefine::FunctionOPenTip, 200044},
    {"ActiveTip", UIEventDefine::ActiveTip, 200045},
    {"UIBuildDeck", UIEventDefine::UIBuildDeck, 200046},
    {"UIRefreshRace", UIEventDefine::UIRefreshRace, 200047},
    {"UIOpenDeckManager", UIEventDefine::UIOpenDeckManager, 200048},
    {"UICloseDeckManager", UIEventDefine::UICloseDeckManager, 200049},
    {"LoginOut", UIEventDefine::LoginOut, 200050},
    {"UIPVE_Refresh", UIEventDefine::UIPVE_Refresh, 200051},
    {"UIPVEDungeonLife_Refresh", UIEventDefine::UIPVEDungeonLife_Refresh, 200052},
    {"UIPVEFailTime_Refresh", UIEventDefine::UIPVEFailTime_Refresh, 200053},
    {"UIPVEBuyOK_Refresh", UIEventDefine::UIPVEBuyOK_Refresh, 200054},
    {"UISelectDeck_Refresh", UIEventDefine::UISelectDeck_Refresh, 200055},
    {"OnConnect", UIEventDefine::OnConnect, 200056},
    {"ConnectError", UIEventDefine::ConnectError, 200057},
    {"UIConnect_Refresh", UIEventDefine::UIConnect_Refresh, 200058},
    {"OnDisconnect", UIEventDefine::OnDisconnect, 200059},
    {"PlayerDataRefresh", UIEventDefine::PlayerDataRefresh, 200060},
    {"UIBattleGuide", UIEventDefine::UIBattleGuide, 200061},
    {"UIFinishBattleGuide", UIEventDefine::UIFinishBattleGuide, 200062},
    {"UIEmail_Refresh", UIEventDefine::UIEmail_Refresh, 200063},
    {"UIEmail_Receive_Item", UIEventDefine::UIEmail_Receive_Item, 200064},
    {"UIEmail_Tips", UIEventDefine::UIEmail_Tips, 200065},
    {"UIShop_Refresh_Goods", UIEventDefine::UIShop_Refresh_Goods, 200066},
    {"UIShop_Refresh", UIEventDefine::UIShop_Refresh, 200067},
    {"UIShop_ResRecharge", UIEventDefine::UIShop_ResRecharge, 200068},
    {"UIShop_RefreshPrice", UIEventDefine::UIShop_RefreshPrice, 200069},
    {"UIShop_RefreshThirdPrice", UIEventDefine::UIShop_RefreshThirdPrice, 200070},
    {"UIShop_RefreshBuy_Goods", UIEventDefine::UIShop_RefreshBuy_Goods, 200071},
    {"UIShop_GiftBuy_Goods", UIEventDefine::UIShop_GiftBuy_Goods, 200072},
    {"UICardPackage_Buy", UIEventDefine::UICardPackage_Buy, 200073},
    {"UICardPackage_Tip", UIEventDefine::UICardPackage_Tip, 200074},
    {"UICardPackagePayTimes", UIEventDefine::UICardPackagePayTimes, 200075},
    {"UICardPackage_Refresh", UIEventDefine::UICardPackage_Refresh, 200076},
    {"UICardStatistics_Refresh", UIEventDefine::UICardStatistics_Refresh, 200077},
    {"UICardInfoOpen", UIEventDefine::UICardInfoOpen, 200078},
    {"UIOneKeyGroupCardSave", UIEventDefine::UIOneKeyGroupCardSave, 200079},
    {"UIRrefeshBuyInfo", UIEventDefine::UIRrefeshBuyInfo, 200080},
    {"UIIntegral_Refresh", UIEventDefine::UIIntegral_Refresh, 200081},
    {"UIRefreshPointCard", UIEventDefine::UIRefreshPointCard, 200082},
    {"UIRefreshScheduleTask", UIEventDefine::UIRefreshScheduleTask, 200083},
    {"UIRefreshDailyTask", UIEventDefine::UIRefreshDailyTask, 200084},
    {"UIRefreshWeekTask", UIEventDefine::UIRefreshWeekTask, 200085},
    {"UIReceiveTaskResult", UIEventDefine::UIReceiveTaskResult, 200086},
    {"UIRefreshTaskLiveness", UIEventDefine::UIRefreshTaskLiveness, 200087},
    {"UILivenessReward", UIEventDefine::UILivenessReward, 200088},
    {"UILivenessChange", UIEventDefine::UILivenessChange, 200089},
    {"UIRefreshAchievementTask", UIEventDefine::UIRefreshAchievementTask, 200090},
    {"UIDelectAchievement", UIEventDefine::UIDelectAchievement, 200091},
    {"UIReceiveAchievementResult", UIEventDefine::UIReceiveAchievementResult, 200092},
    {"UIRefreshPVEAchievementResult", UIEventDefine::UIRefreshPVEAchievementResult, 200093},
    {"UIRefreshPVERewardResult", UIEventDefine::UIRefreshPVERewardResult, 200094},
    {"UIBattleInitInfo", UIEventDefine::UIBattleInitInfo, 200095},
    {"UIBattleRoundStart", UIEventDefine::UIBattleRoundStart, 200096},
    {"UIBattleStart", UIEventDefine::UIBattleStart, 200097},
    {"UIPVEEnterFight", UIEventDefine::UIPVEEnterFight, 200098},
    {"UIDeployState", UIEventDefine::UIDeployState, 200099},
    {"UIDeployEndState", UIEventDefine::UIDeployEndState, 200100},
    {"UIDeployRemainingTime", UIEventDefine::UIDeployRemainingTime, 200101},
    {"UIOtherBurnCard", UIEventDefine::UIOtherBurnCard, 200102},
    {"UIBattleWaiting", UIEventDefine::UIBattleWaiting, 200103},
    {"UIBattleEntry", UIEventDefine::UIBattleEntry, 200104},
    {"UIBattleChaneCardEnd", UIEventDefine::UIBattleChaneCardEnd, 200105},
    {"UIBattleEnd", UIEventDefine::UIBattleEnd, 200106},
    {"UIOpenBattleVideo", UIEventDefine::UIOpenBattleVideo, 200107},
    {"UIBattleVideo", UIEventDefine::UIBattleVideo, 200108},
    {"UIBattleVideoInitInfo", UIEventDefine::UIBattleVideoInitInfo, 200109},
    {"UIBattleVideoList", UIEventDefine::UIBattleVideoList, 200110},
    {"UIBeginCD", UIEventDefine::UIBeginCD, 200111},
    {"UIBalloonVitality", UIEventDefine::UIBalloonVitality, 200112},
    {"UIBuyVitality", UIEventDefine::UIBuyVitality, 200113},
    {"UIRecoveryVitality", UIEventDefine::UIRecoveryVitality, 200114},
    {"BuyChallengeTimesResult", UIEventDefine::BuyChallengeTimesResult, 200115},
    {"UIPVEReward", UIEventDefine::UIPVEReward, 200116},
    {"UIRefreshScore", UIEventDefine::UIRefreshScore, 200117},
    {"UIRewardMessage", UIEventDefine::UIRewardMessage, 200118},
    {"UIRefreshRewardInfo", UIEventDefine::UIRefreshRewardInfo, 200119},
    {"UIPVPRefresh", UIEventDefine::UIPVPRefresh, 200120},
    {"UIPVPYuLeRefresh", UIEventDefine::UIPVPYuLeRefresh, 200121},
    {"UIPVPJiFenRefresh", UIEventDefine::UIPVPJiFenRefresh, 200122},
    {"UIPVPYuLeUp", UIEventDefine::UIPVPYuLeUp, 200123},
    {"UIPVPRaceRefresh", UIEventDefine::UIPVPRaceRefresh, 200124},
    {"UILamp_Refresh", UIEventDefine::UILamp_Refresh, 200125},
    {"UISocialReceiveWorldMsg", UIEventDefine::UISocialReceiveWorldMsg, 200126},
    {"UISocialReceiveFriendMsg", UIEventDefine::UISocialReceiveFriendMsg, 200127},
    {"UISocialRefreshFriendInfo", UIEventDefine::UISocialRefreshFriendInfo, 200128},
    {"UISocialDelFriend", UIEventDefine::UISocialDelFriend, 200129},
    {"UISocialReceiveChallenge", UIEventDefine::UISocialReceiveChallenge, 200130},
    {"UISocialCancelChallenge", UIEventDefine::UISocialCancelChallenge, 200131},
    {"UISocialReceivePVPMsg", UIEventDefine::UISocialReceivePVPMsg, 200132},
    {"UISocialReceiveMoreWorldMsg", UIEventDefine::UISocialReceiveMoreWorldMsg, 200133},
    {"UITreasuryPVPRefresh", UIEventDefine::UITreasuryPVPRefresh, 200134},
    {"UITreasuryPVPDiamondRefresh", UIEventDefine::UITreasuryPVPDiamondRefresh, 200135},
    {"UITreasuryPVPAdditionRefresh", UIEventDefine::UITreasuryPVPAdditionRefresh, 200136},
    {"UITreasuryPVPWin", UIEventDefine::UITreasuryPVPWin, 200137},
    {"UITreasuryPVPFail", UIEventDefine::UITreasuryPVPFail, 200138},
    {"UIStarOceanRefresh", UIEventDefine::UIStarOceanRefresh, 200139},
    {"UIStarOceanUnlock", UIEventDefine::UIStarOceanUnlock, 200140},
    {"UIStarPurchase", UIEventDefine::UIStarPurchase, 200141},
    {"UIMagicBoxRefresh", UIEventDefine::UIMagicBoxRefresh, 200142},
    {"UIMagicBoxFail", UIEventDefine::UIMagicBoxFail, 200143},
    {"UIMagicBoxVictory", UIEventDefine::UIMagicBoxVictory, 200144},
    {"UIMagicBoxSave", UIEventDefine::UIMagicBoxSave, 200145},
    {"UIMagicBoxOpen", UIEventDefine::UIMagicBoxOpen, 200146},
    {"UIMagicBoxJoin", UIEventDefine::UIMagicBoxJoin, 200147},
    {"UIRankListRefresh", UIEventDefine::UIRankListRefresh, 200148},
    {"UIRecordListRefresh", UIEventDefine::UIRecordListRefresh, 200149},
    {"UIRefreshGuildList", UIEventDefine::UIRefreshGuildList, 200150},
    {"UIRefreshGuildMembers", UIEventDefine::UIRefreshGuildMembers, 200151},
    {"UIGuildMemberHandlePanel", UIEventDefine::UIGuildMemberHandlePanel, 200152},
    {"UIGuildWaitJoinMemberPanel", UIEventDefine::UIGuildWaitJoinMemberPanel, 200153},
    {"UIGuildDeleteMember", UIEventDefine::UIGuildDeleteMember, 200154},
    {"UIRefreshGuildJoinMembers", UIEventDefine::UIRefreshGuildJoinMembers, 200155},
    {"UIGuildLvChange", UIEventDefine::UIGuildLvChange, 200156},
    {"UIGuildIcon", UIEventDefine::UIGuildIcon, 200157},
    {"UIGuildMemersCloseHandle", UIEventDefine::UIGuildMemersCloseHandle, 200158},
    {"UIGuildMembersCount", UIEventDefine::UIGuildMembersCount, 200159},
    {"UIGuildGetTaskAward", UIEventDefine::UIGuildGetTaskAward, 200160},
    {"UIRefreshBook", UIEventDefine::UIRefreshBook, 200161},
    {"UIWeekPVPRefresh", UIEventDefine::UIWeekPVPRefresh, 200162},
    {"UIHonorRefresh", UIEventDefine::UIHonorRefresh, 200163},
    {"UILookOtherRefresh", UIEventDefine::UILookOtherRefresh, 200164},
    {"UITourPush", UIEventDefine::UITourPush, 200165},
    {"QQRewardRefresh", UIEventDefine::QQRewardRefresh, 200166},
    {"RenameRefreshPlayerName", UIEventDefine::RenameRefreshPlayerName, 200167},
    {"UIRefreshBless", UIEventDefine::UIRefreshBless, 200168},
    {"UIRefreshBlessCard", UIEventDefine::UIRefreshBlessCard, 200169},
    {"GetFBFriend", UIEventDefine::GetFBFriend, 200170},
    {"CloseAds", UIEventDefine::CloseAds, 200171},
    {"UIRefreshRec", UIEventDefine::UIRefreshRec, 200172},
    {"UIRefreshLock", UIEventDefine::UIRefreshLock, 200173},
    {"UIRefreshRecCreate", UIEventDefine::UIRefreshRecCreate, 200174},
    {"UIRefreshRecCard", UIEventDefine::UIRefreshRecCard, 200175},
    {"UISplashWaitEnd", UIEventDefine::UISplashWaitEnd, 200176},
    {"UIGuildInfoRefresh", UIEventDefine::UIGuildInfoRefresh, 200177},
    {"UIGuildPlayerInfoRefresh", UIEventDefine::UIGuildPlayerInfoRefresh, 200178},
    {"UIGuildChatInfo", UIEventDefine::UIGuildChatInfo, 200179},
    {"UIGuildChallenge", UIEventDefine::UIGuildChallenge, 200180},
    {"UICancelGuildChallenge", UIEventDefine::UICancelGuildChallenge, 200181},
    {"UIGuildChallengeOver", UIEventDefine::UIGuildChallengeOver, 200182},
    {"UITimeOutGuildChallenge", UIEventDefine::UITimeOutGuildChallenge, 200183},
    {"UIGuildAccpetChallenge", UIEventDefine::UIGuildAccpetChallenge, 200184},
    {"UIGuildHonorList", UIEventDefine::UIGuildHonorList, 200185},
    {"UIGuildHonorReward", UIEventDefine::UIGuildHonorReward, 200186},
    {"UIGuildTaskReward", UIEventDefine::UIGuildTaskReward, 200187},
    {"UIGuildNotice", UIEventDefine::UIGuildNotice, 200188},
    {"UIGuildJobChanged", UIEventDefine::UIGuildJobChanged, 200189},
    {"UIGuildUpdateMeassage", UIEventDefine::UIGuildUpdateMeassage, 200190},
    {"UIBlessTip", UIEventDefine::UIBlessTip, 200191},
};

// Checks the table from several sides: its length, each row's number, the absence of repeats, four
// fixed members and two properties of the type. The order of the members is covered through their
// numbers, since the expected values rise by one from row to row.
TEST(UIEventDefineTest, AllMembersInOrder) {
    // Counts the table's rows, not the enumeration's members, so a member added without a row does
    // not change it. 200000 to 200191 inclusive makes 192. The ASSERT form ends the test here on a
    // mismatch, before the loop runs over a table of the wrong length.
    ASSERT_EQ(std::size(kMembers), 192u);
    // Collects the numeric values; a set keeps one copy of equal numbers, so its final size is the
    // number of different ids.
    std::set<std::int32_t> seen;
    for (const Member& m : kMembers) {
        // The EXPECT form lets the loop go on after a failure, so a single run lists all rows that
        // differ, each with its name. After a shift, the first name printed is the place to look.
        EXPECT_EQ(static_cast<std::int32_t>(m.value), m.expected) << m.name;
        // Stores the enumerator's actual number, not the expected one, so the size check below
        // speaks about the enumeration.
        seen.insert(static_cast<std::int32_t>(m.value));
    }
    // Catches what the row checks let pass: if one row were replaced by a full copy of another,
    // both copies would match their number and the length would still be 192, but the set would
    // hold 191 values.
    EXPECT_EQ(seen.size(), 192u);
    // This and the next three lines repeat the values at indexes 0, 15, 50 and 191 apart from the
    // table. An edit that changes the header and the table's numbers together would pass the loop
    // but still fail here if it moves one of these four.
    EXPECT_EQ(static_cast<std::int32_t>(UIEventDefine::Begin), 200000);
    EXPECT_EQ(static_cast<std::int32_t>(UIEventDefine::UICURRENT_OPEN), 200015);
    EXPECT_EQ(static_cast<std::int32_t>(UIEventDefine::LoginOut), 200050);
    // The last row of the table. With the first member at 200000 and 192 different values, it
    // closes the range at 200191; a member appended after it leaves this line valid.
    EXPECT_EQ(static_cast<std::int32_t>(UIEventDefine::UIBlessTip), 200191);
    // Evaluated by the compiler, so a change of the underlying type stops the build, not just the
    // test. With exactly this type the casts to std::int32_t above keep the value unchanged.
    static_assert(std::is_same_v<std::underlying_type_t<UIEventDefine>, std::int32_t>);
    // Holds for a scoped enumeration (enum class). Turning it into a plain enum would let its
    // members pass silently as numbers, and this line would then stop the build. It is also the
    // reason for the explicit casts in the checks above.
    static_assert(!std::is_convertible_v<UIEventDefine, std::int32_t>);
}

// Seven samples, not full lists: other members of these three types can change without a failure
// here. Nothing in this test compares ids between the types, and equal names do not mean equal
// numbers.
TEST(UIEventDefineTest, ConstantClassesAndGameEvents) {
    // Compared without a cast, as are the PreLoadEventDefine lines: these constants work as plain
    // numbers, unlike the enumerators of UIEventDefine and GameEventType.
    EXPECT_EQ(CoreEventDefine::EID_EVENT_CAMERAPITCH_CHANGED, 7);
    // The base lies well above the last UIEventDefine value in the table, 200191, so the two
    // ranges do not meet.
    EXPECT_EQ(PreLoadEventDefine::EID_BASE, 400000);
    // Eleven above the base.
    EXPECT_EQ(PreLoadEventDefine::PRELOAD_INIT_PROGRESS, 400011);
    // A hundred above the base, so the ids of this class do not all have to follow one another
    // closely; the two samples are 89 apart.
    EXPECT_EQ(PreLoadEventDefine::PRELOAD_GAMESTATE, 400100);
    // The name LoginOut exists in UIEventDefine too, with the number 200050. The two are different
    // types, so one cannot be passed where the other is expected without a cast, and the bare
    // number depends on which type it was taken from.
    EXPECT_EQ(static_cast<std::int32_t>(GameEventType::LoginOut), 8);
    // Shares its name with UIEventDefine's OnConnect in the same way: 5 here, 200056 there.
    EXPECT_EQ(static_cast<std::int32_t>(GameEventType::OnConnect), 5);
    // Directly follows LoginOut's 8, so a member inserted between the two would have to take a
    // number outside this run or make this line fail.
    EXPECT_EQ(static_cast<std::int32_t>(GameEventType::PlayerDeckSelected), 9);
}

}  // namespace UIEventDefine_test
