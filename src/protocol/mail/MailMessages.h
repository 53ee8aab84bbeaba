#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/mail/MailRecords.h"

// The mail module (116): the mail form's four requests.

// Takes the attachments of one mail.
class ReqGetMailItemsMessage : public MessageOf<ReqGetMailItemsMessage, 116201> {
public:
    std::int64_t MailId() const { return mailId; }
    void MailId(std::int64_t in) { mailId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("mailId", mailId);
    }

    std::int64_t mailId = 0;
};

// Deletes one mail.
class ReqDeleteMailMessage : public MessageOf<ReqDeleteMailMessage, 116203> {
public:
    std::int64_t MailId() const { return mailId; }
    void MailId(std::int64_t in) { mailId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("mailId", mailId);
    }

    std::int64_t mailId = 0;
};

// Takes the attachments of every mail.
class ReqBatchGetMailItemsMessage : public MessageOf<ReqBatchGetMailItemsMessage, 116204> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// Deletes every mail without attachments.
class ReqBatchDeleteMailMessage : public MessageOf<ReqBatchDeleteMailMessage, 116205> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// Registers the messages of this file (with the handlers of its answers).
void RegisterMailMessages(MessageCatalogue& catalogue);
