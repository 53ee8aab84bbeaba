/*
 * Carries coroutines across frames, from their first step to the destruction of their frames. Each
 * co_await becomes a WaitState through an await_transform overload; on suspension WaitAwaiter
 * turns it into absolute ticks or times and stores it in the promise, where World::RoutineReady
 * tests it. RoutineScheduler::Run puts one shared entry into the scheduler's list and the world's
 * list and runs the first step at once, while World::ResumeRoutines runs the later ones. Finished
 * and killed routines both end in World::FinishEntry. A routine in the middle of a step is only
 * flagged, and ends when it next suspends.
 */
#include "engine/routines/Routine.h"

#include <algorithm>

#include "engine/console/Console.h"
#include "engine/objects/SceneObject.h"
#include "engine/routines/AsyncOp.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/World.h"

namespace engine {

// ---- Routine ----

Routine& Routine::operator=(Routine&& other) noexcept {
    // Without this check a self-move would destroy the frame and then store the dead handle again.
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    // The handle is still set only if nobody took it with Release, so this frees a routine that
    // was built but never started.
    if (handle_) handle_.destroy();
}

// An empty handle counts as not running, so IsDone is true for it.
bool RoutineHandle::IsRunning() const { return entry_ && !entry_->finished; }

std::string RoutineHandle::Name() const { return entry_ ? entry_->name : std::string(); }

// ---- waits ----

namespace detail {

// Until this point target and deadline hold amounts relative to now; here they become absolute,
// measured on the clock of the routine's segment.
void WaitAwaiter::await_suspend(std::coroutine_handle<>) {
    auto* p = static_cast<Routine::promise_type*>(promise);
    auto& w = CurrentWorld();
    RoutineSegment segment = p->entry ? p->entry->segment : RoutineSegment::Frame;
    // Frame and Late routines share the frame counter; only Fixed ones count fixed steps.
    std::int64_t tick = segment == RoutineSegment::Fixed ? w.fixedStepCount : w.frameCount;
    wait.setTick = tick;
    switch (wait.kind) {
        case WaitKind::Ticks:
            // At tick 10, Frames{3} gives target 13. A count of zero or less is raised to 1,
            // giving 11.
            wait.target = tick + std::max<std::int64_t>(1, wait.target);
            break;
        case WaitKind::Seconds:
            // A wait of 1.5 seconds that begins at game time 2.0 gets the deadline 3.5.
            wait.deadline += segment == RoutineSegment::Fixed ? w.fixedNow : w.now;
            break;
        case WaitKind::RealSeconds:
            wait.deadline += Time::RealSinceStartupPrecise();
            break;
        case WaitKind::EndOfFrame:
            // One asked for during the end-of-frame pass waits for the next frame's.
            wait.target = w.frameCount + (w.inEndOfFrame ? 1 : 0);
            break;
        case WaitKind::FixedStep:
            wait.target = w.fixedStepCount + 1;
            break;
        default:
            break;
    }
    // The scheduler sees only the promise, so the wait has to be moved there before control
    // returns to ResumeEntry.
    p->wait = std::move(wait);
}

}  // namespace detail

using detail::WaitAwaiter;
using detail::WaitKind;
using detail::WaitState;

WaitAwaiter Routine::promise_type::Make(WaitState state) {
    WaitAwaiter a;
    a.wait = std::move(state);
    a.promise = this;
    return a;
}

WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
    WaitState s;
    s.kind = WaitKind::Ticks;
    s.target = 1;
    return Make(std::move(s));
}

WaitAwaiter Routine::promise_type::await_transform(Frames frames) {
    WaitState s;
    s.kind = WaitKind::Ticks;
    s.target = frames.count;
    return Make(std::move(s));
}

WaitAwaiter Routine::promise_type::await_transform(Seconds seconds) {
    WaitState s;
    s.kind = WaitKind::Seconds;
    s.deadline = seconds.seconds;
    return Make(std::move(s));
}

WaitAwaiter Routine::promise_type::await_transform(RealSeconds seconds) {
    WaitState s;
    s.kind = WaitKind::RealSeconds;
    s.deadline = seconds.seconds;
    return Make(std::move(s));
}

WaitAwaiter Routine::promise_type::await_transform(Until& until) {
    WaitState s;
    s.kind = WaitKind::Until;
    // The predicate is copied, so the named Until stays usable and can be awaited again, for
    // example in a loop.
    s.predicate = until.predicate;
    return Make(std::move(s));
}

WaitAwaiter Routine::promise_type::await_transform(While& w) {
    WaitState s;
    s.kind = WaitKind::While;
    s.predicate = w.predicate;
    return Make(std::move(s));
}

WaitAwaiter Routine::promise_type::await_transform(EndOfFrame) {
    WaitState s;
    s.kind = WaitKind::EndOfFrame;
    return Make(std::move(s));
}

WaitAwaiter Routine::promise_type::await_transform(NextFixedStep) {
    WaitState s;
    s.kind = WaitKind::FixedStep;
    return Make(std::move(s));
}

