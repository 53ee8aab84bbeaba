#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/FieldJson.h"
#include "net/LinkSettings.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "support/WaitBounds.h"

class RecordingInfo;

// One request frame as the local game server received it.
struct ServerRequest {
    int connection = 0;          // 1 for the first connection accepted
    std::uint32_t counter = 0;   // the frame's place on its connection, from 0
    bool checkOk = false;        // length word, check word and fourth word all as expected
    std::int32_t id = 0;
    std::shared_ptr<Message> message;  // decoded through the request catalogue; none for an unknown id
    std::vector<std::uint8_t> raw;     // the whole frame
};

// Message classes a JSON script may send by class name, with their fields from JSON.
class ScriptCatalogue {
public:
    template <class M>
    void Add() {
        makers_[MessageCatalogue::ClassNameOf<M>()] = [](const nlohmann::json& fields) {
            auto m = std::make_shared<M>();
            FromJson(fields, *m);
            return std::shared_ptr<Message>(m);
        };
    }
    // engine::FormatError for bad fields; std::invalid_argument for an unknown class.
    std::shared_ptr<Message> Make(const std::string& className, const nlohmann::json& fields) const;

private:
    std::map<std::string, std::function<std::shared_ptr<Message>(const nlohmann::json&)>> makers_;
};

// A listener on 127.0.0.1 that never answers: its accept queue is filled by connections of its own and
// never accepted, so the kernel drops every further handshake and a client's connect stays pending until
// the client gives up. Closed by the destructor.
class BlackHoleListener {
public:
    BlackHoleListener();
    ~BlackHoleListener();
    BlackHoleListener(const BlackHoleListener&) = delete;
    BlackHoleListener& operator=(const BlackHoleListener&) = delete;

    std::uint16_t Port() const { return port_; }

private:
    int listenFd_ = -1;
    std::uint16_t port_ = 0;
    std::vector<int> fillers_;
};

// A real TCP server on 127.0.0.1 speaking the main link's framing, scripted per test. By default it sends
// a heartbeat response (100101 with the configured server time) on accept and answers every heartbeat
// request (100201) with one. Every wait is bounded and fails the running test when it runs out; every
// thread is joined by the destructor.
class LocalGameServer {
public:
    class Connection {
    public:
        ~Connection();
        int Number() const { return number_; }
        // A response frame of the message (its fields zlib-compressed in the second form).
        bool Send(const Message& message);
        bool SendCompressed(const Message& message);
        // The bytes in pieces cut at the offsets of `splitAt`, `gap` apart; no other write comes between.
        bool SendRaw(const std::vector<std::uint8_t>& bytes, const std::vector<std::size_t>& splitAt = {},
                     std::chrono::milliseconds gap = std::chrono::milliseconds(0));
        // A graceful close (FIN).
        void Close();
        // An abortive close (RST).
        void Reset();
        // Stops reading and answering; the socket stays open.
        void Stall();
        // Runs `later` on this connection's timer thread `delay` from now (those due at one time in the
        // order given), while the connection goes on reading, recording and answering: a reply that comes
        // later holds up neither the requests behind it nor their answers. Dropped when the connection ends.
        void After(std::chrono::milliseconds delay, std::function<void(Connection&)> later);
        bool Finished() const { return finished_.load(); }

    private:
        friend class LocalGameServer;
        Connection(LocalGameServer& server, int fd, int number);
        void Run();
        void Answer(const ServerRequest& request);
        bool Parse(std::vector<std::uint8_t>& pending);
        void RunLater();
        void StopLater();

        LocalGameServer& server_;
        const int number_;
        std::mutex writeLock_;
        int fd_;
        std::uint32_t counter_ = 0;
        std::atomic<bool> stalled_{false};
        std::atomic<bool> closeRequested_{false};
        std::atomic<bool> resetRequested_{false};
        std::atomic<bool> stop_{false};
        std::atomic<bool> finished_{false};
        std::thread thread_;

        struct Due {
            std::chrono::steady_clock::time_point at;
            std::uint64_t order = 0;
            std::function<void(Connection&)> run;
        };
        std::mutex laterLock_;
        std::condition_variable laterChanged_;
        std::vector<Due> later_;  // guarded by laterLock_, as the two below
        std::uint64_t laterOrder_ = 0;
        bool laterStopped_ = false;
        std::thread laterThread_;
    };

    using Reply = std::function<void(Connection&, const ServerRequest&)>;
    using ConnectStep = std::function<void(Connection&)>;

