/*
 * Turns each log call into one message and hands it out. Emit captures a stack unless the kind is
 * Log, echoes to standard error, then under mutex_ takes a snapshot of the receiver list and
 * queues the message if it came from another thread and a main-thread receiver exists. Receivers
 * run after the lock is released, so they may call back into the hub. DeliverQueued later empties
 * that queue on the main thread. The current hub sits in a process-wide slot with a mutex of its
 * own.
 */
#include "engine/console/ConsoleHub.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <utility>

#include "engine/console/StackTrace.h"
#include "engine/runtime/Errors.h"

namespace engine {

namespace {

// Above zero while this thread runs receivers; logs made then are dropped instead of recursing.
thread_local int t_receiverDepth = 0;

// The destructor lowers the depth again even when the scope is left by an exception. A copy would
// lower it without having raised it, so copying is deleted.
struct ReceiverScope {
    ReceiverScope() { ++t_receiverDepth; }
    ~ReceiverScope() { --t_receiverDepth; }
    ReceiverScope(const ReceiverScope&) = delete;
    ReceiverScope& operator=(const ReceiverScope&) = delete;
};

// Ranks kinds for the echo filter. The enum's own order cannot serve, since Error comes first
// there and Log after Warning.
int Level(LogKind kind) {
    switch (kind) {
        case LogKind::Log:
            return 0;
        case LogKind::Warning:
            return 1;
        case LogKind::Error:
        case LogKind::Assert:
        case LogKind::Exception:
            return 2;
    }
    return 2;
}

bool EchoesStack(LogKind kind) {
    return kind == LogKind::Error || kind == LogKind::Exception || kind == LogKind::Assert;
}

// Process-wide and never destroyed: threads may still log while statics are torn down at exit.
std::mutex& StderrMutex() {
    static auto* mutex = new std::mutex();
    return *mutex;
}

std::mutex& CurrentMutex() {
    static auto* mutex = new std::mutex();
    return *mutex;
}

std::shared_ptr<ConsoleHub>& CurrentSlot() {
    // The slot is never destroyed, so a hub still installed at exit is not destructed;
    // SetCurrent(nullptr) lets go of it.
    static auto* slot = new std::shared_ptr<ConsoleHub>();
    return *slot;
}

void WriteStderr(const std::string& text) {
    std::lock_guard<std::mutex> lock(StderrMutex());
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

// The hub's own calls and the Console facade's sit on top of every captured stack; the reader wants the
// code that logged.
bool IsLoggingFrame(const StackFrame& frame) {
    // rfind from position 0 can match only at the start, which makes this a prefix test.
    return frame.method.rfind("engine::ConsoleHub::", 0) == 0 || frame.method.rfind("engine::Console::", 0) == 0;
}

}  // namespace

const char* ToString(LogKind kind) {
    switch (kind) {
        case LogKind::Error:
            return "Error";
        case LogKind::Assert:
            return "Assert";
        case LogKind::Warning:
            return "Warning";
        case LogKind::Log:
            return "Log";
        case LogKind::Exception:
            return "Exception";
    }
    // Reached only by a value outside the enum.
    return "Unknown";
}

// The list starts empty rather than null, so the other methods dereference receivers_ without a
// check.
ConsoleHub::ConsoleHub()
    : receivers_(std::make_shared<const ReceiverList>()), mainThread_(std::this_thread::get_id()) {}

ConsoleHub::~ConsoleHub() = default;

void ConsoleHub::Log(LogKind kind, std::string text) {
    Emit(kind, std::move(text));
}

void ConsoleHub::Log(std::string text) {
    Emit(LogKind::Log, std::move(text));
}

void ConsoleHub::Warning(std::string text) {
    Emit(LogKind::Warning, std::move(text));
}

void ConsoleHub::Error(std::string text) {
    Emit(LogKind::Error, std::move(text));
}

void ConsoleHub::Exception(std::exception_ptr error) {
    Emit(LogKind::Exception, WhatOf(error));
}

void ConsoleHub::Exception(const std::string& what) {
    Emit(LogKind::Exception, what);
}

void ConsoleHub::Assert(bool condition, std::string text) {
    if (!condition) {
        Emit(LogKind::Assert, std::move(text));
    }
}

void ConsoleHub::Emit(LogKind kind, std::string text) {
    // The depth belongs to the thread, not to a hub, so a receiver that logs to a second hub is
    // dropped there too, echo included.
    if (t_receiverDepth > 0) {
        return;
    }
    Message message{std::move(text), std::string(), kind};
    if (kind != LogKind::Log) {
        // Addresses are cheap; a stack seen before (a warning repeated per missing asset) is not decoded again.
        const std::shared_ptr<const std::vector<StackFrame>> frames =
            StackTrace::Decode(StackTrace::CaptureAddresses());
        if (frames) {
            // Only the leading logging frames are cut. If every frame is one, first equals end and
            // the stack text is built from an empty span.
            const auto first = std::find_if_not(frames->begin(), frames->end(), IsLoggingFrame);
            message.stack = StackTrace::Format(std::span<const StackFrame>(first, frames->end()));
        }
    }
    Echo(message);

    // Read once, so that queueing and the direct call below agree. If SetMainThread ran between
    // two reads, main-thread receivers could hear the message twice or not at all.
    const bool onMain = IsMainThread();
    std::shared_ptr<const ReceiverList> receivers;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        receivers = receivers_;
        // With no main-thread receiver nothing is queued, so one added later does not hear earlier
        // messages.
        if (!onMain && mainReceiverCount_ > 0) {
            queued_.push_back(message);
            // With 4096 waiting, the next message makes 4097; the oldest goes and droppedQueued_
            // rises by one.
            if (queued_.size() > kMaxQueued) {
                queued_.pop_front();
                ++droppedQueued_;
            }
        }
    }

