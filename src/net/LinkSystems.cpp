/*
 * Holds the process-wide reconnect and heartbeat systems in two shared slots behind one mutex.
 * Getters return a copy of the pointer, so a caller keeps its system alive even when another
 * thread replaces or resets the slot meanwhile.
 */
#include "net/LinkSystems.h"

#include <mutex>

#include "net/HeartSystem.h"
#include "net/NetStatics.h"

namespace {

// Exists for the side effect of its initialiser, which calls RegisterNetStatics() during static
// initialisation.
[[maybe_unused]] const bool kLinkSystemsRegistered = RegisterNetStatics();

std::mutex& SlotMutex() {
    static std::mutex m;
    return m;
}

std::shared_ptr<LinkReconnect>& ReconnectSlot() {
    static std::shared_ptr<LinkReconnect> slot;
    return slot;
}

std::shared_ptr<HeartSystem>& HeartSlot() {
    static std::shared_ptr<HeartSystem> slot;
    return slot;
}

}  // namespace

// The leading :: is needed because the member function HeartSystem hides the class name in this
// scope.
void LinkSystems::SetHeartSystem(std::shared_ptr<::HeartSystem> system) {
    std::lock_guard lock(SlotMutex());
    HeartSlot() = std::move(system);
}

std::shared_ptr<HeartSystem> LinkSystems::HeartSystem() {
    std::lock_guard lock(SlotMutex());
    return HeartSlot();
}

void LinkSystems::SetReconnectSystem(std::shared_ptr<LinkReconnect> system) {
    std::lock_guard lock(SlotMutex());
    ReconnectSlot() = std::move(system);
}

std::shared_ptr<LinkReconnect> LinkSystems::ReconnectSystem() {
    std::lock_guard lock(SlotMutex());
    return ReconnectSlot();
}

void LinkSystems::ResetStatics() {
    // Both locals are declared before the lock, so they are destroyed after it is released. A
    // system's destructor can then call back into LinkSystems without deadlocking on the mutex.
    std::shared_ptr<LinkReconnect> dropped;
    std::shared_ptr<::HeartSystem> droppedHeart;
    std::lock_guard lock(SlotMutex());
    dropped.swap(ReconnectSlot());
    droppedHeart.swap(HeartSlot());
}
