// One round trip for every record and message class of the fight, match, login, player and replay
// modules and their shared records, and of the economy, campaign, star-sea and PvP-mode modules, and of the
// deck-saving, pack, shop, recharge, gift, cumulative-recharge, sign-in, head, buff and book messages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/FieldEquality.h"
#include "foundation/Hex.h"
#include "protocol/fight/FightMessages.h"
#include "protocol/fightrecord/FightRecordMessages.h"
#include "protocol/login/LoginMessages.h"
#include "protocol/match/MatchMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/records/PlayerRecords.h"
#include "protocol/records/ProtocolTestSupport.h"
#include "protocol/records/RewardRecords.h"
// challenges, friends, chat, marquee, mail, account binding, books, guilds, cards and card packs
#include "protocol/book/BookMessages.h"
#include "protocol/cardpack/CardPackMessages.h"
#include "protocol/cards/CardMessages.h"
#include "protocol/challenge/ChallengeMessages.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/friend/FriendMessages.h"
#include "protocol/guild/GuildMessages.h"
#include "protocol/lamp/LampRecords.h"
#include "protocol/mail/MailMessages.h"
#include "protocol/qq/QQMessages.h"
// the economy, campaign, star-sea and PvP-mode modules
#include "protocol/buff/BuffMessages.h"
#include "protocol/currency/CurrencyMessages.h"
#include "protocol/gift/GiftMessages.h"
#include "protocol/head/HeadMessages.h"
#include "protocol/jifen/JifenMessages.h"
#include "protocol/jinku/JinkuMessages.h"
#include "protocol/mohe/MoheMessages.h"
#include "protocol/pve/PveMessages.h"
#include "protocol/recharge/RechargeMessages.h"
#include "protocol/shop/ShopMessages.h"
#include "protocol/signin/SigninMessages.h"
#include "protocol/task/TaskMessages.h"
#include "protocol/vitality/VitalityMessages.h"
#include "protocol/xinghai/XinghaiMessages.h"
#include "protocol/yule/YuleMessages.h"
#include "protocol/zhousai/ZhousaiMessages.h"
// deck saving, card grants, packs, shops, recharge, gifts, cumulative recharge, sign-in, heads, buffs, books
#include "protocol/head/HeadRecords.h"
#include "protocol/records/BookRecords.h"
#include "protocol/records/GiftRecords.h"
#include "protocol/sumactive/SumActiveMessages.h"
// vitality, tasks and liveness, campaign progress, the ladder, the treasury, side modes and leaderboards
#include "protocol/rank/RankMessages.h"
#include "protocol/task/TaskRecords.h"
// mail results, friend, chat and duel replies, the marquee, guild replies, QQ and adverts
#include "protocol/guild/GuildReplyMessages.h"
#include "protocol/lamp/LampMessages.h"

