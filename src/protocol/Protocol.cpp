#include "protocol/Protocol.h"

#include "protocol/fight/FightMessages.h"
#include "protocol/fightrecord/FightRecordMessages.h"
#include "protocol/lobby/LobbyMessages.h"
#include "protocol/login/LoginMessages.h"
#include "protocol/match/MatchMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/system/ResHeartMessage.h"
#include "protocol/system/SystemMessages.h"

namespace protocol {

void RegisterAll(MessageCatalogue& catalogue) {
    RegisterSystemMessages(catalogue);
    RegisterLoginMessages(catalogue);
    RegisterPlayerMessages(catalogue);
    RegisterFightMessages(catalogue);
    RegisterMatchMessages(catalogue);
    RegisterFightRecordMessages(catalogue);
    RegisterLobbyMessages(catalogue);
    // The heartbeat reply of module 100 stays with the heartbeat; registered here unless the system module
    // already did.
    if (!catalogue.FindResponse(ResHeartMessage::ID)) RegisterHeartMessages(catalogue);
}

void RegisterAll() {
    MessageCatalogue& catalogue = MessageCatalogue::Instance();
    if (catalogue.Empty()) RegisterAll(catalogue);
}

}  // namespace protocol
