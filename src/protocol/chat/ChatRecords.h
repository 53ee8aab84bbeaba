#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Bean.h"
#include "protocol/records/PlayerRecords.h"

// A chat line, and the line with its sender's face.

// One chat line: `chatType` a SocialSystem::ChatTypeEnum value (1 world, 2 private, 3 battle, 4 guild),
// `sendTime` in seconds since 1970, `read` 0 for an unread private line. `content` is another player's
// text: data only, never a format or a resource name.
class ChatInfo : public BeanOf<ChatInfo> {
public:
    std::int64_t ChatId() const { return chatId; }
    void ChatId(std::int64_t in) { chatId = in; }
    std::int32_t ChatType() const { return chatType; }
    void ChatType(std::int32_t in) { chatType = in; }
    std::int64_t Sender() const { return sender; }
    void Sender(std::int64_t in) { sender = in; }
    std::int64_t Receiver() const { return receiver; }
    void Receiver(std::int64_t in) { receiver = in; }
    const std::string& Content() const { return content; }
    void Content(std::string in) { content = std::move(in); }
    std::int32_t SendTime() const { return sendTime; }
    void SendTime(std::int32_t in) { sendTime = in; }
    std::int32_t Read() const { return read; }
    void Read(std::int32_t in) { read = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("chatId", chatId);
        v.Int("chatType", chatType);
        v.Id("sender", sender);
        v.Id("receiver", receiver);
        v.String("content", content);
        v.Int("sendTime", sendTime);
        v.Int("read", read);
    }

    std::int64_t chatId = 0;
    std::int32_t chatType = 0;
    std::int64_t sender = 0;
    std::int64_t receiver = 0;
    std::string content;
    std::int32_t sendTime = 0;
    std::int32_t read = 0;
};

// A chat line with the sender's face.
class ClientChatInfo : public BeanOf<ClientChatInfo> {
public:
    const std::shared_ptr<::ChatInfo>& Chat() const { return chat; }
    void Chat(std::shared_ptr<::ChatInfo> in) { chat = std::move(in); }
    const std::shared_ptr<::ShowInfo>& ShowInfo() const { return showInfo; }
    void ShowInfo(std::shared_ptr<::ShowInfo> in) { showInfo = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Bean("chat", chat);
        v.Bean("showInfo", showInfo);
    }

    std::shared_ptr<::ChatInfo> chat;
    std::shared_ptr<::ShowInfo> showInfo;
};
