/*
 * Keeps one connection at a time and moves frames between the callers' queue and its socket.
 * Connect closes the previous connection, makes a new socket and stream, and finishes on a thread
 * of its own; HandleMsgSendQueue then writes queued frames, and the Pop methods forward to the
 * current stream. stateLock_ guards which socket and stream are current, _writeMsgQueueLock guards
 * the frames and the connection allowed to take them. Methods work on shared_ptr copies, so Close
 * can drop a connection while another thread still uses it.
 */
#include "net/SocketClient.h"

#include <exception>

#include "engine/console/Console.h"
#include "foundation/FLogger.h"
#include "foundation/GuardedSlot.h"
#include "net/LoggedRun.h"
#include "net/SocketAPI.h"

// The stream's callback holds `this`, so the stream is cleaned up before the members go.
SocketClient::~SocketClient() { Close(false); }

void SocketClient::Initialize() {
    {
        std::lock_guard lock(_writeMsgQueueLock);
        _writeMsgQueue.clear();
    }
    _state = NetworkState::NetworkInit;
}

// Null makes later connects use MessageCatalogue::Instance(). Only the pointer is kept, so the
// catalogue has to outlive its use by those connects.
void SocketClient::SetCatalogue(const MessageCatalogue* catalogue) {
    std::lock_guard lock(stateLock_);
    catalogue_ = catalogue;
}

void SocketClient::SetLinkSettings(const LinkSettings& settings) {
    std::lock_guard lock(stateLock_);
    settings_ = settings;
}

void SocketClient::OnSocketDisconnect(DisconnectCallback callback) {
    std::lock_guard lock(callbackLock_);
    OnSocketDisconnect_ = std::move(callback);
}

void SocketClient::Connect(ConnectCallback requestCallback, const std::string& ip, std::int32_t port) {
    {
        std::lock_guard lock(stateLock_);
        // A completion runs on connectThread_, which cannot join itself. Going on would assign a
        // new thread over one that is still joinable, and std::thread ends the program on that.
        if (connectThread_.joinable() && connectThread_.get_id() == std::this_thread::get_id()) {
            FLogger::LogError("SocketClient::Connect from a connect completion is refused");
            return;
        }
    }
    // Called with stateLock_ released, because Close takes it and the mutex is not recursive.
    Close(false);

    auto socket = std::make_shared<SocketInstance>(ip, port);
    std::shared_ptr<SocketInputStream> stream;
    {
        std::lock_guard lock(stateLock_);
        const MessageCatalogue& catalogue = catalogue_ ? *catalogue_ : MessageCatalogue::Instance();
        // The stream reports through this client, whose callback may be replaced meanwhile.
        stream = std::make_shared<SocketInputStream>(
            socket, SocketInputStream::kDefaultBufferLen, catalogue, settings_,
            [this](std::int32_t code) { CallOutsideLock(callbackLock_, OnSocketDisconnect_, code); });
        _ip = ip;
        _port = port;
        _socketInstance = socket;
        _socketInputStream = stream;
    }
    {
        // Close left _queueSocket null; from here a flush holding this new socket may take frames.
        // A frame posted after Close emptied the queue stays for this connection.
        std::lock_guard lock(_writeMsgQueueLock);
        _queueSocket = socket.get();
    }
    engine::Console::Log("connectIP: " + ip + " family: InterNetwork");

    // Made under the lock: a completion that reaches back into this client waits until the thread is
    // recorded, so a connect from inside a completion is recognised and refused.
    std::lock_guard lock(stateLock_);
    // The thread holds its own reference to the socket, so Close can drop _socketInstance while
    // the connect is still running.
    connectThread_ = std::thread([socket, callback = std::move(requestCallback)] {
        SocketAPI::NameThisThread("net-connect");
        netdetail::RunLogged("connect thread: ", "connect thread: unknown error", [&] {
            SocketAPI::ConnectResult result = SocketAPI::Connect(socket->Host(), socket->Port(), socket->CancelFlag());
            if (socket->IsClosed()) {
                // The descriptor was never attached to the socket object, so nothing else would
                // close it.
                if (result.fd >= 0) SocketAPI::Close(result.fd);
                return;  // replaced by a later close or connect: nobody waits for this one
            }
            const bool connected = result.fd >= 0 && socket->Attach(result.fd);
            // Covers a close that came after the check above and left the socket unattached. If
            // the attach succeeded, the completion still runs with `connected` true.
            if (socket->IsClosed() && !connected) return;
            if (callback) callback(connected, result.error);
        });
    });
}

void SocketClient::Close(bool) {
    std::shared_ptr<SocketInstance> socket;
    std::shared_ptr<SocketInputStream> stream;
    std::thread connect;
    {
        // The members are moved out under the lock and dealt with after it is released. Joining
        // while holding stateLock_ would deadlock with a completion that calls IsConnected or IP.
        std::lock_guard lock(stateLock_);
        socket = std::move(_socketInstance);
        stream = std::move(_socketInputStream);
        // On the connect thread itself the thread object stays in place, to be joined by a later
        // Close from another thread.
        if (connectThread_.joinable() && connectThread_.get_id() != std::this_thread::get_id()) {
            connect = std::move(connectThread_);
        }
    }
    if (socket) socket->close();  // also tells a connect under way to give up
    if (connect.joinable()) connect.join();
    {
        // Done after the join, so frames posted by a completion that was still running are dropped
        // too. The null _queueSocket stops a flush that still holds the old socket.
        std::lock_guard lock(_writeMsgQueueLock);
        _writeMsgQueue.clear();
        _queueSocket = nullptr;
    }
    if (stream) stream->CleanUp();
}

