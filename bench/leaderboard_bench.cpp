// The leaderboard's bounded insertion (LeaderboardUnit::InsertIntoList: remove the name, walk back from the
// end, insert, drop the overflow) against a sorted std::vector with std::upper_bound and against a
// std::multimap keyed by descending score, each keeping at most `size` entries.
//
// Every contender runs the same stream of (name, score) pairs over a full list of `size` entries; before
// timing, the three final lists must be equal (names and scores in order) or the program stops.
// CARDCLIENT_BENCH_SMOKE=1 runs each case once.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "net/older/OlderLinkRecords.h"

namespace {

using Entry = std::pair<std::string, std::int32_t>;
using Units = std::vector<std::shared_ptr<LeaderboardUnit>>;

[[noreturn]] void Invalid(const std::string& what) {
    std::fprintf(stderr, "validity check failed: %s\n", what.c_str());
    std::abort();
}

bool Smoke() { return std::getenv("CARDCLIENT_BENCH_SMOKE") != nullptr; }

// A full starting list and a stream of updates; a third of the updates name a player already listed.
struct Workload {
    std::vector<Entry> start;
    std::vector<Entry> updates;
};

Workload Make(std::size_t size) {
    std::mt19937 random(static_cast<std::uint32_t>(size));
    std::uniform_int_distribution<std::int32_t> score(0, 10000);
    Workload w;
    for (std::size_t i = 0; i < size; ++i) w.start.emplace_back("p" + std::to_string(i), score(random));
    std::stable_sort(w.start.begin(), w.start.end(), [](const Entry& a, const Entry& b) { return a.second > b.second; });
    for (std::size_t i = 0; i < 256; ++i) {
        const bool known = i % 3 == 0;
        w.updates.emplace_back(known ? "p" + std::to_string(random() % size) : "n" + std::to_string(i), score(random));
    }
    return w;
}

Units UnitsOf(const std::vector<Entry>& entries) {
    Units list;
    for (const auto& [name, score] : entries) {
        auto u = std::make_shared<LeaderboardUnit>();
        u->Name = name;
        u->Score = score;
        list.push_back(std::move(u));
    }
    return list;
}

std::vector<Entry> RunGame(const Workload& w, std::size_t size) {
    Units list = UnitsOf(w.start);
    LeaderboardUnit unit;
    std::int32_t place = 0;
    for (const auto& [name, score] : w.updates) {
        unit.Name = name;
        unit.Score = score;
        unit.InsertIntoList(list, static_cast<std::int32_t>(size), place);
    }
    std::vector<Entry> out;
    for (const auto& u : list) out.emplace_back(u->Name, u->Score);
    return out;
}

std::vector<Entry> RunVector(const Workload& w, std::size_t size) {
    std::vector<Entry> list = w.start;
    for (const auto& [name, score] : w.updates) {
        std::erase_if(list, [&name](const Entry& e) { return e.first == name; });
        // After every entry scoring at least as much: an equal score stays ahead.
        const auto at = std::upper_bound(list.begin(), list.end(), score,
                                         [](std::int32_t s, const Entry& e) { return s > e.second; });
        if (static_cast<std::size_t>(at - list.begin()) >= size) continue;
        list.insert(at, Entry{name, score});
        if (list.size() > size) list.pop_back();
    }
    return list;
}

std::vector<Entry> RunMultimap(const Workload& w, std::size_t size) {
    // Equal keys keep their insertion order in a multimap, as the list does.
    std::multimap<std::int32_t, std::string, std::greater<>> list;
    for (const auto& [name, score] : w.start) list.emplace(score, name);
    for (const auto& [name, score] : w.updates) {
        std::erase_if(list, [&name](const auto& e) { return e.second == name; });
        if (list.size() >= size && std::prev(list.end())->first >= score) continue;
        list.emplace(score, name);
        if (list.size() > size) list.erase(std::prev(list.end()));
    }
    std::vector<Entry> out;
    for (const auto& [score, name] : list) out.emplace_back(name, score);
    return out;
}

using Runner = std::vector<Entry> (*)(const Workload&, std::size_t);

void Check(std::size_t size) {
    const Workload w = Make(size);
    const auto game = RunGame(w, size);
    if (game != RunVector(w, size)) Invalid("the vector list differs at size " + std::to_string(size));
    if (game != RunMultimap(w, size)) Invalid("the multimap list differs at size " + std::to_string(size));
}

void Run(benchmark::State& state, Runner runner) {
    const auto size = static_cast<std::size_t>(state.range(0));
    static bool checked[2] = {false, false};
    bool& done = checked[size > 100 ? 1 : 0];
    if (!done) {
        Check(size);
        done = true;
    }
    const Workload w = Make(size);
    for (auto _ : state) benchmark::DoNotOptimize(runner(w, size));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * w.updates.size()));
}

void BM_InsertIntoList(benchmark::State& state) { Run(state, &RunGame); }
void BM_VectorUpperBound(benchmark::State& state) { Run(state, &RunVector); }
void BM_Multimap(benchmark::State& state) { Run(state, &RunMultimap); }

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(100)->Arg(1000);
    if (Smoke()) b->Iterations(1);
}

BENCHMARK(BM_InsertIntoList)->Apply(Sizes);
BENCHMARK(BM_VectorUpperBound)->Apply(Sizes);
BENCHMARK(BM_Multimap)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
