#pragma once

#include <memory>
#include <string>
#include <utility>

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

// An operation whose success carries one shared result (a loaded asset, an opened bundle).
template <class R>
class ResultOp : public AsyncOp {
public:
    // None until done, and after a failure.
    const std::shared_ptr<R>& Result() const { return result_; }
    // For the code that drives it: done with the result, or failed with `failure` when there is none.
    // Nothing once done.
    void Finish(std::shared_ptr<R> result, const std::string& failure) {
        if (IsDone()) return;
        if (!result) {
            Fail(failure);
            return;
        }
        result_ = std::move(result);
        Complete();
    }

private:
    std::shared_ptr<R> result_;
};

}  // namespace engine
