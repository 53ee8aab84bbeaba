/*
 * Plays a scripted game server over loopback TCP and records what clients send. One thread
 * accepts; each connection has its own thread that cuts the byte stream into request frames,
 * records each one and then answers it from the scripts, with a timer thread added once a delayed
 * step is needed. Scripts, requests and the connection list are shared under the server's mutex_,
 * and changed_ wakes the tests waiting on them. Callbacks and replies run without that mutex, so
 * they may call back into the server. Shutdown ends the accept thread first, then the connections.
 * A separate listener with a full accept queue stands for a peer that never completes a connect.
 */
#include "support/LocalGameServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "engine/json/BoundedJson.h"
#include "foundation/ByteBuffer.h"
#include "foundation/Hex.h"
#include "support/WaitBounds.h"

namespace {

// A TCP listener bound to a loopback port (0: any free one) with the given accept queue; gives the socket
// and the port it got, or throws with the failing call's error.
std::pair<int, std::uint16_t> ListenOnLoopback(in_addr address, std::uint16_t port, int backlog, bool reuse) {
    // The caller owns the returned descriptor; on the failure path below it is closed here.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error(std::string("socket: ") + std::strerror(errno));
    // Lets a fixed port be bound again while old connections on it are still in TIME_WAIT.
    if (reuse) {
        const int yes = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    }
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr = address;
    sa.sin_port = htons(port);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof(sa)) != 0 || ::listen(fd, backlog) != 0) {
        // The text is taken before close(), which may overwrite errno.
        const std::string error = std::strerror(errno);
        ::close(fd);
        throw std::runtime_error("bind/listen: " + error);
    }
    // With port 0 the kernel picks the port at bind, so the real number has to be read back.
    socklen_t len = sizeof(sa);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len);
    return {fd, ntohs(sa.sin_port)};
}

// The heartbeat response as the server writes it; the client's class lives in the protocol library.
struct ServerHeart : MessageOf<ServerHeart, 100101> {
    std::int32_t time = 0;
    template <class V>
    void Fields(V& v) {
        v.Int("time", time);
    }
};

constexpr std::int32_t kHeartRequestId = 100201;
// Larger request frames close the connection: nothing the client sends comes near.
constexpr std::uint32_t kMaxRequestWord = 16u * 1024u * 1024u;

