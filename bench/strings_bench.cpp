// The composite formatter against fmt::format on the same values, and the kit's wildcard matcher against
// fnmatch(3) on patterns without "?" (ordinary file patterns, and the adversarial "a*a*...*b" against a run
// of a's, where a backtracking matcher explodes).
//
// Before timing, every pair of contenders is run once and must agree (the same text, the same verdict); a
// disagreement stops the program. CARDCLIENT_BENCH_SMOKE=1 keeps the sizes small.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <fnmatch.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/runtime/Boxed.h"
#include "foundation/CompositeFormat.h"
#include "foundation/kit/StringUtils.h"

namespace {

using engine::Boxed;

[[noreturn]] void Invalid(const std::string& what) {
    std::fprintf(stderr, "validity check failed: %s\n", what.c_str());
    std::abort();
}

bool Smoke() { return std::getenv("CARDCLIENT_BENCH_SMOKE") != nullptr; }

// ---- formatter ----

struct FormatCase {
    const char* name;
    const char* ours;
    std::vector<Boxed> args;
    std::string (*reference)();
};

const std::vector<FormatCase>& FormatCases() {
    static const std::vector<FormatCase> cases = {
        {"clock_D2", "{0}:{1:D2}:{2:D2}", {Boxed(12), Boxed(5), Boxed(7)},
         [] { return fmt::format("{}:{:02}:{:02}", 12, 5, 7); }},
        {"fixed_F2", "{0:F2} KB", {Boxed(1536.25)}, [] { return fmt::format("{:.2f} KB", 1536.25); }},
        {"align_text", "{0,-8}|{1,8}|", {Boxed(std::string("name")), Boxed(std::string("value"))},
         [] { return fmt::format("{:<8}|{:>8}|", "name", "value"); }},
        {"hex_X8", "id {0:X8}", {Boxed(48879)}, [] { return fmt::format("id {:08X}", 48879); }},
        {"plain_text", "Player {0} joined room {1}", {Boxed(std::string("Alice")), Boxed(42)},
         [] { return fmt::format("Player {} joined room {}", "Alice", 42); }},
    };
    return cases;
}

void CheckFormats() {
    for (const FormatCase& c : FormatCases()) {
        const std::string ours = Format(c.ours, c.args);
        if (ours != c.reference()) Invalid(std::string(c.name) + ": " + ours + " vs " + c.reference());
    }
}

void BM_Format_ours(benchmark::State& state) {
    const FormatCase& c = FormatCases()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(c.name);
    for (auto _ : state) {
        std::string text = Format(c.ours, c.args);
        benchmark::DoNotOptimize(text);
    }
}

void BM_Format_fmt(benchmark::State& state) {
    const FormatCase& c = FormatCases()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(c.name);
    for (auto _ : state) {
        std::string text = c.reference();
        benchmark::DoNotOptimize(text);
    }
}

// Boxing is part of every call site's cost, so it is timed too.
void BM_Format_ours_boxing(benchmark::State& state) {
    for (auto _ : state) {
        std::string text = Format("{0}:{1:D2}:{2:D2}", 12, 5, 7);
        benchmark::DoNotOptimize(text);
    }
}

BENCHMARK(BM_Format_ours)->DenseRange(0, 4);
BENCHMARK(BM_Format_fmt)->DenseRange(0, 4);
BENCHMARK(BM_Format_ours_boxing);

// ---- wildcards ----

struct WildcardSet {
    std::vector<std::string> texts;
    std::string pattern;
};

WildcardSet Ordinary(int count) {
    WildcardSet set;
    set.pattern = "*ui/panel_*.png";
    for (int i = 0; i < count; ++i) {
        set.texts.push_back(fmt::format("assets/{}/panel_{}.{}", i % 3 == 0 ? "ui" : "fx", i, i % 2 ? "png" : "jpg"));
    }
    return set;
}

// A run of `length` a's against "a*a*...*b" with `stars` stars: no match, and a backtracking matcher tries
// every way of placing the stars.
WildcardSet Adversarial(int length, int stars) {
    WildcardSet set;
    set.texts.push_back(std::string(static_cast<std::size_t>(length), 'a'));
    for (int i = 0; i < stars; ++i) set.pattern += "a*";
    set.pattern += "b";
    return set;
}

void CheckSame(const WildcardSet& set) {
    for (const std::string& t : set.texts) {
        const bool ours = Common::StringUtils::MatchWildcard(t, set.pattern);
        const bool theirs = fnmatch(set.pattern.c_str(), t.c_str(), 0) == 0;
        if (ours != theirs) Invalid(t + " ~ " + set.pattern);
    }
}

WildcardSet SetFor(const benchmark::State& state) {
    if (state.range(0) == 0) return Ordinary(static_cast<int>(state.range(1)));
    return Adversarial(static_cast<int>(state.range(1)), static_cast<int>(state.range(0)));
}

void BM_Wildcard_ours(benchmark::State& state) {
    const WildcardSet set = SetFor(state);
    CheckSame(set);
    for (auto _ : state) {
        int hits = 0;
        for (const std::string& t : set.texts) hits += Common::StringUtils::MatchWildcard(t, set.pattern) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(set.texts.size()));
}

void BM_Wildcard_fnmatch(benchmark::State& state) {
    const WildcardSet set = SetFor(state);
    CheckSame(set);
    for (auto _ : state) {
        int hits = 0;
        for (const std::string& t : set.texts) hits += fnmatch(set.pattern.c_str(), t.c_str(), 0) == 0 ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(set.texts.size()));
}

// Arguments: {stars (0: the ordinary set), size (texts, or the length of the run of a's)}.
void WildcardArgs(benchmark::internal::Benchmark* b) {
    b->Args({0, 1000});
    if (!Smoke()) b->Args({0, 10000});
    b->Args({4, 16})->Args({4, 24});
    if (!Smoke()) b->Args({6, 24})->Args({6, 32})->Args({8, 32});
}

BENCHMARK(BM_Wildcard_ours)->Apply(WildcardArgs);
BENCHMARK(BM_Wildcard_fnmatch)->Apply(WildcardArgs);

}  // namespace

int main(int argc, char** argv) {
    CheckFormats();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
