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
RECORD_MESSAGE(ReqChatMessage, 131201,
    (Int, std::int32_t, chatType, ChatType)
    (Id, std::int64_t, receiver, Receiver)
    (String, std::string, content, Content));

// A batch of chat history.
RECORD_MESSAGE(ResChatsMessage, 131101, (List, std::vector<std::shared_ptr<::ClientChatInfo>>, chats, Chats));

// One new chat line; `reason` is not read.
RECORD_MESSAGE(ResChatMessage, 131102,
    (Int, std::int32_t, reason, Reason)
    (Bean, std::shared_ptr<::ClientChatInfo>, chat, Chat));

// ---- Older world-chat lines and the two read requests ----

// Older world-chat lines, the answer to ReqReadMoreChatMessage.
RECORD_MESSAGE(ResReadMoreChatsMessage, 131103, (List, std::vector<std::shared_ptr<::ClientChatInfo>>, chats, Chats));

// Marks a friend's private lines read up to the line shown.
RECORD_MESSAGE(ReqReadChatMessage, 131202,
    (Id, std::int64_t, senderId, SenderId)
    (Id, std::int64_t, chatId, ChatId));

// Asks for `chatNum` lines of the channel older than `chatId`.
RECORD_MESSAGE(ReqReadMoreChatMessage, 131203,
    (Int, std::int32_t, chatType, ChatType)
    (Id, std::int64_t, chatId, ChatId)
    (Int, std::int32_t, chatNum, ChatNum));

// Registers the messages of this file (with the handlers of its answers).
void RegisterChatMessages(MessageCatalogue& catalogue);
