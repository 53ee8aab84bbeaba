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
RECORD_BEAN(MailInfo,
    (Id, std::int64_t, mailId, MailId)
    (Int, std::int32_t, mailModel, MailModel)
    (String, std::string, sender, Sender)
    (String, std::string, mailSubject, MailSubject)
    (String, std::string, mailContent, MailContent)
    (Int, std::int32_t, sendTime, SendTime)
    (String, std::string, items, Items)
    (String, std::string, mailParams, MailParams)
    (Int, std::int32_t, mailRead, MailRead)
    (Int, std::int32_t, mailGetItems, MailGetItems));
