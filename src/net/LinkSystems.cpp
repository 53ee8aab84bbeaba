#include "net/LinkSystems.h"

#include <mutex>

#include "net/NetStatics.h"

namespace {

[[maybe_unused]] const bool kRegistered = RegisterNetStatics();

std::mutex& SlotMutex() {
    static std::mutex m;
    return m;
}

std::shared_ptr<LinkReconnect>& ReconnectSlot() {
    static std::shared_ptr<LinkReconnect> slot;
    return slot;
}

}  // namespace

void LinkSystems::SetReconnectSystem(std::shared_ptr<LinkReconnect> system) {
    std::lock_guard lock(SlotMutex());
    ReconnectSlot() = std::move(system);
}

std::shared_ptr<LinkReconnect> LinkSystems::ReconnectSystem() {
    std::lock_guard lock(SlotMutex());
    return ReconnectSlot();
}

void LinkSystems::ResetStatics() {
    std::shared_ptr<LinkReconnect> dropped;
    std::lock_guard lock(SlotMutex());
    dropped.swap(ReconnectSlot());
}
