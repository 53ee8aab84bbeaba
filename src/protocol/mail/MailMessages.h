#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/mail/MailRecords.h"
#include "protocol/records/RewardRecords.h"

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

// ---- The mail list, one new mail, the attachment and delete results, and the read notice ----

// Every mail of the player.
class ResMailsMessage : public MessageOf<ResMailsMessage, 116101> {
public:
    const std::vector<std::shared_ptr<::MailInfo>>& Mails() const { return mails; }
    std::vector<std::shared_ptr<::MailInfo>>& Mails() { return mails; }
    void Mails(std::vector<std::shared_ptr<::MailInfo>> in) { mails = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("mails", mails);
    }

    std::vector<std::shared_ptr<::MailInfo>> mails;
};

// One newly arrived mail.
class ResAddMailMessage : public MessageOf<ResAddMailMessage, 116102> {
public:
    const std::shared_ptr<::MailInfo>& Mail() const { return mail; }
    void Mail(std::shared_ptr<::MailInfo> in) { mail = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Bean("mail", mail);
    }

    std::shared_ptr<::MailInfo> mail;
};

// The result of taking one mail's attachments: `result` 0 taken, any other value failed.
class ResGetMailItemsMessage : public MessageOf<ResGetMailItemsMessage, 116103> {
public:
    std::int64_t MailId() const { return mailId; }
    void MailId(std::int64_t in) { mailId = in; }
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }
    const std::vector<std::shared_ptr<::Reward>>& Rewards() const { return rewards; }
    std::vector<std::shared_ptr<::Reward>>& Rewards() { return rewards; }
    void Rewards(std::vector<std::shared_ptr<::Reward>> in) { rewards = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("mailId", mailId);
        v.Int("result", result);
        v.List("rewards", rewards);
    }

    std::int64_t mailId = 0;
    std::int32_t result = 0;
    std::vector<std::shared_ptr<::Reward>> rewards;
};

// The mails whose attachments were taken, and everything given; only successes are listed.
class ResBatchGetMailItemsMessage : public MessageOf<ResBatchGetMailItemsMessage, 116104> {
public:
    const std::vector<std::int64_t>& MailId() const { return mailId; }
    std::vector<std::int64_t>& MailId() { return mailId; }
    void MailId(std::vector<std::int64_t> in) { mailId = std::move(in); }
    const std::vector<std::shared_ptr<::Reward>>& Rewards() const { return rewards; }
    std::vector<std::shared_ptr<::Reward>>& Rewards() { return rewards; }
    void Rewards(std::vector<std::shared_ptr<::Reward>> in) { rewards = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("mailId", mailId);
        v.List("rewards", rewards);
    }

    std::vector<std::int64_t> mailId;
    std::vector<std::shared_ptr<::Reward>> rewards;
};

// The mails deleted.
class ResBatchDeleteMailsMessage : public MessageOf<ResBatchDeleteMailsMessage, 116105> {
public:
    const std::vector<std::int64_t>& MailId() const { return mailId; }
    std::vector<std::int64_t>& MailId() { return mailId; }
    void MailId(std::vector<std::int64_t> in) { mailId = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("mailId", mailId);
    }

    std::vector<std::int64_t> mailId;
};

// The mail the player has just opened.
class ReqReadMailMessage : public MessageOf<ReqReadMailMessage, 116202> {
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

// Registers the messages of this file (with the handlers of its answers).
void RegisterMailMessages(MessageCatalogue& catalogue);
