/*
 * Runs one framed TCP connection on a thread of its own. Senders queue whole frames under mutex_
 * and wake the thread through an eventfd; the thread polls, writes the queue in order and rebuilds
 * incoming frames from whatever pieces arrive. A finished frame goes to the RecMsg queue or, in
 * asynchronous mode, to a handler or the remote-call code. Closing only sets a flag: the thread
 * then sends what is queued until the linger time ends and closes the socket itself. Handlers
 * should be registered before StartReceive, since a frame without one is only counted.
 */
#include "net/older/LinkInClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <utility>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "foundation/ThreadJoin.h"
#include "foundation/GuardedSlot.h"
#include "net/older/OlderLinkWorkers.h"
#include "net/proto/OlderLinkValues.pb.h"

namespace VornNet {

namespace {

std::mutex& VnDebugLock() {
    static std::mutex m;
    return m;
}
// Both slots are shared by the whole process and belong under VnDebugLock; the setters hold it
// while they replace a hook.
VNDebug::Debuglog& VnDebugHook(bool error) {
    static VNDebug::Debuglog debugHook;
    static VNDebug::Debuglog errorHook;
    return error ? errorHook : debugHook;
}

// The engine's monotonic clock where a runtime runs (stepped by hand in tests), the steady clock otherwise.
double LinkMonotonicNow() {
    // Only the expiry of remote calls uses this clock. The linger deadline in IoLoop reads the
    // steady clock directly, so a clock stepped by hand does not hold up a closing link.
    if (engine::Runtime* rt = engine::Runtime::Current()) return rt->GetClock().MonotonicSeconds();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Built from shifts, so neither the host's byte order nor the alignment of p matters: the bytes 06
// 01 00 00 give 6 + 256 = 262.
std::uint32_t ReadLe32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::string ErrnoText(int code) { return std::string(std::strerror(code)) + " (" + std::to_string(code) + ")"; }

// Does no name lookup: the text must be an IPv4 or IPv6 literal. The connect blocks the calling
// thread, as the socket becomes non-blocking only in StartThread. The caller owns the returned
// descriptor.
int ConnectLiteral(const std::string& address, std::int32_t port) {
    sockaddr_storage storage{};
    socklen_t length = 0;
    int family = AF_INET;
    if (port < 0 || port > 65535) throw SocketError("port " + std::to_string(port) + " is out of range", EINVAL);
    auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
    if (inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(static_cast<std::uint16_t>(port));
        length = sizeof(sockaddr_in);
    } else if (inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1) {
        family = AF_INET6;
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(static_cast<std::uint16_t>(port));
        length = sizeof(sockaddr_in6);
    } else {
        throw SocketError("\"" + address + "\" is not an address literal", EINVAL);
    }
    const int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw SocketError("socket: " + ErrnoText(errno), errno);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&storage), length) != 0) {
        // Saved first, because close may overwrite errno.
        const int code = errno;
        ::close(fd);
        throw SocketError("connect " + address + ":" + std::to_string(port) + ": " + ErrnoText(code), code);
    }
    return fd;
}

}  // namespace

SocketError::SocketError(const std::string& what, int code_) : std::runtime_error(what), code(code_) {}

// ---- VNDebug ----

void VNDebug::SetLogDebug(Debuglog hook) {
    std::lock_guard lock(VnDebugLock());
    VnDebugHook(false) = std::move(hook);
}
void VNDebug::SetLogError(Debuglog hook) {
    std::lock_guard lock(VnDebugLock());
    VnDebugHook(true) = std::move(hook);
}
void VNDebug::LogDebug(const std::string& format, const std::vector<std::string>& args) {
    CallOutsideLock(VnDebugLock(), VnDebugHook(false), format, args);
}
void VNDebug::LogError(const std::string& format, const std::vector<std::string>& args) {
    CallOutsideLock(VnDebugLock(), VnDebugHook(true), format, args);
}
void VNDebug::ResetStatics() {
    SetLogDebug(nullptr);
    SetLogError(nullptr);
}

