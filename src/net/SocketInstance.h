#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

// The socket of one main-link connection. It is shared by its owners (the socket client, the receive
// stream, the connect thread and a flush in progress): close() shuts it down in both directions, which
// releases a blocked send and ends the reads, and the descriptor itself is closed when the last owner
// lets go, so no thread ever uses a descriptor number that may have been reused.
class SocketInstance {
public:
    SocketInstance(std::string host, std::int32_t port) : _host(std::move(host)), _port(port) {}
    ~SocketInstance();
    SocketInstance(const SocketInstance&) = delete;
    SocketInstance& operator=(const SocketInstance&) = delete;

    // Takes the connected descriptor from the connect. False (and the descriptor closed) once close() ran.
    bool Attach(int fd);
    // Shuts the socket down; idempotent.
    void close();
    // Marks the link lost after a failed read or send; the descriptor stays until close().
    void MarkLost() { connected_.store(false, std::memory_order_release); }
    // True for the first caller only: a lost connection is reported once, whichever side saw it first.
    bool ClaimLossReport() { return !lossReported_.exchange(true, std::memory_order_acq_rel); }

    bool IsConnected() const { return connected_.load(std::memory_order_acquire); }
    bool IsValid() const { return fd_.load(std::memory_order_acquire) >= 0; }
    bool IsClosed() const { return closed_.load(std::memory_order_acquire); }
    int Descriptor() const { return fd_.load(std::memory_order_acquire); }

    const std::string& Host() const { return _host; }
    std::int32_t Port() const { return _port; }

    // Set by close(): tells a connect still under way to give up.
    const std::atomic<bool>& CancelFlag() const { return closed_; }

private:
    const std::string _host;
    const std::int32_t _port;
    std::mutex lock_;
    std::atomic<int> fd_{-1};
    std::atomic<bool> connected_{false};
    std::atomic<bool> closed_{false};
    std::atomic<bool> lossReported_{false};
};
