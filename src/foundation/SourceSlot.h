#pragma once

#include <exception>
#include <memory>
#include <mutex>
#include <utility>

#include "foundation/FLogger.h"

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
        std::lock_guard lock(mutex_);
        source_ = std::move(made);
    }

    bool Has() const {
        std::lock_guard lock(mutex_);
        return source_ != nullptr;
    }

    // The source's answer; `fallback` while there is none or when it throws (the failure is logged).
    template <class R, class... A>
    R CallOr(R fallback, A&&... args) const {
        std::shared_ptr<const F> source;
        {
            std::lock_guard lock(mutex_);
            source = source_;
        }
        if (!source) return fallback;
        try {
            return (*source)(std::forward<A>(args)...);
        } catch (const std::exception& e) {
            FLogger::LogException(e);
            return fallback;
        }
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<const F> source_;
};
