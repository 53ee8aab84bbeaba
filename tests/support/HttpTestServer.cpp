/*
 * Runs an httplib server on its own thread and answers GET requests from a table of paths that the
 * test fills in. The test thread and httplib's handler threads share that table, the request log
 * and the stop flag under one mutex. Start() binds first, so the port is known before the thread
 * runs, then waits until the server is up. Stop() wakes stalled handlers before it joins the
 * thread.
 */
#include "support/HttpTestServer.h"
#include "support/WaitBounds.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

// `lock` guards `answers`, `requested` and `stopping`, which handlers touch too; `started` is used
// only by Start() and Stop().
struct HttpTestServer::Impl {
    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType;
        bool stall = false;
    };

    httplib::Server server;
    std::thread thread;
    mutable std::mutex lock;
    std::condition_variable released;
    std::map<std::string, Answer> answers;
    std::vector<std::string> requested;
    bool stopping = false;
    bool started = false;
};

HttpTestServer::HttpTestServer() : impl_(std::make_unique<Impl>()) {}

HttpTestServer::~HttpTestServer() { Stop(); }

// A later Serve() or Stall() for the same path replaces the earlier answer.
void HttpTestServer::Serve(const std::string& path, int status, std::string body, std::string contentType) {
    std::lock_guard guard(impl_->lock);
    impl_->answers[path] = Impl::Answer{status, std::move(body), std::move(contentType), false};
}

void HttpTestServer::Stall(const std::string& path) {
    std::lock_guard guard(impl_->lock);
    impl_->answers[path] = Impl::Answer{200, {}, {}, true};
}

bool HttpTestServer::Start() {
    Impl& impl = *impl_;
    impl.server.Get(R"(/.*)", [&impl](const httplib::Request& request, httplib::Response& response) {
        // A copy, so the response is filled in after the lock is released; it starts as the 404
        // for unknown paths.
        Impl::Answer answer{404, "not found", "text/plain", false};
        {
            std::unique_lock guard(impl.lock);
            impl.requested.push_back(request.path);
            if (auto it = impl.answers.find(request.path); it != impl.answers.end()) answer = it->second;
            // The wait gives up the lock while it sleeps, so other requests are still answered.
            if (answer.stall) {
                // Holds the connection without a byte of answer; bounded so a forgotten Stop() cannot hang.
                impl.released.wait_for(guard, std::chrono::seconds(30), [&impl] { return impl.stopping; });
                response.status = 503;
                return;
            }
        }
        response.status = answer.status;
        response.set_content(answer.body, answer.contentType.c_str());
    });
    const int port = impl.server.bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        ADD_FAILURE() << "HttpTestServer: cannot bind to 127.0.0.1";
        return false;
    }
    port_ = static_cast<std::uint16_t>(port);
    impl.thread = std::thread([&impl] { impl.server.listen_after_bind(); });
    // Set before the wait below, so Stop() still joins the thread when startup times out.
    impl.started = true;
    const auto deadline = std::chrono::steady_clock::now() + testsupport::WaitBound();
    while (!impl.server.is_running()) {
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "HttpTestServer: the server did not start";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void HttpTestServer::Stop() {
    Impl& impl = *impl_;
    if (!impl.started) return;
    {
        // Changed under the lock: a handler between testing `stopping` and going to sleep would
        // otherwise miss the notification.
        std::lock_guard guard(impl.lock);
        impl.stopping = true;
    }
    impl.released.notify_all();
    impl.server.stop();
    if (impl.thread.joinable()) impl.thread.join();
    impl.started = false;
}

std::string HttpTestServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> HttpTestServer::RequestedPaths() const {
    std::lock_guard guard(impl_->lock);
    return impl_->requested;
}
