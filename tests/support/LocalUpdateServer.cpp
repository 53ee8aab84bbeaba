#include "support/LocalUpdateServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

// The threads use this through a plain pointer, so it has to outlive them; the destructor ensures
// that by calling Stop, which joins them all.
struct LocalUpdateServer::Impl {
    struct Content {
        std::string bytes;
        std::filesystem::path file;  // used when not empty
        // A file is measured at each request, not when it was registered, so a file changed in
        // between is served at its new size.
        std::int64_t Size() const {
            return file.empty() ? static_cast<std::int64_t>(bytes.size())
                                : static_cast<std::int64_t>(std::filesystem::file_size(file));
        }
    };

    // Guards the maps, the folder, the disabled hosts, the request log and the list of connection
    // threads.
    mutable std::mutex lock;
    std::condition_variable stopped;
    std::map<std::string, Content> contents;
    std::filesystem::path folder;  // paths not in `contents` are looked up below it when set
    std::map<std::string, Faults> faults;
    std::map<std::string, int> served;  // requests per path, for first-only faults
    std::set<std::string> disabledHosts;
    std::vector<std::shared_ptr<Request>> requests;  // in arrival order, completed in place
    // Atomic because the accept, read and send loops test it without taking the lock.
    std::atomic<bool> stopping{false};
    int listenFd = -1;
    std::thread acceptThread;
    std::vector<std::thread> connections;

    void AcceptLoop();
    void Handle(int fd);
    // True when the server is stopping, false when the time ran out. The flag is tested before
    // waiting, so a call made after Stop has begun returns at once.
    bool WaitStop(std::chrono::milliseconds time) {
        std::unique_lock guard(lock);
        return stopped.wait_for(guard, time, [&] { return stopping.load(); });
    }
};

namespace {

// The regular file `path` ("/a/b") names below `folder`; none for a path that climbs out, is not plain, or
// passes through a link.
std::optional<std::filesystem::path> FileBelow(const std::filesystem::path& folder, const std::string& path) {
    namespace fs = std::filesystem;
    // At least one character must follow the slash, so "/" alone names nothing. A backslash is
    // refused because some systems treat it as a separator.
    if (path.size() < 2 || path.front() != '/' || path.find('\\') != std::string::npos) return std::nullopt;
    fs::path file = folder;
    std::error_code ec;
    std::size_t from = 1;
    // For "/a/b" the passes take "a" and then "b". The bound is inclusive so that "/a/" gets one
    // more pass, whose empty part is refused.
    while (from <= path.size()) {
        const std::size_t slash = path.find('/', from);
        const std::string part = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        if (part.empty() || part == "." || part == "..") return std::nullopt;
        file /= part;
        // Tested after each part is added, so a link is caught in the middle of the path as well
        // as at its end.
        if (fs::is_symlink(fs::symlink_status(file, ec))) return std::nullopt;
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    return file;
}

// send may take only part of the data, so it is repeated from where it stopped. MSG_NOSIGNAL turns
// a connection closed by the client into a false return instead of a SIGPIPE that would end the
// test process.
bool SendAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string HeaderValue(const std::string& head, const std::string& name) {
    std::string lower = head;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // The leading line break ties the name to the start of a line, so "Range" does not match
    // inside "If-Range:". The search runs on a lower-case copy of equal length, so its offsets
    // also fit the original, from which the value is cut with its case kept.
    std::string key = "\r\n" + name + ":";
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::size_t at = lower.find(key);
    if (at == std::string::npos) return {};
    std::size_t from = at + key.size();
    const std::size_t to = head.find("\r\n", from);
    while (from < to && head[from] == ' ') ++from;
    return head.substr(from, to - from);
}

}  // namespace

void LocalUpdateServer::Impl::AcceptLoop() {
    while (!stopping) {
        pollfd p{listenFd, POLLIN, 0};
        // The short time-out lets the loop notice stopping within about 50 ms even when nobody
        // connects.
        if (::poll(&p, 1, 50) <= 0) continue;
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::lock_guard guard(lock);
        // The thread owns the socket and closes it after Handle, which can therefore return from
        // any point without closing it.
        connections.emplace_back([this, fd] {
            Handle(fd);
            ::close(fd);
        });
    }
}

void LocalUpdateServer::Impl::Handle(int fd) {
    std::string head;
    char buffer[4096];
    // The ten seconds cover only the reading of the request head, not the answer.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Reading ends at the blank line after the headers or once 16384 bytes have come. A client
    // that closes or runs out of time before that gets no answer and leaves no log entry.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
        if (stopping || std::chrono::steady_clock::now() > deadline) return;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        head.append(buffer, static_cast<std::size_t>(n));
    }
    Request request;
    const std::size_t lineEnd = head.find("\r\n");
    const std::string line = head.substr(0, lineEnd);
    // In "GET /a/b HTTP/1.1" the first space is at 3 and the last at 8, giving the path "/a/b" and
    // the version "HTTP/1.1". A line with fewer than two spaces is dropped unanswered.
    const std::size_t s1 = line.find(' ');
    const std::size_t s2 = line.rfind(' ');
    if (s1 == std::string::npos || s2 == s1) return;
    // The target is kept exactly as sent, with any query or escapes, and must equal the registered
    // path in that form.
    request.path = line.substr(s1 + 1, s2 - s1 - 1);
    request.version = line.substr(s2 + 1);
    request.range = HeaderValue(head, "Range");

