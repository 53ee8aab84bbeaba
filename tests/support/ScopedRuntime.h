#pragma once

#include <memory>

#include "support/ConsoleCapture.h"
#include "engine/runtime/Runtime.h"

namespace engine::test {

// A fresh runtime for one test; the previous runtime is current again afterwards. Runtimes nest.
class ScopedRuntime {
public:
    explicit ScopedRuntime(RuntimeConfig config = {});
    ~ScopedRuntime();
    ScopedRuntime(const ScopedRuntime&) = delete;
    ScopedRuntime& operator=(const ScopedRuntime&) = delete;

    Runtime& operator*() { return *runtime_; }
    Runtime* operator->() { return runtime_.get(); }
    Runtime& Get() { return *runtime_; }

    // Frames at the tests' default of 1/30 s.
    void Frames(int count) { runtime_->StepFrames(count, 1.0 / 30.0); }

private:
    std::unique_ptr<Runtime> runtime_;
};

// The runtime the shared test main made for the running test.
Runtime& CurrentTestRuntime();

// A step the shared test main runs for every test once its fresh runtime is made: a binary's test support
// adds the doubles every test of the binary stands on (the UI framework's catalogue loader). Add at static
// initialisation.
void AddFreshRuntimeStep(void (*step)());
void RunFreshRuntimeSteps();

}  // namespace engine::test
