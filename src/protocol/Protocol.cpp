#include "protocol/Protocol.h"

#include "protocol/fight/FightMessages.h"
#include "protocol/fightrecord/FightRecordMessages.h"
#include "protocol/login/LoginMessages.h"
#include "protocol/match/MatchMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/system/ResHeartMessage.h"
#include "protocol/system/SystemMessages.h"
// Challenges, friends, chat, mail, account binding, books, guilds, cards and card packs.
#include "protocol/book/BookMessages.h"
#include "protocol/cardpack/CardPackMessages.h"
#include "protocol/cards/CardMessages.h"
#include "protocol/challenge/ChallengeMessages.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/friend/FriendMessages.h"
#include "protocol/guild/GuildMessages.h"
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
// the cumulative-recharge module
#include "protocol/sumactive/SumActiveMessages.h"
// the leaderboards
#include "protocol/rank/RankMessages.h"
// the marquee and guild-news module
#include "protocol/lamp/LampMessages.h"

namespace protocol {

void RegisterAll(MessageCatalogue& catalogue) {
    RegisterSystemMessages(catalogue);
    RegisterLoginMessages(catalogue);
    RegisterPlayerMessages(catalogue);
    RegisterFightMessages(catalogue);
    RegisterMatchMessages(catalogue);
    RegisterFightRecordMessages(catalogue);
    // Challenges, friends, chat, mail, account binding, books, guilds, cards and card packs.
    RegisterChallengeMessages(catalogue);
    RegisterFriendMessages(catalogue);
    RegisterChatMessages(catalogue);
    RegisterMailMessages(catalogue);
    RegisterQQMessages(catalogue);
    RegisterBookMessages(catalogue);
    RegisterGuildMessages(catalogue);
    RegisterCardMessages(catalogue);
    RegisterCardPackMessages(catalogue);
    // the economy, campaign, star-sea and PvP-mode modules
    RegisterTaskMessages(catalogue);
    RegisterHeadMessages(catalogue);
    RegisterSigninMessages(catalogue);
    RegisterCurrencyMessages(catalogue);
    RegisterBuffMessages(catalogue);
    RegisterShopMessages(catalogue);
    RegisterGiftMessages(catalogue);
    RegisterVitalityMessages(catalogue);
    RegisterPveMessages(catalogue);
    RegisterJifenMessages(catalogue);
    RegisterYuleMessages(catalogue);
    RegisterJinkuMessages(catalogue);
    RegisterZhousaiMessages(catalogue);
    RegisterMoheMessages(catalogue);
    RegisterXinghaiMessages(catalogue);
    RegisterRechargeMessages(catalogue);
    // the cumulative-recharge module
    RegisterSumActiveMessages(catalogue);
    // the leaderboards
    RegisterRankMessages(catalogue);
    // the marquee and guild-news module
    RegisterLampMessages(catalogue);
    // The heartbeat reply of module 100 stays with the heartbeat; registered here unless the system module
    // already did.
    if (!catalogue.FindResponse(ResHeartMessage::ID)) RegisterHeartMessages(catalogue);
}

void RegisterAll() {
    MessageCatalogue& catalogue = MessageCatalogue::Instance();
    if (catalogue.Empty()) RegisterAll(catalogue);
}

}  // namespace protocol
