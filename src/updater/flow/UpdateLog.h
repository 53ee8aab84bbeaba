#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>

namespace Quorvan::Update {

enum class LOG_LEVEL : std::int32_t { INFO = 0, DEBUG = 1, WARNING = 2, ERROR = 3 };

// The updater's static log. Each line goes to "UpdateLog.txt" in the persistent data folder (appended,
// flushed per line) and its bare text to the callback registered for its level (debug and info to the
// default one); ERROR_LOG and EXCEPTION_LOG also keep the last error for the update screens. Safe from any
// thread: pool workers log while the flow thread does.
class UpdateLog {
public:
    using LogCallback = std::function<void(const std::string&)>;

    static constexpr const char* kFileName = "UpdateLog.txt";
    static constexpr const char* kOldFileName = "UpdateLog.old.txt";

    static void INFO_LOG(const std::string& text);
    static void DEBUG_LOG(const std::string& text);
    static void WARN_LOG(const std::string& text);
    static void ERROR_LOG(const std::string& text);
    static void EXCEPTION_LOG(const std::exception& failure);
    // One line to the file only: no prefix, no callback.
    static void LOG(const std::string& text);

    static void RegisterLogCallback(LogCallback defaultLog, LogCallback warnLog, LogCallback errorLog);

    static void SetLogLevel(LOG_LEVEL level);
    static LOG_LEVEL GetLogLevel();
    // The prefixed line of the level, as the log file writes it.
    static std::string FormatLine(LOG_LEVEL level, const std::string& text);
    static std::string LastError();

    // The folder of the log file; by default the app's persistent data folder, read at the first write.
    // Setting it closes an open file, so the next write opens the new one.
    static void SetLogFolder(const std::string& folder);
    static std::string LogFilePath();

    static std::string getLog();
    static std::string getCurrentErrorLog();
    static void init();

    static void ResetStatics();
};

}  // namespace Quorvan::Update