    ReceiverScope scope;
    Call(*receivers, true, message);
    if (onMain) {
        Call(*receivers, false, message);
    }
}

void ConsoleHub::Echo(const Message& message) const {
    // Relaxed order is enough because these settings guard no other data. With the minimum at
    // Warning (1), a Log (0) stops here and an Error (2) passes.
    if (!echo_.load(std::memory_order_relaxed) ||
        Level(message.kind) < Level(minimumLevel_.load(std::memory_order_relaxed))) {
        return;
    }
    std::string out;
    // The 16 covers the brackets, space, newline and longest name: 9 + 4 = 13 for Exception. Stack
    // indentation may exceed it, and the string then grows.
    out.reserve(message.text.size() + message.stack.size() + 16);
    out += '[';
    out += ToString(message.kind);
    out += "] ";
    out += message.text;
    out += '\n';
    if (EchoesStack(message.kind)) {
        // Indents each stack line: "a\nb\n" becomes "    a\n    b\n". After the last newline start
        // equals the size, so no blank line follows.
        std::size_t start = 0;
        while (start < message.stack.size()) {
            std::size_t end = message.stack.find('\n', start);
            if (end == std::string::npos) {
                end = message.stack.size();
            }
            out += "    ";
            out.append(message.stack, start, end - start);
            out += '\n';
            start = end + 1;
        }
    }
    WriteStderr(out);
}

void ConsoleHub::Call(const ReceiverList& receivers, bool threaded, const Message& message) {
    for (const Registered& entry : receivers) {
        if (entry.threaded != threaded || !entry.slot->alive.load(std::memory_order_acquire)) {
            continue;
        }
        // The try is inside the loop, so one throwing receiver does not keep the message from the
        // rest. The report goes straight to WriteStderr, because Emit would drop it at this depth.
        try {
            entry.slot->receiver(message.text, message.stack, message.kind);
        } catch (const std::exception& e) {
            WriteStderr(std::string("[Console] a log receiver threw: ") + e.what() + "\n");
        } catch (...) {
            WriteStderr("[Console] a log receiver threw an unknown exception\n");
        }
    }
}

int ConsoleHub::Add(Receiver receiver, bool threaded) {
    // Calling an empty std::function throws, so it is refused here rather than failing on every
    // message.
    if (!receiver) {
        return 0;
    }
    auto slot = std::make_shared<Slot>(std::move(receiver));
    std::lock_guard<std::mutex> lock(mutex_);
    // The published list is never edited, as logs in flight may be iterating it; a changed copy
    // replaces it. Copies share the slots, so clearing alive reaches older lists as well.
    auto list = std::make_shared<ReceiverList>(*receivers_);
    const int id = nextId_++;
    list->push_back(Registered{id, threaded, std::move(slot)});
    receivers_ = std::move(list);
    if (!threaded) {
        ++mainReceiverCount_;
    }
    return id;
}

int ConsoleHub::OnMessageThreaded(Receiver receiver) {
    return Add(std::move(receiver), true);
}

int ConsoleHub::OnMessage(Receiver receiver) {
    return Add(std::move(receiver), false);
}

void ConsoleHub::RemoveReceiver(int id) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = std::find_if(receivers_->begin(), receivers_->end(),
                                    [id](const Registered& entry) { return entry.id == id; });
    // An unknown or already removed id ends here, so mainReceiverCount_ is not lowered twice.
    if (found == receivers_->end()) {
        return;
    }
    found->slot->alive.store(false, std::memory_order_release);
    if (!found->threaded) {
        --mainReceiverCount_;
    }
    auto list = std::make_shared<ReceiverList>();
    list->reserve(receivers_->size() - 1);
    for (const Registered& entry : *receivers_) {
        if (entry.id != id) {
            list->push_back(entry);
        }
    }
    receivers_ = std::move(list);
    // Once the last main-thread receiver is gone the waiting messages go too, along with the
    // dropped count, so a later one gets neither.
    if (mainReceiverCount_ == 0) {
        queued_.clear();
        droppedQueued_ = 0;
    }
}

