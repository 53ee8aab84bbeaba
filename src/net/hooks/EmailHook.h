#pragma once

#include <cstdint>
#include <memory>

#include "net/hooks/Hook.h"

// Defined by the protocol library, which net does not link.
class MailInfo;
class ResMailsMessage;

// The mail system (EmailSystem). Its id map holds the same MailInfo records the handlers mark.
class EmailHook {
public:
    virtual ~EmailHook() = default;
    // Replaces the mail list with the message's mails.
    virtual void SetEmailInfo(std::shared_ptr<ResMailsMessage> message) = 0;
    // Adds one new mail.
    virtual void SetEmailInfo(std::shared_ptr<MailInfo> mail) = 0;
    // The MailDataMap entry of `mailId`, or none.
    virtual std::shared_ptr<MailInfo> FindMail(std::int64_t mailId) = 0;
    // Takes the mail out of the list and the id map; an unknown id removes nothing.
    virtual void RemoveEmail(std::int64_t mailId) = 0;
};
