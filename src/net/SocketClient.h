#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/LinkSettings.h"
#include "net/MessageCatalogue.h"
#include "net/MessageData.h"
#include "net/SendQueue.h"
#include "net/SocketInputStream.h"
#include "net/SocketInstance.h"

enum class NetworkState : std::int32_t {
    NetworkInit = 0,
    NetworkConnecting = 1,
    NetworkConnectTimeOut = 2,
    NetworkConnected = 3,
    NetworkErr = 4,
    NetworkClose = 5,
};

// The main link's socket side: the socket, the send queue and the receive stream of the current
// connection. Every connect makes a new socket and a new stream and runs on its own connect thread,
// which is joined by the next connect, by Close and by Uninitialize. Connect, Close and Uninitialize run
// on the main thread; the flush on the network thread; the queues are safe from any thread.
class SocketClient : public SendQueue {
public:
    using ConnectCallback = std::function<void(bool connected, const std::string& error)>;
    using DisconnectCallback = std::function<void(std::int32_t code)>;

    SocketClient() = default;
    ~SocketClient() override;
    SocketClient(const SocketClient&) = delete;
    SocketClient& operator=(const SocketClient&) = delete;

    // A new, empty send queue; state NetworkInit.
    void Initialize();
    void Uninitialize() { Close(false); }

    // Where the receive streams of later connects take their registry and frame settings.
    void SetCatalogue(const MessageCatalogue* catalogue);
    void SetLinkSettings(const LinkSettings& settings);

    // Told the code of every lost connection, once per connection: the socket error of a failed send
    // (0 when nothing was sent) or 1 from the receive side.
    void OnSocketDisconnect(DisconnectCallback callback);

    // Closes the current connection (its queued frames and entries go), then connects to `ip`:`port` on a
    // connect thread. `requestCallback(connected, errorText)` runs there when the connect completes; a
    // connect given up because a later Close or connect replaced it completes with no call.
    void Connect(ConnectCallback requestCallback, const std::string& ip, std::int32_t port);
    // Shuts the socket down and drops it, joins the connect thread, empties the send queue and cleans the
    // receive stream up (its thread joined, its entries dropped). `notify` is not used.
    void Close(bool notify);

    void Post(std::vector<std::uint8_t> frame) override { PostMessage(std::move(frame)); }
    void PostMessage(std::vector<std::uint8_t> msg);
    // Sends the queued frames while the socket is connected. A short send goes on with the rest of the
    // frame; a failure reports the loss (the socket error's code, else 0) and stops, leaving the frames
    // behind it queued.
    void HandleMsgSendQueue(float deltaTime);
    void ReflushSendQueue() { HandleMsgSendQueue(0.0f); }
    std::int32_t SendQueueCount() const;
    // Runs on each flush pass once the pass has taken the connected socket it writes to, before it takes a
    // frame from the queue: lets a test hold a pass at that point while the link closes and connects
    // again. None by default.
    void SetSendPassProbe(std::function<void()> probe);

    std::shared_ptr<MessageData> PopNormalMessageBuffer();
    std::shared_ptr<MessageData> PopHighPriorityMsgBuffer();
    std::shared_ptr<MessageData> PopMessageBufferHandelInThread();
    std::int32_t ReceiveNormalMsgBufferCount() const;
    void SetThreadHandelMsgID(std::int32_t id) { SocketInputStream::SetThreadHandelMsgID(id); }
    void SetHighPriorityHandleMsgID(std::int32_t id) { SocketInputStream::SetHighPriorityMsgID(id); }
    void EnableReceive(bool enable);

    bool HasSocket() const;
    bool IsConnected() const;
    std::string IP() const;
    std::int32_t Port() const;
    std::int32_t GetSocketErrorCode() const { return _errorCode.load(std::memory_order_acquire); }
    NetworkState State() const { return _state; }

private:
    std::shared_ptr<SocketInstance> Socket() const;
    std::shared_ptr<SocketInputStream> Stream() const;
    void ReportLoss(SocketInstance& socket, std::int32_t code);

    mutable std::mutex stateLock_;  // the pointers below, the address and the connect thread
    std::string _ip;
    std::int32_t _port = 0;
    std::shared_ptr<SocketInstance> _socketInstance;
    std::shared_ptr<SocketInputStream> _socketInputStream;
    std::thread connectThread_;
    const MessageCatalogue* catalogue_ = nullptr;
    LinkSettings settings_;

    mutable std::mutex callbackLock_;
    DisconnectCallback OnSocketDisconnect_;

    mutable std::mutex _writeMsgQueueLock;
    std::deque<std::vector<std::uint8_t>> _writeMsgQueue;
    // The frame the network thread has taken from the queue and is still writing (0 or 1); guarded by
    // _writeMsgQueueLock, so the queue count never reads 0 while a frame is only half on the socket.
    std::int32_t _writingFrames = 0;
    // The connection whose flush may take frames from the queue (none between a Close and the next
    // Connect); guarded by _writeMsgQueueLock. A flush that still holds the socket of a closed connection
    // leaves the frames queued for the next one alone, so they go on the connection they were sent after.
    const SocketInstance* _queueSocket = nullptr;
    std::mutex probeLock_;
    std::function<void()> sendPassProbe_;
    std::atomic<bool> hasSendPassProbe_{false};

    NetworkState _state = NetworkState::NetworkInit;
    std::atomic<std::int32_t> _errorCode{0};
};
