#pragma once

#include "net/hooks/EmailHook.h"
#include "protocol/mail/MailMessages.h"
#include "protocol/records/HandlerSupport.h"

// The mail answers. The two lists go to the mail system; the attachment and delete results mark and
// remove the mail system's own records here and refresh the mail screen through the UI event bus.

RESPONSE_HANDLER(ResMailsHandler, ResMailsMessage);
RESPONSE_HANDLER(ResAddMailHandler, ResAddMailMessage);

// `result` 0: the known mail is marked collected (its read mark kept) and the rewards are broadcast, also
// for a mail the client does not know; any other result does nothing.
RESPONSE_HANDLER(ResGetMailItemsHandler, ResGetMailItemsMessage);

// Each known listed mail is marked collected and read; unknown ids are skipped; the rewards are broadcast.
RESPONSE_HANDLER(ResBatchGetMailItemsHandler, ResBatchGetMailItemsMessage);

// Removes each listed mail in order, then refreshes the mail screen.
RESPONSE_HANDLER(ResBatchDeleteMailsHandler, ResBatchDeleteMailsMessage);
