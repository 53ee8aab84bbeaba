#include "net/Networker.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/runtime/Boxed.h"
#include "foundation/FLogger.h"

void Networker::SetSendQueue(std::shared_ptr<SendQueue> queue) {
    std::lock_guard lock(lockSendBuffer);
    sendQueue_ = std::move(queue);
}

void Networker::SetLinkSettings(const LinkSettings& settings) {
    std::lock_guard lock(lockSendBuffer);
    settings_ = settings;
}

LinkSettings Networker::Settings() const {
    std::lock_guard lock(lockSendBuffer);
    return settings_;
}

std::unique_ptr<ByteBuffer> Networker::Frame(const Message& message, std::int32_t counter,
                                             const LinkSettings& settings) const {
    auto buf = std::make_unique<ByteBuffer>(1024);
    for (int i = 0; i < 4; ++i) buf->PutInt(0);
    message.WriteBuff(*buf);
    const std::int32_t total = buf->Position();
    buf->Flip();
    const auto lengthWord = static_cast<std::uint32_t>(total - 4);
    buf->PutInt(static_cast<std::int32_t>(lengthWord));
    buf->PutInt(static_cast<std::int32_t>(settings.CheckWord(lengthWord, static_cast<std::uint32_t>(counter))));
    buf->PutInt(message.GetId());
    buf->Rewind();
    if (total >= MAX_BUFFER_LENGTH) return nullptr;
    return buf;
}

std::unique_ptr<ByteBuffer> Networker::ObjToBuffer(const Message* aSendMsgObj) {
    if (!aSendMsgObj) return nullptr;
    std::lock_guard lock(lockSendBuffer);
    return Frame(*aSendMsgObj, msgSendCounter, settings_);
}

bool Networker::SendMessage(const Message* msgObj, std::int32_t msgID) {
    FLogger::Log(std::string("111发送消息ID：") + std::to_string(msgID));
    auto refuse = [msgID](const std::string& reason) {
        FLogger::LogErrorFormat("Request not sent  MessageID = {0}  {1}", {engine::Boxed(msgID), engine::Boxed(reason)});
        return false;
    };
    if (!msgObj) return refuse("the message is none");
    std::lock_guard lock(lockSendBuffer);
    if (!sendQueue_) return refuse("no send queue is set");
    std::unique_ptr<ByteBuffer> frame;
    try {
        frame = Frame(*msgObj, msgSendCounter, settings_);
    } catch (const std::exception& e) {
        return refuse(msgObj->ClassName() + ": " + e.what());
    }
    if (!frame) return refuse(msgObj->ClassName() + ": the frame is longer than MAX_BUFFER_LENGTH");
    const auto bytes = frame->Unread();
    try {
        sendQueue_->Post(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    } catch (const std::exception& e) {
        return refuse(std::string("the send queue refused the frame: ") + e.what());
    }
    msgSendCounter = static_cast<std::int32_t>(static_cast<std::uint32_t>(msgSendCounter) + 1u);
    return true;
}

void Networker::ReInitSocketCounter() {
    std::lock_guard lock(lockSendBuffer);
    msgSendCounter = 0;
}

std::int32_t Networker::SendCounter() const {
    std::lock_guard lock(lockSendBuffer);
    return msgSendCounter;
}