    struct Options {
        std::string host = "127.0.0.1";  // any other address is refused
        std::uint16_t port = 0;          // 0: an ephemeral port
        const MessageCatalogue* catalogue = nullptr;  // requests decoded through it; the global one when none
        LinkSettings settings;
        std::int32_t serverTime = 1700000000;
        bool heartOnAccept = true;
        bool answerHeart = true;
        // Called with each request as it is recorded (on the connection's thread), e.g. to log it.
        std::function<void(const ServerRequest&)> onRequest;
    };

    LocalGameServer();
    explicit LocalGameServer(Options options);
    ~LocalGameServer();
    LocalGameServer(const LocalGameServer&) = delete;
    LocalGameServer& operator=(const LocalGameServer&) = delete;

    std::uint16_t Port() const { return port_; }

    // The replies to requests of `id`, in order, in place of the default answer.
    template <class... R>
    void On(std::int32_t id, R... replies) {
        std::lock_guard lock(mutex_);
        scripts_[id] = std::vector<Reply>{Reply(std::move(replies))...};
    }
    // One more reply to requests of `id`, run after those already set; On for the id replaces them all.
    void AddReply(std::int32_t id, Reply reply);
    // Steps run on each new connection after the heartbeat on accept.
    void OnConnect(ConnectStep step);
    // Installs a JSON script: {"onConnect":[steps], "on":{"100201":[steps]}}. A "send" step may name
    // "nowFields": fields set to the current Unix time (seconds) each time it is sent. A key "ID/N" answers
    // only the requests of ID whose first field (an int) is N; the plain "ID" answers the others. A
    // {"delayMs": N} step sends the steps after it N ms later (Connection::After), while the connection
    // reads and answers on.
    void LoadScript(const nlohmann::json& script, const ScriptCatalogue& classes);

    // ---- Recorded battles (LocalGameServerReplays.cpp, in cardclient_replay_server_test_support) ----
    // Stores a recorded battle (the referee's or one made by hand) under its fight type. The first stored
    // battle or "replays" member installs the answers, unless the script answers those ids itself: 119201
    // gets 119102 listing the stored battles of the asked type, winner first (or the scripted list), 119202
    // gets 119101 with result 0 and the recording (or the scripted result; 3 for a battle not stored).
    void AddRecording(std::shared_ptr<const RecordingInfo> recording, std::int32_t fightType, std::int32_t fightTime);
    // A script's "replays" member: {"list": [records], "result": 3, "recordings": [{"fightType": 5,
    // "fightTime": 1700000000, "record": {...}} or {..., "file": "name.json"}]}. A file is read from
    // `scriptDir` and may not leave it. std::invalid_argument for a member that cannot be used.
    void LoadReplays(const nlohmann::json& replays, const std::filesystem::path& scriptDir);
    std::size_t RecordingCount() const;

    void SetServerTime(std::int32_t seconds) { serverTime_.store(seconds); }
    void SetHeartOnAccept(bool on) { heartOnAccept_.store(on); }

    // The next request of `id` not yet returned by this call; none (and a test failure) on time-out.
    std::optional<ServerRequest> WaitForRequest(std::int32_t id,
                                                std::chrono::milliseconds timeout = testsupport::WaitBound());
    // Connection `number` (from 1) once accepted; none (and a test failure) on time-out.
    std::shared_ptr<Connection> WaitForConnection(int number,
                                                  std::chrono::milliseconds timeout = testsupport::WaitBound());
    // Waits until `done` holds, checked whenever a request or connection arrives and every 5 ms.
    bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout, const std::string& what);

    std::vector<ServerRequest> Requests() const;
    std::vector<ServerRequest> RequestsOf(std::int32_t id) const;
    int ConnectionCount() const;
    // Accepts no more connections; later connects are refused.
    void StopListening();

    // An address that never answers a connect (see BlackHoleListener).
    static std::unique_ptr<BlackHoleListener> BlackHole();

    // A response frame: length word (flag 1 when compressed), id, fields.
    static std::vector<std::uint8_t> ResponseFrame(const Message& message, bool compressed = false);
    static std::vector<std::uint8_t> HeartFrame(std::int32_t serverTime);

private:
    struct ReplayShelf;
    // The shelf, made and answering on first use.
    std::shared_ptr<ReplayShelf> Replays();

    void AcceptLoop();
    void Record(ServerRequest request);

    Options options_;
    const MessageCatalogue& catalogue_;
    int listenFd_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<std::int32_t> serverTime_;
    std::atomic<bool> heartOnAccept_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> listening_{true};
    std::thread acceptThread_;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::shared_ptr<Connection>> connections_;
    std::vector<ServerRequest> requests_;
    std::map<std::int32_t, std::size_t> waitCursor_;
    std::map<std::int32_t, std::vector<Reply>> scripts_;
    std::vector<ConnectStep> onConnect_;
    std::shared_ptr<ReplayShelf> replays_;
};
