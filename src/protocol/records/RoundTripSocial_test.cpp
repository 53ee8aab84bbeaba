// One round trip for every class of the challenge, friend, chat, marquee, mail, account-binding, book, guild,
// card and card-pack records and messages.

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

namespace RoundTripSocial_test {

using SocialClasses = ::testing::Types<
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
    ResCardPackageTimesMessage, ResCardPointRewardsMessage, ResCardPointRewardMessage>;

}  // namespace RoundTripSocial_test

namespace roundtrip {
// A class gets its round trip by standing in SocialClasses; nothing finds classes by itself, so a
// new message or record of these families has to be added to the list by hand. Its header must be
// included above, because the suite's tests are compiled separately for each type. A failure names
// the position as well as the type: Social/RoundTripTest/0 is ChallengerInfo and
// Social/RoundTripTest/11 is FriendInfo, the first class after the eleven challenge ones. The
// macro stays in namespace roundtrip, beside the suite it names, and its prefix must stay unique
// among that suite's instantiations.
INSTANTIATE_TYPED_TEST_SUITE_P(Social, RoundTripTest, RoundTripSocial_test::SocialClasses);
}  // namespace roundtrip