namespace RoundTrip_test {

using prototest::Decode;
using prototest::Encode;
using prototest::FixtureFiller;

template <class T>
class RoundTripTest : public ::testing::Test {};

using AllClasses = ::testing::Types<
    // records
    ShowInfo, GuildHonorInfo, PlayerBriefInfo, RankInfo, HashMapBean, PlayerShowInfo, PlayerHonor, Reward, GoodsInfo,
    RechargeInfo, SumRechargeIndex, SumRechargeInfo, LivenessRewardInfo, BuffInfo, OperateInfo, Deploy, Card,
    BaseFighter, FightParameter, BoxerInfo, BoxerRoundInfo, ResultInfo, FightRecordInfo, RecordingInfo, RecordInfo,
    FightRecordStrInfo,
    // fight
    ResEnterFightMessage, ResBoxerInfoMessage, ResRoundInfoMessage, ResFightResultMessage, ResDeployInfoMessage,
    ResStartDeployMessage, ResChangeCardInfoMessage, ResFightStepMessage, ResReconnectFightMessage,
    ResStartRoundMessage, ResStartChangeMessage, ResDeployedMessage, ResChangeCardMessage, ReqDeployMessage,
    ReqSurrenderMessage, ReqPlayFinishMessage, ReqChangeCardMessage, ReqFightLoadFinishMessage,
    ReqOpponentSurrenderMessage, ReqSaveFightLogMessage,
    // match
    ReqMatchPvpMessage, ResMatchPvpMessage, ResMatchFailedMessage, ResMatchMessage, ResJoinFailedMessage,
    // login
    ReqStartOnlineMessage, ReqStopOnlineMessage, ResLoginUserSuccessMessage, ResQuitPlayerMessage, ResSubstituteMessage,
    ReqLoginUserMessage, ReqQuitPlayerMessage, ReqSetPlayerNameMessage, ReqLoginUserForSDKMessage,
    // player
    ResPlayerBaseInfoMessage, ResPlayerNewbieInfoMessage, ResPlayerHonorMessage, ResLookOtherMessage,
    ReqSetPlayerCountryMessage, ReqSetPlayerEmailMessage, ReqLoadMainFinishMessage, ReqNewRateMessage,
    ReqPlayerHonorMessage, ReqShareMessage, ReqUnlockRateMessage, ReqLookOtherMessage, ReqGiftsMessage,
    // replay
    ResFightRecordMessage, ResFightRecordListMessage, ReqFightRecordListMessage, ReqFightRecordMessage,
    // challenges, friends, chat, marquee, mail, account binding, books, guilds, cards and card packs
    ChallengerInfo, ChallengeInfo, ClientChallengeInfo, ReqChallengeMessage, ReqCancelChallengeMessage,
    ResChallengeMessage, ResChallengeErrorMessage, ResChallengeResultMessage, ResCancelChallengeMessage,
    ResChallengeOverdueMessage, ResChallengeFightResultMessage, FriendInfo, ReqAddFriendMessage,
    ReqAddFriendByNameMessage, ReqDelFriendMessage, ResDelFriendMessage, ChatInfo, ClientChatInfo, ReqChatMessage,
    ResChatsMessage, ResChatMessage, LampMessageInfo, MailInfo, ReqGetMailItemsMessage, ReqDeleteMailMessage,
    ReqBatchGetMailItemsMessage, ReqBatchDeleteMailMessage, ResFaceBookInfoMessage, ResFaceBookBindResultMessage,
    ReqBindFaceBookMessage, ReqBooksYearMessage, GuildBriefInfo, GuildHonourRecordInfo, GuildAchievementInfo, GuildInfo,
    GuildMemberInfo, GuildApplicationInfo, GuildInvitationInfo, GuildSearchResultInfo, GuildActionInfo,
    GuildTaskContributeInfo, GuildTaskInfo, GuildOfflineOperationInfo, ReqGuildsMessage, ReqCreateGuildMessage,
    ReqApplyGuildMessage, ReqInviteMessage, ReqGuildDetailInfoMessage, ReqChangeJobMessage, ReqGuildMembersMessage,
    ReqAgreeApplicationMessage, ReqGuildTasksMessage, ReqGuildApplicationsMessage, ReqGuildTaskRewardMessage,
    ReqGuildHonourRewardsMessage, ReqGetHonourRewardMessage, ResNewInvitationMessage, ResNewApplicationMessage,
    ResNewBossNameMessage, ResContributeRefreshMessage, CardGroupInfo, DefalutCardGroupInfo, CardLibInfo,
    CardStatisticsInfo, ReqCreateCardGroupMessage, ReqDeleteCardGroupMessage, ReqCopyCardGroupMessage,
    ReqCardStatisticsMessage, ResCardGroupInfoMessage, ResCardLibInfoMessage, ResCreateCardGroupResultMessage,
    ResDeleteCardGroupResultMessage, ResNewCardsMessage, ResCopyCardGroupInfoMessage, ResCardStatisticsMessage,
    ResCardStatisticsListMessage, CardPackageInfo, CardPackageCanBuyInfo, CardPackagePayInfo, CardPointRewardInfo,
    ReqBuyCardPackageMessage, ReqCardPackageTimesMessage, ReqCardPointRewardMessage, ResCardPackagesMessage,
    ResCardPackageTimesMessage, ResCardPointRewardsMessage, ResCardPointRewardMessage,
    // the economy, campaign, star-sea and PvP-mode modules
    ResChangePlayerNameMessage, ReqChangePlayerNameMessage, ReqChangeMsgPushMessage, ResDeleteTaskMessage,
    ResDelHeadMessage, ReqDealSignMessage, ReqGetStayRewardMessage, ResCurrencyChangeMessage, ResDelBuffMessage,
    ReqBuyGoodsMessage, ReqHotCardShopMessage, ReqGiftRewardMessage, ReqGetVitalityBalloonMessage,
    ReqBuyVitalityMessage, ResVitalityMessage, ReqBuyRechargeMessage, ReqDelRechargeMessage, DungeonFailInfo,
    BarrierInfo, ResChallengeBattleMessage, ResChallengeBattleResultMessage, ResDungeonFailTimesMessage,
    ReqChallengeBattleMessage, ReqEnterBattleMessage, ReqBuyBattleMessage, ReqDungoenFailTimesMessage,
    ReqDungeonFailTimesMessage, ReqBuyChallengeTimeMessage, MatchInfo, ResEnterPvpTimeMessage, ResEnterPvpMessage,
    ResCancelMatchPvpMessage, ReqEnterPvpMessage, ReqCancelMatchPvpMessage, ResChallengeXinghaiBarrierMessage,
    ResChallengeXinghaiBarrierResultMessage, ResXinghaiBarriersMessage, ResXinghaiEnterInfoMessage,
    ResXinghaiEnterResultMessage, ReqChallengeXinghaiBarrierMessage, ReqEnterXinghaiMessage,
    ReqBuyXinghaiTicketMessage, ReqJifenScoreMessage, ReqJifenScoreRewardInfoMessage, ReqJifenScoreRewardMessage,
    ReqBuyJifenFightTimesMessage, ResYuleWinTimesMessage, ResYuleRewardMessage, ResYuleLevelRewardMessage,
    ReqJinkuTurnTimesMessage, ReqJinkuGetGoldMessage, ResZhousaiWinTimesMessage, ResZhousaiRewardMessage,
    ResMoheWinTimesMessage, ResMoheRewardMessage, ResMoheCompleteVictoryRewardMessage, ResOpenMoheFailMessage,
    ResDrawMoheFailMessage,
    // deck saving, card grants, packs, shops, recharge, gifts, cumulative recharge, sign-in, heads, buffs, books
    GiftInfo, HeadInfo, BookInfo, BooksInfo, ReqSetCardGroupNameMessage, ReqSetCardGroupMessage, ReqShowNewCardMessage,
    ReqUnlockRecommendGroupMessage, ResSetCardGroupNameResultMessage, ResSetCardGroupResultMessage, ResAddCardMessage,
    ResBuyCardPackageMessage, ResHalfPackageMessage, ResUpdatePackageCanbuyMessage, ReqShopRefreshTimesMessage,
    ReqShopRefreshMessage, ResGoodsMessage, ResShopRefreshTimesMessage, ResShopRefreshResultMessage,
    ResBuyGoodsResultMessage, ReqRechargesMessage, ResRechargeMessage, ResRechargesMessage, ResBuyRechargeMessage,
    ResGiftsMessage, ResGiftMessage, ResGiftRewardMessage, ReqSumActiveRewardMessage, ResSumActiveMessage,
    ResSumActiveRewardMessage, ResSigninInfoMessage, ResSigninRewardMessage, ResGetStayRewardResultMessage,
    ReqSetHeadMessage, ResHeadInfoMessage, ResAddHeadMessage, ResSetHeadResultMessage, ResAddBuffMessage,
    ResBuffMessage, ResBooksMessage,
    // vitality, tasks and liveness, campaign progress, the ladder, the treasury, side modes and leaderboards
    ResVitalityChangeMessage, ResVitalityBalloonMessage, ResBuyVitalityMessage, TaskInfo, ResTaskInfoMessage,
    ResTaskChangeMessage, ResTaskRewardMessage, ResLivenessMessage, ResLivenessRewardMessage, ResLivenessChangeMessage,
    ReqTaskRewardMessage, ReqLivenessMessage, ReqLivenessRewardMessage, BattleInfo, ResBattlesMessage,
    ResBuyBattleMessage, ResBuyChallengeTimesResultMessage, ResJifenScoreMessage, ResJifenRewardMessage,
    ResJifenScoreResetMessage, ResJifenScoreRewardInfoMessage, ResJifenScoreRewardMessage, ResJifenInfoMessage,
    ResBuyJifenFightTimesResultMessage, ResBuyJifenFightTimesInfoMessage, ResJinkuWinTimesMessage,
    ResJinkuRewardMessage, ResJinkuCompleteVictoryRewardMessage, ResJinkuTurnTimesResultMessage,
    ResJinkuGetGoldResultMessage, ReqJinkuWinTimesMessage, ReqYuleWinTimesMessage, ReqZhousaiWinTimesMessage,
    ReqMoheWinTimesMessage, ReqMoheOpenMessage, ReqMoheDrawMessage, ReqMoheSaveMessage, ResSaveMoheFailMessage,
    ReqXinghaiEnterInfoMessage, ReqRanksMessage, ResRanksMessage, ReqRecordsMessage, ResRecordsMessage,
    // mail results, friend, chat and duel replies, the marquee, guild replies, QQ and adverts
    ResMailsMessage, ResAddMailMessage, ResGetMailItemsMessage, ResBatchGetMailItemsMessage,
    ResBatchDeleteMailsMessage, ReqReadMailMessage, ResFriendsMessage, ResAddFriendMessage, ResFriendInfoMessage,
    ResReadMoreChatsMessage, ReqReadChatMessage, ReqReadMoreChatMessage, ResRespondsChallengeErrorMessage,
    ResRefuseChallengeMessage, ReqRespondsChallengeMessage, ReqRefuseChallengeMessage, ResLampMessage,
    ResGuildUpdatingsMessage, ResGuildsMessage, ResGuildsOperationResultMessage, ResInvitationsMessage,
    ResGuildInfoMessage, ResApplicationsMessage, ResJobChangedMessage, ResKickedMessage, ResPlayerGuildInfoMessage,
    ResMembersInfoMessage, ResJoinGuildMessage, ResAppliedIdsMessage, ResRejectedMessage, ReqQuitGuildMessage,
    ReqUpdateGuildInfoMessage, ReqNewBossNameMessage, ResGuildTasksMessage, ResGuildTaskRewardMessage,
    ResGuildHonourRewardsMessage, ResGetHonourRewardMessage, ResGuildLevelChangeMessage,
    ResPlayerContributeChangeMessage, ResGuildUpdatingMessage, ResGuildRedPointMessage, ResPlayerHonorChangeMessage,
    ResGuildActionNoticeMessage, ReqQQShareMessage, ReqQQVipAwardMessage, ReqQQInfoMessage,
    ReqReadAdvertisementMessage, ResQQInfoMessage, ResQQVipAwardResultMessage, ResAdvertisementRefreshMessage,
    ResAdvertisementInfoMessage, ResReadADResultMessage>;

TYPED_TEST_SUITE(RoundTripTest, AllClasses);

// Filled with distinct values: the bytes read back give an equal record, which writes the same bytes,
// and nothing is left over. A second fill from another start must differ, or the comparison saw nothing.
TYPED_TEST(RoundTripTest, EncodesDecodesAndEncodesTheSameBytes) {
    for (std::size_t listLength : {std::size_t{2}, std::size_t{0}}) {
        SCOPED_TRACE("list length " + std::to_string(listLength));
        TypeParam original;
        FixtureFiller::Fill(original, listLength);
        const std::vector<std::uint8_t> bytes = Encode(original);

        TypeParam read;
        // Lists of the decoded record start non-empty, so a count of 0 must leave them empty.
        FixtureFiller::Fill(read, 1, 5000);
        ASSERT_EQ(Decode(bytes, read), 0) << hex::ToHex(bytes);
        EXPECT_EQ(FieldDiff(original, read), "") << hex::ToHex(bytes);
        EXPECT_EQ(Encode(read), bytes);
        EXPECT_EQ(read.ToString(), original.ToString());

        TypeParam other;
        FixtureFiller::Fill(other, listLength, 9000);
        if (listLength > 0 && !bytes.empty()) {
            EXPECT_NE(FieldDiff(original, other), "");
        }
    }
}

// The fields of a record that a fresh one must hold empty: a nested record that is not none, a list
// that is not empty.
class NotEmpty : public FieldVisitor<NotEmpty> {
public:
    static constexpr bool Accepts(FieldKind) { return true; }
    template <FieldKind K, class T>
    void Field(const FieldInfo& info, T& value) {
        if constexpr (K == FieldKind::Bean) {
            if (value) names.emplace_back(info.name);
        }
    }
    template <FieldKind E, class T>
    void ListField(const FieldInfo& info, std::vector<T>& list) {
        if (!list.empty()) names.emplace_back(info.name);
    }
    std::vector<std::string> names;
};

TYPED_TEST(RoundTripTest, ConstructorMakesEmptyListsAndNoNestedRecords) {
    TypeParam fresh;
    NotEmpty check;
    VisitFields(fresh, check);
    EXPECT_EQ(check.names, std::vector<std::string>{});
}

}  // namespace RoundTrip_test
