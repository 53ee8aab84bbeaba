#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/chat/ChatRecords.h"

// The chat module (131): sending a line and receiving lines and the history.

// One chat line to send.
class ReqChatMessage : public MessageOf<ReqChatMessage, 131201> {
public:
    std::int32_t ChatType() const { return chatType; }
    void ChatType(std::int32_t in) { chatType = in; }
    std::int64_t Receiver() const { return receiver; }
    void Receiver(std::int64_t in) { receiver = in; }
    const std::string& Content() const { return content; }
    void Content(std::string in) { content = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("chatType", chatType);
        v.Id("receiver", receiver);
        v.String("content", content);
    }

    std::int32_t chatType = 0;
    std::int64_t receiver = 0;
    std::string content;
};

// A batch of chat history.
class ResChatsMessage : public MessageOf<ResChatsMessage, 131101> {
public:
    const std::vector<std::shared_ptr<::ClientChatInfo>>& Chats() const { return chats; }
    std::vector<std::shared_ptr<::ClientChatInfo>>& Chats() { return chats; }
    void Chats(std::vector<std::shared_ptr<::ClientChatInfo>> in) { chats = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("chats", chats);
    }

    std::vector<std::shared_ptr<::ClientChatInfo>> chats;
};

// One new chat line; `reason` is not read.
class ResChatMessage : public MessageOf<ResChatMessage, 131102> {
public:
    std::int32_t Reason() const { return reason; }
    void Reason(std::int32_t in) { reason = in; }
    const std::shared_ptr<::ClientChatInfo>& Chat() const { return chat; }
    void Chat(std::shared_ptr<::ClientChatInfo> in) { chat = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("reason", reason);
        v.Bean("chat", chat);
    }

    std::int32_t reason = 0;
    std::shared_ptr<::ClientChatInfo> chat;
};

// ---- Older world-chat lines and the two read requests ----

// Older world-chat lines, the answer to ReqReadMoreChatMessage.
class ResReadMoreChatsMessage : public MessageOf<ResReadMoreChatsMessage, 131103> {
public:
    const std::vector<std::shared_ptr<::ClientChatInfo>>& Chats() const { return chats; }
    std::vector<std::shared_ptr<::ClientChatInfo>>& Chats() { return chats; }
    void Chats(std::vector<std::shared_ptr<::ClientChatInfo>> in) { chats = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("chats", chats);
    }

    std::vector<std::shared_ptr<::ClientChatInfo>> chats;
};

// Marks a friend's private lines read up to the line shown.
class ReqReadChatMessage : public MessageOf<ReqReadChatMessage, 131202> {
public:
    std::int64_t SenderId() const { return senderId; }
    void SenderId(std::int64_t in) { senderId = in; }
    std::int64_t ChatId() const { return chatId; }
    void ChatId(std::int64_t in) { chatId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("senderId", senderId);
        v.Id("chatId", chatId);
    }

    std::int64_t senderId = 0;
    std::int64_t chatId = 0;
};

// Asks for `chatNum` lines of the channel older than `chatId`.
class ReqReadMoreChatMessage : public MessageOf<ReqReadMoreChatMessage, 131203> {
public:
    std::int32_t ChatType() const { return chatType; }
    void ChatType(std::int32_t in) { chatType = in; }
    std::int64_t ChatId() const { return chatId; }
    void ChatId(std::int64_t in) { chatId = in; }
    std::int32_t ChatNum() const { return chatNum; }
    void ChatNum(std::int32_t in) { chatNum = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("chatType", chatType);
        v.Id("chatId", chatId);
        v.Int("chatNum", chatNum);
    }

    std::int32_t chatType = 0;
    std::int64_t chatId = 0;
    std::int32_t chatNum = 0;
};

// Registers the messages of this file (with the handlers of its answers).
void RegisterChatMessages(MessageCatalogue& catalogue);