    Content content;
    bool found = false;
    Faults fault;
    bool hostOff = false;
    int seen = 0;
    {
        // Content, faults and the request count are taken under one lock, so they belong to the
        // same moment. The bytes are copied, and a later Serve for the path does not disturb this
        // answer.
        std::lock_guard guard(lock);
        for (const std::string& host : disabledHosts) {
            // rfind from position 0 can match only at the start, which makes this a prefix test on
            // the path.
            if (request.path.rfind(host, 0) == 0) hostOff = true;
        }
        // An exact entry wins over a file of the same name in the folder.
        if (auto it = contents.find(request.path); it != contents.end()) {
            content = it->second;
            found = true;
        } else if (!folder.empty()) {
            if (auto file = FileBelow(folder, request.path)) {
                content = Content{{}, *file};
                found = true;
            }
        }
        if (auto it = faults.find(request.path); it != faults.end()) fault = it->second;
        // The count before this request, so the first one after SetFaults sees 0.
        seen = served[request.path]++;
    }
    // Logged on arrival, so the log's order is the requests' order even when a client is done first.
    auto logged = std::make_shared<Request>(request);
    {
        std::lock_guard guard(lock);
        requests.push_back(logged);
    }
    // Overwrites the entry made on arrival, so its place in the log stays while status and byte
    // count are filled in.
    auto record = [&] {
        std::lock_guard guard(lock);
        *logged = request;
    };
    // A disabled host closes the connection without sending a byte; the request is still in the
    // log.
    if (hostOff) {
        record();
        return;
    }
    auto answerPlain = [&](int status, const std::string& reason, const std::string& extra, const std::string& body) {
        request.status = status;
        const std::string text = "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Length: " +
                                 std::to_string(body.size()) + "\r\n" + extra + "Connection: close\r\n\r\n";
        // The byte count is set only when the head and the whole body were sent.
        if (SendAll(fd, text.data(), text.size()) && SendAll(fd, body.data(), body.size())) {
            request.bytesSent = static_cast<std::int64_t>(body.size());
        }
        record();
    };
    // The order decides which answer wins: a path without content gives 404 whatever its faults,
    // and a fault status goes before a redirect.
    if (!found) return answerPlain(404, "Not Found", "", "not found");
    // With statusTimes 2 the requests counted 0 and 1 get the fault and the third gets the
    // content. A statusTimes of 0 makes the fault permanent.
    if (fault.status != 0 && (fault.statusTimes == 0 || seen < fault.statusTimes)) return answerPlain(fault.status, "Fault", "", "fault body");
    if (fault.redirect) return answerPlain(302, "Found", "Location: /elsewhere\r\n", "redirect body");

