#pragma once

#include <functional>

#include "net/Message.h"
#include "net/Networker.h"

// Where a system's requests go: through its send seam when a test set one (the seam takes every request),
// else out on the main link. False only when the link could not take the request.
inline bool SendThrough(const std::function<void(const Message&)>& seam, const Message& message) {
    if (seam) {
        seam(message);
        return true;
    }
    return Networker::Instance().SendMessage(message, message.GetId());
}
