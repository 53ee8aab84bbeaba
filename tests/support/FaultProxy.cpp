/*
 * Runs a loopback HTTP relay that passes each request to an upstream port and can spoil the answer
 * by path: flip a byte, cut it with a reset, or stall it. Start opens the listener and an accept
 * thread, which gives every client its own Relay thread. Rules, counters and the list of open
 * sockets are shared under one lock. Stop sets the stopping flag, shuts the sockets down to wake
 * blocked threads, then joins them all.
 */
#include "support/FaultProxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

struct FaultProxy::Impl {
    mutable std::mutex lock;
    mutable std::condition_variable changed;
    std::map<std::string, Rule> rules;
    // Counted only while the path has a rule; SetRule starts the count again at zero.
    std::map<std::string, int> seen;  // requests per path
    std::atomic<std::uint16_t> upstream{0};
    std::atomic<bool> stopping{false};
    // Clients held in a stall right now; it falls again when Stop releases them, while damaged
    // only grows.
    int stalled = 0;
    int damaged = 0;
    int listenFd = -1;
    std::vector<int> openFds;  // shut down by Stop so no relay waits forever
    std::thread acceptThread;
    std::vector<std::thread> connections;

    void AcceptLoop();
    void Relay(int client);
    void Track(int fd) {
        std::lock_guard guard(lock);
        openFds.push_back(fd);
    }
    // Must run before the descriptor is closed, or Stop could shut down an unrelated socket that
    // was given the same number.
    void Untrack(int fd) {
        std::lock_guard guard(lock);
        std::erase(openFds, fd);
    }
};

namespace fault_proxy_detail {

// A send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a vanished peer into a
// false result instead of a SIGPIPE that would end the process.
bool SendAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Reads up to the end of the request head; none when the peer goes first.
std::optional<std::string> ReadHead(int fd) {
    std::string head;
    char buf[2048];
    while (head.find("\r\n\r\n") == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        // The five seconds apply to each wait for more bytes, not to the whole head.
        if (::poll(&p, 1, 5000) <= 0) return std::nullopt;
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0 || head.size() > 64 * 1024) return std::nullopt;
        head.append(buf, static_cast<std::size_t>(n));
    }
    return head;
}

// The head with its connection header replaced by "close", so one request runs per connection.
std::string OneShot(const std::string& head) {
    std::string out;
    std::size_t from = 0;
    const std::size_t end = head.find("\r\n\r\n");
    // Needs a head that contains the blank line, as ReadHead ensures. The last header's line end
    // is found at end itself, so from becomes end + 2 and the loop stops. Bytes after the blank
    // line are not forwarded.
    while (from < end) {
        const std::size_t eol = head.find("\r\n", from);
        std::string line = head.substr(from, eol - from);
        std::string lower = line;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower.rfind("connection:", 0) != 0) out += line + "\r\n";
        from = eol + 2;
    }
    return out + "Connection: close\r\n\r\n";
}

void ResetAndClose(int fd) {
    // Lingering for zero seconds makes close send a TCP reset instead of an orderly end, so the
    // client sees a broken connection rather than a short answer.
    linger hard{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    ::close(fd);
}

}  // namespace fault_proxy_detail

using fault_proxy_detail::OneShot;
using fault_proxy_detail::ReadHead;
using fault_proxy_detail::ResetAndClose;

FaultProxy::FaultProxy() : impl_(std::make_shared<Impl>()) {}
FaultProxy::~FaultProxy() { Stop(); }

bool FaultProxy::Start() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port; getsockname reads it back for Url.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 64) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(fd);
        return false;
    }
    port_ = ntohs(addr.sin_port);
    impl_->listenFd = fd;
    // The thread holds its own reference to the Impl. Relay threads hold only a bare pointer,
    // which is why Stop has to join them.
    impl_->acceptThread = std::thread([impl = impl_] { impl->AcceptLoop(); });
    return true;
}

void FaultProxy::Stop() {
    if (impl_->listenFd < 0) return;
    {
        std::lock_guard guard(impl_->lock);
        // Set under the lock so that an accepted client is either already in openFds and shut down
        // here, or refused by AcceptLoop. It also keeps a stalled relay from missing the wake-up.
        impl_->stopping = true;
        for (int fd : impl_->openFds) ::shutdown(fd, SHUT_RDWR);
    }
    impl_->changed.notify_all();
    ::shutdown(impl_->listenFd, SHUT_RDWR);
    // Joined before the listener is closed, so accept4 never runs on a reused descriptor, and no
    // connection can be added after the swap below.
    if (impl_->acceptThread.joinable()) impl_->acceptThread.join();
    ::close(impl_->listenFd);
    impl_->listenFd = -1;
    std::vector<std::thread> connections;
    {
        std::lock_guard guard(impl_->lock);
        connections.swap(impl_->connections);
    }
    // Joined without the lock, because each relay needs it for Untrack on its way out.
    for (auto& t : connections) t.join();
}

void FaultProxy::SetUpstream(std::uint16_t port) { impl_->upstream = port; }

void FaultProxy::SetRule(const std::string& path, Rule rule) {
    std::lock_guard guard(impl_->lock);
    impl_->rules[path] = rule;
    impl_->seen[path] = 0;
}

void FaultProxy::ClearRules() {
    std::lock_guard guard(impl_->lock);
    impl_->rules.clear();
}

