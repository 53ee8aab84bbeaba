#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// A loopback HTTP proxy in front of an update server, for damaging transfers on the way as a network
// would: it listens on 127.0.0.1 at a free port, passes each request to the upstream port and relays the
// answer, and for a path with a rule flips a byte of the answer's body, resets the connection (TCP RST)
// or stalls (keeps the connection open and sends nothing more) after a number of body bytes. One request
// per connection. Every thread is joined by Stop() or the destructor.
class FaultProxy {
public:
    struct Rule {
        std::optional<std::int64_t> flipAt;      // flip every bit of the body byte at this offset
        std::optional<std::int64_t> resetAfter;  // reset the connection after this many body bytes
        std::optional<std::int64_t> stallAfter;  // send nothing more after this many body bytes
        int times = 0;                           // applies to the first this many requests of the path; 0: all
    };

    FaultProxy();
    ~FaultProxy();
    FaultProxy(const FaultProxy&) = delete;
    FaultProxy& operator=(const FaultProxy&) = delete;

    bool Start();
    void Stop();
    // The upstream may be named after Start(), before the first request.
    void SetUpstream(std::uint16_t port);
    void SetRule(const std::string& path, Rule rule);
    void ClearRules();

    std::uint16_t Port() const { return port_; }
    std::string Url(const std::string& path) const;
    // Connections held by a stall now, and a wait for the count to reach `count`.
    int Stalled() const;
    bool WaitForStalled(int count, std::chrono::milliseconds limit) const;
    // Answers that a rule damaged (flipped, reset or stalled) so far.
    int Damaged() const;

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
    std::uint16_t port_ = 0;
};
