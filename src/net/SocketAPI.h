#pragma once

#include <netinet/in.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

// The socket calls of the main link, POSIX TCP over IPv4, with their error handling: every failure is
// kept in SocketLog and given back as a code or a text, never thrown.
class SocketAPI {
public:
    // The outcome of a connect.
    struct ConnectResult {
        int fd = -1;  // the connected socket, or -1
        // The error text when the connect could not be made at all (no address, no socket, refused);
        // empty when it succeeded or failed later on the way (time-out, unreachable).
        std::string error;
    };

    // Resolves `host` (a dotted address or a name, first IPv4 address) and connects a TCP socket to it.
    // Blocks the calling thread until the connect completes or `cancel` is set (checked every 10 ms).
    static ConnectResult Connect(const std::string& host, std::int32_t port, const std::atomic<bool>& cancel);

    // One send without SIGPIPE. Bytes sent, or -1 with `error` set to the socket's error code.
    static std::int64_t Send(int fd, const std::uint8_t* data, std::size_t length, int& error);
    // One read that does not wait. Bytes read, 0 at the peer's end of stream, -1 with `error` set (EAGAIN
    // when nothing was there).
    static std::int64_t Recv(int fd, std::uint8_t* data, std::size_t length, int& error);
    // Waits up to `timeoutMs` for the socket to become readable: 1 readable (or hung up), 0 not yet,
    // -1 an error on the socket.
    static int WaitReadable(int fd, int timeoutMs);
    // Shuts both directions down, which releases a send blocked on the socket.
    static void Shutdown(int fd);
    static void Close(int fd);

    // "Connection refused (111)".
    static std::string ErrorText(int code);
    // Names the calling thread (at most 15 characters), so its log lines say which thread wrote them.
    static void NameThisThread(const char* name);
};
