#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/routines/AsyncOp.h"

// Limits of every HTTP download, so a stalled or hostile server cannot hang or flood the client.
struct HttpSettings {
    // Time to open the connection.
    std::chrono::milliseconds connectTimeout{5000};
    // Longest pause with no byte received once connected.
    std::chrono::milliseconds readTimeout{10000};
    // Largest body accepted; a longer one fails the download.
    std::size_t maxBytes = 4u << 20;
};

// One HTTP GET run by libcurl on its own worker thread. It completes (or fails) on the main thread through
// engine::MainThread, so routines can co_await it. A status other than 2xx, a time-out, an over-long body
// and any failure inside the worker end in Failed() with ErrorText(); nothing escapes the worker.
class HttpRequest : public engine::AsyncOp {
public:
    // Starts the download of `url` with the current Settings().
    static std::shared_ptr<HttpRequest> Get(std::string url);

    // The settings new requests copy; main thread only. Reset with the net library's statics.
    static HttpSettings& Settings();
    static void ResetStatics();

    ~HttpRequest() override;
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    const std::string& Url() const { return url_; }
    // The response, valid once done: the HTTP status (0 when none arrived) and the body.
    std::int32_t StatusCode() const { return status_; }
    const std::string& Text() const { return text_; }

    // Blocks until the worker has finished its transfer (its result is then posted to the main thread),
    // at most `timeout`; true when it has. For shutdown and tests.
    bool WaitFinished(std::chrono::milliseconds timeout);

    struct Shared;

private:
    explicit HttpRequest(std::string url);
    void Deliver(std::int32_t status, std::string body, std::string error);

    std::string url_;
    std::int32_t status_ = 0;
    std::string text_;
    std::shared_ptr<Shared> shared_;
};