// ---- construction ----

LinkInClient::LinkInClient(int socket, bool async, double lingerSeconds)
    : socket_(socket), async_(async), lingerSeconds_(lingerSeconds), rpcHandlers_(std::make_shared<RPCFuncs>()) {
    // Must come before StartThread: the I/O thread reads EP without a lock, so it may not change
    // once that thread runs.
    Identify();
    StartThread();
}

LinkInClient::LinkInClient(const std::string& address, std::int32_t port, bool async, double lingerSeconds)
    : socket_(ConnectLiteral(address, port)),
      async_(async),
      lingerSeconds_(lingerSeconds),
      rpcHandlers_(std::make_shared<RPCFuncs>()) {
    Identify();
    StartThread();
}

int LinkInClient::ConnectSocket(const std::string& address, std::int32_t port) { return ConnectLiteral(address, port); }

LinkInClient::~LinkInClient() {
    // The loop checks this flag before its linger logic, so destroying a link does not wait for
    // queued frames to go out. The flag is set before the wake, so the woken loop sees it.
    stop_.store(true, std::memory_order_release);
    Wake();
    if (!JoinUnlessCurrent(io_)) {
        FLogger::LogError("LinkInClient " + EP + " destroyed on its own I/O thread");
        // A thread cannot join itself, and destroying a std::thread that is still joinable would
        // terminate the program.
        io_.detach();
    }
    // Comes after the join, when the loop no longer polls these descriptors and the system may
    // reuse their numbers.
    CloseSocket();
    if (wake_ >= 0) ::close(wake_);
}

// Derives the log name EP and the number IPID from the peer's address. IPv4 bytes 1, 2, 3, 4 give
// IPID 0x01020304. The same address mapped into IPv6 gives the same EP, but its IPID also takes in
// the two 0xFF bytes before it, so the two numbers differ.
void LinkInClient::Identify() {
    sockaddr_storage peer{};
    socklen_t length = sizeof(peer);
    const std::uint8_t* bytes = nullptr;
    std::size_t count = 0;
    if (::getpeername(socket_, reinterpret_cast<sockaddr*>(&peer), &length) == 0) {
        if (peer.ss_family == AF_INET) {
            bytes = reinterpret_cast<const std::uint8_t*>(&reinterpret_cast<sockaddr_in*>(&peer)->sin_addr);
            count = 4;
        } else if (peer.ss_family == AF_INET6) {
            bytes = reinterpret_cast<const std::uint8_t*>(&reinterpret_cast<sockaddr_in6*>(&peer)->sin6_addr);
            count = 16;
        }
    }
    // Reached when the socket has no peer or its family is not an IP one, such as a local socket
    // pair. The name then rests on the descriptor number, which tells links apart only while they
    // are open.
    if (bytes == nullptr) {
        EP = "socket " + std::to_string(socket_);
        IPID = static_cast<std::uint64_t>(static_cast<std::int64_t>(std::hash<std::string>{}(EP)));
        return;
    }
    // The last four bytes in dotted decimal; the last six as a big-endian number.
    std::string ep;
    for (std::size_t i = count - std::min<std::size_t>(4, count); i < count; ++i) {
        if (!ep.empty()) ep += '.';
        ep += std::to_string(bytes[i]);
    }
    EP = ep;
    std::uint64_t id = 0;
    for (std::size_t i = count - std::min<std::size_t>(6, count); i < count; ++i) id = (id << 8) | bytes[i];
    IPID = id;
}

// The socket is made non-blocking because the loop sends and receives while holding mutex_; a
// blocking call there would stall every thread that wants to send.
void LinkInClient::StartThread() {
    ::fcntl(socket_, F_SETFL, ::fcntl(socket_, F_GETFL, 0) | O_NONBLOCK);
    wake_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wake_ < 0) {
        const int code = errno;
        // The constructor is about to fail, so the destructor will not run and the socket has to
        // be closed here.
        CloseSocket();
        throw SocketError("eventfd: " + ErrnoText(code), code);
    }
    recbuf_.resize(recbufLenth);
    // Started last, once the buffer and the wake descriptor exist. The lambda holds a bare pointer
    // to the link, which is why the destructor joins the thread.
    io_ = std::thread([this] { IoLoop(); });
}

