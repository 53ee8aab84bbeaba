/*
 * Runs a scripted TCP server on the loopback address: the constructor binds, listens and starts a
 * thread, which accepts one client, appends what it reads to a growing byte log and cuts that log
 * into frames. Test threads send through the same descriptor and wait on a condition variable that
 * the reading thread signals. One mutex guards the client descriptor, the close flag, the log and
 * the frames, while the stop, stall and pacing settings are atomics. A frame is a 4-byte
 * little-endian length, a 2-byte little-endian type and a body, the length counting type and body.
 */
#include "support/OlderLinkPeer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>

#include "net/proto/OlderLinkValues.pb.h"

namespace olderpeer {

namespace {

// The port field stays zero, so the kernel picks a free port, which getsockname then reads back.
// The socket is bound but not listening and belongs to the caller; on failure the result is -1 and
// `port` is left untouched.
int BindLoopback(OlderLinkPeer::Family family, std::int32_t& port) {
    const int domain = family == OlderLinkPeer::Family::V4 ? AF_INET : AF_INET6;
    const int fd = ::socket(domain, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    sockaddr_storage storage{};
    socklen_t length = 0;
    if (domain == AF_INET) {
        auto* a = reinterpret_cast<sockaddr_in*>(&storage);
        a->sin_family = AF_INET;
        a->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        length = sizeof(sockaddr_in);
    } else {
        auto* a = reinterpret_cast<sockaddr_in6*>(&storage);
        a->sin6_family = AF_INET6;
        a->sin6_addr = in6addr_loopback;
        length = sizeof(sockaddr_in6);
    }
    if (::bind(fd, reinterpret_cast<sockaddr*>(&storage), length) != 0) {
        ::close(fd);
        return -1;
    }
    socklen_t got = sizeof(storage);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&storage), &got);
    port = ntohs(domain == AF_INET ? reinterpret_cast<sockaddr_in*>(&storage)->sin_port
                                   : reinterpret_cast<sockaddr_in6*>(&storage)->sin6_port);
    return fd;
}

void PutLe32(Bytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

OlderLinkPeer::OlderLinkPeer(Family family, int receiveBuffer) : receiveBuffer_(receiveBuffer), family_(family) {
    listen_ = BindLoopback(family, port_);
    if (listen_ < 0) throw std::runtime_error("OlderLinkPeer: cannot bind the loopback address");
    // Set before any accept, because an accepted socket takes its buffer size from the listening
    // one.
    if (receiveBuffer_ > 0) {
        ::setsockopt(listen_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer_, sizeof(receiveBuffer_));
    }
    if (::listen(listen_, 4) != 0) {
        ::close(listen_);
        throw std::runtime_error("OlderLinkPeer: listen failed");
    }
    // Started last, since Run uses listen_ at once and a throw after this point would destroy a
    // joinable thread.
    thread_ = std::thread([this] { Run(); });
}

OlderLinkPeer::~OlderLinkPeer() {
    // The join comes before the closes because Run polls and reads both descriptors without
    // holding the lock. Afterwards client_ can be read without the mutex.
    stop_.store(true);
    thread_.join();
    if (client_ >= 0) ::close(client_);
    ::close(listen_);
}

bool OlderLinkPeer::CanBindV6() {
    std::int32_t port = 0;
    const int fd = BindLoopback(Family::V6, port);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// The socket never listens, so a connection to the released port is refused. Returns 0 when the
// bind fails.
std::int32_t OlderLinkPeer::RefusedPort(Family family) {
    std::int32_t port = 0;
    const int fd = BindLoopback(family, port);
    if (fd >= 0) ::close(fd);
    return port;
}

std::string OlderLinkPeer::Address() const { return family_ == Family::V4 ? "127.0.0.1" : "::1"; }

void OlderLinkPeer::Run() {
    // Accept one client, then read until stopped; every wait is a short poll, so the destructor's join
    // never waits long.
    while (!stop_.load()) {
        int fd = -1;
        {
            std::lock_guard lock(mutex_);
            fd = client_;
        }
        if (fd < 0) {
            pollfd p{listen_, POLLIN, 0};
            if (::poll(&p, 1, 20) > 0) {
                const int accepted = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
                if (accepted >= 0) {
                    std::lock_guard lock(mutex_);
                    client_ = accepted;
                    changed_.notify_all();
                }
            }
            continue;
        }
        bool gone = false;
        {
            std::lock_guard lock(mutex_);
            gone = clientClosed_;
        }
        // A stalled peer lets its receive buffer fill until the client's writes back up, and it
        // does not notice a close until it reads again. The sleep keeps the loop from spinning.
        if (stalled_.load() || gone) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        std::uint8_t buffer[65536];
        const std::size_t chunk = chunk_.load();
        // A chunk of 0, or of 65536 and more, means the full buffer; a chunk of 100 makes each
        // recv take at most 100 bytes.
        const std::size_t want = (chunk > 0 && chunk < sizeof(buffer)) ? chunk : sizeof(buffer);
        const ssize_t n = ::recv(fd, buffer, want, 0);
        // Taken only after recv, so waiting on the socket does not hold up the test threads.
        std::lock_guard lock(mutex_);
        if (n <= 0) {
            // Zero is the end of the stream, which also follows this peer's own Close(); EAGAIN
            // and EINTR just lead to another poll.
            if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                // The descriptor stays open until the peer is destroyed, so a Send racing the close
                // writes into a dead connection rather than a reused descriptor.
                clientClosed_ = true;
                changed_.notify_all();
            }
            continue;
        }
        received_.insert(received_.end(), buffer, buffer + n);
        Parse();
        changed_.notify_all();
        if (chunk > 0 && pauseMs_.load() > 0) {
            // The pause runs unlocked so that waiters can see the new bytes. The mutex is locked
            // again because the guard's destructor will unlock it.
            mutex_.unlock();
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs_.load()));
            mutex_.lock();
        }
    }
}

