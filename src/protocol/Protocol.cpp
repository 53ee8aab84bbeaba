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
    // The heartbeat reply of module 100 stays with the heartbeat; registered here unless the system module
    // already did.
    if (!catalogue.FindResponse(ResHeartMessage::ID)) RegisterHeartMessages(catalogue);
}

void RegisterAll() {
    MessageCatalogue& catalogue = MessageCatalogue::Instance();
    if (catalogue.Empty()) RegisterAll(catalogue);
}

}  // namespace protocol