WaitAwaiter Routine::promise_type::await_transform(CustomWait& wait) {
    WaitState s;
    s.kind = WaitKind::Custom;
    // Only the address is kept, so the awaited object must live until the wait ends. A local of
    // the waiting routine does, since it sits in the suspended frame.
    s.custom = &wait;
    return Make(std::move(s));
}

WaitAwaiter Routine::promise_type::AwaitCustom(std::shared_ptr<CustomWait> wait) {
    WaitState s;
    s.kind = WaitKind::Custom;
    // Take the raw pointer before the move empties the shared one: RoutineReady polls through
    // custom and treats null as a wait that is over, while customOwned keeps the object alive.
    s.custom = wait.get();
    s.customOwned = std::move(wait);
    return Make(std::move(s));
}

WaitAwaiter Routine::promise_type::AwaitOperation(std::shared_ptr<AsyncOp> operation) {
    WaitState s;
    s.kind = WaitKind::Operation;
    s.operation = std::move(operation);
    return Make(std::move(s));
}

WaitAwaiter Routine::promise_type::await_transform(const RoutineHandle& other) {
    WaitState s;
    s.kind = WaitKind::Routine;
    // An empty handle gives a null entry, which RoutineReady takes as finished, so the routine
    // resumes at its next check.
    s.routine = other.Entry();
    return Make(std::move(s));
}

WaitAwaiter Routine::promise_type::await_transform(Routine& inner) {
    WaitState s;
    s.kind = WaitKind::Routine;
    if (entry && entry->owner) {
        // Run executes the inner routine's first step right here, nested in the outer one's step,
        // and leaves `inner` empty, so awaiting it a second time throws. The inner routine gets
        // its own entry in the scheduler: killing the outer one later does not end it.
        s.routine = entry->owner->Run(std::move(inner), entry->segment).Entry();
    }
    return Make(std::move(s));
}

// ---- scheduler ----

RoutineScheduler::RoutineScheduler(Script* host) : host_(host) {}

RoutineScheduler::~RoutineScheduler() {
    auto entries = std::move(entries_);
    auto* w = detail::CurrentWorldOrNull();
    for (auto& e : entries) {
        // Cleared first so that FinishEntry does not call Forget on a scheduler that is being
        // destroyed.
        e->owner = nullptr;
        if (e->finished) continue;
        // A running coroutine must not be destroyed under its own feet; ResumeEntry sees the flag
        // once the step suspends.
        if (e->running || !w) {
            e->stopRequested = true;
        } else {
            w->FinishEntry(*e);
        }
    }
}

RoutineHandle RoutineScheduler::Run(Routine routine, RoutineSegment segment, std::string name) {
    if (!routine.IsStartable()) throw InvalidOperationError("the routine was already started or has finished");
    auto& w = detail::CurrentWorld();
    detail::AssertMainThread(w);
    auto e = std::make_shared<detail::RoutineEntry>();
    e->coroutine = routine.Release();
    e->owner = this;
    e->segment = segment;
    e->sequence = ++w.routineSequence;
    e->name = std::move(name);
    // Must be set before the first step: await_suspend reads the segment through it, and awaiting
    // an inner routine needs the owner.
    e->Promise().entry = e.get();
    entries_.push_back(e);
    w.routines.push_back(e);
    // The step runs before Run returns, so a routine that never waits comes back with a handle
    // that is already done.
    w.ResumeEntry(*e);
    return RoutineHandle(e);
}

bool RoutineScheduler::Kill(const RoutineHandle& handle) {
    auto& e = handle.Entry();
    // The owner is cleared when a routine finishes, so this also refuses entries of other
    // schedulers.
    if (!e || e->finished || e->owner != this) return false;
    if (e->running) {
        // True means the stop was accepted; the routine still counts as running until its next
        // suspension.
        e->stopRequested = true;
        return true;
    }
    detail::CurrentWorld().FinishEntry(*e);
    return true;
}

std::size_t RoutineScheduler::KillByName(const std::string& name) {
    std::size_t killed = 0;
    // Kill removes entries from entries_ through Forget, so the loop walks a copy, which also
    // keeps each entry alive while it is being ended.
    auto entries = entries_;
    for (auto& e : entries) {
        if (!e->finished && e->name == name && Kill(RoutineHandle(e))) ++killed;
    }
    return killed;
}

void RoutineScheduler::KillAll() {
    auto entries = entries_;
    for (auto& e : entries) Kill(RoutineHandle(e));
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->finished; }));
}

std::string RoutineScheduler::DescribeHost() const {
    // Type and path are read only while the host is alive and attached to an object; otherwise a
    // fixed phrase stands in.
    if (host_ && host_->IsAlive() && host_->Owner()) return host_->TypeName() + " at " + host_->Owner()->Path();
    if (host_) return "a destroyed script";
    return "a routine scheduler";
}

void RoutineScheduler::Forget(detail::RoutineEntry* entry) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [entry](const auto& e) { return e.get() == entry; }),
                   entries_.end());
}

// ---- resuming, in the world ----

