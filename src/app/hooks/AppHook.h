#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/runtime/TypeOf.h"
#include "foundation/StaticState.h"

// The slot of one app hook interface H, filled by its owner at start-up. An interface without operation
// bodies has only its owner: reading it empty throws, naming it. An interface that still carries default
// bodies makes its default on first read. Reset with the app's static state. Main thread only.
template <class H>
class AppHook {
public:
    static H& Current() {
        if (!hook_) {
            if constexpr (std::is_abstract_v<H>) {
                // An interface without defaults has only its installed owner.
                throw std::logic_error("no " + engine::detail::DemangledName(typeid(H).name()) + " is installed");
            } else {
                foundationdetail::TrackStaticReset(&Reset);
                hook_ = std::make_shared<H>();
            }
        }
        return *hook_;
    }
    // A null hook puts the default back. Returns the one replaced.
    static std::shared_ptr<H> Set(std::shared_ptr<H> hook) {
        foundationdetail::TrackStaticReset(&Reset);
        std::shared_ptr<H> old = std::move(hook_);
        hook_ = std::move(hook);
        return old;
    }
    static void Reset() { hook_.reset(); }
    // What the start-up installed, without making a default; none while the slot is empty.
    static H* Installed() { return hook_.get(); }

private:
    static inline std::shared_ptr<H> hook_;
};