// ---- state ----

bool LinkInClient::IsConnected() const {
    std::lock_guard lock(mutex_);
    // A closing link already counts as disconnected, although its socket may stay open while the
    // queue drains.
    return socket_ >= 0 && !Closing();
}

std::string LinkInClient::IP() const {
    std::lock_guard lock(mutex_);
    if (socket_ < 0) return {};
    sockaddr_storage peer{};
    socklen_t length = sizeof(peer);
    if (::getpeername(socket_, reinterpret_cast<sockaddr*>(&peer), &length) != 0) return {};
    char text[INET6_ADDRSTRLEN] = {};
    if (peer.ss_family == AF_INET) {
        ::inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(&peer)->sin_addr, text, sizeof(text));
    } else if (peer.ss_family == AF_INET6) {
        ::inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(&peer)->sin6_addr, text, sizeof(text));
    } else {
        return {};
    }
    std::string ip = text;
    // Only the mapped-IPv4 prefix goes; a plain address stays as it is.
    constexpr std::string_view mapped = "::ffff:";
    // The dot shows that a dotted IPv4 address follows; an IPv6 text with hex groups after the
    // same prefix is left whole.
    if (ip.size() > mapped.size() && ip.compare(0, mapped.size(), mapped) == 0 &&
        ip.find('.') != std::string::npos) {
        ip.erase(0, mapped.size());
    }
    return ip;
}

std::string LinkInClient::CloseReason() const {
    std::lock_guard lock(mutex_);
    return closeReason_;
}

// Until this is called the loop does not ask for input, which gives the owner time to register
// handlers. The wake makes the loop rebuild its poll set with POLLIN.
void LinkInClient::StartReceive() {
    receiving_.store(true, std::memory_order_release);
    Wake();
}

// Wakes add up in the eventfd counter until the loop reads it, so one sent just before poll is not
// lost. A write refused because the counter is full does no harm: the descriptor is readable
// already.
void LinkInClient::Wake() {
    if (wake_ < 0) return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(wake_, &one, sizeof(one));
}

void LinkInClient::CloseSocket() {
    std::lock_guard lock(mutex_);
    if (socket_ >= 0) {
        ::close(socket_);
        // Marks the socket as gone, so a second call does nothing and the number is not closed
        // again after the system has reused it.
        socket_ = -1;
    }
}

// ---- sending ----

