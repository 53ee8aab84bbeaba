#pragma once

#include <string>

// The last socket error of the main link. Socket errors are never printed: the text is only kept, for a
// diagnostic screen or a test to read. Safe from any thread.
class SocketLog {
public:
    static void ErrorLog(const std::string& msg);
    static void ErrorLog(const std::string& msg, const std::string& obj);
    static void WarningLog(const std::string&) {}
    static std::string ERROR_MSG();

    static void ResetStatics();
};
