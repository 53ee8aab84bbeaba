#pragma once

#include <string>

#include "engine/runtime/StaticResets.h"

namespace Common::kitstaticsdetail {

// One process-wide State, put back to a fresh State by the static resets; registered at first use. The
// name is a plain pointer so that the hot paths reading the state make no text.
template <class State>
State& ResettableStatic(const char* resetName) {
    static State state;
    static const bool registered = [&] {
        engine::StaticResets::Register(std::string(resetName), [] { state = State{}; });
        return true;
    }();
    (void)registered;
    return state;
}

}  // namespace Common::kitstaticsdetail