std::vector<std::uint8_t> LinkInClient::GetMessageBody(std::uint16_t type, const std::string& body) {
    std::lock_guard lock(mutex_);
    const std::size_t n = HeaderLength + body.size();
    // The build stream is reused and never shortened; only its first n bytes count.
    if (ms_.size() < n) ms_.resize(n);
    // The length counts the type field but not itself: a 10-byte body makes a frame of n = 16
    // bytes with the length 12, written lowest byte first.
    const auto length = static_cast<std::uint32_t>(n - LengthFieldSize);
    for (int i = 0; i < 4; ++i) ms_[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(length >> (8 * i));
    ms_[4] = static_cast<std::uint8_t>(type);
    ms_[5] = static_cast<std::uint8_t>(type >> 8);
    std::copy(body.begin(), body.end(), ms_.begin() + HeaderLength);
    return std::vector<std::uint8_t>(ms_.begin(), ms_.begin() + static_cast<std::ptrdiff_t>(n));
}

void LinkInClient::SendBody(std::uint16_t type, const std::string& body) {
    // Leaves room for the type field, which the length includes: the largest body is 1999998
    // bytes. Assemble applies the same limit to received frames.
    if (body.size() > static_cast<std::size_t>(MaxMessageLength - TypeFieldSize)) {
        // The peer would drop the link over it: refuse it here instead.
        FLogger::LogError("LinkInClient " + EP + ": the body of " + MsgTypeName(type) + " (" +
                          std::to_string(body.size()) + " bytes) is longer than a frame holds; not sent");
        return;
    }
    // mutex_ is recursive because GetMessageBody locks it again, and because handlers on the I/O
    // thread may send while IoLoop already holds it.
    std::lock_guard lock(mutex_);
    if (socket_ < 0 || Closing()) {
        VNDebug::LogDebug("{1}发送消息{0}时已断开", {MsgTypeName(type), EP});
        return;
    }
    SendQue.push_back(GetMessageBody(type, body));
    // Only the first frame needs a wake. While the queue is not empty the loop already asks for
    // POLLOUT, or has a wake pending that will make it do so.
    if (SendQue.size() == 1) {
        sendOffset_ = 0;
        Wake();
    }
}

// Writes until the queue is empty or the kernel takes no more. If a 100-byte frame is accepted
// only up to byte 60, sendOffset_ stays at 60 and the next call goes on from there, so frames are
// never mixed.
void LinkInClient::SendReady() {
    while (!SendQue.empty() && socket_ >= 0) {
        const std::vector<std::uint8_t>& head = SendQue.front();
        // MSG_NOSIGNAL turns a write to a closed connection into an error code; otherwise SIGPIPE
        // could end the process.
        const ssize_t k = ::send(socket_, head.data() + sendOffset_, head.size() - sendOffset_, MSG_NOSIGNAL);
        if (k < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return;
            // RaiseOfflineEvent does nothing once closing, so the queue is emptied instead; the
            // loop then closes the socket on its next round rather than retrying until the linger
            // deadline.
            if (Closing()) {
                SendQue.clear();
                return;
            }
            RaiseOfflineEvent("对方断开");
            return;
        }
        if (k == 0) {
            RaiseOfflineEvent("发送0字节断开");
            return;
        }
        sendOffset_ += static_cast<std::size_t>(k);
        if (sendOffset_ == head.size()) {
            // Read back from the frame's own header for the log, before pop_front destroys the
            // frame that head refers to.
            const std::uint16_t type = static_cast<std::uint16_t>(head[4] | (head[5] << 8));
            VNDebug::LogDebug("{0} Send【{2}】 [{1}]", {EP, std::to_string(head.size() - HeaderLength), MsgTypeName(type)});
            SendQue.pop_front();
            sendOffset_ = 0;
        }
    }
}

// ---- receiving ----

void LinkInClient::ReceiveReady() {
    // One read per poll round. Anything beyond the buffer stays in the kernel and poll reports it
    // again, so sending gets its turn in between.
    const ssize_t n = ::recv(socket_, recbuf_.data(), recbuf_.size(), 0);
    if (n < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return;
        RaiseOfflineEvent("对方断开");
        return;
    }
    // Zero bytes mean the peer has ended its side of the stream; the link treats that as a
    // disconnect.
    if (n == 0) {
        RaiseOfflineEvent("对方断开");
        return;
    }
    Assemble(recbuf_.data(), static_cast<std::size_t>(n));
}

// Keeps its state between calls, since TCP may cut a frame anywhere. dataBytes_ counts the length
// field as well as the payload. A 16-byte frame arriving as 3 and 13 bytes leaves dataBytes_ at 3;
// the next call takes one byte to learn the length 12, then copies the remaining 12 and completes
// the frame.
void LinkInClient::Assemble(const std::uint8_t* bytes, std::size_t size) {
    std::size_t i = 0;
    // Closing is tested each round because the handler of one frame may close the link; the bytes
    // behind that frame are then dropped.
    while (i < size && !Closing()) {
        if (dataBytes_ < static_cast<std::uint32_t>(LengthFieldSize)) {
            LengthBuffer[dataBytes_++] = bytes[i++];
            if (dataBytes_ < static_cast<std::uint32_t>(LengthFieldSize)) continue;
            frameLength_ = ReadLe32(LengthBuffer);
            // A length of 2 is a valid frame with an empty body. Refusing less guarantees the two
            // type bytes that OnCompleteMessage reads without a check.
            if (frameLength_ < static_cast<std::uint32_t>(TypeFieldSize)) {
                RaiseOfflineEvent("消息协议不合法：消息过短");
                return;
            }
            // Tested before the buffer is allocated, so a length sent by the peer cannot reserve
            // more than MaxMessageLength bytes.
            if (frameLength_ > static_cast<std::uint32_t>(MaxMessageLength)) {
                RaiseOfflineEvent("消息协议不合法：消息超长");
                return;
            }
            data_.assign(frameLength_, 0);
            continue;
        }
        const std::size_t want = frameLength_ + LengthFieldSize - dataBytes_;
        const std::size_t take = std::min(want, size - i);
        std::memcpy(data_.data() + (dataBytes_ - LengthFieldSize), bytes + i, take);
        i += take;
        dataBytes_ += static_cast<std::uint32_t>(take);
        if (dataBytes_ == frameLength_ + LengthFieldSize) {
            // The frame is moved out and the counters cleared before dispatch, so the state is
            // ready for the next frame whatever the handler does.
            std::vector<std::uint8_t> done;
            done.swap(data_);
            dataBytes_ = 0;
            frameLength_ = 0;
            OnCompleteMessage(std::move(done));
        }
    }
}

void LinkInClient::OnCompleteMessage(std::vector<std::uint8_t> data) {
    if (Closing()) return;
    const std::uint16_t type = static_cast<std::uint16_t>(data[0] | (data[1] << 8));
    std::string body(data.begin() + TypeFieldSize, data.end());
    VNDebug::LogDebug("{1} Rec 【{0}】[{2}]", {MsgTypeName(type), EP, std::to_string(body.size())});
    // Queued mode stores remote-call frames too; RecMsg sorts them out later on the thread that
    // calls it.
    if (!async_) {
        std::lock_guard lock(recMsgMutex_);
        RecMsgList.push_back(VornNet::RecMsg{type, std::make_shared<std::istringstream>(std::move(body))});
        return;
    }
    if (type == static_cast<std::uint16_t>(MsgType::RPC_CALL)) {
        // The job holds only a weak reference: it does not keep the link alive and does nothing if
        // the link has gone. Running the call on a worker keeps it off this thread, which holds
        // mutex_ here.
        std::weak_ptr<LinkInClient> self = weak_from_this();
        OlderLinkWorkers::Post([self, body = std::move(body)] {
            if (auto link = self.lock()) link->HandleRpc(body);
        });
        return;
    }
    if (type == static_cast<std::uint16_t>(MsgType::RPC_reCALL)) {
        CompleteRpc(body, true);
        return;
    }
    FireMessageEvent(type, body);
}

void LinkInClient::FireMessageEvent(std::uint16_t type, const std::string& body) {
    InMsg handler;
    {
        // The handler is copied and then invoked without eventMutex_, so it may register or remove
        // handlers itself. The loop's mutex_ is still held, so other threads cannot send until the
        // handler returns.
        std::lock_guard lock(eventMutex_);
        auto it = eventDic.find(type);
        if (it != eventDic.end()) handler = it->second;
    }
    // Covers both an unknown type and one whose key remains with an empty handler after
    // UnregisterMessageEvent.
    if (!handler) {
        ErrorMessageCount.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    std::istringstream stream(body);
    try {
        handler.Invoke(*this, stream);
    } catch (const std::exception& e) {
        // The link stays up after such a failure. Something thrown that is not a std::exception
        // passes on to IoLoop, which drops the link.
        FLogger::LogError("LinkInClient " + EP + ": the handler of " + MsgTypeName(type) + " failed: " + e.what());
    }
}

std::optional<VornNet::RecMsg> LinkInClient::RecMsg() {
    if (async_) {
        FLogger::LogError("异步Link无法使用RecMsg。");
        VNDebug::LogError("异步Link无法使用RecMsg。", {});
        return std::nullopt;
    }
    VornNet::RecMsg frame;
    {
        std::lock_guard lock(recMsgMutex_);
        if (RecMsgList.empty()) return std::nullopt;
        frame = std::move(RecMsgList.front());
        RecMsgList.pop_front();
    }
    if (frame.type == static_cast<std::uint16_t>(MsgType::RPC_CALL)) {
        HandleRpc(frame.ms->str());
        // An empty result therefore does not prove the queue is empty: this frame was used up
        // here, and later ones wait for the next call.
        return std::nullopt;
    }
    if (frame.type == static_cast<std::uint16_t>(MsgType::RPC_reCALL)) {
        CompleteRpc(frame.ms->str(), false);
        return std::nullopt;
    }
    return frame;
}

// ---- handlers ----

void LinkInClient::RegisterMessageEvent(std::uint16_t type, InMsg handler) {
    if (Closing()) return;
    std::lock_guard lock(eventMutex_);
    // Replaces the type's earlier handler, whereas AddOnDisconnected adds to those present.
    eventDic[type] = std::move(handler);
}

void LinkInClient::UnregisterMessageEvent(std::uint16_t type, const InMsg& handler) {
    if (Closing()) return;
    std::lock_guard lock(eventMutex_);
    auto it = eventDic.find(type);
    if (it == eventDic.end()) return;
    if (handler.IsNull()) {
        it->second = nullptr;
    } else {
        it->second = InMsg::FromDelegate(Delegate::Remove(it->second, handler));
    }
}

// Works on a closing link as well, unlike registering and unregistering, so handlers and what they
// capture can still be released.
void LinkInClient::ClearMessageEvents() {
    std::lock_guard lock(eventMutex_);
    eventDic.clear();
}

void LinkInClient::AddOnDisconnected(const DisconnectHandler& handler) {
    std::lock_guard lock(disconnectMutex_);
    OnDisconnected = DisconnectHandler::FromDelegate(Delegate::Combine(OnDisconnected, handler));
}

void LinkInClient::RemoveOnDisconnected(const DisconnectHandler& handler) {
    std::lock_guard lock(disconnectMutex_);
    OnDisconnected = DisconnectHandler::FromDelegate(Delegate::Remove(OnDisconnected, handler));
}

// ---- dropping the link ----

void LinkInClient::RaiseOfflineEvent(const std::string& reason) {
    // The exchange lets exactly one caller through, even if two threads report a failure together
    // or a handler raises the event again.
    if (Closing() || offlineRaised_.exchange(true, std::memory_order_acq_rel)) return;
    DisconnectHandler handlers;
    {
        std::lock_guard lock(disconnectMutex_);
        // Copied so that a handler can add or remove handlers while the call runs. The link is not
        // marked closing yet, so a handler may still queue a last frame, which then has the linger
        // time to go out.
        handlers = OnDisconnected;
    }
    if (handlers) {
        try {
            handlers.Invoke(*this);
        } catch (const std::exception& e) {
            FLogger::LogError("LinkInClient " + EP + ": an OnDisconnected handler failed: " + e.what());
        }
    }
    CloseLink(reason);
}

// Marks the link and leaves the closing of the socket to the I/O thread. The first reason is kept:
// if a disconnect handler calls this itself, the reason from RaiseOfflineEvent is only logged.
// Calling it directly does not raise OnDisconnected.
void LinkInClient::CloseLink(const std::string& reason) {
    std::lock_guard lock(mutex_);
    if (Closing()) {
        VNDebug::LogDebug("{0}试图断开 {1}，但已经Closing", {EP, reason});
        return;
    }
    VNDebug::LogDebug("{0}断开   {1}", {EP, reason});
    closeReason_ = reason;
    closing_.store(true, std::memory_order_release);
    Wake();
}

// ---- the I/O thread ----

void LinkInClient::IoLoop() {
    double lingerDeadline = -1;
    for (;;) {
        if (stop_.load(std::memory_order_acquire)) return;
        pollfd fds[2] = {};
        fds[0].fd = wake_;
        fds[0].events = POLLIN;
        // Waits without limit while the link is open, so a change that affects the poll set has to
        // call Wake.
        int timeoutMs = -1;
        {
            std::lock_guard lock(mutex_);
            if (socket_ < 0) return;
            if (Closing()) {
                const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
                // Set only on the first round that sees the link closing, so later wakes do not
                // extend the linger time.
                if (lingerDeadline < 0) lingerDeadline = now + lingerSeconds_;
                // What is queued goes out for up to the linger time; then the socket closes.
                if (SendQue.empty() || now >= lingerDeadline) {
                    SendQue.clear();
                    ::shutdown(socket_, SHUT_RDWR);
                    ::close(socket_);
                    socket_ = -1;
                    return;
                }
                // At least 1 ms: with 0.0004 s left the product 0.4 would be cut to 0, and poll
                // would return at once in a busy loop.
                timeoutMs = std::max(1, static_cast<int>((lingerDeadline - now) * 1000.0));
            }
            fds[1].fd = socket_;
            if (receiving_.load(std::memory_order_acquire) && !Closing()) fds[1].events |= POLLIN;
            // Requested only with frames waiting, as an idle socket is nearly always writable and
            // would keep poll from sleeping.
            if (!SendQue.empty()) fds[1].events |= POLLOUT;
        }
        // mutex_ is free during the wait, so other threads can queue frames or close the link.
        const int ready = ::poll(fds, 2, timeoutMs);
        if (ready < 0 && errno != EINTR) {
            const int code = errno;
            std::lock_guard lock(mutex_);
            FLogger::LogError("LinkInClient " + EP + ": poll failed: " + ErrnoText(code));
            RaiseOfflineEvent("poll: " + ErrnoText(code));
            continue;
        }
        if (fds[0].revents & POLLIN) {
            std::uint64_t drained = 0;
            // Reading resets the counter; without it poll would report the wake descriptor again
            // immediately.
            [[maybe_unused]] const ssize_t got = ::read(wake_, &drained, sizeof(drained));
        }
        if (ready <= 0) continue;
        std::lock_guard lock(mutex_);
        if (socket_ < 0) return;
        // A completion's failure must not leave this thread: it is logged and drops the link.
        try {
            if (fds[1].revents & POLLOUT) SendReady();
            // Closing is checked again because SendReady may just have dropped the link. POLLHUP
            // and POLLERR arrive without being requested; when POLLIN comes with them, the read
            // goes first so data sent before the hang-up is still taken.
            if (!Closing() && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
                if (fds[1].revents & POLLIN) {
                    ReceiveReady();
                } else {
                    RaiseOfflineEvent("对方断开");
                }
            }
        } catch (const std::exception& e) {
            FLogger::LogError("LinkInClient " + EP + ": " + e.what());
            RaiseOfflineEvent(e.what());
        } catch (...) {
            FLogger::LogError("LinkInClient " + EP + ": unknown failure");
            RaiseOfflineEvent("unknown failure");
        }
    }
}

// ---- remote calls ----

RPCFuncs& LinkInClient::RpcHandlers() {
    std::lock_guard lock(mutex_);
    return *rpcHandlers_;
}

void LinkInClient::RpcHandlers(std::shared_ptr<RPCFuncs> funcs) {
    std::lock_guard lock(mutex_);
    // A null argument becomes an empty set, so rpcHandlers_ is never null and HandleRpc can use it
    // unchecked.
    rpcHandlers_ = funcs ? std::move(funcs) : std::make_shared<RPCFuncs>();
}

// Expired calls are removed only when a new one is registered; no timer runs. A call made at 10 s
// expires at 100 s, is dropped by a registration at 100.5 s, and until then a late answer still
// completes it.
void LinkInClient::RegisterRpcCallback(std::uint64_t id, std::function<void(const std::string&)> callback) {
    const double now = LinkMonotonicNow();
    {
        std::lock_guard expiryLock(rpcExpiryMutex_);
        for (auto it = RpcCallbackExpiry.begin(); it != RpcCallbackExpiry.end();) {
            if (it->second < now) {
                {
                    // The two locks nest in this order only; CompleteRpc takes them one after the
                    // other, so the threads cannot deadlock.
                    std::lock_guard callbacksLock(rpcCallbacksMutex_);
                    RpcCallbacks.erase(it->first);
                }
                it = RpcCallbackExpiry.erase(it);
            } else {
                ++it;
            }
        }
        RpcCallbackExpiry[id] = now + kRpcExpirySeconds;
    }
    std::lock_guard callbacksLock(rpcCallbacksMutex_);
    RpcCallbacks[id] = std::move(callback);
}

bool LinkInClient::CompleteRpc(const std::string& body, bool onWorkers) {
    olderlink::ProtoMsg_UInt64_Bytes answer;
    if (!answer.ParseFromString(body)) {
        FLogger::LogError("LinkInClient " + EP + ": an RPC_reCALL body does not decode");
        return false;
    }
    // An absent id reads as 0, which is a real id: RpcSerial starts there, and Rpc leaves the
    // field out for it.
    const std::uint64_t id = answer.m1();
    std::function<void(const std::string&)> callback;
    {
        // Taken out at once, so an answer arriving twice completes its call once.
        std::lock_guard callbacksLock(rpcCallbacksMutex_);
        auto it = RpcCallbacks.find(id);
        if (it == RpcCallbacks.end()) return false;
        callback = std::move(it->second);
        RpcCallbacks.erase(it);
    }
    {
        std::lock_guard expiryLock(rpcExpiryMutex_);
        RpcCallbackExpiry.erase(id);
    }
    // Captures a copy of EP rather than the link, so the job can run after the link is destroyed.
    auto run = [callback = std::move(callback), result = answer.m2(), ep = EP] {
        try {
            callback(result);
        } catch (const std::exception& e) {
            FLogger::LogError("LinkInClient " + ep + ": the answer of a remote call does not decode: " + e.what());
        }
    };
    if (onWorkers) {
        OlderLinkWorkers::Post(std::move(run));
    } else {
        run();
    }
    return true;
}

std::size_t LinkInClient::PendingRpcCount() const {
    std::lock_guard callbacksLock(rpcCallbacksMutex_);
    return RpcCallbacks.size();
}

// Runs on a worker in asynchronous mode and on RecMsg's caller in queued mode.
void LinkInClient::HandleRpc(const std::string& body) {
    olderlink::RPCmsg call;
    if (!call.ParseFromString(body)) {
        FLogger::LogError("RPCcall [?] 异常:the call does not decode");
        return;
    }
    const RPCTYPE slot = RPCFuncs::Select(call.function());
    std::shared_ptr<RPCFuncs> funcs;
    {
        std::lock_guard lock(mutex_);
        // The copied pointer keeps this set alive during the call even if RpcHandlers replaces it
        // meanwhile, and the handler runs without this lock.
        funcs = rpcHandlers_;
    }
    std::string result;
    try {
        result = funcs->Call(call, *this);
    } catch (const std::exception& e) {
        FLogger::LogError("RPCcall [" + RPCTYPEName(slot) + "] 异常:" + e.what());
        VNDebug::LogError("RPCcall [{0}] 异常:{1}", {RPCTYPEName(slot), e.what()});
        // No answer is sent after a failure, so the peer gets no sign of it over the link.
        return;
    }
    olderlink::ProtoMsg_UInt64_Bytes answer;
    // Zero ids and empty results are left out of the message; CompleteRpc reads them back as the
    // same defaults.
    if (call.callid() != 0) answer.set_m1(call.callid());
    if (!result.empty()) answer.set_m2(result);
    SendMsg(MsgType::RPC_reCALL, answer);
}

}  // namespace VornNet
