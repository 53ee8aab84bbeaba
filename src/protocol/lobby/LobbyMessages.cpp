/*
 * Adds the lobby's three requests to the catalogue; no handlers go with them.
 */
#include "protocol/lobby/LobbyMessages.h"

void RegisterLobbyMessages(MessageCatalogue& catalogue) {
    catalogue.AddRequest<ReqBooksYearMessage>();
    catalogue.AddRequest<ReqBindFaceBookMessage>();
    catalogue.AddRequest<ReqGuildDetailInfoMessage>();
}
