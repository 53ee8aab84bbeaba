/*
 * Attach and close share one lock, so whichever runs second sees the other's result.
 */
#include "net/SocketInstance.h"

#include "net/SocketAPI.h"

SocketInstance::~SocketInstance() { SocketAPI::Close(fd_.load(std::memory_order_acquire)); }

bool SocketInstance::Attach(int fd) {
    std::lock_guard lock(lock_);
    if (closed_.load(std::memory_order_acquire)) {
        // That close() found only -1 to shut down, so this late descriptor must be released here.
        SocketAPI::Close(fd);
        return false;
    }
    fd_.store(fd, std::memory_order_release);
    connected_.store(true, std::memory_order_release);
    return true;
}

void SocketInstance::close() {
    std::lock_guard lock(lock_);
    if (closed_.exchange(true, std::memory_order_acq_rel)) return;
    connected_.store(false, std::memory_order_release);
    SocketAPI::Shutdown(fd_.load(std::memory_order_acquire));
}
