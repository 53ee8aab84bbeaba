#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Bean.h"
#include "protocol/records/PlayerRecords.h"

// A chat line, and the line with its sender's face.

// One chat line: `chatType` a SocialSystem::ChatTypeEnum value (1 world, 2 private, 3 battle, 4 guild),
// `sendTime` in seconds since 1970, `read` 0 for an unread private line. `content` is another player's
// text: data only, never a format or a resource name.
RECORD_BEAN(ChatInfo,
    (Id, std::int64_t, chatId, ChatId)
    (Int, std::int32_t, chatType, ChatType)
    (Id, std::int64_t, sender, Sender)
    (Id, std::int64_t, receiver, Receiver)
    (String, std::string, content, Content)
    (Int, std::int32_t, sendTime, SendTime)
    (Int, std::int32_t, read, Read));

// A chat line with the sender's face.
RECORD_BEAN(ClientChatInfo,
    (Bean, std::shared_ptr<::ChatInfo>, chat, Chat)
    (Bean, std::shared_ptr<::ShowInfo>, showInfo, ShowInfo));
