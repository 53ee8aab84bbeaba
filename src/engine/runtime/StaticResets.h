#pragma once

#include <functional>
#include <string>

namespace engine {

// The game's static state lives in one place per subsystem; each library registers how to put its own
// back to the start state, and tests call ResetAll before every case.
class StaticResets {
public:
    // Registering the same name again replaces the earlier function.
    static void Register(const std::string& name, std::function<void()> reset);
    static void ResetAll();
    static bool IsRegistered(const std::string& name);
};

}  // namespace engine
