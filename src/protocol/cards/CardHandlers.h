#pragma once

#include "net/hooks/CardHook.h"
#include "protocol/cards/CardMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handlers of the card answers: the deck list, the collection and the new cards go to the card system
// (CardHook); the create and delete results show their failure boxes here.

FORWARD_HANDLER(ResCardGroupInfoHandler, ResCardGroupInfoMessage, CardHook, OnCardGroupInfo);
FORWARD_HANDLER(ResCardLibInfoHandler, ResCardLibInfoMessage, CardHook, OnCardLibInfo);

// Every result first reaches OnCreateReplyArrived; then 0 hands the deck on, a positive result shows the
// failure box, a negative one nothing.
RESPONSE_HANDLER(ResCreateCardGroupResultHandler, ResCreateCardGroupResultMessage);

// 0 removes the deck, a positive result shows the failure box, a negative one nothing.
RESPONSE_HANDLER(ResDeleteCardGroupResultHandler, ResDeleteCardGroupResultMessage);

RESPONSE_HANDLER(ResNewCardsHandler, ResNewCardsMessage);
FORWARD_HANDLER(ResCopyCardGroupInfoHandler, ResCopyCardGroupInfoMessage, CardHook, OnReqCopyDeckCallback);

// Broadcasts UICardStatistics_Refresh with the card's record.
RESPONSE_HANDLER(ResCardStatisticsHandler, ResCardStatisticsMessage);

// The list is decoded and dropped.
IGNORED_HANDLER(ResCardStatisticsListHandler, ResCardStatisticsListMessage);

// ---- deck saving, deck renames and granted cards ----

FORWARD_HANDLER(ResSetCardGroupNameResultHandler, ResSetCardGroupNameResultMessage, CardHook,
                OnReqChangeDeckNameCallback);

// 0 completes the save; any other result re-arms the deck editor's save and shows the failure box.
RESPONSE_HANDLER(ResSetCardGroupResultHandler, ResSetCardGroupResultMessage);

RESPONSE_HANDLER(ResAddCardHandler, ResAddCardMessage);
