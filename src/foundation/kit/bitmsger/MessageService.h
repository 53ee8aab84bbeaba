#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/kit/bitmsger/MessagePublisher.h"

namespace Common::BitMsger {

// The process-wide table of publishers, at most one per message class. It refers to its publishers without
// owning them; one that has gone is skipped and its class may be added again. Reset with the engine's
// static resets.
class MessageService {
public:
    static MessageService& shared();

    // False for none or when a publisher of the same message class is already there.
    bool AddPublisher(const std::shared_ptr<MessagePublisherBase>& publisher);
    bool RemovePublisher(const std::shared_ptr<MessagePublisherBase>& publisher);
    bool RemovePublisher(std::int32_t msgId);
    std::shared_ptr<MessagePublisherBase> GetMessagePublisher(std::int32_t msgId) const;

    static void ResetStatics();

private:
    friend class MessageServiceHost;
    MessageService() = default;
    // Ticks the publishers that asked for it, in the order they were added.
    void Tick(float elapsedTime);

    std::vector<std::pair<std::int32_t, std::weak_ptr<MessagePublisherBase>>> m_publisherTable;
};

// The host's access to the service's tick: whatever drives the frame calls it once per frame.
class MessageServiceHost {
public:
    static void Tick(float elapsedTime) { MessageService::shared().Tick(elapsedTime); }
};

}  // namespace Common::BitMsger
