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
#define ChatInfo_FIELDS(F)                   \
    F(Id, std::int64_t, chatId, ChatId)      \
    F(Int, std::int32_t, chatType, ChatType) \
    F(Id, std::int64_t, sender, Sender)      \
    F(Id, std::int64_t, receiver, Receiver)  \
    F(String, std::string, content, Content) \
    F(Int, std::int32_t, sendTime, SendTime) \
    F(Int, std::int32_t, read, Read)
class ChatInfo : public BeanOf<ChatInfo> {
    RECORD_FIELDS(ChatInfo_FIELDS)
};
#undef ChatInfo_FIELDS

// A chat line with the sender's face.
#define ClientChatInfo_FIELDS(F)                             \
    F(Bean, std::shared_ptr<::ChatInfo>, chat, Chat)         \
    F(Bean, std::shared_ptr<::ShowInfo>, showInfo, ShowInfo)
class ClientChatInfo : public BeanOf<ClientChatInfo> {
    RECORD_FIELDS(ClientChatInfo_FIELDS)
};
#undef ClientChatInfo_FIELDS
