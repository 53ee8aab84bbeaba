#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/FLogger.h"

namespace netdetail {

// Runs `body` on a link thread, where nothing may escape: a failure becomes one error line, `head` then the
// failure's text, or `unknownLine` for a throw that is no std::exception. The thread goes on.
template <class Body>
void RunLogged(std::string_view head, std::string_view unknownLine, Body&& body) {
    try {
        std::forward<Body>(body)();
    } catch (const std::exception& e) {
        FLogger::LogError(std::string(head) + e.what());
    } catch (...) {
        FLogger::LogError(unknownLine);
    }
}

}  // namespace netdetail