// Reads a big-endian word: the bytes 00 00 01 02 give 258. PutWord() is its inverse.
std::uint32_t Word(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void PutWord(std::vector<std::uint8_t>& out, std::uint32_t w) {
    out.push_back(static_cast<std::uint8_t>(w >> 24));
    out.push_back(static_cast<std::uint8_t>(w >> 16));
    out.push_back(static_cast<std::uint8_t>(w >> 8));
    out.push_back(static_cast<std::uint8_t>(w));
}

// Gives a message's fields alone, without any frame header. The bytes are copied out because `buf`
// ends with this function.
std::vector<std::uint8_t> FieldBytes(const Message& message) {
    ByteBuffer buf(256);
    message.WriteBuff(buf);
    buf.Flip();
    const auto bytes = buf.Unread();
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

// send() may take only part of the data, so this loops until all of it is handed over.
// MSG_NOSIGNAL turns a write to a closed peer into an error return; without it SIGPIPE would end
// the test process.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t n) {
    while (n > 0) {
        const ssize_t w = ::send(fd, data, n, MSG_NOSIGNAL);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        data += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

}  // namespace

// Throws for an unknown class name, so a misspelt script fails when it is loaded and not in the
// middle of a test.
std::shared_ptr<Message> ScriptCatalogue::Make(const std::string& className, const nlohmann::json& fields) const {
    const auto it = makers_.find(className);
    if (it == makers_.end()) throw std::invalid_argument("no script class " + className);
    return it->second(fields);
}

// ---- frames ----

std::vector<std::uint8_t> LocalGameServer::ResponseFrame(const Message& message, bool compressed) {
    std::vector<std::uint8_t> fields = FieldBytes(message);
    if (compressed) {
        // compressBound() gives the worst-case size, so the buffer cannot be too small;
        // compress2() then sets `size` to the bytes really used, and the vector is cut to that.
        uLongf size = compressBound(static_cast<uLong>(fields.size()));
        std::vector<std::uint8_t> packed(size);
        if (compress2(packed.data(), &size, fields.data(), static_cast<uLong>(fields.size()), Z_DEFAULT_COMPRESSION) != Z_OK) {
            throw std::runtime_error("compress2 failed");
        }
        packed.resize(size);
        fields = std::move(packed);
    }
    // The length counts the id word and the fields, but not the length word itself. Ten field
    // bytes give 14, or 0x0000000E, in a frame of 18 bytes; if those ten are compressed data the
    // word is 0x0100000E.
    const auto n = static_cast<std::uint32_t>(4 + fields.size());
    // The top byte of the word carries the compression flag, so a longer body would spill into it.
    if (n > 0xFFFFFFu) throw std::length_error("response body over 24 bits");
    std::vector<std::uint8_t> frame;
    frame.reserve(8 + fields.size());
    PutWord(frame, (compressed ? 0x01000000u : 0u) | n);
    PutWord(frame, static_cast<std::uint32_t>(message.GetId()));
    frame.insert(frame.end(), fields.begin(), fields.end());
    return frame;
}

std::vector<std::uint8_t> LocalGameServer::HeartFrame(std::int32_t serverTime) {
    ServerHeart heart;
    heart.time = serverTime;
    return ResponseFrame(heart);
}

// ---- the server ----

LocalGameServer::LocalGameServer() : LocalGameServer(Options{}) {}

// The accept thread is started last, once the socket and every member it reads are set up. Members
// are initialised in declaration order, so options_ has to be declared before those that read it
// here.
LocalGameServer::LocalGameServer(Options options)
    : options_(std::move(options)),
      catalogue_(options_.catalogue ? *options_.catalogue : MessageCatalogue::Instance()),
      serverTime_(options_.serverTime),
      heartOnAccept_(options_.heartOnAccept) {
    in_addr address{};
    // Only the literal address passes; a name such as "localhost" is refused too. inet_pton() also
    // fills in `address` for the bind below.
    if (options_.host != "127.0.0.1" || ::inet_pton(AF_INET, options_.host.c_str(), &address) != 1) {
        throw std::invalid_argument("the local game server listens on 127.0.0.1 only, not " + options_.host);
    }
    std::tie(listenFd_, port_) = ListenOnLoopback(address, options_.port, 16, true);
    acceptThread_ = std::thread([this] { AcceptLoop(); });
}

// Joining the accept thread first means connections_ can no longer grow and each connection's
// thread_ has been assigned. The list is then copied, because connection threads take mutex_
// themselves, and joining them while holding it would deadlock.
LocalGameServer::~LocalGameServer() {
    stop_.store(true);
    if (acceptThread_.joinable()) acceptThread_.join();
    std::vector<std::shared_ptr<Connection>> connections;
    {
        std::lock_guard lock(mutex_);
        connections = connections_;
    }
    for (auto& c : connections) {
        c->stop_.store(true);
        if (c->thread_.joinable()) c->thread_.join();
    }
    // Replies may hold connections; drop them after every thread has ended.
    std::lock_guard lock(mutex_);
    scripts_.clear();
    onConnect_.clear();
    connections_.clear();
}

// Polls for 5 ms at a time so that the destructor and StopListening() are noticed without a client
// having to connect. Connections are numbered from 1 in the order they are accepted.
void LocalGameServer::AcceptLoop() {
    int number = 0;
    while (!stop_.load() && listening_.load()) {
        pollfd p{listenFd_, POLLIN, 0};
        if (::poll(&p, 1, 5) <= 0) continue;
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::shared_ptr<Connection> c(new Connection(*this, fd, ++number));
        {
            // Listed before its thread starts, so the connection can already be found when its
            // first request is recorded.
            std::lock_guard lock(mutex_);
            connections_.push_back(c);
        }
        // The thread holds its own reference, so the connection outlives Run() whatever else lets
        // go of it.
        c->thread_ = std::thread([c] { c->Run(); });
        changed_.notify_all();
    }
    std::lock_guard lock(mutex_);
    ::close(listenFd_);
    // StopListening() waits for this -1, which is set only after the socket is closed; from then
    // on new connects to the port are not taken by this server.
    listenFd_ = -1;
    changed_.notify_all();
}

// Ends only the accepting: connections already open go on being served. The accept thread closes
// the socket itself, so the descriptor is never closed while that thread is polling it.
void LocalGameServer::StopListening() {
    listening_.store(false);
    std::unique_lock lock(mutex_);
    if (!changed_.wait_for(lock, testsupport::WaitBound(), [this] { return listenFd_ < 0; })) {
        ADD_FAILURE() << "the local game server did not stop listening";
    }
}

// Replies for one id add up, and all of them run, in the order added, for each request with that
// id. They are not used up one per request.
void LocalGameServer::AddReply(std::int32_t id, Reply reply) {
    std::lock_guard lock(mutex_);
    scripts_[id].push_back(std::move(reply));
}

void LocalGameServer::OnConnect(ConnectStep step) {
    std::lock_guard lock(mutex_);
    onConnect_.push_back(std::move(step));
}

// The callback runs on the connection's thread, outside the lock and before the request is stored,
// so it may call Requests() but will not find this request there yet.
void LocalGameServer::Record(ServerRequest request) {
    if (options_.onRequest) options_.onRequest(request);
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(std::move(request));
    }
    changed_.notify_all();
}

// Each successful call consumes one request of the id: with two requests of id 5 recorded, the
// first call gives the first, the second call the second, and a third waits. Requests that arrived
// before the call count as well. On timeout it adds a test failure and gives nullopt.
std::optional<ServerRequest> LocalGameServer::WaitForRequest(std::int32_t id, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    std::optional<ServerRequest> found;
    auto pick = [&] {
        std::size_t& cursor = waitCursor_[id];
        std::size_t seen = 0;
        for (const ServerRequest& r : requests_) {
            if (r.id != id) continue;
            // Counts only requests of this id. The cursor moves only on a match, so repeated
            // wake-ups and timeouts leave it where it was.
            if (seen++ == cursor) {
                ++cursor;
                found = r;
                return true;
            }
        }
        return false;
    };
    if (!changed_.wait_for(lock, timeout, pick)) {
        ADD_FAILURE() << "no request " << id << " reached the local game server within " << timeout.count() << " ms";
    }
    return found;
}

std::shared_ptr<LocalGameServer::Connection> LocalGameServer::WaitForConnection(int number,
                                                                                std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // connections_ keeps finished connections until the server is destroyed, so number N stays at
    // index N - 1.
    if (!changed_.wait_for(lock, timeout, [&] { return static_cast<int>(connections_.size()) >= number; })) {
        ADD_FAILURE() << "connection " << number << " was not accepted within " << timeout.count() << " ms";
        return nullptr;
    }
    return connections_[static_cast<std::size_t>(number - 1)];
}

// `done` is called without the lock, so it may use the server's own locking methods. It is tested
// again at least about every 5 ms, since it may depend on state whose change does not signal
// changed_. It is tested before the deadline, so it runs once even with a zero timeout.
bool LocalGameServer::WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout,
                                const std::string& what) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= deadline) {
            ADD_FAILURE() << "timed out after " << timeout.count() << " ms waiting for " << what;
            return false;
        }
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::milliseconds(5));
    }
}

