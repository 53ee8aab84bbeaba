// One round trip for every class of the vitality, task, campaign, ladder, treasury, side-mode and leaderboard
// messages, and the mail results, friend, chat and duel replies, the marquee, guild replies, QQ and adverts.

#include <gtest/gtest.h>

#include "protocol/book/BookMessages.h"
#include "protocol/buff/BuffMessages.h"
#include "protocol/cardpack/CardPackMessages.h"
#include "protocol/cards/CardMessages.h"
#include "protocol/challenge/ChallengeMessages.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/currency/CurrencyMessages.h"
#include "protocol/fight/FightMessages.h"
#include "protocol/fightrecord/FightRecordMessages.h"
#include "protocol/friend/FriendMessages.h"
#include "protocol/gift/GiftMessages.h"
#include "protocol/guild/GuildMessages.h"
#include "protocol/guild/GuildReplyMessages.h"
#include "protocol/head/HeadMessages.h"
#include "protocol/head/HeadRecords.h"
#include "protocol/jifen/JifenMessages.h"
#include "protocol/jinku/JinkuMessages.h"
#include "protocol/lamp/LampMessages.h"
#include "protocol/lamp/LampRecords.h"
#include "protocol/login/LoginMessages.h"
#include "protocol/mail/MailMessages.h"
#include "protocol/match/MatchMessages.h"
#include "protocol/mohe/MoheMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/pve/PveMessages.h"
#include "protocol/qq/QQMessages.h"
#include "protocol/rank/RankMessages.h"
#include "protocol/recharge/RechargeMessages.h"
#include "protocol/records/BookRecords.h"
#include "protocol/records/GiftRecords.h"
#include "protocol/records/PlayerRecords.h"
#include "support/ProtocolTestSupport.h"
#include "protocol/records/RewardRecords.h"
#include "support/RoundTripPattern.h"
#include "protocol/shop/ShopMessages.h"
#include "protocol/signin/SigninMessages.h"
#include "protocol/sumactive/SumActiveMessages.h"
#include "protocol/task/TaskMessages.h"
#include "protocol/task/TaskRecords.h"
#include "protocol/vitality/VitalityMessages.h"
#include "protocol/xinghai/XinghaiMessages.h"
#include "protocol/yule/YuleMessages.h"
#include "protocol/zhousai/ZhousaiMessages.h"

namespace RoundTripReplies_test {

using RepliesClasses = ::testing::Types<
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
    ResMailsMessage, ResAddMailMessage, ResGetMailItemsMessage, ResBatchGetMailItemsMessage, ResBatchDeleteMailsMessage,
    ReqReadMailMessage, ResFriendsMessage, ResAddFriendMessage, ResFriendInfoMessage, ResReadMoreChatsMessage,
    ReqReadChatMessage, ReqReadMoreChatMessage, ResRespondsChallengeErrorMessage, ResRefuseChallengeMessage,
    ReqRespondsChallengeMessage, ReqRefuseChallengeMessage, ResLampMessage, ResGuildUpdatingsMessage, ResGuildsMessage,
    ResGuildsOperationResultMessage, ResInvitationsMessage, ResGuildInfoMessage, ResApplicationsMessage,
    ResJobChangedMessage, ResKickedMessage, ResPlayerGuildInfoMessage, ResMembersInfoMessage, ResJoinGuildMessage,
    ResAppliedIdsMessage, ResRejectedMessage, ReqQuitGuildMessage, ReqUpdateGuildInfoMessage, ReqNewBossNameMessage,
    ResGuildTasksMessage, ResGuildTaskRewardMessage, ResGuildHonourRewardsMessage, ResGetHonourRewardMessage,
    ResGuildLevelChangeMessage, ResPlayerContributeChangeMessage, ResGuildUpdatingMessage, ResGuildRedPointMessage,
    ResPlayerHonorChangeMessage, ResGuildActionNoticeMessage, ReqQQShareMessage, ReqQQVipAwardMessage, ReqQQInfoMessage,
    ReqReadAdvertisementMessage, ResQQInfoMessage, ResQQVipAwardResultMessage, ResAdvertisementRefreshMessage,
    ResAdvertisementInfoMessage, ResReadADResultMessage>;

}  // namespace RoundTripReplies_test

namespace roundtrip {
// Instantiates the type-parameterised RoundTripTest suite once per class in the list. GoogleTest
// wants this macro in the namespace where the suite is declared, so it stands in roundtrip while
// the list keeps its own file-named namespace and needs the qualified name. The prefix has to
// differ from the Social and Core ones, or the generated names clash when they share a binary.
// Tests are numbered by position in the list: Replies/RoundTripTest/0 is ResVitalityChangeMessage
// and Replies/RoundTripTest/3 is TaskInfo, so a class inserted in the middle renumbers those after
// it and can upset saved test filters.
INSTANTIATE_TYPED_TEST_SUITE_P(Replies, RoundTripTest, RoundTripReplies_test::RepliesClasses);
}  // namespace roundtrip
