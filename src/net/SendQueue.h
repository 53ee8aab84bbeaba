#pragma once

#include <cstdint>
#include <vector>

// Where Networker::SendMessage puts each framed request; the main-link client's socket side flushes it.
// Post is called under the send lock, so frames arrive in counter order.
class SendQueue {
public:
    virtual ~SendQueue() = default;
    virtual void Post(std::vector<std::uint8_t> frame) = 0;
};
