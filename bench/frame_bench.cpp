// One frame of the engine with idle and ticking scripts, against a plain loop over std::function.

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "AllocationCounter.h"
#include "engine/objects/SceneObject.h"
#include "engine/console/ConsoleHub.h"
#include "engine/runtime/Runtime.h"

namespace {

struct Idle : engine::Script {};

struct Ticking : engine::Script {
    static inline std::uint64_t ticks = 0;
    void OnFrame(float) override { ++ticks; }
};

void BM_EngineFrame(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    engine::Runtime runtime;
    runtime.ConsoleService().SetStderrEcho(false);
    for (int i = 0; i < count; ++i) {
        engine::SceneObject::Create("idle")->AddComponent<Idle>();
        engine::SceneObject::Create("ticking")->AddComponent<Ticking>();
    }
    runtime.StepFrames(3);  // starts and first-frame work out of the way
    std::size_t before = bench::g_allocations.load();
    for (auto _ : state) runtime.Step(1.0 / 30.0);
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(bench::g_allocations.load() - before), benchmark::Counter::kAvgIterations);
    benchmark::DoNotOptimize(Ticking::ticks);
}
BENCHMARK(BM_EngineFrame)->Arg(1000);

// The obvious alternative: every script as a std::function in one vector, idle ones included.
void BM_FunctionVectorLoop(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    std::uint64_t ticks = 0;
    std::vector<std::function<void(float)>> hooks;
    for (int i = 0; i < count; ++i) {
        hooks.emplace_back([](float) {});
        hooks.emplace_back([&ticks](float) { ++ticks; });
    }
    std::size_t before = bench::g_allocations.load();
    for (auto _ : state) {
        for (auto& h : hooks) h(1.0f / 30.0f);
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(bench::g_allocations.load() - before), benchmark::Counter::kAvgIterations);
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_FunctionVectorLoop)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
