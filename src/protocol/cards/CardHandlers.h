#pragma once

#include "protocol/cards/CardMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handlers of the card answers: the deck list, the collection and the new cards go to the card system
// (CardHook); the create and delete results show their failure boxes here.

class ResCardGroupInfoHandler : public SharedHandlerOf<ResCardGroupInfoMessage> {
public:
    void Action() override;
};

class ResCardLibInfoHandler : public SharedHandlerOf<ResCardLibInfoMessage> {
public:
    void Action() override;
};

// Every result first reaches OnCreateReplyArrived; then 0 hands the deck on, a positive result shows the
// failure box, a negative one nothing.
class ResCreateCardGroupResultHandler : public SharedHandlerOf<ResCreateCardGroupResultMessage> {
public:
    void Action() override;
};

// 0 removes the deck, a positive result shows the failure box, a negative one nothing.
class ResDeleteCardGroupResultHandler : public SharedHandlerOf<ResDeleteCardGroupResultMessage> {
public:
    void Action() override;
};

class ResNewCardsHandler : public SharedHandlerOf<ResNewCardsMessage> {
public:
    void Action() override;
};

class ResCopyCardGroupInfoHandler : public SharedHandlerOf<ResCopyCardGroupInfoMessage> {
public:
    void Action() override;
};

// Broadcasts UICardStatistics_Refresh with the card's record.
class ResCardStatisticsHandler : public SharedHandlerOf<ResCardStatisticsMessage> {
public:
    void Action() override;
};

// The list is decoded and dropped.
class ResCardStatisticsListHandler : public SharedHandlerOf<ResCardStatisticsListMessage> {
public:
    void Action() override {}
};

// ---- deck saving, deck renames and granted cards ----

class ResSetCardGroupNameResultHandler : public SharedHandlerOf<ResSetCardGroupNameResultMessage> {
public:
    void Action() override;
};

// 0 completes the save; any other result re-arms the deck editor's save and shows the failure box.
class ResSetCardGroupResultHandler : public SharedHandlerOf<ResSetCardGroupResultMessage> {
public:
    void Action() override;
};

class ResAddCardHandler : public SharedHandlerOf<ResAddCardMessage> {
public:
    void Action() override;
};