    const std::int64_t size = content.Size();
    std::int64_t first = 0;
    // The last position is inclusive. Empty content gives -1 here, and so a length of 0 for a
    // plain 200.
    std::int64_t last = size - 1;
    int status = 200;
    std::string extra;
    if (!request.range.empty() && !fault.ignoreRange) {
        // "bytes=100-199" gives first 100 and last 199, with last cut to 149 when the content has
        // 150 bytes; "bytes=100-" runs to the end. A range counted from the end, such as
        // "bytes=-500", and a list with commas are answered with 416.
        const std::string rangeText = request.range.rfind("bytes=", 0) == 0 ? request.range.substr(6) : "";
        const std::size_t dash = rangeText.find('-');
        bool valid = dash != std::string::npos && dash > 0 && rangeText.find(',') == std::string::npos;
        if (valid) {
            try {
                first = std::stoll(rangeText.substr(0, dash));
                if (dash + 1 < rangeText.size()) last = std::min<std::int64_t>(std::stoll(rangeText.substr(dash + 1)), size - 1);
            } catch (...) {
                valid = false;
            }
        }
        if (!valid || first >= size || last < first) {
            return answerPlain(416, "Range Not Satisfiable", "Content-Range: bytes */" + std::to_string(size) + "\r\n",
                               "");
        }
        status = 206;
        // Moves the served part while Content-Range names the moved part truthfully: of 1000
        // bytes, a request for 100-199 with a shift of 50 gets 150-249. The clamps keep both ends
        // inside the content and last no lower than first.
        if (fault.shiftRange != 0) {
            first = std::clamp<std::int64_t>(first + fault.shiftRange, 0, size - 1);
            last = std::clamp<std::int64_t>(last + fault.shiftRange, first, size - 1);
        }
        extra = "Content-Range: bytes " + std::to_string(first) + "-" + std::to_string(last) + "/" +
                std::to_string(size) + "\r\n";
    }
    request.status = status;
    // The header still names the asked range, but the body runs on to the end of the content: 900
    // bytes for 100-199 of 1000. Content-Length is left out, so only the close marks the end.
    const bool overrun = status == 206 && fault.overrunRange;
    const std::int64_t length = overrun ? size - first : last - first + 1;
    const std::string text = "HTTP/1.1 " + std::to_string(status) + (status == 206 ? " Partial Content" : " OK") +
                             "\r\n" + (overrun ? std::string() : "Content-Length: " + std::to_string(length) + "\r\n") +
                             extra + "Connection: close\r\n\r\n";
    if (!SendAll(fd, text.data(), text.size())) return record();
    if (fault.stallAfterHeaders) {
        // Recorded before the wait, so a test can see the request while its client is still
        // waiting for a body. Stop cuts the 30 seconds short.
        record();
        WaitStop(std::chrono::seconds(30));
        return;
    }
    std::int64_t limit = length;
    // Content-Length already promised the full length, so a lower limit makes the client see the
    // connection end early. With closeFirstOnly this happens only to the first request since
    // SetFaults.
    if (fault.closeAfter && (!fault.closeFirstOnly || seen == 0)) limit = std::min(limit, *fault.closeAfter);
    int fileFd = -1;
    if (!content.file.empty()) fileFd = ::open(content.file.c_str(), O_RDONLY | O_CLOEXEC);
    std::vector<char> chunk(64 * 1024);
    std::int64_t sent = 0;
    while (sent < limit && !stopping) {
        std::int64_t want = std::min<std::int64_t>(static_cast<std::int64_t>(chunk.size()), limit - sent);
        // One slice goes out every 100 ms, so a throttle of 50000 sends 5000 bytes at a time. At
        // least one byte is sent, or a throttle below 10 would never progress.
        if (fault.throttle > 0) want = std::min(want, std::max<std::int64_t>(1, fault.throttle / 10));
        const std::int64_t offset = first + sent;
        if (fileFd >= 0) {
            const ssize_t n = ::pread(fileFd, chunk.data(), static_cast<std::size_t>(want), offset);
            if (n <= 0) break;
            want = n;
        } else {
            std::copy_n(content.bytes.data() + offset, want, chunk.data());
        }
        // flipAt counts from the start of the content, not of the answer, so a range request
        // covering that byte gets it damaged too. With flipAt 70000 and an unthrottled full
        // download, the second chunk starts at 65536 and its byte 4464 is inverted.
        if (fault.flipAt && *fault.flipAt >= offset && *fault.flipAt < offset + want) {
            chunk[static_cast<std::size_t>(*fault.flipAt - offset)] ^= 0xFF;
        }
        if (!SendAll(fd, chunk.data(), static_cast<std::size_t>(want))) break;
        sent += want;
        if (fault.throttle > 0 && WaitStop(std::chrono::milliseconds(100))) break;
    }
    if (fileFd >= 0) ::close(fileFd);
    request.bytesSent = sent;
    record();
}