std::string FaultProxy::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int FaultProxy::Stalled() const {
    std::lock_guard guard(impl_->lock);
    return impl_->stalled;
}

bool FaultProxy::WaitForStalled(int count, std::chrono::milliseconds limit) const {
    std::unique_lock guard(impl_->lock);
    // Gives false if the limit passes first; the count is tested under the lock, so a stall that
    // began earlier is seen at once.
    return impl_->changed.wait_for(guard, limit, [&] { return impl_->stalled >= count; });
}

int FaultProxy::Damaged() const {
    std::lock_guard guard(impl_->lock);
    return impl_->damaged;
}

void FaultProxy::Impl::AcceptLoop() {
    for (;;) {
        const int client = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) return;
        std::lock_guard guard(lock);
        if (stopping) {
            ::close(client);
            return;
        }
        openFds.push_back(client);
        connections.emplace_back([this, client] { Relay(client); });
    }
}

void FaultProxy::Impl::Relay(int client) {
    const auto head = ReadHead(client);
    std::optional<Rule> rule;
    if (head) {
        const std::size_t sp1 = head->find(' ');
        const std::size_t sp2 = head->find(' ', sp1 + 1);
        std::string path = sp1 == std::string::npos ? "" : head->substr(sp1 + 1, sp2 - sp1 - 1);
        // Rules match without the query: "GET /a/b?x=1 HTTP/1.1" looks up "/a/b".
        if (const std::size_t query = path.find('?'); query != std::string::npos) path.resize(query);
        std::lock_guard guard(lock);
        if (const auto it = rules.find(path); it != rules.end()) {
            const int n = ++seen[path];
            // With times 2 the first two requests are spoiled and the third passes untouched; 0
            // spoils every one.
            if (it->second.times == 0 || n <= it->second.times) rule = it->second;
        }
    }
    const int up = head ? ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0) : -1;
    bool connected = false;
    if (up >= 0) {
        Track(up);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Read per connection, so a new upstream port applies from the next relay that connects.
        addr.sin_port = htons(upstream.load());
        const std::string request = OneShot(*head);
        connected = ::connect(up, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
                    fault_proxy_detail::SendAll(up, request.data(), request.size());
    }
    // Relays the answer; body offsets count from the end of the answer's head.
    std::string pending;  // bytes of the answer head not yet seen whole
    bool inBody = false;
    std::int64_t body = 0;
    bool reset = false;
    bool stall = false;
    char buf[8192];
    // The flag is checked before each read because a socket tracked after Stop's sweep was never
    // shut down.
    while (connected && !stopping) {
        const ssize_t n = ::recv(up, buf, sizeof buf, 0);
        if (n <= 0) break;
        std::string chunk(buf, static_cast<std::size_t>(n));
        std::string out;
        if (!inBody) {
            pending += chunk;
            const std::size_t end = pending.find("\r\n\r\n");
            // Nothing is sent until the whole answer head has arrived, as body offsets cannot be
            // counted before that.
            if (end == std::string::npos) continue;
            out = pending.substr(0, end + 4);
            chunk = pending.substr(end + 4);
            inBody = true;
        }
        std::size_t take = chunk.size();
        // With resetAfter 100, 80 bytes already relayed and a chunk of 50, 130 reaches the limit
        // and 20 bytes are kept. A limit of 0 cuts right after the head; a body shorter than the
        // limit is not cut.
        if (rule && rule->resetAfter && body + static_cast<std::int64_t>(take) >= *rule->resetAfter) {
            take = static_cast<std::size_t>(*rule->resetAfter - body);
            reset = true;
        }
        // Tested against the already shortened take, so the earlier of the two limits wins, and a
        // stall wins a tie.
        if (rule && rule->stallAfter && body + static_cast<std::int64_t>(take) >= *rule->stallAfter) {
            take = std::min<std::size_t>(take, static_cast<std::size_t>(*rule->stallAfter - body));
            stall = true;
            reset = false;
        }
        std::string part = chunk.substr(0, take);
        // Only bytes that are really sent count: one beyond the cut is neither flipped nor added
        // to damaged. With flipAt 10000 and body at 8000, index 2000 of this part is inverted,
        // which always changes its value.
        if (rule && rule->flipAt && *rule->flipAt >= body && *rule->flipAt < body + static_cast<std::int64_t>(take)) {
            part[static_cast<std::size_t>(*rule->flipAt - body)] ^= static_cast<char>(0xFF);
            std::lock_guard guard(lock);
            ++damaged;
        }
        body += static_cast<std::int64_t>(take);
        out += part;
        if (!fault_proxy_detail::SendAll(client, out.data(), out.size())) break;
        if (reset || stall) break;
    }
    if (up >= 0) {
        Untrack(up);
        ::close(up);
    }
    if (stall && !stopping) {
        {
            std::unique_lock guard(lock);
            ++stalled;
            ++damaged;
        }
        changed.notify_all();
        std::unique_lock guard(lock);
        // The client stays open and silent here until Stop, with the upstream side already closed.
        changed.wait(guard, [&] { return stopping.load(); });
        --stalled;
    }
    Untrack(client);
    if (reset) {
        {
            std::lock_guard guard(lock);
            ++damaged;
        }
        ResetAndClose(client);
    } else {
        ::close(client);
    }
}
