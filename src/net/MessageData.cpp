/*
 * Recycles MessageData entries through a pool of idle lists, one list per message id. Create takes
 * an idle entry or makes a new one, Handled puts it back, and Update ages the idle entries and
 * drops those whose time has run out. One mutex guards the lists and the clock; an entry handed
 * out by Create is in no list until Handled returns it.
 */
#include "net/MessageData.h"

#include <list>
#include <map>
#include <mutex>

#include "engine/runtime/Boxed.h"
#include "engine/runtime/Errors.h"
#include "foundation/CompositeFormat.h"
#include "net/NetStatics.h"

namespace {

[[maybe_unused]] const bool kMessageDataRegistered = RegisterNetStatics();

struct Pool {
    std::mutex lock;
    // The id's idle entries, most recently handled first.
    std::map<std::int32_t, std::list<std::shared_ptr<MessageData>>> CacheBuffer;
    // Time summed since the last ageing pass, not a point in time.
    float lastUpdateTime = 0.0f;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

std::shared_ptr<MessageData> MessageData::Create(std::unique_ptr<Handler> handler, std::int32_t ID) {
    Pool& pool = ThePool();
    std::shared_ptr<MessageData> entry;
    {
        std::lock_guard lock(pool.lock);
        auto it = pool.CacheBuffer.find(ID);
        if (it != pool.CacheBuffer.end() && !it->second.empty()) {
            // Taking the most recently handled entry leaves the older ones at the back to run out
            // of time.
            entry = std::move(it->second.front());
            it->second.pop_front();
        }
    }
    if (!entry) entry = std::make_shared<MessageData>();
    entry->idle_ = false;
    entry->ID = ID;
    // Done after the lock is released, so the old handler's destructor does not run under the
    // pool's mutex. Until this point an idle entry still owns its last handler.
    entry->handler = std::move(handler);  // the old handler of a reused entry goes here
    return entry;
}

void MessageData::Handled() {
    Pool& pool = ThePool();
    std::lock_guard lock(pool.lock);
    // A second call for the same use does nothing; otherwise the entry would be listed twice and
    // Create could hand it to two users.
    if (idle_) return;
    idle_ = true;
    LeftHP = ActiveSycle;
    pool.CacheBuffer[ID].push_front(shared_from_this());
}

void MessageData::Update(float deltaTime) {
    Pool& pool = ThePool();
    std::lock_guard lock(pool.lock);
    pool.lastUpdateTime += deltaTime;
    if (pool.CacheBuffer.empty()) return;
    // Ageing runs only once more than 5 seconds have been summed, and each pass then takes the
    // whole sum off every remaining entry.
    if (pool.lastUpdateTime <= 5.0f) return;
    for (auto& [id, list] : pool.CacheBuffer) {
        // Walks from the back. erase returns the position after the removed entry, so the next
        // --it lands on the one before it. An entry that drops to 0 or below in this pass is
        // removed in the next one, unless it is reused first.
        for (auto it = list.end(); it != list.begin();) {
            --it;
            if (!*it || (*it)->LeftHP <= 0.0f) {
                it = list.erase(it);
            } else {
                (*it)->LeftHP -= pool.lastUpdateTime;
            }
        }
    }
    pool.lastUpdateTime = 0.0f;
}

std::string MessageData::ToString() const {
    const std::string handlerText = handler ? handler->ClassName() : std::string();
    const std::string messageText = handler && handler->message() ? handler->message()->ToString() : std::string();
    return Format("ID={0} handler={1} handler.message={2}", ID, handlerText, messageText);
}

// Big-endian, highest byte first: 104101 is 0x000196A5 and gives 00 01 96 A5. The unsigned cast
// makes the shifts plain bit moves for negative values too.
std::array<std::uint8_t, 4> MessageData::convertToBigInt(std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v)};
}

// Gives the smallest power of two strictly above source: 5 gives 8, and 8 gives 16. Zero stays 0
// and a negative value gives 1. From 2^30 on, the result would be 2^31, which does not fit, hence
// the throw.
std::int32_t MessageData::CalcTo2x(std::int32_t source) {
    if (source == 0) return 0;
    if (source >= (1 << 30)) throw engine::OverflowError();
    std::int32_t n = 1;
    while (n <= source) n <<= 1;
    return n;
}

void MessageData::ResetBuffer(std::span<std::uint8_t> buffer) {
    for (auto& b : buffer) b = 0;
}

std::size_t MessageData::IdleCount(std::int32_t id) {
    Pool& pool = ThePool();
    std::lock_guard lock(pool.lock);
    const auto it = pool.CacheBuffer.find(id);
    return it == pool.CacheBuffer.end() ? 0 : it->second.size();
}

// Counts ids that have a list, including lists that Create or Update has emptied, since neither
// removes the map key.
std::size_t MessageData::IdCount() {
    Pool& pool = ThePool();
    std::lock_guard lock(pool.lock);
    return pool.CacheBuffer.size();
}

void MessageData::ResetStatics() {
    Pool& pool = ThePool();
    std::map<std::int32_t, std::list<std::shared_ptr<MessageData>>> dropped;
    {
        std::lock_guard lock(pool.lock);
        // Swapping leaves the pool empty under a short lock and keeps the entries alive in the
        // local map until the function ends.
        dropped.swap(pool.CacheBuffer);
        pool.lastUpdateTime = 0.0f;
    }
    // Entries (with their handlers and messages) are destroyed outside the lock.
}
