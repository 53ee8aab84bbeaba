/*
 * Ends an operation once: done_ is set before listeners run, so a further Complete or Fail returns
 * early.
 */
#include "engine/routines/AsyncOp.h"

namespace engine {

void AsyncOp::Complete() {
    if (done_) return;
    if (!failed_) progress_ = 1.0f;
    done_ = true;
    Completed.Invoke(*this);
}

void AsyncOp::Fail(std::string error) {
    if (done_) return;
    failed_ = true;
    error_ = std::move(error);
    Complete();
}

}  // namespace engine
