/*
 * Runs HttpRequest against real sockets on loopback. LoopbackServer answers on its own thread and
 * picks the reply from the request path, while the test body plays the main thread. Each download
 * passes through two stages: the worker finishes its transfer, then a runtime step delivers the
 * result. Finish() drives both and checks that nothing completes before the step. Tests that need
 * other limits change HttpRequest::Settings() before calling Get, because a request copies the
 * settings when it is made.
 */
#include "net/HttpRequest.h"

#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <atomic>
#include <string>
#include <thread>

#include "engine/runtime/Runtime.h"
#include "support/ScopedRuntime.h"

namespace HttpRequest_thread_test {

using namespace std::chrono_literals;

// A loopback HTTP/1.0 server on a free port, serving a few fixed paths, one connection at a time. "/stall"
// sends nothing until the server is stopped, as a hung server would.
class LoopbackServer {
public:
    // Port 0 lets the kernel pick a free port, which getsockname then reads back for Url(). The
    // thread starts last because Serve() uses the listener at once. A client may connect before
    // the first accept, since the listen queue already holds it.
    LoopbackServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        EXPECT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        EXPECT_EQ(::listen(listener_, 8), 0);
        socklen_t length = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &length);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    // The order matters: the flag ends every WaitReadable loop, the join waits for Serve() to
    // return, and only then is the listener closed. Closing it earlier would leave the thread
    // polling a descriptor that is closed or already reused.
    ~LoopbackServer() {
        stop_.store(true);
        thread_.join();
        ::close(listener_);
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    // Waits for `fd` to be readable, waking now and then to see whether the server stops.
    bool WaitReadable(int fd) {
        // Each poll lasts at most 10 ms, so an idle server notices the stop flag soon after it is
        // set. A blocking accept or recv would never look at the flag and the destructor's join
        // would hang.
        while (!stop_.load()) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 10) > 0) return true;
        }
        return false;
    }

    void Serve() {
        while (WaitReadable(listener_)) {
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            std::string request;
            char buffer[1024];
            // TCP may deliver the request in pieces, so it is gathered until the blank line that
            // ends the headers. The loop also ends when the client closes, on an error, or when
            // the server stops.
            while (request.find("\r\n\r\n") == std::string::npos && WaitReadable(client)) {
                const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            // The path lies between the first two spaces: for "GET /big HTTP/1.1" pathStart is 4,
            // the next space is at 8, and substr(4, 4) gives "/big". With no space at all, npos +
            // 1 wraps to 0 and the whole text is taken as the path, which ends in the 404 reply.
            const std::size_t pathStart = request.find(' ') + 1;
            const std::string path = request.substr(pathStart, request.find(' ', pathStart) - pathStart);
            std::string reply;
            if (path == "/error.txt") {
                reply = Reply("200 OK", "maintenance until 10:00");
            } else if (path == "/big") {
                reply = Reply("200 OK", std::string(5000, 'x'));
            } else if (path == "/stall") {
                // Bytes from the client are read and dropped. The loop ends when the client closes
                // or the server stops, and reply stays empty so that nothing is sent.
                while (WaitReadable(client)) {
                    if (::recv(client, buffer, sizeof buffer, 0) <= 0) break;  // the client gave up
                }
            } else {
                reply = Reply("404 Not Found", "no such file");
            }
            // MSG_NOSIGNAL turns a write to a connection the client has already closed into an
            // error return; otherwise SIGPIPE would end the whole test process.
            if (!reply.empty()) ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }

    static std::string Reply(const std::string& status, const std::string& body) {
        return "HTTP/1.0 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " +
               std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }

    int listener_ = -1;
    int port_ = 0;
    // Atomic because the test's thread sets it while the server's thread reads it.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Waits for the worker, then runs the frame that delivers its result.
void Finish(HttpRequest& request) {
    // A failed ASSERT returns from this helper only; the calling test goes on to its own checks.
    ASSERT_TRUE(request.WaitFinished(20s));
    EXPECT_FALSE(request.IsDone()) << "completes only in a frame";
    engine::test::CurrentTestRuntime().Step(1.0 / 30);
    ASSERT_TRUE(request.IsDone());
}

TEST(HttpRequestThreads, DownloadsOutcomesOverLoopback) {
    LoopbackServer server;
    struct Case {
        const char* path;
        bool failed;
        std::int32_t status;
        const char* text;
        const char* errorPart;
    };
    // The "/big" row keeps status 200 although the download fails: the status arrived before the
    // body broke the limit, and the partial body is not exposed.
    const Case cases[] = {
        {"/error.txt", false, 200, "maintenance until 10:00", ""},
        {"/missing", true, 404, "", "404"},
        {"/big", true, 200, "", "longer than 1000"},
    };
    // The limit lies between the two 200 bodies: the 23 bytes of "/error.txt" pass, the 5000 of
    // "/big" do not.
    HttpRequest::Settings().maxBytes = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = HttpRequest::Get(server.Url(c.path));
        int completed = 0;
        // Added before Finish() runs the frame, so the count shows that Completed fires once for
        // each outcome, failures included.
        auto subscription = request->Completed.AddListener([&completed](engine::AsyncOp&) { ++completed; });
        Finish(*request);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(request->Failed(), c.failed);
        EXPECT_EQ(request->StatusCode(), c.status);
        EXPECT_EQ(request->Text(), c.text);
        EXPECT_NE(request->ErrorText().find(c.errorPart), std::string::npos) << request->ErrorText();
    }
}

TEST(HttpRequestThreads, AStalledServerEndsInTheReadTimeOut) {
    LoopbackServer server;
    // Far below the 20 s that Finish() allows, so the worker's own time-out is what ends the wait.
    HttpRequest::Settings().readTimeout = 200ms;
    auto request = HttpRequest::Get(server.Url("/stall"));
    Finish(*request);
    EXPECT_TRUE(request->Failed());
    EXPECT_EQ(request->ErrorText(), "read timed out");
}

TEST(HttpRequestThreads, NoServerFailsAndSettingsReset) {
    HttpRequest::Settings().connectTimeout = 1s;
    // Port 1 on loopback has no listener: the connect is refused at once.
    auto request = HttpRequest::Get("http://127.0.0.1:1/error.txt");
    Finish(*request);
    EXPECT_TRUE(request->Failed());
    // The connection was never made, so no status line arrived and the initial 0 remains.
    EXPECT_EQ(request->StatusCode(), 0);
    HttpRequest::ResetStatics();
    EXPECT_EQ(HttpRequest::Settings().connectTimeout, 5000ms);
}

// The server is declared first and so outlives the request: the worker must end through
// cancellation, not because its peer went away. The expired weak pointer shows that neither the
// worker nor a queued post keeps the request alive.
TEST(HttpRequestThreads, DroppingAPendingRequestCancelsItsWorker) {
    LoopbackServer server;
    auto request = HttpRequest::Get(server.Url("/stall"));
    std::weak_ptr<HttpRequest> weak = request;
    request.reset();  // joins the cancelled worker
    EXPECT_TRUE(weak.expired());
    engine::test::CurrentTestRuntime().Step(1.0 / 30);  // a post of the dropped request does nothing
}

}  // namespace HttpRequest_thread_test