// Runs with mutex_ held. It moves parsed_ forward and erases nothing, so received_ keeps the whole
// stream; an incomplete frame waits for the next call.
void OlderLinkPeer::Parse() {
    while (received_.size() - parsed_ >= 6) {
        const std::uint8_t* p = received_.data() + parsed_;
        const std::uint32_t length = static_cast<std::uint32_t>(p[0] | (p[1] << 8) | (p[2] << 16)) |
                                     (static_cast<std::uint32_t>(p[3]) << 24);
        // A length below 2 cannot cover the type field. Parsing then stays at this offset, while
        // later bytes are still recorded.
        if (length < 2 || received_.size() - parsed_ < 4 + static_cast<std::size_t>(length)) return;
        PeerFrame frame;
        frame.type = static_cast<std::uint16_t>(p[4] | (p[5] << 8));
        frame.body.assign(reinterpret_cast<const char*>(p + 6), length - 2);
        frames_.push_back(std::move(frame));
        parsed_ += 4 + length;
    }
}

bool OlderLinkPeer::WaitForClient(double seconds) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return client_ != -1; }) &&
           client_ >= 0;
}

// For 10 bytes and splits {4} the cuts are 4 and 10: four bytes go out, a pause follows, then the
// other six. A cut below the current offset or past the end is skipped.
void OlderLinkPeer::Send(const Bytes& bytes, const std::vector<std::size_t>& splits) {
    int fd = -1;
    {
        std::lock_guard lock(mutex_);
        fd = client_;
    }
    if (fd < 0) throw std::runtime_error("OlderLinkPeer: no client to send to");
    std::size_t from = 0;
    std::vector<std::size_t> cuts = splits;
    cuts.push_back(bytes.size());
    for (std::size_t cut : cuts) {
        if (cut < from || cut > bytes.size()) continue;
        while (from < cut) {
            const ssize_t n = ::send(fd, bytes.data() + from, cut - from, MSG_NOSIGNAL);
            // A failed send ends the call quietly; MSG_NOSIGNAL makes a closed connection show up
            // here instead of raising SIGPIPE.
            if (n <= 0) return;
            from += static_cast<std::size_t>(n);
        }
        if (cut != bytes.size()) std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
}

void OlderLinkPeer::Close() {
    std::lock_guard lock(mutex_);
    // Only shuts the connection down, so Run can go on using the descriptor until the destructor
    // closes it.
    if (client_ >= 0) {
        ::shutdown(client_, SHUT_RDWR);
    }
}

void OlderLinkPeer::Stall(bool stalled) { stalled_.store(stalled); }

void OlderLinkPeer::ReadSlowly(std::size_t chunk, int pauseMs) {
    chunk_.store(chunk);
    pauseMs_.store(pauseMs);
}

bool OlderLinkPeer::WaitForFrames(std::size_t count, double seconds) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return frames_.size() >= count; });
}

bool OlderLinkPeer::WaitForClientClose(double seconds) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return clientClosed_; });
}

std::vector<PeerFrame> OlderLinkPeer::Frames() const {
    std::lock_guard lock(mutex_);
    return frames_;
}

Bytes OlderLinkPeer::ReceivedBytes() const {
    std::lock_guard lock(mutex_);
    return received_;
}

// Type 50109 with body "abc" gives 05 00 00 00, BD C3, then the three body bytes: the length is 3
// + 2.
Bytes OlderLinkPeer::Frame(std::uint16_t type, const std::string& body) {
    Bytes out;
    PutLe32(out, static_cast<std::uint32_t>(body.size() + 2));
    out.push_back(static_cast<std::uint8_t>(type));
    out.push_back(static_cast<std::uint8_t>(type >> 8));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

Bytes OlderLinkPeer::Length(std::uint32_t length) {
    Bytes out;
    PutLe32(out, length);
    return out;
}

// Zero numbers and an empty argument stay unset, so protobuf writes no bytes for them.
Bytes OlderLinkPeer::RpcCall(std::int32_t function, std::uint64_t callId, const std::string& argument) {
    olderlink::RPCmsg call;
    if (!argument.empty()) call.set_msg(argument);
    if (function != 0) call.set_function(function);
    if (callId != 0) call.set_callid(callId);
    return Frame(50109, call.SerializeAsString());
}

Bytes OlderLinkPeer::RpcAnswer(std::uint64_t callId, const std::string& result) {
    olderlink::ProtoMsg_UInt64_Bytes answer;
    if (callId != 0) answer.set_m1(callId);
    if (!result.empty()) answer.set_m2(result);
    return Frame(50110, answer.SerializeAsString());
}

}  // namespace olderpeer
