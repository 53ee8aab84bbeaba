#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "engine/runtime/TypeOf.h"
#include "foundation/StaticState.h"

// The one slot style of the client's hooks: the slot of interface H holds the implementer its owner
// installed. It is set at start-up on the main thread before any thread that reads it starts (a battle's
// own hooks are set before its link traffic begins), so reads take no lock. Reading an empty slot names
// the interface in one error line. Reset with the foundation's static state.
template <class H>
class HookSlot {
public:
    // The installed implementer; throws std::logic_error naming H when the slot is empty.
    static H& Current() {
        if (!hook_) throw std::logic_error(EmptyLine());
        return *hook_;
    }
    // The implementer, shared (callers on other threads keep it alive over a call); none while empty.
    static std::shared_ptr<H> Get() { return hook_; }
    // What the start-up installed; none while the slot is empty.
    static H* Installed() { return hook_.get(); }
    // Installs `hook` (none empties the slot) and returns the one replaced.
    static std::shared_ptr<H> Set(std::shared_ptr<H> hook) {
        foundationdetail::TrackStaticReset(&Reset);
        std::shared_ptr<H> old = std::move(hook_);
        hook_ = std::move(hook);
        return old;
    }
    static void Reset() { hook_.reset(); }
    // "no NAME is installed": the one line an empty slot gives.
    static std::string EmptyLine() { return "no " + Name() + " is installed"; }
    static std::string Name() { return engine::detail::DemangledName(typeid(H).name()); }

private:
    static inline std::shared_ptr<H> hook_;
};
