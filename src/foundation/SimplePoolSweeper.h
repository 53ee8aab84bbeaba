#pragma once

#include <cstddef>

#include "foundation/Callback.h"

// The registry that empties every shared SimplePool at once: each element type registers the sweep of its
// pool when it is first used. Main thread only.
class SimplePoolSweeper {
public:
    // Appended; duplicates are not checked.
    static void Register(Callback<> sweepAction);
    // Every registered sweep, in order of registration; a failure passes to the caller.
    static void Sweep();
    static std::size_t Count();

    static void ResetStatics();
};
