#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Bean.h"

// One mail, as the mail list and the new-mail notice carry it.

// One mail: `mailModel` says how the three texts are made, `items` is a JSON array of attachments,
// `mailParams` a JSON object of arguments; `mailRead` and `mailGetItems` 1 for read and taken.
class MailInfo : public BeanOf<MailInfo> {
public:
    std::int64_t MailId() const { return mailId; }
    void MailId(std::int64_t in) { mailId = in; }
    std::int32_t MailModel() const { return mailModel; }
    void MailModel(std::int32_t in) { mailModel = in; }
    const std::string& Sender() const { return sender; }
    void Sender(std::string in) { sender = std::move(in); }
    const std::string& MailSubject() const { return mailSubject; }
    void MailSubject(std::string in) { mailSubject = std::move(in); }
    const std::string& MailContent() const { return mailContent; }
    void MailContent(std::string in) { mailContent = std::move(in); }
    std::int32_t SendTime() const { return sendTime; }
    void SendTime(std::int32_t in) { sendTime = in; }
    const std::string& Items() const { return items; }
    void Items(std::string in) { items = std::move(in); }
    const std::string& MailParams() const { return mailParams; }
    void MailParams(std::string in) { mailParams = std::move(in); }
    std::int32_t MailRead() const { return mailRead; }
    void MailRead(std::int32_t in) { mailRead = in; }
    std::int32_t MailGetItems() const { return mailGetItems; }
    void MailGetItems(std::int32_t in) { mailGetItems = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("mailId", mailId);
        v.Int("mailModel", mailModel);
        v.String("sender", sender);
        v.String("mailSubject", mailSubject);
        v.String("mailContent", mailContent);
        v.Int("sendTime", sendTime);
        v.String("items", items);
        v.String("mailParams", mailParams);
        v.Int("mailRead", mailRead);
        v.Int("mailGetItems", mailGetItems);
    }

    std::int64_t mailId = 0;
    std::int32_t mailModel = 0;
    std::string sender;
    std::string mailSubject;
    std::string mailContent;
    std::int32_t sendTime = 0;
    std::string items;
    std::string mailParams;
    std::int32_t mailRead = 0;
    std::int32_t mailGetItems = 0;
};
