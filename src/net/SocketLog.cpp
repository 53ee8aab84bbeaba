/*
 * Holds a single error text behind a mutex, each new one replacing the last.
 */
#include "net/SocketLog.h"

#include <mutex>

#include "net/NetStatics.h"

namespace {

[[maybe_unused]] const bool kSocketLogRegistered = RegisterNetStatics();

std::mutex& LogMutex() {
    static std::mutex m;
    return m;
}

std::string& LastText() {
    static std::string text;
    return text;
}

}  // namespace

void SocketLog::ErrorLog(const std::string& msg) {
    std::lock_guard lock(LogMutex());
    LastText() = msg;
}

// The second argument is dropped.
void SocketLog::ErrorLog(const std::string& msg, const std::string&) { ErrorLog(msg); }

// Returns a copy made under the lock, so later errors cannot change the caller's text.
std::string SocketLog::ERROR_MSG() {
    std::lock_guard lock(LogMutex());
    return LastText();
}

void SocketLog::ResetStatics() {
    std::lock_guard lock(LogMutex());
    LastText().clear();
}
