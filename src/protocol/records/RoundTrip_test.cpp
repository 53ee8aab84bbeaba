// One round trip for every class of the shared records and the fight, match, login, player and replay
// messages.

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

namespace RoundTrip_test {

using CoreClasses = ::testing::Types<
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
    ResFightRecordMessage, ResFightRecordListMessage, ReqFightRecordListMessage, ReqFightRecordMessage>;

}  // namespace RoundTrip_test

namespace roundtrip {
// Core is the name prefix of these tests and must not be reused for another instantiation of
// RoundTripTest. The records come first in CoreClasses, at positions 0 (ShowInfo) to 25
// (FightRecordStrInfo), and the fight messages start at 26 with ResEnterFightMessage. Several of
// the records are also carried inside messages, so when a message and a low-numbered record fail
// together, look at the record first. The order has no effect on what is tested, only on the
// numbers in the test names, and a class listed twice would simply be tested twice.
INSTANTIATE_TYPED_TEST_SUITE_P(Core, RoundTripTest, RoundTrip_test::CoreClasses);
}  // namespace roundtrip
