#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace olderpeer {

using Bytes = std::vector<std::uint8_t>;

// One frame the peer received from the client.
struct PeerFrame {
    std::uint16_t type = 0;
    std::string body;
};

// A loopback peer of the older game-server link: it listens on 127.0.0.1 or [::1] on a free port, takes
// one client, records every byte and frame it receives, and sends scripted bytes (frames, remote-call
// frames, bad lengths), split at chosen offsets. Its waits are bounded and its thread is joined.
class OlderLinkPeer {
public:
    enum class Family { V4, V6 };

    // receiveBuffer > 0 shrinks the accepted socket's receive buffer. Throws std::runtime_error when the
    // address cannot be bound.
    explicit OlderLinkPeer(Family family = Family::V4, int receiveBuffer = 0);
    ~OlderLinkPeer();
    OlderLinkPeer(const OlderLinkPeer&) = delete;
    OlderLinkPeer& operator=(const OlderLinkPeer&) = delete;

    // False when [::1] cannot be bound on this machine.
    static bool CanBindV6();
    // A port on which nothing listens (bound, then released).
    static std::int32_t RefusedPort(Family family);

    std::int32_t Port() const { return port_; }
    std::string Address() const;

    bool WaitForClient(double seconds = 5.0);
    // Sends `bytes` in pieces cut at `splits` (ascending offsets), pausing briefly between pieces so each
    // arrives in a receive of its own.
    void Send(const Bytes& bytes, const std::vector<std::size_t>& splits = {});
    void SendFrame(std::uint16_t type, const std::string& body) { Send(Frame(type, body)); }
    // Closes the client connection.
    void Close();
    // While stalled the peer reads nothing; a positive chunk reads at most that many bytes per pause.
    void Stall(bool stalled);
    void ReadSlowly(std::size_t chunk, int pauseMs);

    // Waits until `count` frames are in; false when the time ran out.
    bool WaitForFrames(std::size_t count, double seconds = 5.0);
    // Waits until the client closes its end.
    bool WaitForClientClose(double seconds = 5.0);
    std::vector<PeerFrame> Frames() const;
    Bytes ReceivedBytes() const;

    // ---- frames ----
    static Bytes Frame(std::uint16_t type, const std::string& body);
    // A 4-byte length field alone.
    static Bytes Length(std::uint32_t length);
    // An RPC_CALL frame (function, call id, argument bytes) and an RPC_reCALL frame (call id, result bytes).
    static Bytes RpcCall(std::int32_t function, std::uint64_t callId, const std::string& argument);
    static Bytes RpcAnswer(std::uint64_t callId, const std::string& result);

private:
    void Run();
    void Parse();

    int listen_ = -1;
    int client_ = -1;
    int receiveBuffer_ = 0;
    Family family_;
    std::int32_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<bool> stalled_{false};
    std::atomic<std::size_t> chunk_{0};
    std::atomic<int> pauseMs_{0};
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool clientClosed_ = false;
    Bytes received_;
    std::size_t parsed_ = 0;
    std::vector<PeerFrame> frames_;
    std::thread thread_;
};

}  // namespace olderpeer
