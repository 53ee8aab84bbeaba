#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Bean.h"

// One mail, as the mail list and the new-mail notice carry it.

// One mail: `mailModel` says how the three texts are made, `items` is a JSON array of attachments,
// `mailParams` a JSON object of arguments; `mailRead` and `mailGetItems` 1 for read and taken.
#define MailInfo_FIELDS(F)                           \
    F(Id, std::int64_t, mailId, MailId)              \
    F(Int, std::int32_t, mailModel, MailModel)       \
    F(String, std::string, sender, Sender)           \
    F(String, std::string, mailSubject, MailSubject) \
    F(String, std::string, mailContent, MailContent) \
    F(Int, std::int32_t, sendTime, SendTime)         \
    F(String, std::string, items, Items)             \
    F(String, std::string, mailParams, MailParams)   \
    F(Int, std::int32_t, mailRead, MailRead)         \
    F(Int, std::int32_t, mailGetItems, MailGetItems)
class MailInfo : public BeanOf<MailInfo> {
    RECORD_FIELDS(MailInfo_FIELDS)
};
#undef MailInfo_FIELDS