void ConsoleHub::ClearReceivers() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const Registered& entry : *receivers_) {
        entry.slot->alive.store(false, std::memory_order_release);
    }
    receivers_ = std::make_shared<const ReceiverList>();
    mainReceiverCount_ = 0;
    queued_.clear();
    droppedQueued_ = 0;
}

void ConsoleHub::DeliverQueued() {
    // Inside a receiver this would hand the batch to receivers re-entrantly; the next frame delivers it.
    if (!IsMainThread() || t_receiverDepth > 0) {
        return;
    }
    {
        // Most frames have nothing queued: return before building a batch (a deque allocates when made).
        std::lock_guard<std::mutex> lock(mutex_);
        if (queued_.empty() && droppedQueued_ == 0) return;
    }
    std::deque<Message> batch;
    std::size_t dropped = 0;
    std::shared_ptr<const ReceiverList> receivers;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The swap takes the whole queue in one short lock. Messages logged elsewhere while
        // receivers run land in the emptied queue and wait for the next call.
        batch.swap(queued_);
        std::swap(dropped, droppedQueued_);
        receivers = receivers_;
    }
    // The dropped messages were older than those left in the batch, so the notice goes in front.
    if (dropped > 0) {
        batch.push_front(Message{std::to_string(dropped) + " log messages from other threads were dropped unread",
                                 std::string(), LogKind::Warning});
    }
    ReceiverScope scope;
    for (const Message& message : batch) {
        Call(*receivers, false, message);
    }
}

void ConsoleHub::SetMainThread(std::thread::id id) {
    // The queue is left alone: messages already waiting go out at the new main thread's next
    // DeliverQueued.
    mainThread_.store(id);
}

bool ConsoleHub::IsMainThread() const {
    return mainThread_.load() == std::this_thread::get_id();
}

void ConsoleHub::SetStderrEcho(bool on) {
    echo_.store(on, std::memory_order_relaxed);
}

void ConsoleHub::SetMinimumLevel(LogKind kind) {
    minimumLevel_.store(kind, std::memory_order_relaxed);
}

std::shared_ptr<ConsoleHub> ConsoleHub::Current() {
    std::lock_guard<std::mutex> lock(CurrentMutex());
    return CurrentSlot();
}

void ConsoleHub::SetCurrent(std::shared_ptr<ConsoleHub> hub) {
    std::shared_ptr<ConsoleHub> previous;
    {
        // The mutex is not recursive, so a destructor run under it that called Current would
        // deadlock.
        std::lock_guard<std::mutex> lock(CurrentMutex());
        previous = std::exchange(CurrentSlot(), std::move(hub));
    }
    // The old hub may be destroyed here, outside the lock.
}

}  // namespace engine
