#pragma once

#include "protocol/mail/MailMessages.h"
#include "protocol/records/HandlerSupport.h"

// The mail answers. The two lists go to the mail system; the attachment and delete results mark and
// remove the mail system's own records here and refresh the mail screen through the UI event bus.

class ResMailsHandler : public SharedHandlerOf<ResMailsMessage> {
public:
    void Action() override;
};

class ResAddMailHandler : public SharedHandlerOf<ResAddMailMessage> {
public:
    void Action() override;
};

// `result` 0: the known mail is marked collected (its read mark kept) and the rewards are broadcast, also
// for a mail the client does not know; any other result does nothing.
class ResGetMailItemsHandler : public SharedHandlerOf<ResGetMailItemsMessage> {
public:
    void Action() override;
};

// Each known listed mail is marked collected and read; unknown ids are skipped; the rewards are broadcast.
class ResBatchGetMailItemsHandler : public SharedHandlerOf<ResBatchGetMailItemsMessage> {
public:
    void Action() override;
};

// Removes each listed mail in order, then refreshes the mail screen.
class ResBatchDeleteMailsHandler : public SharedHandlerOf<ResBatchDeleteMailsMessage> {
public:
    void Action() override;
};
