/*
 * Owns a test's Runtime and keeps the list of steps that prepare each fresh one. Support code adds
 * steps before the tests start, and RunFreshRuntimeSteps later calls them in the order they were
 * added.
 */
#include "support/ScopedRuntime.h"

#include <cstdlib>
#include <vector>

#include "engine/console/ConsoleHub.h"
#include "engine/runtime/Errors.h"

namespace engine::test {

ScopedRuntime::ScopedRuntime(RuntimeConfig config) : runtime_(std::make_unique<Runtime>(std::move(config))) {
    // Tests read the log through captures; CARDCLIENT_TEST_LOG=1 echoes it to standard error as well.
    const char* echo = std::getenv("CARDCLIENT_TEST_LOG");
    // Only the first character counts: "1" and "10" turn the echo on, while unset, empty or "0"
    // leaves it off.
    runtime_->ConsoleService().SetStderrEcho(echo && *echo == '1');
}

ScopedRuntime::~ScopedRuntime() = default;

namespace {

// A function-local static is built on first use, so a step added during another source's static
// initialisation finds the list ready.
std::vector<void (*)()>& FreshRuntimeSteps() {
    static std::vector<void (*)()> steps;
    return steps;
}

}  // namespace

void AddFreshRuntimeStep(void (*step)()) { FreshRuntimeSteps().push_back(step); }

void RunFreshRuntimeSteps() {
    for (void (*step)() : FreshRuntimeSteps()) step();
}

Runtime& CurrentTestRuntime() {
    Runtime* r = Runtime::Current();
    // Throwing here names the likely cause instead of leaving a null dereference in the test.
    if (!r) throw InvalidOperationError("no runtime: is the shared test main linked?");
    return *r;
}

}  // namespace engine::test
