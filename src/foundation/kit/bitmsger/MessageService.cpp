/*
 * Holds a table from message type id to publisher and ticks the publishers that have auto-tick
 * switched on. The table keeps weak references, so the owner decides how long a publisher lives
 * and an expired row is skipped. Adding keeps one row per id.
 */
#include "foundation/kit/bitmsger/MessageService.h"

#include <algorithm>

#include "engine/runtime/StaticResets.h"

namespace Common::BitMsger {

namespace {

std::unique_ptr<MessageService>& MessageServiceSlot() {
    static std::unique_ptr<MessageService> slot;
    return slot;
}

}  // namespace

MessageService& MessageService::shared() {
    // Registers the reset once, whereas the slot is checked on each call, because ResetStatics may
    // have emptied it. References obtained before a reset must not be used after it.
    static const bool registered = [] {
        engine::StaticResets::Register("kit.bitmsger", &MessageService::ResetStatics);
        return true;
    }();
    (void)registered;
    std::unique_ptr<MessageService>& slot = MessageServiceSlot();
    if (!slot) slot.reset(new MessageService());
    return *slot;
}

void MessageService::ResetStatics() { MessageServiceSlot().reset(); }

bool MessageService::AddPublisher(const std::shared_ptr<MessagePublisherBase>& publisher) {
    if (!publisher) return false;
    const std::int32_t id = publisher->GetMessageTypeId();
    for (auto& [key, stored] : m_publisherTable) {
        if (key != id) continue;
        // A living publisher keeps its id; the row of one that has gone is reused, so no second
        // row appears.
        if (!stored.expired()) return false;
        stored = publisher;
        return true;
    }
    m_publisherTable.emplace_back(id, publisher);
    return true;
}

bool MessageService::RemovePublisher(const std::shared_ptr<MessagePublisherBase>& publisher) {
    if (!publisher) return false;
    return RemovePublisher(publisher->GetMessageTypeId());
}

bool MessageService::RemovePublisher(std::int32_t msgId) {
    const auto it = std::find_if(m_publisherTable.begin(), m_publisherTable.end(),
                                 [msgId](const auto& row) { return row.first == msgId; });
    if (it == m_publisherTable.end()) return false;
    m_publisherTable.erase(it);
    return true;
}

std::shared_ptr<MessagePublisherBase> MessageService::GetMessagePublisher(std::int32_t msgId) const {
    for (const auto& [key, stored] : m_publisherTable) {
        if (key == msgId) return stored.lock();
    }
    return nullptr;
}

void MessageService::Tick(float elapsedTime) {
    // By index: a handler may add or remove publishers during the tick.
    for (std::size_t i = 0; i < m_publisherTable.size(); ++i) {
        // The locked pointer keeps the publisher alive through its tick, even if a handler
        // releases the last other owner.
        const std::shared_ptr<MessagePublisherBase> publisher = m_publisherTable[i].second.lock();
        if (publisher && publisher->IsAutoTickMsg()) publisher->Tick(elapsedTime);
    }
}

}  // namespace Common::BitMsger
