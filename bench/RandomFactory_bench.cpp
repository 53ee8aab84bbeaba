// NextInt of the battle generator against the standard library's generators, for a power-of-two bound
// (16, one draw) and one that takes the modulo path (7). The allocation counter shows a draw allocates
// nothing.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "AllocationCounter.h"
#include "battle/RandomFactory.h"

namespace {

constexpr int kCountedDraws = 1000;

// Allocations of a fixed batch of draws, counted outside the timed loop (the harness allocates in it).
template <class Draw>
void Report(benchmark::State& state, Draw draw) {
    state.SetItemsProcessed(state.iterations());
    const std::size_t before = bench::g_allocations.load();
    for (int i = 0; i < kCountedDraws; ++i) benchmark::DoNotOptimize(draw());
    state.counters["allocs_per_draw"] =
        static_cast<double>(bench::g_allocations.load() - before) / static_cast<double>(kCountedDraws);
}

void BM_RandomFactoryNextInt(benchmark::State& state) {
    const auto bound = static_cast<std::int32_t>(state.range(0));
    RandomFactory random(42);
    for (auto _ : state) benchmark::DoNotOptimize(random.NextInt(bound));
    Report(state, [&] { return random.NextInt(bound); });
}

void BM_Mt19937Uniform(benchmark::State& state) {
    const auto bound = static_cast<std::int32_t>(state.range(0));
    std::mt19937 engine(42);
    std::uniform_int_distribution<std::int32_t> distribution(0, bound - 1);
    for (auto _ : state) benchmark::DoNotOptimize(distribution(engine));
    Report(state, [&] { return distribution(engine); });
}

void BM_MinstdRandUniform(benchmark::State& state) {
    const auto bound = static_cast<std::int32_t>(state.range(0));
    std::minstd_rand engine(42);
    std::uniform_int_distribution<std::int32_t> distribution(0, bound - 1);
    for (auto _ : state) benchmark::DoNotOptimize(distribution(engine));
    Report(state, [&] { return distribution(engine); });
}

BENCHMARK(BM_RandomFactoryNextInt)->Arg(7)->Arg(16);
BENCHMARK(BM_Mt19937Uniform)->Arg(7)->Arg(16);
BENCHMARK(BM_MinstdRandUniform)->Arg(7)->Arg(16);

}  // namespace

BENCHMARK_MAIN();
