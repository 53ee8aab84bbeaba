/*
 * Adds the module's responses by handler class and its requests by message class to the catalogue.
 */
#include "protocol/fightrecord/FightRecordMessages.h"

#include "protocol/fightrecord/FightRecordHandlers.h"

void RegisterFightRecordMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponses<ResFightRecordHandler, ResFightRecordListHandler>();
    catalogue.AddRequests<ReqFightRecordListMessage, ReqFightRecordMessage>();
}
