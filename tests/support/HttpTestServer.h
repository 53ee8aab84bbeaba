#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A loopback HTTP server for tests that need a real peer (downloads, maintenance texts, later the
// updater). It listens on 127.0.0.1 at a free port and answers the paths it is given; any other path is a
// 404. A stalled path accepts the request and sends nothing until the server stops, as a hung server would.
// Every thread is joined by Stop() or the destructor.
class HttpTestServer {
public:
    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    // Set the answers before Start().
    void Serve(const std::string& path, int status, std::string body,
               std::string contentType = "text/plain; charset=utf-8");
    void Stall(const std::string& path);

    // False (and a test failure) when the server could not bind or did not come up in time.
    bool Start();
    void Stop();

    std::uint16_t Port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string Url(const std::string& path = "/") const;
    // The paths requested so far, in arrival order.
    std::vector<std::string> RequestedPaths() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::uint16_t port_ = 0;
};
