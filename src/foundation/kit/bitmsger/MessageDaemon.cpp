/*
 * Moves message entries between three lists: the pool, the delivery queue and the side queue.
 * PostMessage takes an entry from the pool or makes one, Tick counts the delays down and calls the
 * handlers, and FreeMsg brings the entry back. Handlers may post during a walk, so m_msgPoolLock
 * steers their posts to the list that is not being walked. A requested reset stays a flag until a
 * post or the end of a tick acts on it.
 */
#include "foundation/kit/bitmsger/MessageDaemon.h"

#include <iterator>
#include <utility>

namespace Common::BitMsger {

MessageDaemon::MessageDaemon(std::int32_t poolSize, MessageType msgType)
    : m_msgType(msgType), m_poolSize(poolSize < 0 ? 0 : poolSize) {
    for (std::int32_t i = 0; i < m_poolSize; ++i) m_pool.push_back(MessageProxy{m_msgType.Create()});
}

MessageDaemon::Entries::iterator MessageDaemon::AllocMsg(Entries& into) {
    if (m_pool.empty()) {
        into.push_back(MessageProxy{m_msgType.Create()});
        return std::prev(into.end());
    }
    const auto entry = std::prev(m_pool.end());
    entry->Reset();
    entry->dropped = false;
    // Splicing keeps the iterator valid, so the caller can use the entry in its new list. Entries
    // leave the pool at the back and return at the front, so the longest idle one is reused first.
    into.splice(into.end(), m_pool, entry);
    return entry;
}

void MessageDaemon::FreeMsg(Entries& from, Entries::iterator entry) {
    if (m_pool.size() < static_cast<std::size_t>(m_poolSize)) {
        entry->msg->Dispose();
        m_pool.splice(m_pool.begin(), from, entry);
    } else {
        from.erase(entry);
    }
}

void MessageDaemon::FreeAll(Entries& from) {
    while (!from.empty()) FreeMsg(from, from.begin());
}

BaseMessage& MessageDaemon::PostMessage(float delayTime) {
    if (m_needReset) {
        if (m_delivering) {
            // The queues are being walked: mark what is pending instead of unlinking it under the walk.
            for (MessageProxy& e : m_msgInfoPool) e.dropped = true;
            for (MessageProxy& e : m_cachedMsgInfoPool) e.dropped = true;
        } else {
            FreeAll(m_msgInfoPool);
            FreeAll(m_cachedMsgInfoPool);
        }
        m_needReset = false;
    }
    // Allocated after the reset, so the new message is not dropped along with the old ones.
    const auto entry = AllocMsg(m_msgPoolLock ? m_cachedMsgInfoPool : m_msgInfoPool);
    entry->delay = delayTime;
    return *entry->msg;
}

bool MessageDaemon::Deliver(Entries& queue, float elapsedTime, Entries* notDue) {
    for (auto it = queue.begin(); it != queue.end();) {
        // Taken before the call, because FreeMsg or the splice unlinks this entry from the queue.
        const auto next = std::next(it);
        if (it->dropped) {
            FreeMsg(queue, it);
        } else {
            it->delay -= elapsedTime;
            if (it->delay <= 0.0f) {
                Call(*it->msg);
                if (m_discard) {
                    m_needReset = true;
                    return false;
                }
                FreeMsg(queue, it);
            } else if (notDue) {
                notDue->splice(notDue->end(), queue, it);
            }
        }
        it = next;
    }
    return true;
}

void MessageDaemon::Tick(float elapsedTime) {
    RefuseWhileDelivering("Tick");
    {
        DeliveryScope delivering(*this);
        m_discard = false;
        m_msgPoolLock = true;
        Deliver(m_msgInfoPool, elapsedTime, nullptr);
        // Cleared before the second walk; otherwise its handlers would append to the very list
        // being walked.
        m_msgPoolLock = false;

        // Posts made by the handlers above; a handler here posts straight into the delivery queue.
        if (!m_cachedMsgInfoPool.empty() && !m_needReset) {
            Deliver(m_cachedMsgInfoPool, elapsedTime, &m_msgInfoPool);
            // What a stopped walk left behind is released, not pooled.
            m_cachedMsgInfoPool.clear();
        }
    }
    if (m_needReset) {
        FreeAll(m_msgInfoPool);
        FreeAll(m_cachedMsgInfoPool);
        m_needReset = false;
    }
}

void MessageDaemon::Flush() {
    RefuseWhileDelivering("Flush");
    DeliveryScope delivering(*this);
    // Posts made by the handlers go to the side queue, which the flush leaves for the next tick.
    m_msgPoolLock = true;
    for (MessageProxy& e : m_msgInfoPool) {
        if (!e.dropped) Call(*e.msg);
    }
    m_msgInfoPool.clear();
}

void MessageDaemon::Erase(const HandlerType& func) {
    RefuseWhileDelivering("Erase");
    DeliveryScope delivering(*this);
    m_msgPoolLock = true;
    for (auto it = m_msgInfoPool.begin(); it != m_msgInfoPool.end();) {
        const auto next = std::next(it);
        if (it->dropped || !func.Invoke(*it->msg)) FreeMsg(m_msgInfoPool, it);
        it = next;
    }
}

}  // namespace Common::BitMsger