namespace detail {

// RoutineScheduler names this struct as a friend, which lets World reach the private Forget.
struct RoutineRunner {
    static void Forget(RoutineScheduler& s, RoutineEntry* e) { s.Forget(e); }
    static std::string Describe(const RoutineScheduler& s) { return s.DescribeHost(); }
};

void World::ResumeEntry(RoutineEntry& e) {
    if (e.finished) return;
    e.running = true;
    // Cleared before the resume, because the step records its next wait in the same place. This
    // also drops the predicate or shared objects of the wait that just ended.
    e.Promise().wait.Clear();
    e.coroutine.resume();
    e.running = false;
    if (e.coroutine.done()) {
        // The error lives in the promise and the host is found through owner; FinishEntry gives up
        // both, so the message is built first. The exception is logged and goes no further, so the
        // other routines carry on.
        if (auto error = e.Promise().error) {
            std::string host = e.owner ? RoutineRunner::Describe(*e.owner) : std::string("a routine scheduler");
            std::string name = e.name.empty() ? std::string() : " \"" + e.name + "\"";
            Console::Exception("routine" + name + " of " + host + " failed: " + WhatOf(error));
        }
        FinishEntry(e);
    } else if (e.stopRequested) {
        FinishEntry(e);
    }
}

void World::FinishEntry(RoutineEntry& e) {
    // Repeated calls do nothing. Since finished is set before the frame is destroyed, a local's
    // destructor that kills this same routine comes back here harmlessly.
    if (e.finished) return;
    e.finished = true;
    // The entry stays in the world's list for now, because ResumeRoutines may be walking it;
    // CompactRoutines removes it later.
    routinesDirty = true;
    auto coroutine = std::exchange(e.coroutine, {});
    if (RoutineScheduler* owner = std::exchange(e.owner, nullptr)) RoutineRunner::Forget(*owner, &e);
    // Destroying the frame runs the destructors of the routine's locals: its clean-up.
    if (coroutine) coroutine.destroy();
}

bool World::RoutineReady(RoutineEntry& e, RoutinePass pass) {
    WaitState& wait = e.Promise().wait;
    auto segmentPass = e.segment == RoutineSegment::Fixed  ? RoutinePass::Fixed
                       : e.segment == RoutineSegment::Late ? RoutinePass::Late
                                                           : RoutinePass::Frame;
    // End-of-frame and fixed-step waits belong to their own pass, whatever the routine's segment,
    // so they are settled before the segment check.
    if (wait.kind == WaitKind::EndOfFrame) return pass == RoutinePass::EndOfFrame && frameCount >= wait.target;
    if (wait.kind == WaitKind::FixedStep) return pass == RoutinePass::Fixed && fixedStepCount >= wait.target;
    if (pass != segmentPass) return false;
    std::int64_t tick = e.segment == RoutineSegment::Fixed ? fixedStepCount : frameCount;
    // A wait is never over in the tick it began. One set in frame 7 is first tested in frame 8, so
    // Seconds{0} still takes a frame and a predicate that is already true is not polled sooner.
    if (tick <= wait.setTick) return false;
    switch (wait.kind) {
        case WaitKind::None:
            return true;
        case WaitKind::Ticks:
            return tick >= wait.target;
        case WaitKind::Seconds:
            return (e.segment == RoutineSegment::Fixed ? fixedNow : now) >= wait.deadline;
        case WaitKind::RealSeconds:
            return Time::RealSinceStartupPrecise() >= wait.deadline;
        case WaitKind::Until:
            // An empty predicate ends the wait, here and for While, instead of throwing when
            // called.
            return !wait.predicate || wait.predicate();
        case WaitKind::While:
            return !wait.predicate || !wait.predicate();
        case WaitKind::Custom:
            return !wait.custom || !wait.custom->KeepWaiting();
        case WaitKind::Operation:
            return !wait.operation || wait.operation->IsDone();
        case WaitKind::Routine:
            return !wait.routine || wait.routine->finished;
        default:
            return false;
    }
}

void World::ResumeRoutines(RoutinePass pass) {
    // Routines started during the pass already ran their first step; they wait for the next pass.
    std::size_t count = routines.size();
    // Walks by index because a step can start routines and make the vector reallocate.
    for (std::size_t i = 0; i < count && i < routines.size(); ++i) {
        RoutineEntry* e = routines[i].get();
        if (e->finished || e->running) continue;
        bool ready = false;
        try {
            ready = RoutineReady(*e, pass);
        } catch (...) {
            std::string host = e->owner ? RoutineRunner::Describe(*e->owner) : std::string("a routine scheduler");
            LogHookFailure(nullptr, ("wait condition of a routine of " + host).c_str(), std::current_exception());
            FinishEntry(*e);
            continue;
        }
        if (ready) {
            auto keep = routines[i];  // the entry stays alive while its step runs
            ResumeEntry(*e);
        }
    }
    CompactRoutines();
}

void World::CompactRoutines() {
    if (!routinesDirty) return;
    routinesDirty = false;
    // remove_if keeps the remaining entries in order, which preserves resuming in start order.
    routines.erase(std::remove_if(routines.begin(), routines.end(), [](const auto& e) { return e->finished; }),
                   routines.end());
}

}  // namespace detail
}  // namespace engine
