#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "updater/pools/ManualResetEvent.h"

namespace Quorvan::Update {

// A worker thread with its own manual-reset event, closed at start. The event is shared with the running
// thread, so the handle may be dropped (its thread handed to the reaper) while the thread still runs.
class MyThread {
public:
    explicit MyThread(std::int32_t id) : _id(id), event_(std::make_shared<ManualResetEvent>(false)) {}
    ~MyThread();
    MyThread(const MyThread&) = delete;
    MyThread& operator=(const MyThread&) = delete;

    std::int32_t Id() const { return _id; }
    // The full name, for log lines; the system keeps at most 15 bytes of its own name.
    std::string Name;
    std::string SystemName() const { return "MyThread : " + std::to_string(_id); }

    // Starts the system thread, named SystemName(), running `run`.
    void Start(std::function<void()> run);
    // From the thread itself: closes the event and waits until Resume() opens it.
    void Pause() { event_->ResetAndWaitSince(event_->Ticket()); }
    // Closes the event and waits, unless Resume() came after `ticket` was taken.
    void PauseSince(std::uint64_t ticket) { event_->ResetAndWaitSince(ticket); }
    std::uint64_t Ticket() const { return event_->Ticket(); }
    void Resume() { event_->Set(); }
    // The event, for a loop that must outlive this handle.
    const std::shared_ptr<ManualResetEvent>& Event() const { return event_; }

    // Gives the system thread to the caller (to join, or to the reaper).
    std::thread Release() { return std::move(thread_); }

private:
    std::int32_t _id;
    std::shared_ptr<ManualResetEvent> event_;
    std::thread thread_;
};

}  // namespace Quorvan::Update
