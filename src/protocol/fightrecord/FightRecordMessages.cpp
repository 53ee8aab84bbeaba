#include "protocol/fightrecord/FightRecordMessages.h"

#include "protocol/fightrecord/FightRecordHandlers.h"

void RegisterFightRecordMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponse<ResFightRecordMessage, ResFightRecordHandler>();
    catalogue.AddResponse<ResFightRecordListMessage, ResFightRecordListHandler>();
    catalogue.AddRequest<ReqFightRecordListMessage>();
    catalogue.AddRequest<ReqFightRecordMessage>();
}
