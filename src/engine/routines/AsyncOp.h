#pragma once

#include <memory>
#include <string>

#include "engine/events/Signal.h"

namespace engine {

// An operation that completes in a later frame: asset and scene loads, web requests, movies. Routines
// can co_await a std::shared_ptr to one. Completion happens on the main thread.
class AsyncOp : public std::enable_shared_from_this<AsyncOp> {
public:
    virtual ~AsyncOp() = default;

    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool Failed() const { return failed_; }
    const std::string& ErrorText() const { return error_; }

    // Fires once, when the operation is done (successfully or not).
    Signal<AsyncOp&> Completed;

    // For the code that drives the operation.
    void SetProgress(float progress) { progress_ = progress; }
    void Complete();
    void Fail(std::string error);

private:
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    std::string error_;
};

}  // namespace engine