void SocketClient::PostMessage(std::vector<std::uint8_t> msg) {
    std::lock_guard lock(_writeMsgQueueLock);
    _writeMsgQueue.push_back(std::move(msg));
}

void SocketClient::SetSendPassProbe(std::function<void()> probe) {
    std::lock_guard lock(probeLock_);
    // The flag lets a flush pass skip probeLock_ when there is no probe.
    hasSendPassProbe_.store(static_cast<bool>(probe), std::memory_order_release);
    sendPassProbe_ = std::move(probe);
}

// Two frames queued and one being written give 3.
std::int32_t SocketClient::SendQueueCount() const {
    std::lock_guard lock(_writeMsgQueueLock);
    return static_cast<std::int32_t>(_writeMsgQueue.size()) + _writingFrames;
}

void SocketClient::HandleMsgSendQueue(float) {
    const std::shared_ptr<SocketInstance> socket = Socket();
    // Frames wait while the socket is connecting or lost; the next connect empties the queue.
    if (!socket || !socket->IsConnected()) return;
    const int fd = socket->Descriptor();
    if (hasSendPassProbe_.load(std::memory_order_acquire)) CallOutsideLock(probeLock_, sendPassProbe_);
    // Clears the in-progress count on every way out, including a failed send, whose frame is not
    // put back. The inner lock_guard has gone by the time this destructor takes the same lock.
    struct Written {
        SocketClient& client;
        ~Written() {
            std::lock_guard lock(client._writeMsgQueueLock);
            client._writingFrames = 0;
        }
    } written{*this};
    for (;;) {
        // The lock is held only to take the frame, so a slow send does not hold up Post.
        std::vector<std::uint8_t> frame;
        {
            std::lock_guard lock(_writeMsgQueueLock);
            _writingFrames = 0;
            // Closed meanwhile: what is queued now was sent for the next connection.
            if (_queueSocket != socket.get() || _writeMsgQueue.empty()) return;
            frame = std::move(_writeMsgQueue.front());
            _writeMsgQueue.pop_front();
            _writingFrames = 1;
        }
        _errorCode.store(0, std::memory_order_release);
        std::size_t sent = 0;
        // If 60 bytes of a 100-byte frame go out, the next call starts at byte 60 with 40 left.
        while (sent < frame.size()) {
            int error = 0;
            const std::int64_t n = SocketAPI::Send(fd, frame.data() + sent, frame.size() - sent, error);
            if (n <= 0) {
                const std::int32_t code = n < 0 ? error : 0;
                if (n < 0) _errorCode.store(code, std::memory_order_release);
                ReportLoss(*socket, code);
                return;
            }
            sent += static_cast<std::size_t>(n);
        }
    }
}

void SocketClient::ReportLoss(SocketInstance& socket, std::int32_t code) {
    // A send released by our own Close is no loss of the link.
    if (socket.IsClosed()) return;
    // Marked before the claim, so the socket is marked even when the loss has been reported
    // already.
    socket.MarkLost();
    if (!socket.ClaimLossReport()) return;
    CallOutsideLock(callbackLock_, OnSocketDisconnect_, code);
}

// Null when there is no current stream. The local copy keeps the stream alive through the call
// even if Close drops it meanwhile, as in the other forwarding methods below.
std::shared_ptr<MessageData> SocketClient::PopNormalMessageBuffer() {
    auto stream = Stream();
    return stream ? stream->PopNormalMessageBuffer() : nullptr;
}

std::shared_ptr<MessageData> SocketClient::PopHighPriorityMsgBuffer() {
    auto stream = Stream();
    return stream ? stream->PopHighPriorityMsgBuffer() : nullptr;
}

std::shared_ptr<MessageData> SocketClient::PopMessageBufferHandelInThread() {
    auto stream = Stream();
    return stream ? stream->PopInThreadMessageBuffer() : nullptr;
}

std::int32_t SocketClient::ReceiveNormalMsgBufferCount() const {
    auto stream = Stream();
    return stream ? stream->ReceiveNormalMsgBufferCount() : 0;
}

void SocketClient::EnableReceive(bool enable) {
    if (auto stream = Stream()) stream->EnableReceive(enable);
}

bool SocketClient::HasSocket() const { return Socket() != nullptr; }

bool SocketClient::IsConnected() const {
    auto socket = Socket();
    return socket && socket->IsConnected();
}

std::string SocketClient::IP() const {
    std::lock_guard lock(stateLock_);
    return _ip;
}

std::int32_t SocketClient::Port() const {
    std::lock_guard lock(stateLock_);
    return _port;
}

std::shared_ptr<SocketInstance> SocketClient::Socket() const {
    std::lock_guard lock(stateLock_);
    return _socketInstance;
}

std::shared_ptr<SocketInputStream> SocketClient::Stream() const {
    std::lock_guard lock(stateLock_);
    return _socketInputStream;
}
