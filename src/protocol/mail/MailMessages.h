#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/mail/MailRecords.h"
#include "protocol/records/RewardRecords.h"

// The mail module (116): the mail form's four requests.

// Takes the attachments of one mail.
RECORD_MESSAGE(ReqGetMailItemsMessage, 116201, (Id, std::int64_t, mailId, MailId));

// Deletes one mail.
RECORD_MESSAGE(ReqDeleteMailMessage, 116203, (Id, std::int64_t, mailId, MailId));

// Takes the attachments of every mail.
class ReqBatchGetMailItemsMessage : public EmptyMessageOf<ReqBatchGetMailItemsMessage, 116204> {};

// Deletes every mail without attachments.
class ReqBatchDeleteMailMessage : public EmptyMessageOf<ReqBatchDeleteMailMessage, 116205> {};

// ---- The mail list, one new mail, the attachment and delete results, and the read notice ----

// Every mail of the player.
RECORD_MESSAGE(ResMailsMessage, 116101, (List, std::vector<std::shared_ptr<::MailInfo>>, mails, Mails));

// One newly arrived mail.
RECORD_MESSAGE(ResAddMailMessage, 116102, (Bean, std::shared_ptr<::MailInfo>, mail, Mail));

// The result of taking one mail's attachments: `result` 0 taken, any other value failed.
RECORD_MESSAGE(ResGetMailItemsMessage, 116103,
    (Id, std::int64_t, mailId, MailId)
    (Int, std::int32_t, result, Result)
    (List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards));

// The mails whose attachments were taken, and everything given; only successes are listed.
RECORD_MESSAGE(ResBatchGetMailItemsMessage, 116104,
    (List, std::vector<std::int64_t>, mailId, MailId)
    (List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards));

// The mails deleted.
RECORD_MESSAGE(ResBatchDeleteMailsMessage, 116105, (List, std::vector<std::int64_t>, mailId, MailId));

// The mail the player has just opened.
RECORD_MESSAGE(ReqReadMailMessage, 116202, (Id, std::int64_t, mailId, MailId));

// Registers the messages of this file (with the handlers of its answers).
void RegisterMailMessages(MessageCatalogue& catalogue);
