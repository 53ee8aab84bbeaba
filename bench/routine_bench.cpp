// Resuming routines each frame, against calling a plain list of callbacks.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/routines/Routine.h"
#include "engine/console/ConsoleHub.h"
#include "engine/runtime/Runtime.h"

namespace {

// All the routines run on one host and add to its single counter, so a resume does almost no work
// of its own.
struct Host : engine::Script {
    std::uint64_t steps = 0;
    engine::Routine Loop() {
        // The loop never returns, so the number of waiting routines stays the same however many
        // frames are timed.
        while (true) {
            co_await engine::NextFrame{};
            ++steps;
        }
    }
};

void BM_ResumeRoutines(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    engine::Runtime runtime;
    runtime.ConsoleService().SetStderrEcho(false);
    auto* host = engine::SceneObject::Create("host")->AddComponent<Host>();
    for (int i = 0; i < count; ++i) host->StartRoutine(host->Loop());
    // Two untimed frames keep the routines' start out of the measurement.
    runtime.StepFrames(2);
    // Each iteration is a whole engine frame, so its fixed cost is also spread over the resumes
    // counted below.
    for (auto _ : state) runtime.Step(1.0 / 30.0);
    benchmark::DoNotOptimize(host->steps);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ResumeRoutines)->Arg(1000);

void BM_CallbackList(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    std::uint64_t steps = 0;
    std::vector<std::function<void()>> callbacks;
    // The callbacks hold a reference to the local counter, which must outlive the list.
    for (int i = 0; i < count; ++i) callbacks.emplace_back([&steps] { ++steps; });
    for (auto _ : state) {
        for (auto& c : callbacks) c();
    }
    benchmark::DoNotOptimize(steps);
    // One item is one call: 1,000 per iteration, comparable with one resume above.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CallbackList)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