std::vector<ServerRequest> LocalGameServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<ServerRequest> LocalGameServer::RequestsOf(std::int32_t id) const {
    std::lock_guard lock(mutex_);
    std::vector<ServerRequest> out;
    for (const auto& r : requests_) {
        if (r.id == id) out.push_back(r);
    }
    return out;
}

// Counts the connections accepted so far, including those that have ended.
int LocalGameServer::ConnectionCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(connections_.size());
}

// ---- scripts ----

namespace {

using Step = std::function<void(LocalGameServer::Connection&)>;

// Turns one script object into a callable. The "nowFields" form has to be tested first, because
// the plain "send" branch would match it as well and send the fields unfilled.
Step MakeStep(const nlohmann::json& step, const ScriptCatalogue& classes) {
    if (step.contains("send") && step.contains("nowFields")) {
        // Fields that take the current Unix time (whole seconds) at each send, e.g. a creation time.
        const auto className = step.at("send").get<std::string>();
        const auto fields = step.value("fields", nlohmann::json::object());
        const auto nowFields = step.at("nowFields").get<std::vector<std::string>>();
        const bool compressed = step.value("compressed", false);
        (void)classes.Make(className, fields);  // a bad class or bad fields fail at load, as for "send"
        // Everything is captured by value, since the step runs on connection threads long after
        // loading. The message is built anew for each send so the time is current.
        return [classes, className, fields, nowFields, compressed](LocalGameServer::Connection& c) {
            nlohmann::json filled = fields;
            const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                std::chrono::system_clock::now().time_since_epoch());
            for (const auto& name : nowFields) {
                // A name with "/" is a path into the fields, e.g. "mails/0/sendTime" for a record in a list.
                if (name.find('/') != std::string::npos) {
                    // A JSON pointer starts with "/", which the script leaves out.
                    filled[nlohmann::json::json_pointer("/" + name)] = now.count();
                } else {
                    filled[name] = now.count();
                }
            }
            auto message = classes.Make(className, filled);
            if (compressed) {
                c.SendCompressed(*message);
            } else {
                c.Send(*message);
            }
        };
    }
    if (step.contains("send")) {
        // Built once at load and shared by every send of this step.
        auto message = classes.Make(step.at("send").get<std::string>(), step.value("fields", nlohmann::json::object()));
        const bool compressed = step.value("compressed", false);
        return [message, compressed](LocalGameServer::Connection& c) {
            if (compressed) {
                c.SendCompressed(*message);
            } else {
                c.Send(*message);
            }
        };
    }
    if (step.contains("raw")) {
        auto bytes = hex::FromHex(step.at("raw").get<std::string>());
        auto splits = step.value("splitAt", std::vector<std::size_t>{});
        const auto gap = std::chrono::milliseconds(step.value("gapMs", 0));
        return [bytes, splits, gap](LocalGameServer::Connection& c) { c.SendRaw(bytes, splits, gap); };
    }
    if (step.value("close", false)) return [](LocalGameServer::Connection& c) { c.Close(); };
    if (step.value("stall", false)) return [](LocalGameServer::Connection& c) { c.Stall(); };
    // Reached as well by "close": false or "stall": false, as those branches need a true value.
    throw std::invalid_argument("unknown script step " + engine::safejson::Excerpt(step));
}

