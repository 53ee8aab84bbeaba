#pragma once

#include <exception>
#include <functional>
#include <string>

#include "engine/console/ConsoleHub.h"

namespace engine {

// The engine's log, reaching the current runtime's console hub. Safe from any thread; with no runtime the
// message goes to standard error.
class Console {
public:
    static void Log(const std::string& text);
    static void Warning(const std::string& text);
    static void Error(const std::string& text);
    static void Exception(std::exception_ptr error);
    static void Exception(const std::string& what);
    static void Assert(bool condition, const std::string& text);
    static void Write(LogKind kind, const std::string& text);

    // Receivers on the current hub; see ConsoleHub. Both return an id for RemoveReceiver.
    static int OnMessageThreaded(ConsoleHub::Receiver receiver);
    static int OnMessage(ConsoleHub::Receiver receiver);
    static void RemoveReceiver(int id);
};

}  // namespace engine
