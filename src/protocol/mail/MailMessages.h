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
#define ReqGetMailItemsMessage_FIELDS(F) \
    F(Id, std::int64_t, mailId, MailId)
class ReqGetMailItemsMessage : public MessageOf<ReqGetMailItemsMessage, 116201> {
    RECORD_FIELDS(ReqGetMailItemsMessage_FIELDS)
};
#undef ReqGetMailItemsMessage_FIELDS

// Deletes one mail.
#define ReqDeleteMailMessage_FIELDS(F)  \
    F(Id, std::int64_t, mailId, MailId)
class ReqDeleteMailMessage : public MessageOf<ReqDeleteMailMessage, 116203> {
    RECORD_FIELDS(ReqDeleteMailMessage_FIELDS)
};
#undef ReqDeleteMailMessage_FIELDS

// Takes the attachments of every mail.
class ReqBatchGetMailItemsMessage : public EmptyMessageOf<ReqBatchGetMailItemsMessage, 116204> {};

// Deletes every mail without attachments.
class ReqBatchDeleteMailMessage : public EmptyMessageOf<ReqBatchDeleteMailMessage, 116205> {};

// ---- The mail list, one new mail, the attachment and delete results, and the read notice ----

// Every mail of the player.
#define ResMailsMessage_FIELDS(F)                                   \
    F(List, std::vector<std::shared_ptr<::MailInfo>>, mails, Mails)
class ResMailsMessage : public MessageOf<ResMailsMessage, 116101> {
    RECORD_FIELDS(ResMailsMessage_FIELDS)
};
#undef ResMailsMessage_FIELDS

// One newly arrived mail.
#define ResAddMailMessage_FIELDS(F)                  \
    F(Bean, std::shared_ptr<::MailInfo>, mail, Mail)
class ResAddMailMessage : public MessageOf<ResAddMailMessage, 116102> {
    RECORD_FIELDS(ResAddMailMessage_FIELDS)
};
#undef ResAddMailMessage_FIELDS

// The result of taking one mail's attachments: `result` 0 taken, any other value failed.
#define ResGetMailItemsMessage_FIELDS(F)                              \
    F(Id, std::int64_t, mailId, MailId)                               \
    F(Int, std::int32_t, result, Result)                              \
    F(List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards)
class ResGetMailItemsMessage : public MessageOf<ResGetMailItemsMessage, 116103> {
    RECORD_FIELDS(ResGetMailItemsMessage_FIELDS)
};
#undef ResGetMailItemsMessage_FIELDS

// The mails whose attachments were taken, and everything given; only successes are listed.
#define ResBatchGetMailItemsMessage_FIELDS(F)                         \
    F(List, std::vector<std::int64_t>, mailId, MailId)                \
    F(List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards)
class ResBatchGetMailItemsMessage : public MessageOf<ResBatchGetMailItemsMessage, 116104> {
    RECORD_FIELDS(ResBatchGetMailItemsMessage_FIELDS)
};
#undef ResBatchGetMailItemsMessage_FIELDS

// The mails deleted.
#define ResBatchDeleteMailsMessage_FIELDS(F)           \
    F(List, std::vector<std::int64_t>, mailId, MailId)
class ResBatchDeleteMailsMessage : public MessageOf<ResBatchDeleteMailsMessage, 116105> {
    RECORD_FIELDS(ResBatchDeleteMailsMessage_FIELDS)
};
#undef ResBatchDeleteMailsMessage_FIELDS

// The mail the player has just opened.
#define ReqReadMailMessage_FIELDS(F)    \
    F(Id, std::int64_t, mailId, MailId)
class ReqReadMailMessage : public MessageOf<ReqReadMailMessage, 116202> {
    RECORD_FIELDS(ReqReadMailMessage_FIELDS)
};
#undef ReqReadMailMessage_FIELDS

// Registers the messages of this file (with the handlers of its answers).
void RegisterMailMessages(MessageCatalogue& catalogue);
