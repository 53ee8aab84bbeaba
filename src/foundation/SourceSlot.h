#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "foundation/FLogger.h"
#include "foundation/GuardedSlot.h"

// A function a later library hands the foundation (the language table, the server clock). Swapped under a
// lock and called outside it, so one thread may replace the source while another reads through it.
template <class F>
class SourceSlot {
public:
    // The process's slot for sources of type F, made on first use (so static initialisers may reach it).
    static SourceSlot& Process() {
        static SourceSlot slot;
        return slot;
    }

    // A null source empties the slot.
    void Set(F source) {
        std::shared_ptr<const F> made;
        if (source) made = std::make_shared<const F>(std::move(source));
        source_.Set(std::move(made));
    }

    bool Has() const { return source_.Get() != nullptr; }

    // The source's answer; `fallback` while there is none or when it throws (the failure is logged).
    template <class R, class... A>
    R CallOr(R fallback, A&&... args) const {
        const std::shared_ptr<const F> source = source_.Get();
        if (!source) return fallback;
        try {
            return (*source)(std::forward<A>(args)...);
        } catch (const std::exception& e) {
            FLogger::LogException(e);
            return fallback;
        }
    }

private:
    GuardedSlot<std::shared_ptr<const F>> source_;
};
