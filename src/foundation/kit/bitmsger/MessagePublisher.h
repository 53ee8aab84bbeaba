#pragma once

#include <cstdint>
#include <vector>

#include "foundation/Callback.h"
#include "foundation/kit/bitmsger/BaseMessage.h"

namespace Common::BitMsger {

// What the message service sees of a publisher.
class MessagePublisherBase {
public:
    virtual ~MessagePublisherBase() = default;
    virtual void Tick(float time) = 0;
    virtual std::int32_t GetMessageTypeId() const = 0;
    virtual bool IsAutoTickMsg() const = 0;
    virtual void EnableAutoTickMsg(bool enable) = 0;
};

// A publisher's handlers and flags. A handler's result is ignored; two handlers are equal when they call the
// same function on the same target. While the publisher delivers (a tick, a flush or an erase), a handler
// may post, but ticking, flushing or erasing it again, or changing its handlers, is refused with
// engine::InvalidOperationError.
class MessagePublisher : public MessagePublisherBase {
public:
    using HandlerType = CallbackOut<BaseMessage&, bool>;

    MessagePublisher() = default;
    MessagePublisher(const MessagePublisher&) = delete;
    MessagePublisher& operator=(const MessagePublisher&) = delete;

    bool IsAutoTickMsg() const override { return m_isAutoTickMsg; }
    void EnableAutoTickMsg(bool enable) override { m_isAutoTickMsg = enable; }
    virtual BaseMessage& PostMessage(float delayTime) = 0;
    virtual void Flush() = 0;

    // False when an equal handler is already registered; engine::ArgumentNullError for a null one.
    bool RegisterCallback(const HandlerType& handler);
    // Removes the first equal handler; false when there is none.
    bool UnregisterCallback(const HandlerType& handler);
    void ClearAllRegisterInfo();
    std::size_t HandlerCount() const { return m_callbackTable.size(); }

    // Hands the message to each handler in registration order, with PreCall before and PostCall after. A
    // failure ends this message's delivery (the later handlers do not get it) and is logged to the kit log.
    bool Call(BaseMessage& msg);

    // Every pending message is dropped at the next post or the end of the next tick.
    void ClearMsgPool() { m_needReset = true; }
    // Called by a handler: the current tick stops and every pending message is dropped.
    void DiscardMsgPool() { m_discard = true; }

protected:
    void RefuseWhileDelivering(const char* operation) const;

    // Marks the publisher as delivering for a scope; clears the post lock and the mark on the way out, also
    // when a failure escapes.
    class DeliveryScope {
    public:
        explicit DeliveryScope(MessagePublisher& publisher) : publisher_(publisher) { publisher_.m_delivering = true; }
        ~DeliveryScope() {
            publisher_.m_msgPoolLock = false;
            publisher_.m_delivering = false;
        }
        DeliveryScope(const DeliveryScope&) = delete;
        DeliveryScope& operator=(const DeliveryScope&) = delete;

    private:
        MessagePublisher& publisher_;
    };

    std::vector<HandlerType> m_callbackTable;
    // Posts made while set go to the side queue.
    bool m_msgPoolLock = false;
    bool m_needReset = false;
    bool m_discard = false;
    bool m_isAutoTickMsg = false;
    // Set for the whole of a tick, flush or erase (the post lock covers only part of a tick).
    bool m_delivering = false;
};

}  // namespace Common::BitMsger
