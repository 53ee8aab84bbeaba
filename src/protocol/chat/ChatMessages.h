#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/chat/ChatRecords.h"

// The chat module (131): sending a line and receiving lines and the history.

// One chat line to send.
#define ReqChatMessage_FIELDS(F)             \
    F(Int, std::int32_t, chatType, ChatType) \
    F(Id, std::int64_t, receiver, Receiver)  \
    F(String, std::string, content, Content)
class ReqChatMessage : public MessageOf<ReqChatMessage, 131201> {
    RECORD_FIELDS(ReqChatMessage_FIELDS)
};
#undef ReqChatMessage_FIELDS

// A batch of chat history.
#define ResChatsMessage_FIELDS(F)                                         \
    F(List, std::vector<std::shared_ptr<::ClientChatInfo>>, chats, Chats)
class ResChatsMessage : public MessageOf<ResChatsMessage, 131101> {
    RECORD_FIELDS(ResChatsMessage_FIELDS)
};
#undef ResChatsMessage_FIELDS

// One new chat line; `reason` is not read.
#define ResChatMessage_FIELDS(F)                           \
    F(Int, std::int32_t, reason, Reason)                   \
    F(Bean, std::shared_ptr<::ClientChatInfo>, chat, Chat)
class ResChatMessage : public MessageOf<ResChatMessage, 131102> {
    RECORD_FIELDS(ResChatMessage_FIELDS)
};
#undef ResChatMessage_FIELDS

// ---- Older world-chat lines and the two read requests ----

// Older world-chat lines, the answer to ReqReadMoreChatMessage.
#define ResReadMoreChatsMessage_FIELDS(F)                                 \
    F(List, std::vector<std::shared_ptr<::ClientChatInfo>>, chats, Chats)
class ResReadMoreChatsMessage : public MessageOf<ResReadMoreChatsMessage, 131103> {
    RECORD_FIELDS(ResReadMoreChatsMessage_FIELDS)
};
#undef ResReadMoreChatsMessage_FIELDS

// Marks a friend's private lines read up to the line shown.
#define ReqReadChatMessage_FIELDS(F)        \
    F(Id, std::int64_t, senderId, SenderId) \
    F(Id, std::int64_t, chatId, ChatId)
class ReqReadChatMessage : public MessageOf<ReqReadChatMessage, 131202> {
    RECORD_FIELDS(ReqReadChatMessage_FIELDS)
};
#undef ReqReadChatMessage_FIELDS

// Asks for `chatNum` lines of the channel older than `chatId`.
#define ReqReadMoreChatMessage_FIELDS(F)     \
    F(Int, std::int32_t, chatType, ChatType) \
    F(Id, std::int64_t, chatId, ChatId)      \
    F(Int, std::int32_t, chatNum, ChatNum)
class ReqReadMoreChatMessage : public MessageOf<ReqReadMoreChatMessage, 131203> {
    RECORD_FIELDS(ReqReadMoreChatMessage_FIELDS)
};
#undef ReqReadMoreChatMessage_FIELDS

// Registers the messages of this file (with the handlers of its answers).
void RegisterChatMessages(MessageCatalogue& catalogue);
