#pragma once

#include <memory>
#include <utility>

#include "foundation/StaticState.h"

// The slot of one app hook interface H. Each interface is a concrete class whose virtual operations are
// the defaults (they record their call in CallLog and do the least their owner promises); the owner
// derives from it and registers its own at start-up. Reset with the app's static state. Main thread only.
template <class H>
class AppHook {
public:
    static H& Current() {
        if (!hook_) {
            foundationdetail::TrackStaticReset(&Reset);
            hook_ = std::make_shared<H>();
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

private:
    static inline std::shared_ptr<H> hook_;
};