// A script step, or a pause before the steps after it (`run` empty).
struct ScriptStep {
    Step run;
    std::chrono::milliseconds delay{0};
};
using Steps = std::shared_ptr<const std::vector<ScriptStep>>;

// Throws on the first bad step, so a script list is either turned into steps completely or not at
// all. The result is shared and const, because several connections may play it at once.
Steps MakeSteps(const nlohmann::json& steps, const ScriptCatalogue& classes) {
    auto out = std::make_shared<std::vector<ScriptStep>>();
    for (const auto& s : steps) {
        if (s.is_object() && s.contains("delayMs") && !s.contains("send") && !s.contains("raw")) {
            out->push_back(ScriptStep{Step(), std::chrono::milliseconds(s.at("delayMs").get<int>())});
        } else {
            out->push_back(ScriptStep{MakeStep(s, classes), std::chrono::milliseconds(0)});
        }
    }
    return out;
}

// Runs the steps from `from` on; a pause hands the rest to the connection's timer, so the connection
// reads and answers on meanwhile, as a server whose answer comes later does.
void Play(const Steps& steps, std::size_t from, LocalGameServer::Connection& c) {
    for (std::size_t i = from; i < steps->size(); ++i) {
        const ScriptStep& step = (*steps)[i];
        if (!step.run) {
            // The timer gets its own reference to the steps and the index after the pause. For
            // [send, delay, send] the first call sends and returns at i = 1; the timer later
            // resumes at index 2.
            c.After(step.delay, [steps, i](LocalGameServer::Connection& later) { Play(steps, i + 1, later); });
            return;
        }
        step.run(c);
    }
}

// The request's first field read as an int (a varint right behind the 16-byte header); none when the
// frame holds none.
std::optional<std::int64_t> FirstIntField(const std::vector<std::uint8_t>& raw) {
    // Each byte gives seven bits, lowest first, and a clear top bit ends the number: AC 02 is 44 +
    // (2 << 7) = 300. At most five bytes are read. The casts go through 32 bits to keep the sign,
    // so FF FF FF FF 0F gives -1. A frame that ends inside the number gives none.
    constexpr std::size_t kHeader = 16;
    std::uint64_t value = 0;
    for (std::size_t i = kHeader, shift = 0; i < raw.size() && shift < 35; ++i, shift += 7) {
        value |= static_cast<std::uint64_t>(raw[i] & 0x7F) << shift;
        if ((raw[i] & 0x80) == 0) return static_cast<std::int64_t>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
    }
    return std::nullopt;
}

}  // namespace

