#include "foundation/kit/TimedLock.h"

#include "foundation/kit/LogFile.h"

TimedLock::TimedLock(std::recursive_timed_mutex* target_, const char* memberName, const char* sourceFilePath,
                     std::int32_t sourceLineNumber)
    : target(target_),
      _memberName(memberName ? memberName : ""),
      _sourceFilePath(sourceFilePath ? sourceFilePath : ""),
      _sourceLineNumber(sourceLineNumber) {}

TimedLock TimedLock::Lock(std::recursive_timed_mutex& target, std::chrono::milliseconds timeout,
                          const char* memberName, const char* sourceFilePath, std::int32_t sourceLineNumber) {
    TimedLock taken(&target, memberName, sourceFilePath, sourceLineNumber);
    if (!target.try_lock_for(timeout)) throw LockTimeoutException(taken);
    taken.m_held = true;
    return taken;
}

TimedLock::TimedLock(TimedLock&& other) noexcept
    : target(other.target),
      _memberName(std::move(other._memberName)),
      _sourceFilePath(std::move(other._sourceFilePath)),
      _sourceLineNumber(other._sourceLineNumber),
      m_held(other.m_held) {
    other.m_held = false;
}

TimedLock& TimedLock::operator=(TimedLock&& other) noexcept {
    if (this != &other) {
        Dispose();
        target = other.target;
        _memberName = std::move(other._memberName);
        _sourceFilePath = std::move(other._sourceFilePath);
        _sourceLineNumber = other._sourceLineNumber;
        m_held = other.m_held;
        other.m_held = false;
    }
    return *this;
}

TimedLock::~TimedLock() { Dispose(); }

void TimedLock::Dispose() {
    if (m_held && target) target->unlock();
    m_held = false;
}

LockTimeoutException::LockTimeoutException(const TimedLock& timedLock) : engine::Error("Timeout waiting for lock") {
    Common::ULogFile::sharedInstance()->LogError("throw LockTimeoutException!\nName = {0}, File = {1}, Line = {2}",
                                                 timedLock._memberName, timedLock._sourceFilePath,
                                                 timedLock._sourceLineNumber);
}
