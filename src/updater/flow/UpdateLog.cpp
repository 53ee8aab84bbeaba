#include "updater/flow/UpdateLog.h"
#include "updater/UpdaterSetup.h"

#include <mutex>

namespace Quorvan::Update {
namespace {

struct UpdateLogState {
    std::mutex lock;
    UpdateLog::LogCallback defaultLog;
    UpdateLog::LogCallback warnLog;
    UpdateLog::LogCallback errorLog;
    LOG_LEVEL level = LOG_LEVEL::INFO;
    std::string lastError;
};

UpdateLogState& LogState() {
    static UpdateLogState state;
    return state;
}

const char* LevelPrefix(LOG_LEVEL level) {
    switch (level) {
        case LOG_LEVEL::INFO: return "INFO_LOG:  ";
        case LOG_LEVEL::DEBUG: return "DEBUG_LOG: ";
        case LOG_LEVEL::WARNING: return "WARN_LOG:  ";
        case LOG_LEVEL::ERROR: return "ERROR_LOG: ";
    }
    return "";
}

void WriteLevel(LOG_LEVEL level, const std::string& text) {
    UpdateLog::LogCallback callback;
    {
        std::lock_guard guard(LogState().lock);
        UpdateLogState& state = LogState();
        if (level == LOG_LEVEL::ERROR) state.lastError = UpdateLog::FormatLine(level, text);
        switch (level) {
            case LOG_LEVEL::INFO:
            case LOG_LEVEL::DEBUG: callback = state.defaultLog; break;
            case LOG_LEVEL::WARNING: callback = state.warnLog; break;
            case LOG_LEVEL::ERROR: callback = state.errorLog; break;
        }
    }
    // Called outside the lock: a callback may log again.
    if (callback) callback(text);
}

}  // namespace

std::string UpdateLog::FormatLine(LOG_LEVEL level, const std::string& text) { return LevelPrefix(level) + text; }

void UpdateLog::INFO_LOG(const std::string& text) { WriteLevel(LOG_LEVEL::INFO, text); }
void UpdateLog::DEBUG_LOG(const std::string& text) { WriteLevel(LOG_LEVEL::DEBUG, text); }
void UpdateLog::WARN_LOG(const std::string& text) { WriteLevel(LOG_LEVEL::WARNING, text); }
void UpdateLog::ERROR_LOG(const std::string& text) { WriteLevel(LOG_LEVEL::ERROR, text); }

void UpdateLog::EXCEPTION_LOG(const std::exception& failure) {
    std::lock_guard guard(LogState().lock);
    LogState().lastError = failure.what();
}

void UpdateLog::RegisterLogCallback(LogCallback defaultLog, LogCallback warnLog, LogCallback errorLog) {
    RegisterUpdaterStatics();
    std::lock_guard guard(LogState().lock);
    LogState().defaultLog = std::move(defaultLog);
    LogState().warnLog = std::move(warnLog);
    LogState().errorLog = std::move(errorLog);
}

void UpdateLog::SetLogLevel(LOG_LEVEL level) {
    std::lock_guard guard(LogState().lock);
    LogState().level = level;
}

LOG_LEVEL UpdateLog::GetLogLevel() {
    std::lock_guard guard(LogState().lock);
    return LogState().level;
}

std::string UpdateLog::LastError() {
    std::lock_guard guard(LogState().lock);
    return LogState().lastError;
}

void UpdateLog::ResetStatics() {
    std::lock_guard guard(LogState().lock);
    UpdateLogState& state = LogState();
    state.defaultLog = nullptr;
    state.warnLog = nullptr;
    state.errorLog = nullptr;
    state.level = LOG_LEVEL::INFO;
    state.lastError.clear();
}

}  // namespace Quorvan::Update
