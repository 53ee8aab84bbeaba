#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>

#include "engine/runtime/Errors.h"

// A lock with a time-out whose failure is reported through the shared kit logger. The value unlocks when
// disposed or destroyed; it may be moved, never copied.
class TimedLock {
public:
    static constexpr std::chrono::milliseconds DefaultTimeout{10000};

    // Takes `target` within `timeout` or throws LockTimeoutException. The call site defaults to the
    // caller's (the compiler builtins stand in for std::source_location, which clang 14 lacks with
    // libstdc++ 12).
    static TimedLock Lock(std::recursive_timed_mutex& target, std::chrono::milliseconds timeout = DefaultTimeout,
                          const char* memberName = __builtin_FUNCTION(), const char* sourceFilePath = __builtin_FILE(),
                          std::int32_t sourceLineNumber = __builtin_LINE());

    TimedLock(TimedLock&& other) noexcept;
    TimedLock& operator=(TimedLock&& other) noexcept;
    TimedLock(const TimedLock&) = delete;
    TimedLock& operator=(const TimedLock&) = delete;
    ~TimedLock();

    // Releases the lock; a second call does nothing.
    void Dispose();

    const std::string& memberName() const { return _memberName; }
    const std::string& sourceFilePath() const { return _sourceFilePath; }
    std::int32_t sourceLineNumber() const { return _sourceLineNumber; }

private:
    TimedLock(std::recursive_timed_mutex* target, const char* memberName, const char* sourceFilePath,
              std::int32_t sourceLineNumber);

    std::recursive_timed_mutex* target = nullptr;
    std::string _memberName;
    std::string _sourceFilePath;
    std::int32_t _sourceLineNumber = 0;
    bool m_held = false;

    friend class LockTimeoutException;
};

// "Timeout waiting for lock"; making one logs the call site as an error through the shared kit logger.
class LockTimeoutException : public engine::Error {
public:
    explicit LockTimeoutException(const TimedLock& timedLock);
};
