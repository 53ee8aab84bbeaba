#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// An update server on 127.0.0.1 at a free port, in process, for the updater's transfers. It serves
// in-memory files or files on disk (sparse ones too), answers single byte ranges ("a-b", "a-") with 206 and
// Content-Range, 416 when a range cannot be met, and applies fault switches per path. It writes every
// byte itself, so what a switch does is exactly what goes on the wire. Every thread is joined by Stop().
class LocalUpdateServer {
public:
    struct Faults {
        int status = 0;                        // answer this status (404, 500 …) instead of the file
        int statusTimes = 0;                   // … to the first this many requests of the path only; 0: all
        std::optional<std::int64_t> closeAfter;  // close the connection after this many body bytes
        bool closeFirstOnly = true;            // … on the first request of the path only
        std::int64_t throttle = 0;             // body bytes per second; 0: full speed
        bool stallAfterHeaders = false;        // send the headers, then nothing until Stop()
        bool ignoreRange = false;              // answer 200 with the whole body
        std::optional<std::int64_t> flipAt;    // flip the byte at this file offset
        bool redirect = false;                 // answer 302 with a body
        std::int64_t shiftRange = 0;           // answer a range this many bytes off the one asked for
        bool overrunRange = false;             // answer a range with its Content-Range, then send the rest
                                               // of the file with no Content-Length, ended by the close
    };
    struct Request {
        std::string path;
        std::string range;    // the Range header, or empty
        std::string version;  // "HTTP/1.0" or "HTTP/1.1"
        int status = 0;
        std::int64_t bytesSent = 0;  // body bytes
    };

    // Prefixes that stand for two hosts of a backup list: "/cdnA/" and "/cdnB/".
    static constexpr const char* kHostA = "/cdnA/";
    static constexpr const char* kHostB = "/cdnB/";

    LocalUpdateServer();
    ~LocalUpdateServer();
    LocalUpdateServer(const LocalUpdateServer&) = delete;
    LocalUpdateServer& operator=(const LocalUpdateServer&) = delete;

    void Serve(const std::string& path, std::string bytes);
    void ServeFile(const std::string& path, const std::filesystem::path& file);
    // Every regular file below `folder` at "/" + its relative path, looked up at each request (so files
    // written after the start are served); a path that climbs out or passes through a link is not found.
    void ServeFolder(const std::filesystem::path& folder);
    void SetFaults(const std::string& path, Faults faults);
    // A switched-off host closes every connection for its prefix without an answer.
    void SetHostEnabled(const std::string& prefix, bool enabled);

    // Listens on `port` (0: a free one).
    bool Start(std::uint16_t port = 0);
    void Stop();

    std::uint16_t Port() const { return port_; }
    std::string Url(const std::string& path) const;
    std::vector<Request> Requests() const;
    void ClearRequests();

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
    std::uint16_t port_ = 0;
};
