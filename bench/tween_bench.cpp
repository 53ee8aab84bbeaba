// 500 running tweens and sequences advanced per frame by the tween library, against a hand-written loop of
// linear interpolations over the same values. The library side also counts heap allocations per frame once
// warmed up; it should be zero.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "AllocationCounter.h"
#include "engine/console/ConsoleHub.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kCount = 500;
constexpr double kFrame = 1.0 / 30.0;

void BM_TweenLibrary(benchmark::State& state) {
    engine::Runtime runtime;
    runtime.ConsoleService().SetStderrEcho(false);
    std::vector<float> values(kCount, 0.0f);
    // Four in five are plain tweens, one in five a two-step sequence: all loop forever.
    for (int i = 0; i < kCount; ++i) {
        float* v = &values[static_cast<std::size_t>(i)];
        auto getter = [v] { return *v; };
        auto setter = [v](float x) { *v = x; };
        const float duration = 0.5f + 0.001f * static_cast<float>(i);
        if (i % 5 != 4) {
            engine::Tweens::To<float>(getter, setter, 100.0f, duration)->SetLoops(-1, engine::LoopType::Yoyo);
        } else {
            auto s = engine::Tweens::Sequence();
            s->Append(engine::Tweens::To<float>(getter, setter, 100.0f, duration))
                .AppendInterval(0.1f)
                .Append(engine::Tweens::To<float>(getter, setter, 0.0f, duration))
                .AppendCallback([] {});
            s->SetLoops(-1, engine::LoopType::Restart);
        }
    }
    // Warm-up: every tween has started and every loop kind has turned at least once.
    runtime.StepFrames(90, kFrame);
    const std::size_t before = bench::g_allocations.load();
    for (auto _ : state) runtime.Step(kFrame);
    const std::size_t allocations = bench::g_allocations.load() - before;
    benchmark::DoNotOptimize(values.data());
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["running"] = engine::Tweens::PlayingCount();
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_TweenLibrary);

// The same values, moved back and forth linearly by hand.
void BM_HandWrittenLerp(benchmark::State& state) {
    std::vector<float> values(kCount, 0.0f);
    std::vector<float> elapsed(kCount, 0.0f);
    std::vector<float> durations(kCount);
    for (int i = 0; i < kCount; ++i) durations[static_cast<std::size_t>(i)] = 0.5f + 0.001f * static_cast<float>(i);
    for (auto _ : state) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            float t = elapsed[i] + static_cast<float>(kFrame);
            if (t >= 2 * durations[i]) t -= 2 * durations[i];
            elapsed[i] = t;
            const float u = t / durations[i];
            values[i] = 100.0f * (u <= 1.0f ? u : 2.0f - u);
        }
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_HandWrittenLerp);

}  // namespace

BENCHMARK_MAIN();