// "onConnect" steps are added to those already registered, while each id under "on" replaces the
// replies it had before. All of "on" is parsed before scripts_ is touched, so a bad step there
// leaves the replies unchanged.
void LocalGameServer::LoadScript(const nlohmann::json& script, const ScriptCatalogue& classes) {
    if (script.contains("onConnect")) {
        auto steps = MakeSteps(script.at("onConnect"), classes);
        OnConnect([steps](Connection& c) { Play(steps, 0, c); });
    }
    if (script.contains("on")) {
        // A key "ID/N" answers only the requests of ID whose first field is N; the plain "ID" the others.
        std::map<std::int32_t, Steps> plain;
        std::map<std::int32_t, std::map<std::int64_t, Steps>> byFirst;
        for (const auto& [key, steps] : script.at("on").items()) {
            const auto slash = key.find('/');
            if (slash == std::string::npos) {
                plain[std::stoi(key)] = MakeSteps(steps, classes);
            } else {
                byFirst[std::stoi(key.substr(0, slash))][std::stoll(key.substr(slash + 1))] = MakeSteps(steps, classes);
            }
        }
        std::lock_guard lock(mutex_);
        // The lambdas take copies of plain locals: a structured binding cannot be captured everywhere.
        for (const auto& entry : plain) {
            // The plain steps of such an id become the fallback of the combined reply below.
            if (byFirst.count(entry.first) != 0) continue;
            const Steps made = entry.second;
            scripts_[entry.first] = std::vector<Reply>{[made](Connection& c, const ServerRequest&) { Play(made, 0, c); }};
        }
        for (const auto& entry : byFirst) {
            const auto found = plain.find(entry.first);
            // Without a plain entry the fallback is an empty list: the request is recorded but
            // gets no answer, not even the built-in heartbeat one, because its id counts as
            // scripted.
            const Steps otherwise =
                found != plain.end() ? found->second : std::make_shared<const std::vector<ScriptStep>>();
            const std::map<std::int64_t, Steps> cases = entry.second;
            scripts_[entry.first] = std::vector<Reply>{[cases, otherwise](Connection& c, const ServerRequest& request) {
                const auto first = FirstIntField(request.raw);
                // With the keys "7/1", "7/2" and "7", a request 7 whose first field is 2 plays
                // "7/2"; one with 3, or with no readable field, plays "7".
                const auto chosen = first ? cases.find(*first) : cases.end();
                Play(chosen != cases.end() ? chosen->second : otherwise, 0, c);
            }};
        }
    }
}

// ---- one connection ----

LocalGameServer::Connection::Connection(LocalGameServer& server, int fd, int number)
    : server_(server), number_(number), fd_(fd) {}

// The timer is stopped before the descriptor is closed, so no delayed step can write to it
// afterwards.
LocalGameServer::Connection::~Connection() {
    StopLater();
    if (fd_ >= 0) ::close(fd_);
}

// Does nothing once StopLater() has run. The timer thread is started by the first call, so
// connections without delays have none.
void LocalGameServer::Connection::After(std::chrono::milliseconds delay, std::function<void(Connection&)> later) {
    std::lock_guard lock(laterLock_);
    if (laterStopped_) return;
    later_.push_back(Due{std::chrono::steady_clock::now() + delay, laterOrder_++, std::move(later)});
    if (!laterThread_.joinable()) laterThread_ = std::thread([this] { RunLater(); });
    laterChanged_.notify_all();
}

// Runs due actions by time, and by order of registration when times are equal. After any wait the
// loop looks at everything again, because a new, earlier action or a stop may have caused the
// wake-up.
void LocalGameServer::Connection::RunLater() {
    std::unique_lock lock(laterLock_);
    while (!laterStopped_) {
        if (later_.empty()) {
            laterChanged_.wait(lock);
            continue;
        }
        auto next = std::min_element(later_.begin(), later_.end(), [](const Due& a, const Due& b) {
            return a.at != b.at ? a.at < b.at : a.order < b.order;
        });
        if (std::chrono::steady_clock::now() < next->at) {
            laterChanged_.wait_until(lock, next->at);
            continue;
        }
        // Taken out of the list before unlocking: the action may call After(), which needs
        // laterLock_ and may move the elements of later_.
        std::function<void(Connection&)> run = std::move(next->run);
        later_.erase(next);
        lock.unlock();
        if (!stalled_.load()) run(*this);  // a stalled connection answers nothing more
        lock.lock();
    }
}

