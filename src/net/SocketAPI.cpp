/*
 * Makes and uses TCP connections over IPv4, turning system call failures into codes, texts and
 * SocketLog entries. Connect resolves the host, connects with the descriptor in non-blocking mode
 * so that it can watch the cancel flag, then hands it back in blocking mode. Send and Recv work on
 * that descriptor and retry calls a signal interrupted. After a successful Connect the caller owns
 * the descriptor and gives it back through Close; on a failure Connect has closed it already.
 */
#include "net/SocketAPI.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "net/SocketLog.h"

namespace {

bool SetBlocking(int fd, bool blocking) {
    // The present flags are read first so that changing O_NONBLOCK leaves the others as they were.
    const int flags = ::fcntl(fd, F_GETFL, 0);
    if (flags < 0) return false;
    return ::fcntl(fd, F_SETFL, blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK)) == 0;
}

// Callers build `text` from errno before this runs, so the close here cannot disturb it. `fd` is
// -1 while there is no socket. With `immediate` false the caller gets -1 and an empty error, and
// the text stays in the log alone.
SocketAPI::ConnectResult Fail(int fd, const std::string& text, bool immediate) {
    SocketLog::ErrorLog(text);
    if (fd >= 0) ::close(fd);
    SocketAPI::ConnectResult r;
    if (immediate) r.error = text;
    return r;
}

}  // namespace

std::string SocketAPI::ErrorText(int code) { return std::string(std::strerror(code)) + " (" + std::to_string(code) + ")"; }

void SocketAPI::NameThisThread(const char* name) { ::pthread_setname_np(::pthread_self(), name); }

SocketAPI::ConnectResult SocketAPI::Connect(const std::string& host, std::int32_t port,
                                            const std::atomic<bool>& cancel) {
    if (port <= 0 || port > 65535) return Fail(-1, "port out of range: " + std::to_string(port), true);
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int rc = ::getaddrinfo(host.c_str(), nullptr, &hints, &found);
    if (rc != 0 || !found) {
        if (found) ::freeaddrinfo(found);
        return Fail(-1, "cannot resolve " + host + ": " + ::gai_strerror(rc), true);
    }
    sockaddr_in address{};
    std::memcpy(&address, found->ai_addr, sizeof(address));
    ::freeaddrinfo(found);
    // The lookup was made without a service name, so the port is filled in here, in network byte
    // order.
    address.sin_port = htons(static_cast<std::uint16_t>(port));

    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return Fail(-1, "socket: " + ErrorText(errno), true);
    if (!SetBlocking(fd, false)) return Fail(fd, "fcntl: " + ErrorText(errno), true);

    int error = 0;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        if (errno != EINPROGRESS) return Fail(fd, "connect: " + ErrorText(errno), true);
        for (;;) {
            // Checked before each 10 ms poll, so a cancel is noticed within about one poll.
            if (cancel.load(std::memory_order_acquire)) return Fail(fd, "connect: cancelled", false);
            pollfd p{fd, POLLOUT, 0};
            const int ready = ::poll(&p, 1, 10);
            // An interrupted poll passes both tests and goes round the loop again.
            if (ready < 0 && errno != EINTR) return Fail(fd, "poll: " + ErrorText(errno), false);
            if (ready > 0) break;
        }
        // Writable means only that the attempt has ended; SO_ERROR tells how, with 0 for success.
        socklen_t len = sizeof(error);
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) != 0) error = errno;
    }
    // A refusal means the server is not there: the connect could not be made at all, so its text is given
    // back. Other failures surface later on the way and complete with an empty text.
    if (error == ECONNREFUSED) return Fail(fd, "connect: " + ErrorText(error), true);
    if (error != 0) return Fail(fd, "connect: " + ErrorText(error), false);
    if (!SetBlocking(fd, true)) return Fail(fd, "fcntl: " + ErrorText(errno), false);
    ConnectResult ok;
    ok.fd = fd;
    return ok;
}

std::int64_t SocketAPI::Send(int fd, const std::uint8_t* data, std::size_t length, int& error) {
    for (;;) {
        // MSG_NOSIGNAL makes a closed peer show up as EPIPE instead of a signal. The count may be
        // below `length`; sending the rest is up to the caller.
        const ssize_t n = ::send(fd, data, length, MSG_NOSIGNAL);
        if (n >= 0) return n;
        if (errno == EINTR) continue;
        error = errno;
        SocketLog::ErrorLog("send: " + ErrorText(error));
        return -1;
    }
}

std::int64_t SocketAPI::Recv(int fd, std::uint8_t* data, std::size_t length, int& error) {
    for (;;) {
        const ssize_t n = ::recv(fd, data, length, MSG_DONTWAIT);
        if (n >= 0) return n;
        if (errno == EINTR) continue;
        error = errno;
        if (error != EAGAIN && error != EWOULDBLOCK) SocketLog::ErrorLog("recv: " + ErrorText(error));
        return -1;
    }
}

int SocketAPI::WaitReadable(int fd, int timeoutMs) {
    pollfd p{fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, timeoutMs);
    // An interrupted wait counts as a time-out, so the caller simply asks again.
    if (ready < 0) return errno == EINTR ? 0 : -1;
    if (ready == 0) return 0;
    // A hang-up or socket error counts as readable, so that the next Recv fetches the cause.
    if (p.revents & (POLLIN | POLLHUP | POLLERR)) return 1;
    return -1;
}

void SocketAPI::Shutdown(int fd) {
    if (fd >= 0 && ::shutdown(fd, SHUT_RDWR) != 0 && errno != ENOTCONN) {
        SocketLog::ErrorLog("shutdown: " + ErrorText(errno));
    }
}

void SocketAPI::Close(int fd) {
    if (fd >= 0 && ::close(fd) != 0) SocketLog::ErrorLog("close: " + ErrorText(errno));
}
