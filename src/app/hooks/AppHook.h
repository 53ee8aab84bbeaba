#pragma once

#include <memory>
#include <utility>

#include "foundation/HookSlot.h"

// The slot of one app hook interface H, filled by its owner at start-up: the client's one slot (HookSlot)
// under the app's spelling. An interface has operations without bodies and only its owner answers it:
// reading it empty throws the slot's one line naming it. Reset with the foundation's static state. Main
// thread only.
template <class H>
class AppHook {
public:
    static H& Current() { return HookSlot<H>::Current(); }
    // Installs `hook` (none empties the slot) and returns the one replaced.
    static std::shared_ptr<H> Set(std::shared_ptr<H> hook) { return HookSlot<H>::Set(std::move(hook)); }
    static void Reset() { HookSlot<H>::Reset(); }
    // What the start-up installed; none while the slot is empty.
    static H* Installed() { return HookSlot<H>::Installed(); }
};