// May be called twice, by Run() and by the destructor: the thread handle is moved out under the
// lock, so only one caller gets it. The join happens unlocked because RunLater() needs the lock to
// finish. If the timer thread itself gets here, it cannot join itself and is detached.
void LocalGameServer::Connection::StopLater() {
    std::thread timer;
    {
        std::lock_guard lock(laterLock_);
        laterStopped_ = true;
        later_.clear();
        timer = std::move(laterThread_);
        laterChanged_.notify_all();
    }
    if (timer.joinable() && timer.get_id() != std::this_thread::get_id()) timer.join();
    if (timer.joinable()) timer.detach();
}

bool LocalGameServer::Connection::Send(const Message& message) { return SendRaw(ResponseFrame(message, false)); }

bool LocalGameServer::Connection::SendCompressed(const Message& message) {
    return SendRaw(ResponseFrame(message, true));
}

// Sends the bytes in pieces, so a client can be tested on frames that arrive split. For 10 bytes
// and cuts {3, 7} the pieces are 0-3, 3-7 and 7-10, with the gap after the first two. Cuts that go
// backwards or past the end are skipped. Gives false once the descriptor is closed or a write
// fails.
bool LocalGameServer::Connection::SendRaw(const std::vector<std::uint8_t>& bytes, const std::vector<std::size_t>& splitAt,
                                          std::chrono::milliseconds gap) {
    std::size_t from = 0;
    std::vector<std::size_t> cuts = splitAt;
    cuts.push_back(bytes.size());
    // Held across the gaps: nothing else may be written into the middle of these bytes.
    std::lock_guard lock(writeLock_);
    for (std::size_t cut : cuts) {
        if (cut < from || cut > bytes.size()) continue;
        if (fd_ < 0 || !WriteAll(fd_, bytes.data() + from, cut - from)) return false;
        from = cut;
        if (from < bytes.size() && gap.count() > 0) std::this_thread::sleep_for(gap);
    }
    return true;
}

// Only shuts the socket down; Run() closes the descriptor. Were it closed here, its number could
// be reused while Run() still polls it. Taking writeLock_ means a send in progress is finished
// first.
void LocalGameServer::Connection::Close() {
    {
        std::lock_guard lock(writeLock_);
        if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
    }
    closeRequested_.store(true);
}

void LocalGameServer::Connection::Reset() {
    {
        std::lock_guard lock(writeLock_);
        if (fd_ >= 0) {
            // Lingering with a zero timeout makes the later close() in Run() drop the connection
            // with a reset instead of an orderly end.
            linger l{1, 0};
            ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &l, sizeof(l));
        }
    }
    resetRequested_.store(true);
}

void LocalGameServer::Connection::Stall() { stalled_.store(true); }

