/*
 * Turns log calls into lines of an append-only file and calls to registered callbacks. A levelled
 * call is filtered, written to the file with its prefix, then handed without the prefix to the
 * callback for its level. Two process-wide objects hold the state, one for callbacks, level and
 * last error, the other for the open file; each has its own mutex, and the two are never held
 * together. The file is opened by the first line that needs it, and a failure to write is told to
 * the error callback instead of being thrown.
 */
#include "updater/flow/UpdateLog.h"

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/runtime/App.h"
#include "updater/UpdaterServices.h"
#include "updater/download/UpdaterSettings.h"

namespace Quorvan::Update {
namespace {

struct UpdateLogState {
    std::mutex lock;
    UpdateLog::LogCallback defaultLog;
    UpdateLog::LogCallback warnLog;
    UpdateLog::LogCallback errorLog;
    LOG_LEVEL level = LOG_LEVEL::INFO;
    std::string lastError;
    std::string currentLog;
    std::string builder;
};

// The file has a lock of its own, so that a slow write never holds up the callbacks' bookkeeping.
struct UpdateLogFile {
    std::mutex lock;
    std::string folder;
    std::FILE* file = nullptr;
    bool opened = false;  // the first opening (when an oversized file is moved aside) has happened

    // The caller holds the lock. Clearing the pointer makes the next write open the file again,
    // and a second call does nothing.
    void Close() {
        if (file) std::fclose(file);
        file = nullptr;
    }
};

// Built on first use, so code that logs during static initialisation finds it ready.
UpdateLogState& LogState() {
    static UpdateLogState state;
    return state;
}

UpdateLogFile& LogFile() {
    static UpdateLogFile file;
    return file;
}

// Each prefix is padded to 11 characters so the texts line up: a warning "disk full" becomes
// "WARN_LOG:  disk full".
const char* LevelPrefix(LOG_LEVEL level) {
    switch (level) {
        case LOG_LEVEL::INFO: return "INFO_LOG:  ";
        case LOG_LEVEL::DEBUG: return "DEBUG_LOG: ";
        case LOG_LEVEL::WARNING: return "WARN_LOG:  ";
        case LOG_LEVEL::ERROR: return "ERROR_LOG: ";
    }
    return "";
}

// Reads the folder, so the caller must hold the file's lock. A folder that was set wins over the
// persistent path, and "" means there is nowhere to write.
std::string LogFolderOrDefault(UpdateLogFile& f) {
    if (!f.folder.empty()) return f.folder;
    try {
        return engine::App::PersistentDataPath();
    } catch (const std::exception&) {
        return "";
    }
}

// Answers the failure's message, or "" when the line was written.
std::string WriteToFile(const std::string& line) {
    UpdateLogFile& f = LogFile();
    std::lock_guard guard(f.lock);
    if (!f.file) {
        const std::string folder = LogFolderOrDefault(f);
        // Without a runtime there is no persistent folder: the callbacks still get the line.
        if (folder.empty()) return "";
        const std::filesystem::path path = std::filesystem::path(folder) / UpdateLog::kFileName;
        if (!f.opened) {
            // Kept from growing without bound on the phone: an oversized log is moved aside once per process.
            std::error_code ec;
            const auto size = std::filesystem::file_size(path, ec);
            // A missing file sets the error code and skips the move. A log of exactly the cap
            // stays in place.
            if (!ec && static_cast<std::int64_t>(size) > UpdaterSettings::Current().logCapBytes) {
                std::filesystem::rename(path, std::filesystem::path(folder) / UpdateLog::kOldFileName, ec);
            }
        }
        f.file = std::fopen(path.c_str(), "ab");
        if (!f.file) return "update log: cannot open " + path.string();
        // Set only after a successful open, so a failed one repeats the size check on the next
        // line.
        f.opened = true;
    }
    // Flushed line by line, so what was logged has left the process's buffer if it is killed.
    const bool ok = std::fwrite(line.data(), 1, line.size(), f.file) == line.size() && std::fputc('\n', f.file) != EOF &&
                    std::fflush(f.file) == 0;
    if (!ok) {
        // The next line then tries a fresh open, while the flag stays set and the size check is
        // not repeated.
        f.Close();
        return "update log: cannot write the line";
    }
    return "";
}

// Calls the error callback directly: going through ERROR_LOG would write to the same failing file
// and come back here. The callback is copied under the lock and run after its release.
void ReportWriteFailure(const std::string& failure) {
    if (failure.empty()) return;
    UpdateLog::LogCallback errorLog;
    {
        std::lock_guard guard(LogState().lock);
        errorLog = LogState().errorLog;
    }
    if (errorLog) errorLog(failure);
}

void WriteLevel(LOG_LEVEL level, const std::string& text) {
    UpdateLog::LogCallback callback;
    const std::string line = UpdateLog::FormatLine(level, text);
    {
        std::lock_guard guard(LogState().lock);
        UpdateLogState& state = LogState();
        // A line below the level stops here, before the file, the callbacks and the last error.
        if (static_cast<std::int32_t>(level) < static_cast<std::int32_t>(state.level)) return;
        if (level == LOG_LEVEL::ERROR) {
            state.lastError = line;
            state.currentLog = line;
        }
        switch (level) {
            case LOG_LEVEL::INFO:
            case LOG_LEVEL::DEBUG: callback = state.defaultLog; break;
            case LOG_LEVEL::WARNING: callback = state.warnLog; break;
            case LOG_LEVEL::ERROR: callback = state.errorLog; break;
        }
    }
    ReportWriteFailure(WriteToFile(line));
    // Called outside the locks: a callback may log again.
    if (callback) callback(text);
}

}  // namespace

std::string UpdateLog::FormatLine(LOG_LEVEL level, const std::string& text) { return LevelPrefix(level) + text; }

void UpdateLog::INFO_LOG(const std::string& text) { WriteLevel(LOG_LEVEL::INFO, text); }
void UpdateLog::DEBUG_LOG(const std::string& text) { WriteLevel(LOG_LEVEL::DEBUG, text); }
void UpdateLog::WARN_LOG(const std::string& text) { WriteLevel(LOG_LEVEL::WARNING, text); }
void UpdateLog::ERROR_LOG(const std::string& text) { WriteLevel(LOG_LEVEL::ERROR, text); }
// Written as it stands, with no prefix or level filter; callbacks hear of it only if the write
// fails.
void UpdateLog::LOG(const std::string& text) { ReportWriteFailure(WriteToFile(text)); }

// Only remembers the message for LastError; neither the file nor a callback receives it.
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

// Closes the current file, so the next line opens one in the new folder and checks its size again.
// An empty folder goes back to the persistent path.
void UpdateLog::SetLogFolder(const std::string& folder) {
    RegisterUpdaterStatics();
    std::lock_guard guard(LogFile().lock);
    LogFile().Close();
    LogFile().folder = folder;
    LogFile().opened = false;
}

std::string UpdateLog::LogFilePath() {
    std::lock_guard guard(LogFile().lock);
    const std::string folder = LogFolderOrDefault(LogFile());
    return folder.empty() ? "" : (std::filesystem::path(folder) / kFileName).string();
}

// Nothing appends to the buffer: the file and the callbacks carry the log.
std::string UpdateLog::getLog() {
    std::lock_guard guard(LogState().lock);
    return LogState().builder;
}

std::string UpdateLog::getCurrentErrorLog() { return LastError(); }

void UpdateLog::init() {
    std::lock_guard guard(LogState().lock);
    LogState().builder.clear();
    LogState().lastError.clear();
}

void UpdateLog::ResetStatics() {
    {
        // This block ends before the file's lock is taken, keeping the two locks apart.
        std::lock_guard guard(LogState().lock);
        UpdateLogState& state = LogState();
        state.defaultLog = nullptr;
        state.warnLog = nullptr;
        state.errorLog = nullptr;
        state.level = LOG_LEVEL::INFO;
        state.lastError.clear();
        state.currentLog.clear();
        state.builder.clear();
    }
    std::lock_guard guard(LogFile().lock);
    LogFile().Close();
    LogFile().folder.clear();
    LogFile().opened = false;
}

}  // namespace Quorvan::Update
