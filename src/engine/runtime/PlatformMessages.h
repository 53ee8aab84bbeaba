#pragma once

#include <string>

namespace engine {

// Messages from the platform side to a named object's method with one string argument. Callable from any
// thread; delivered at the start of the next frame, each handler to its end before the next. A missing
// target or method logs a warning and drops the message.
class PlatformMessages {
public:
    static bool Send(const std::string& objectName, const std::string& method, const std::string& text);
};

}  // namespace engine