// The connection thread's whole life: the optional heartbeat goes out first, then the connect
// steps, and only then are requests read. `steps` is a copy, so they run without mutex_ and may
// register more.
void LocalGameServer::Connection::Run() {
    if (server_.heartOnAccept_.load()) SendRaw(HeartFrame(server_.serverTime_.load()));
    std::vector<ConnectStep> steps;
    {
        std::lock_guard lock(server_.mutex_);
        steps = server_.onConnect_;
    }
    for (const auto& s : steps) s(*this);

    std::vector<std::uint8_t> pending;
    std::vector<std::uint8_t> chunk(65536);
    while (!stop_.load() && !closeRequested_.load() && !resetRequested_.load()) {
        // A stalled connection stays open but is not read, so incoming data waits in the kernel
        // and the peer's close goes unnoticed until one of the loop's flags is set.
        if (stalled_.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 5) <= 0) continue;
        const ssize_t n = ::recv(fd_, chunk.data(), chunk.size(), MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (n <= 0) break;
        pending.insert(pending.end(), chunk.begin(), chunk.begin() + n);
        if (!Parse(pending)) break;
    }
    // The timer has to end before the descriptor is closed, and outside writeLock_, because an
    // action it is waiting for may be sending.
    StopLater();
    {
        std::lock_guard lock(writeLock_);
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    finished_.store(true);
    server_.changed_.notify_all();
}

// Handles each complete frame in `pending` and leaves an incomplete one for the next read. False
// tells Run() to end the connection; frames ahead of the bad one have been recorded and answered
// by then.
bool LocalGameServer::Connection::Parse(std::vector<std::uint8_t>& pending) {
    std::size_t at = 0;
    while (pending.size() - at >= 16) {
        const std::uint8_t* p = pending.data() + at;
        const std::uint32_t lengthWord = Word(p);
        // The length leaves out its own four bytes, so 12 is a header without fields. A length of
        // 20 makes a frame of 24 bytes, with 8 bytes of fields from offset 16.
        if (lengthWord < 12 || lengthWord > kMaxRequestWord) return false;
        const std::size_t frameSize = std::size_t{lengthWord} + 4;
        if (pending.size() - at < frameSize) break;
        ServerRequest r;
        r.connection = number_;
        r.counter = counter_++;
        r.id = static_cast<std::int32_t>(Word(p + 8));
        // The check word depends on the frame's place in the connection, so the counter moves on
        // for each complete frame, even after a mismatch. A failed check is only noted; the
        // request is still recorded and answered.
        r.checkOk = Word(p + 4) == server_.options_.settings.CheckWord(lengthWord, r.counter) && Word(p + 12) == 0;
        r.raw.assign(p, p + frameSize);
        // `message` stays null for an id the catalogue does not know or fields that cannot be
        // read; `raw` is there in either case.
        if (auto message = server_.catalogue_.CreateRequest(r.id)) {
            try {
                ByteBuffer buf = ByteBuffer::Wrap(std::span<const std::uint8_t>(p + 16, frameSize - 16));
                message->ReadBuff(buf);
                r.message = std::move(message);
            } catch (const std::exception&) {
                // kept raw
            }
        }
        at += frameSize;
        // Recorded before it is answered, so a test that has seen the answer also finds the
        // request.
        server_.Record(r);
        if (!stalled_.load()) Answer(r);
    }
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(at));
    return true;
}

void LocalGameServer::Connection::Answer(const ServerRequest& request) {
    std::vector<Reply> replies;
    bool scripted = false;
    {
        std::lock_guard lock(server_.mutex_);
        const auto it = server_.scripts_.find(request.id);
        if (it != server_.scripts_.end()) {
            // Copied so the replies run without mutex_: they may add replies themselves, or block
            // while sending.
            replies = it->second;
            scripted = true;
        }
    }
    if (scripted) {
        for (const auto& reply : replies) reply(*this, request);
        return;
    }
    if (request.id == kHeartRequestId && server_.options_.answerHeart) SendRaw(HeartFrame(server_.serverTime_.load()));
}

// ---- a listener that never answers ----

BlackHoleListener::BlackHoleListener() {
    // The kernel completes handshakes on its own until the accept queue is full, and nothing here
    // calls accept(). Filling the queue therefore leaves a port where further connects hang
    // instead of being refused.
    in_addr loopback{};
    loopback.s_addr = htonl(INADDR_LOOPBACK);
    // Backlog 0: the smallest accept queue the kernel allows.
    std::tie(listenFd_, port_) = ListenOnLoopback(loopback, 0, 0, false);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr = loopback;
    sa.sin_port = htons(port_);
    // Connect until one no longer completes: from then on the queue is full. The fillers stay open and
    // are never accepted. The probe that did not complete is dropped.
    for (int i = 0; i < 16; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) break;
        const int rc = ::connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof(sa));
        bool completed = rc == 0;
        if (!completed && errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            int error = 0;
            socklen_t elen = sizeof(error);
            // A failed connect also makes the socket writable, so SO_ERROR has to tell success
            // from failure.
            completed = ::poll(&p, 1, 200) > 0 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &elen) == 0 &&
                        error == 0;
        }
        if (!completed) {
            ::close(fd);
            return;
        }
        fillers_.push_back(fd);
    }
    ADD_FAILURE() << "the black-hole listener's accept queue did not fill";
}

BlackHoleListener::~BlackHoleListener() {
    // The fillers are held until here, as they are what keeps the queue full.
    for (int fd : fillers_) ::close(fd);
    if (listenFd_ >= 0) ::close(listenFd_);
}

std::unique_ptr<BlackHoleListener> LocalGameServer::BlackHole() { return std::make_unique<BlackHoleListener>(); }
