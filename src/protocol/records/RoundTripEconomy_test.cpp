// One round trip for every class of the economy, campaign, star-sea and PvP-mode messages, and those of deck
// saving, packs, shops, recharge, gifts, cumulative recharge, sign-in, heads, buffs and books.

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

namespace RoundTripEconomy_test {

using EconomyClasses = ::testing::Types<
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
    ResXinghaiEnterResultMessage, ReqChallengeXinghaiBarrierMessage, ReqEnterXinghaiMessage, ReqBuyXinghaiTicketMessage,
    ReqJifenScoreMessage, ReqJifenScoreRewardInfoMessage, ReqJifenScoreRewardMessage, ReqBuyJifenFightTimesMessage,
    ResYuleWinTimesMessage, ResYuleRewardMessage, ResYuleLevelRewardMessage, ReqJinkuTurnTimesMessage,
    ReqJinkuGetGoldMessage, ResZhousaiWinTimesMessage, ResZhousaiRewardMessage, ResMoheWinTimesMessage,
    ResMoheRewardMessage, ResMoheCompleteVictoryRewardMessage, ResOpenMoheFailMessage, ResDrawMoheFailMessage,
    // deck saving, card grants, packs, shops, recharge, gifts, cumulative recharge, sign-in, heads, buffs, books
    GiftInfo, HeadInfo, BookInfo, BooksInfo, ReqSetCardGroupNameMessage, ReqSetCardGroupMessage, ReqShowNewCardMessage,
    ReqUnlockRecommendGroupMessage, ResSetCardGroupNameResultMessage, ResSetCardGroupResultMessage, ResAddCardMessage,
    ResBuyCardPackageMessage, ResHalfPackageMessage, ResUpdatePackageCanbuyMessage, ReqShopRefreshTimesMessage,
    ReqShopRefreshMessage, ResGoodsMessage, ResShopRefreshTimesMessage, ResShopRefreshResultMessage,
    ResBuyGoodsResultMessage, ReqRechargesMessage, ResRechargeMessage, ResRechargesMessage, ResBuyRechargeMessage,
    ResGiftsMessage, ResGiftMessage, ResGiftRewardMessage, ReqSumActiveRewardMessage, ResSumActiveMessage,
    ResSumActiveRewardMessage, ResSigninInfoMessage, ResSigninRewardMessage, ResGetStayRewardResultMessage,
    ReqSetHeadMessage, ResHeadInfoMessage, ResAddHeadMessage, ResSetHeadResultMessage, ResAddBuffMessage,
    ResBuffMessage, ResBooksMessage>;

}  // namespace RoundTripEconomy_test

namespace roundtrip {
// Runs the shared RoundTripTest suite once for each class in EconomyClasses, which mixes whole
// messages with plain records such as GiftInfo and BarrierInfo. The instantiation stands in
// namespace roundtrip because GoogleTest needs it in the namespace of the suite, so the list is
// named with its own namespace. "Economy" becomes part of the generated test names and must differ
// from the prefix of any other instantiation of this suite. A new class is covered only once it is
// added to the list. Both classes that share request id 118204 are listed, so each is exercised
// separately.
INSTANTIATE_TYPED_TEST_SUITE_P(Economy, RoundTripTest, RoundTripEconomy_test::EconomyClasses);
}  // namespace roundtrip
