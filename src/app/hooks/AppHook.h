#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "foundation/HookSlot.h"

// The slot of one app hook interface H, filled by its owner at start-up: the client's one slot (HookSlot)
// under the app's spelling. An interface without operation bodies has only its owner: reading it empty
// throws the slot's one line naming it. An interface that still carries default bodies makes its default
// on first read. Reset with the foundation's static state. Main thread only.
template <class H>
class AppHook {
public:
    static H& Current() {
        if constexpr (!std::is_abstract_v<H>) {
            if (!HookSlot<H>::Installed()) HookSlot<H>::Set(std::make_shared<H>());
        }
        return HookSlot<H>::Current();
    }
    // A null hook puts the default back. Returns the one replaced.
    static std::shared_ptr<H> Set(std::shared_ptr<H> hook) { return HookSlot<H>::Set(std::move(hook)); }
    static void Reset() { HookSlot<H>::Reset(); }
    // What the start-up installed, without making a default; none while the slot is empty.
    static H* Installed() { return HookSlot<H>::Installed(); }
};
