#pragma once

#include <string>

#include "engine/runtime/StaticResets.h"

namespace Common::kitstaticsdetail {

// One process-wide State, put back to a fresh State by the static resets; registered at first use.
template <class State>
State& ResettableStatic(const std::string& resetName) {
    static State state;
    static const bool registered = [&] {
        engine::StaticResets::Register(resetName, [] { state = State{}; });
        return true;
    }();
    (void)registered;
    return state;
}

}  // namespace Common::kitstaticsdetail
