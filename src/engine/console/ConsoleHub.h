#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

enum class LogKind { Error, Assert, Warning, Log, Exception };

const char* ToString(LogKind kind);

// Where every log message of one runtime goes. Any thread may log; receivers hear each message either on
// the thread that logged it (threaded receivers) or on the main thread (main-thread receivers, for code
// that touches engine objects). A copy of each message is echoed to standard error unless switched off.
class ConsoleHub {
public:
    using Receiver = std::function<void(const std::string& text, const std::string& stack, LogKind kind)>;

    // Messages from other threads wait for DeliverQueued; past this many the oldest are dropped, so a
    // stalled main thread cannot grow the queue without bound.
    static constexpr std::size_t kMaxQueued = 4096;

    // The main thread is the constructing one until SetMainThread says otherwise.
    ConsoleHub();
    ~ConsoleHub();
    ConsoleHub(const ConsoleHub&) = delete;
    ConsoleHub& operator=(const ConsoleHub&) = delete;

    // Warning, Error, Exception and Assert carry the caller's stack as text; Log carries none. A message
    // logged from inside a receiver on the same thread is dropped, so a receiver that logs cannot recurse.
    void Log(LogKind kind, std::string text);
    void Log(std::string text);
    void Warning(std::string text);
    void Error(std::string text);
    // The text is the exception's what(), or "unknown exception" for anything else (or a null pointer).
    void Exception(std::exception_ptr error);
    void Exception(const std::string& what);
    // Logs kind Assert when the condition is false.
    void Assert(bool condition, std::string text);

    // Both return an id for RemoveReceiver (0, and nothing added, for an empty function). A receiver
    // removed while another thread is inside a log may still hear that one message. Receivers may add or
    // remove receivers; what they throw is written to standard error and otherwise ignored.
    int OnMessageThreaded(Receiver receiver);
    int OnMessage(Receiver receiver);
    void RemoveReceiver(int id);
    // Also drops messages still waiting for the main thread.
    void ClearReceivers();

    // Runs main-thread receivers for messages logged on other threads since the last call, in the order
    // they were logged. The runtime calls it once per frame on the main thread; elsewhere it does nothing.
    void DeliverQueued();

    void SetMainThread(std::thread::id id);
    bool IsMainThread() const;

    // The standard-error copy only; receivers hear every message whatever these say.
    void SetStderrEcho(bool on);
    // Order Log < Warning < Error, Assert and Exception (these three are one level).
    void SetMinimumLevel(LogKind kind);

    // The process-wide hub the runtime installs, so code on any thread reaches the live one. Null when
    // none is set.
    static std::shared_ptr<ConsoleHub> Current();
    static void SetCurrent(std::shared_ptr<ConsoleHub> hub);

private:
    struct Slot {
        explicit Slot(Receiver r) : receiver(std::move(r)) {}
        Receiver receiver;
        // Cleared on removal, so a log already holding the old list skips it from then on.
        std::atomic<bool> alive{true};
    };
    struct Registered {
        int id;
        bool threaded;
        std::shared_ptr<Slot> slot;
    };
    struct Message {
        std::string text;
        std::string stack;
        LogKind kind;
    };
    using ReceiverList = std::vector<Registered>;

    void Emit(LogKind kind, std::string text);
    void Echo(const Message& message) const;
    int Add(Receiver receiver, bool threaded);
    static void Call(const ReceiverList& receivers, bool threaded, const Message& message);

    mutable std::mutex mutex_;
    // Copied on change and shared with the logs in flight, so a log takes the list without holding the
    // lock while receivers run.
    std::shared_ptr<const ReceiverList> receivers_;
    int nextId_ = 1;
    int mainReceiverCount_ = 0;
    std::deque<Message> queued_;
    std::size_t droppedQueued_ = 0;

    std::atomic<std::thread::id> mainThread_;
    std::atomic<bool> echo_{true};
    std::atomic<LogKind> minimumLevel_{LogKind::Log};
};

}  // namespace engine
