#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

class AsyncOp;
class CustomWait;
class Routine;
class RoutineScheduler;

// Where a routine's waits are checked: after the frame hooks, in each fixed step, or after the late hooks.
enum class RoutineSegment : int { Frame = 0, Fixed = 1, Late = 2 };

// Things a routine can wait on with co_await.
struct NextFrame {};
struct Frames {
    int count = 1;
};
// Scaled game seconds.
struct Seconds {
    float seconds = 0;
};
// Real seconds on the monotonic clock; the time scale does not apply.
struct RealSeconds {
    float seconds = 0;
};
// Resumes once the predicate is true (Until) or false (While), polled once per frame.
struct Until {
    std::function<bool()> predicate;
};
struct While {
    std::function<bool()> predicate;
};
struct EndOfFrame {};
struct NextFixedStep {};

// A wait object polled once per frame; the routine resumes when KeepWaiting returns false.
class CustomWait {
public:
    virtual ~CustomWait() = default;
    virtual bool KeepWaiting() = 0;
};

namespace detail {

enum class WaitKind : std::uint8_t {
    None,
    Ticks,  // next frame, n frames; in the fixed segment, fixed steps
    Seconds,
    RealSeconds,
    Until,
    While,
    EndOfFrame,
    FixedStep,
    Custom,
    Operation,
    Routine,
};

struct RoutineEntry;

struct WaitState {
    WaitKind kind = WaitKind::None;
    std::int64_t setTick = 0;   // the segment's tick counter when the wait began
    std::int64_t target = 0;    // tick to reach (Ticks, EndOfFrame, FixedStep)
    double deadline = 0;        // Seconds, RealSeconds
    std::function<bool()> predicate;
    CustomWait* custom = nullptr;
    std::shared_ptr<CustomWait> customOwned;
    std::shared_ptr<AsyncOp> operation;
    std::shared_ptr<RoutineEntry> routine;

    void Clear() { *this = WaitState(); }
};

}  // namespace detail

// A started routine, seen from outside. Empty when the start was refused.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineEntry> entry) : entry_(std::move(entry)) {}

    bool IsValid() const { return entry_ != nullptr; }
    bool IsRunning() const;
    bool IsDone() const { return !IsRunning(); }
    std::string Name() const;

    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) { return a.entry_ == b.entry_; }
    const std::shared_ptr<detail::RoutineEntry>& Entry() const { return entry_; }

private:
    std::shared_ptr<detail::RoutineEntry> entry_;
};

namespace detail {

// Suspends the routine after recording what it waits for.
struct WaitAwaiter {
    WaitState wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() const noexcept {}
    // Set by await_transform: the promise the wait is recorded in.
    void* promise = nullptr;
};

}  // namespace detail

// A lazy coroutine that a script or a scheduler runs across frames. It is created suspended so it can be
// built in one place and started in another. Parameters of a routine must be taken by value (handles,
// copies): a suspended routine outlives its caller's references. Do not write coroutine lambdas with
// captures: the closure dies at the first suspension.
class Routine {
public:
    struct promise_type {
        detail::RoutineEntry* entry = nullptr;
        detail::WaitState wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        detail::WaitAwaiter await_transform(NextFrame);
        detail::WaitAwaiter await_transform(Frames frames);
        detail::WaitAwaiter await_transform(Seconds seconds);
        detail::WaitAwaiter await_transform(RealSeconds seconds);
        // Waits that hold a predicate, an object or a handle are awaited as named values (`Until until{...};
        // co_await until;`): g++ 12 destroys a temporary with a destructor twice when it spans a suspension,
        // so awaiting such a temporary is refused at compile time below.
        detail::WaitAwaiter await_transform(Until& until);
        detail::WaitAwaiter await_transform(While& w);
        detail::WaitAwaiter await_transform(EndOfFrame);
        detail::WaitAwaiter await_transform(NextFixedStep);
        detail::WaitAwaiter await_transform(CustomWait& wait);
        template <class W>
            requires std::is_base_of_v<CustomWait, W>
        detail::WaitAwaiter await_transform(std::shared_ptr<W>& wait) {
            return AwaitCustom(std::shared_ptr<CustomWait>(wait));
        }
        template <class Op>
            requires std::is_base_of_v<AsyncOp, Op>
        detail::WaitAwaiter await_transform(std::shared_ptr<Op>& operation) {
            return AwaitOperation(std::shared_ptr<AsyncOp>(operation));
        }
        detail::WaitAwaiter await_transform(const RoutineHandle& other);
        // Starts the inner routine on the same scheduler and waits for its end.
        detail::WaitAwaiter await_transform(Routine& inner);

        template <class T>
            requires(!std::is_lvalue_reference_v<T> && !std::is_trivially_destructible_v<std::remove_cvref_t<T>>)
        detail::WaitAwaiter await_transform(T&&) {
            static_assert(sizeof(T) == 0,
                          "name the awaited value first (auto x = ...; co_await x;): a temporary with a destructor "
                          "must not span a suspension");
            return {};
        }

    private:
        detail::WaitAwaiter Make(detail::WaitState state);
        detail::WaitAwaiter AwaitOperation(std::shared_ptr<AsyncOp> operation);
        detail::WaitAwaiter AwaitCustom(std::shared_ptr<CustomWait> wait);
    };
    using RoutineEntry = detail::RoutineEntry;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // False once started (the scheduler took it) or when never built.
    bool IsStartable() const { return handle_ && !handle_.done(); }
    // Hands the coroutine over; the Routine is empty afterwards.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

}  // namespace engine