LocalUpdateServer::LocalUpdateServer() : impl_(std::make_shared<Impl>()) {}

LocalUpdateServer::~LocalUpdateServer() { Stop(); }

void LocalUpdateServer::Serve(const std::string& path, std::string bytes) {
    std::lock_guard guard(impl_->lock);
    impl_->contents[path] = Impl::Content{std::move(bytes), {}};
}

// Only the path is kept; the file is opened anew for each request.
void LocalUpdateServer::ServeFile(const std::string& path, const std::filesystem::path& file) {
    std::lock_guard guard(impl_->lock);
    impl_->contents[path] = Impl::Content{{}, file};
}

void LocalUpdateServer::ServeFolder(const std::filesystem::path& folder) {
    std::lock_guard guard(impl_->lock);
    impl_->folder = folder;
}

void LocalUpdateServer::SetFaults(const std::string& path, Faults faults) {
    std::lock_guard guard(impl_->lock);
    impl_->faults[path] = faults;
    // Restarting the count makes "the first requests" mean those after this call, so one path can
    // be given fresh faults several times in a test.
    impl_->served[path] = 0;
}

void LocalUpdateServer::SetHostEnabled(const std::string& prefix, bool enabled) {
    std::lock_guard guard(impl_->lock);
    if (enabled) {
        // Enabling needs the very prefix that was disabled; another one, even if it overlaps,
        // leaves the host off.
        impl_->disabledHosts.erase(prefix);
    } else {
        impl_->disabledHosts.insert(prefix);
    }
}

bool LocalUpdateServer::Start(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port can be taken again at once after this server ended (its connections' sockets inherit the
    // flag, and a later bind needs it on them too).
    const int reuse = 1;
    if (fd >= 0) ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sa.sin_port = htons(port);
    socklen_t len = sizeof sa;
    // The tests run in order and stop at the first failure. getsockname overwrites sa with the
    // bound address, which is how the real port becomes known when 0 was asked for.
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 || ::listen(fd, 64) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len) != 0) {
        if (fd >= 0) ::close(fd);
        ADD_FAILURE() << "LocalUpdateServer: cannot listen on 127.0.0.1";
        return false;
    }
    port_ = ntohs(sa.sin_port);
    impl_->listenFd = fd;
    impl_->acceptThread = std::thread([impl = impl_.get()] { impl->AcceptLoop(); });
    return true;
}

void LocalUpdateServer::Stop() {
    // Returns when the server never started or was already stopped, so the destructor can call
    // this after a test has done so.
    if (!impl_->acceptThread.joinable()) return;
    {
        std::lock_guard guard(impl_->lock);
        // Set under the lock so that a thread in WaitStop cannot test the flag, miss the
        // notification and then sleep its full time.
        impl_->stopping = true;
    }
    impl_->stopped.notify_all();
    // Joined first, so no connection thread can be added once the list is taken below.
    impl_->acceptThread.join();
    std::vector<std::thread> connections;
    {
        std::lock_guard guard(impl_->lock);
        // The threads are joined without the lock, because Handle needs it to finish its log
        // entry.
        connections.swap(impl_->connections);
    }
    for (std::thread& t : connections) t.join();
    ::close(impl_->listenFd);
    impl_->listenFd = -1;
}

// The port is known only after a successful Start.
std::string LocalUpdateServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<LocalUpdateServer::Request> LocalUpdateServer::Requests() const {
    std::lock_guard guard(impl_->lock);
    std::vector<Request> requests;
    // Entries are copied as they stand, so a request still being answered may not show its final
    // status and byte count yet.
    for (const auto& r : impl_->requests) requests.push_back(*r);
    return requests;
}

void LocalUpdateServer::ClearRequests() {
    std::lock_guard guard(impl_->lock);
    // Handle keeps its own pointer to its entry, so a request in progress can still finish it,
    // though it no longer appears in the log. The per-path counts for faults are not reset.
    impl_->requests.clear();
}
