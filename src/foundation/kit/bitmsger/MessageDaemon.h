#pragma once

#include <cstdint>
#include <list>
#include <memory>

#include "foundation/kit/bitmsger/BaseMessage.h"
#include "foundation/kit/bitmsger/MessagePublisher.h"

namespace Common::BitMsger {

// A queued message and the seconds it still waits.
struct MessageProxy {
    std::unique_ptr<BaseMessage> msg;
    float delay = 0.0f;
    // Dropped by a reset while the daemon was delivering: freed where the walk reaches it, never delivered.
    bool dropped = false;

    void Reset() { delay = 0.0f; }
};

// The publisher of one message class: a pool of reusable messages, a delivery queue of posted messages
// with their delays, and a side queue for posts made while the delivery queue is walked. A posted message
// is delivered by the first tick after its delay has run out, in posting order, and then goes back to the
// pool (or is released when the pool already holds poolSize). Entries move between the lists without
// allocating, so posting allocates only when the pool is empty.
class MessageDaemon : public MessagePublisher {
public:
    MessageDaemon(std::int32_t poolSize, MessageType msgType);

    std::int32_t GetMessageTypeId() const override { return m_msgType.Id(); }
    // A message to fill now, delivered once `delayTime` seconds of ticks have passed. It stays the daemon's.
    BaseMessage& PostMessage(float delayTime) override;
    void Tick(float elapsedTime) override;
    // Delivers every queued message at once, whatever its delay; they are released, not pooled.
    void Flush() override;
    // Keeps the queued messages `func` accepts, in order; the others go back to the pool.
    void Erase(const HandlerType& func);

    std::size_t PoolCount() const { return m_pool.size(); }
    std::size_t QueuedCount() const { return m_msgInfoPool.size(); }
    std::size_t CachedCount() const { return m_cachedMsgInfoPool.size(); }

protected:
    using Entries = std::list<MessageProxy>;

    // Moves an idle entry (the pool's last) to the end of `into`, or makes a new one there.
    Entries::iterator AllocMsg(Entries& into);
    // Disposes the entry's message and moves it to the front of the pool, or releases it when the pool is full.
    void FreeMsg(Entries& from, Entries::iterator entry);

private:
    void FreeAll(Entries& from);
    // Delivers the due entries of `queue`; not-due ones stay, or move to `notDue` when it is given. Returns
    // false when a handler discarded the tick.
    bool Deliver(Entries& queue, float elapsedTime, Entries* notDue);

    MessageType m_msgType;
    std::int32_t m_poolSize;
    Entries m_pool;
    Entries m_msgInfoPool;
    Entries m_cachedMsgInfoPool;
};

}  // namespace Common::BitMsger
