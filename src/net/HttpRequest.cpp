#include "net/HttpRequest.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/runtime/MainThread.h"
#include "net/CurlGlobal.h"
#include "net/NetStatics.h"

namespace {

using Clock = std::chrono::steady_clock;

// How often the worker wakes to check the read time-out and a cancel.
constexpr int kPollMs = 20;

HttpSettings& CurrentSettings() {
    static HttpSettings settings;
    return settings;
}

}  // namespace

// What the worker and the request share; the worker never holds the request itself, so the request is
// always destroyed on the main thread.
struct HttpRequest::Shared {
    std::atomic<bool> cancelled{false};
    std::mutex mutex;
    std::condition_variable finishedChanged;
    bool finished = false;
    std::thread worker;

    // Worker-only transfer state.
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLong = false;
    Clock::time_point lastByte;
};

namespace {

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* shared = static_cast<HttpRequest::Shared*>(user);
    const std::size_t n = size * count;
    shared->lastByte = Clock::now();
    if (shared->body.size() + n > shared->maxBytes) {
        shared->tooLong = true;
        return 0;  // makes libcurl stop with a write error
    }
    shared->body.append(data, n);
    return n;
}

std::size_t OnHeader(char*, std::size_t size, std::size_t count, void* user) {
    static_cast<HttpRequest::Shared*>(user)->lastByte = Clock::now();
    return size * count;
}

struct Outcome {
    std::int32_t status = 0;
    std::string error;
};

Outcome Transfer(HttpRequest::Shared& shared, const std::string& url, const HttpSettings& settings) {
    InitCurlOnce();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), &curl_easy_cleanup);
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), &curl_multi_cleanup);
    if (!easy || !multi) return {0, "libcurl could not start"};
    CURL* e = easy.get();
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeout.count()));
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.maxBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &shared);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &shared);
    shared.maxBytes = settings.maxBytes;
    shared.lastByte = Clock::now();
    const Clock::time_point started = shared.lastByte;

    curl_multi_add_handle(multi.get(), e);
    std::string error;
    int running = 1;
    while (running > 0) {
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
            error = "libcurl transfer failed";
            break;
        }
        if (running == 0) break;
        curl_multi_poll(multi.get(), nullptr, 0, kPollMs, nullptr);
        if (shared.cancelled.load()) {
            error = "cancelled";
            break;
        }
        curl_off_t connectedAfter = 0;
        curl_easy_getinfo(e, CURLINFO_CONNECT_TIME_T, &connectedAfter);
        // The connect time-out is libcurl's; the read time-out counts from the connect or the last byte.
        const Clock::time_point now = Clock::now();
        const bool connected = connectedAfter > 0 || shared.lastByte != started;
        if (connected && now - shared.lastByte > settings.readTimeout) {
            error = "read timed out";
            break;
        }
    }
    if (error.empty()) {
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi.get(), &left)) {
            if (msg->msg == CURLMSG_DONE && msg->data.result != CURLE_OK) {
                error = shared.tooLong || msg->data.result == CURLE_FILESIZE_EXCEEDED
                            ? "response longer than " + std::to_string(settings.maxBytes) + " bytes"
                            : std::string(curl_easy_strerror(msg->data.result));
            }
        }
    }
    long status = 0;
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(multi.get(), e);
    if (error.empty() && (status < 200 || status > 299)) error = "HTTP status " + std::to_string(status);
    return {static_cast<std::int32_t>(status), error};
}

[[maybe_unused]] const bool kTracked = [] {
    netdetail::TrackStaticReset(&HttpRequest::ResetStatics);
    return true;
}();

}  // namespace

HttpSettings& HttpRequest::Settings() { return CurrentSettings(); }

void HttpRequest::ResetStatics() { CurrentSettings() = HttpSettings{}; }

HttpRequest::HttpRequest(std::string url) : url_(std::move(url)), shared_(std::make_shared<Shared>()) {}

HttpRequest::~HttpRequest() {
    shared_->cancelled.store(true);
    if (shared_->worker.joinable()) shared_->worker.join();
}

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url) {
    std::shared_ptr<HttpRequest> request(new HttpRequest(std::move(url)));
    std::weak_ptr<HttpRequest> weak = request;
    std::shared_ptr<Shared> shared = request->shared_;
    shared->worker = std::thread([shared, weak, url = request->url_, settings = CurrentSettings()] {
        Outcome outcome;
        try {
            outcome = Transfer(*shared, url, settings);
        } catch (const std::exception& e) {
            outcome = {0, std::string("download failed: ") + e.what()};
        } catch (...) {
            outcome = {0, "download failed"};
        }
        std::string body = std::move(shared->body);
        if (!outcome.error.empty()) body.clear();
        try {
            engine::MainThread::Post([weak, status = outcome.status, body = std::move(body),
                                      error = std::move(outcome.error)]() mutable {
                if (auto request = weak.lock()) request->Deliver(status, std::move(body), std::move(error));
            });
        } catch (...) {
            // Nothing may leave the worker; a lost post leaves the request pending, as after quit.
        }
        std::lock_guard lock(shared->mutex);
        shared->finished = true;
        shared->finishedChanged.notify_all();
    });
    return request;
}

bool HttpRequest::WaitFinished(std::chrono::milliseconds timeout) {
    std::unique_lock lock(shared_->mutex);
    return shared_->finishedChanged.wait_for(lock, timeout, [this] { return shared_->finished; });
}

void HttpRequest::Deliver(std::int32_t status, std::string body, std::string error) {
    if (IsDone()) return;
    status_ = status;
    text_ = std::move(body);
    if (error.empty()) {
        Complete();
    } else {
        Fail(std::move(error));
    }
}
