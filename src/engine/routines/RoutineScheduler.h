#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {

class Script;

namespace detail {

struct RoutineRunner;

struct RoutineEntry {
    Routine::Handle coroutine;
    RoutineScheduler* owner = nullptr;  // null once finished
    RoutineSegment segment = RoutineSegment::Frame;
    std::uint64_t sequence = 0;
    std::string name;
    bool finished = false;
    bool running = false;
    bool stopRequested = false;

    Routine::promise_type& Promise() { return coroutine.promise(); }
};

}  // namespace detail

// Runs routines in segments (frame 0, fixed 1, late 2). Every script has one for its own routines; other
// owners (such as a program root) keep one of their own. All routines of the runtime resume in the order
// they were started. Destroying the scheduler ends its routines.
class RoutineScheduler {
public:
    // `host` is the script the routines belong to (for logs), or null.
    explicit RoutineScheduler(Script* host = nullptr);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first step now, up to the first wait. Throws InvalidOperationError for a routine that was
    // already started or has finished.
    RoutineHandle Run(Routine routine, RoutineSegment segment = RoutineSegment::Frame, std::string name = "");
    // Ends the routine and destroys its frame (its locals' destructors run). False when it was not running
    // here. A routine that kills itself ends at its next suspension.
    bool Kill(const RoutineHandle& handle);
    std::size_t KillByName(const std::string& name);
    void KillAll();
    std::size_t Count() const;

    // "Type at path" of the host, for logs.
    std::string DescribeHost() const;

private:
    friend struct detail::RoutineRunner;

    void Forget(detail::RoutineEntry* entry);

    Script* host_;
    std::vector<std::shared_ptr<detail::RoutineEntry>> entries_;
};

}  // namespace engine
