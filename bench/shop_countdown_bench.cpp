// The shop hub's countdown to the next timed refresh over 1,000 frames at 30 frames a second: the hub
// formats UITool::dateTime only when the whole second changes; the plain alternatives format it on every
// frame, with UITool::dateTime and with fmt::format of the same "HH:mm:ss". The three texts are checked
// equal at every frame before timing. CARDCLIENT_BENCH_SMOKE=1 runs 30 frames.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "ui/tool/UITool.h"

namespace shopcountdownbench {

constexpr double kFrame = 1.0 / 30.0;
constexpr double kStartLeft = 5 * 3600 + 59 * 60 + 30.5;

std::int32_t Frames() { return std::getenv("CARDCLIENT_BENCH_SMOKE") != nullptr ? 30 : 1000; }

// The whole seconds left at frame f, as the hub computes them from the refresh time.
std::int64_t SecondsLeft(std::int32_t f) { return static_cast<std::int64_t>(kStartLeft - f * kFrame); }

std::string Fmt(std::int64_t seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

bool SameTexts() {
    for (std::int32_t f = 0; f < Frames(); ++f) {
        const std::int64_t s = SecondsLeft(f);
        if (UITool::dateTime(s) != Fmt(s)) {
            std::fprintf(stderr, "shop_countdown_bench: the texts differ at %lld seconds\n", static_cast<long long>(s));
            return false;
        }
    }
    return true;
}

void BM_CountdownCachedByWholeSecond(benchmark::State& state) {
    if (!SameTexts()) {
        state.SkipWithError("the texts disagree");
        return;
    }
    for (auto _ : state) {
        std::string shown;
        std::int64_t shownSeconds = -1;
        for (std::int32_t f = 0; f < Frames(); ++f) {
            const std::int64_t s = SecondsLeft(f);
            if (s == shownSeconds) continue;
            shownSeconds = s;
            shown = UITool::dateTime(s);
        }
        benchmark::DoNotOptimize(shown.data());
    }
}
BENCHMARK(BM_CountdownCachedByWholeSecond);

void BM_CountdownDateTimeEachFrame(benchmark::State& state) {
    for (auto _ : state) {
        std::string shown;
        for (std::int32_t f = 0; f < Frames(); ++f) shown = UITool::dateTime(SecondsLeft(f));
        benchmark::DoNotOptimize(shown.data());
    }
}
BENCHMARK(BM_CountdownDateTimeEachFrame);

void BM_CountdownFmtEachFrame(benchmark::State& state) {
    for (auto _ : state) {
        std::string shown;
        for (std::int32_t f = 0; f < Frames(); ++f) shown = Fmt(SecondsLeft(f));
        benchmark::DoNotOptimize(shown.data());
    }
}
BENCHMARK(BM_CountdownFmtEachFrame);

}  // namespace shopcountdownbench

BENCHMARK_MAIN();
