// Map<K,V> against std::unordered_map (with and without max_load_factor 0.9) and absl::flat_hash_map.
// Workloads W1-W10 of the map's benchmark plan; W1, W5 and W11 allocation counts are in hashmap_alloc.
// Each benchmark checks its contender's result against the reference before timing and aborts on a
// mismatch. Repetitions and output format come from the command line (see bench/README.md).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hashmap_adapters.h"
#include "hashmap_harness.h"
#include "hashmap_keysets.h"

namespace hmbench {
namespace {


// Keys and values are paired by position, so vs must hold at least as many entries as there are
// keys. Index i carries the value i, or a Row whose id is i, and the sums that W2, W3 and W6
// expect rest on that pairing.
template <class A, class K, class V>
void Fill(A& a, const KeySet<K>& ks, const std::vector<V>& vs) {
    for (std::size_t i = 0; i < ks.keys.size(); ++i) a.Insert(ks.keys[i], vs[i]);
}

// Sum of the values 0 to n-1 that Fill stores: n = 1000 gives 499500. The casts come before the
// subtraction, so n = 0 yields 0 instead of wrapping around as an unsigned number would.
std::int64_t Triangle(std::size_t n) { return static_cast<std::int64_t>(n) * (static_cast<std::int64_t>(n) - 1) / 2; }

// Joins the parts with slashes, as in "W2_lookup_hit/<contender>/dense32/int32/1000". Command-line
// filters match on this text, so a change in the order or spelling of the parts changes what an
// existing filter selects.
std::string Name(const char* workload, const char* contender, KeyKind kind, const char* value, std::size_t n) {
    return std::string(workload) + "/" + contender + "/" + KindName(kind) + "/" + value + "/" + std::to_string(n);
}

// ---- W1 build -----------------------------------------------------------------------------------------

template <class A, class K, class V>
void W1Build(benchmark::State& state, KeyKind kind, std::size_t n, bool presized) {
    // The library may call a benchmark function several times while it settles on an iteration
    // count. Keys and Values return cached vectors, so repeated calls don't generate the data
    // again.
    const auto& ks = Keys<K>(kind, n);
    const auto& vs = Values<V>(n);
    {
        // The checked map lives in its own block and is gone before timing starts. A size of n
        // also proves that no two keys were taken as equal.
        A a = presized ? A(n) : A();
        Fill(a, ks, vs);
        Gate(static_cast<std::int64_t>(a.Size()), static_cast<std::int64_t>(n));
    }
    for (auto _ : state) {
        // The map is constructed and destroyed inside the loop body, so each iteration is charged
        // for allocation, all the inserts and the teardown. The presized variant differs only in
        // passing n to the constructor.
        A a = presized ? A(n) : A();
        Fill(a, ks, vs);
        benchmark::DoNotOptimize(a);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(n));
}

// ---- W2 lookup hits, W3 ContainsKey then get, W4 misses and mix ---------------------------------------

template <class A, class K, class V>
std::int64_t SumHits(const A& a, const std::vector<K>& probe) {
    // Adds one per hit on top of the value, so that finding the key whose value is 0 still changes
    // the result. With three keys holding 0, 1 and 2 the total is 3 + 3 = 6; a missed key lowers
    // it.
    std::int64_t sum = 0;
    // One output object serves the whole pass and is read only after a successful Find, so a value
    // left from an earlier probe never enters the sum.
    V out{};
    for (const K& k : probe) {
        if (a.Find(k, out)) sum += ValueSum(out) + 1;
    }
    return sum;
}

// Probes with ks.lookups, the shuffled copies, so the order of access doesn't follow the order of
// insertion. Each key is present and found once, which makes the expected sum Triangle(n) for the
// values plus n for the hits.
template <class A, class K, class V>
void W2Lookup(benchmark::State& state, KeyKind kind, std::size_t n) {
    const auto& ks = Keys<K>(kind, n);
    A a;
    Fill(a, ks, Values<V>(n));
    Gate(SumHits<A, K, V>(a, ks.lookups), Triangle(n) + static_cast<std::int64_t>(n));
    for (auto _ : state) benchmark::DoNotOptimize(SumHits<A, K, V>(a, ks.lookups));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(n));
}

// Looks up each present key twice, once to test and once to fetch. Get is reached only after
// Contains has succeeded. The sum is formed as in SumHits, so both passes share one expected value
// and their timings can be compared directly.
template <class A, class K, class V>
std::int64_t ContainsThenGet(const A& a, const std::vector<K>& probe) {
    std::int64_t sum = 0;
    for (const K& k : probe) {
        if (a.Contains(k)) sum += ValueSum(a.Get(k)) + 1;
    }
    return sum;
}

template <class A, class K, class V>
void W3ContainsGet(benchmark::State& state, KeyKind kind, std::size_t n) {
    const auto& ks = Keys<K>(kind, n);
    A a;
    Fill(a, ks, Values<V>(n));
    Gate(ContainsThenGet<A, K, V>(a, ks.lookups), Triangle(n) + static_cast<std::int64_t>(n));
    for (auto _ : state) benchmark::DoNotOptimize(ContainsThenGet<A, K, V>(a, ks.lookups));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(n));
}

// Runs the same timed pass over either absent keys only or an even blend of present and absent
// ones. The gate counts hits instead of summing values, because which keys land in the blend
// depends on the shuffle while their number doesn't.
template <class A, class K, class V>
void W4Miss(benchmark::State& state, KeyKind kind, std::size_t n, bool mixed) {
    const auto& ks = Keys<K>(kind, n);
    A a;
    Fill(a, ks, Values<V>(n));
    const auto& probe = mixed ? ks.mixed : ks.misses;
    std::int64_t hits = 0;
    V out{};
    for (const K& k : probe) hits += a.Find(k, out);
    // Finish takes a hit for every even position, so an odd n has one hit more than misses: n = 5
    // uses positions 0, 2 and 4, giving (5 + 1) / 2 = 3.
    Gate(hits, mixed ? static_cast<std::int64_t>((n + 1) / 2) : 0);
    for (auto _ : state) benchmark::DoNotOptimize(SumHits<A, K, V>(a, probe));
    // Uses the probe count, since the work is one lookup per probe whether it hits or not.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(probe.size()));
}

// ---- W5 churn at steady size ---------------------------------------------------------------------------

template <class A, class K, class V>
void W5Churn(benchmark::State& state, KeyKind kind, std::size_t n) {
    // Each step erases one key and puts the same key back, so the size moves only between n and
    // n-1. Keys are taken in the shuffled order but values by position, so after a pass lookups[i]
    // holds value i and the original pairing is lost. The gate therefore looks at the size only.
    const auto& ks = Keys<K>(kind, n);
    const auto& vs = Values<V>(n);
    A a;
    Fill(a, ks, vs);
    auto pass = [&] {
        for (std::size_t i = 0; i < n; ++i) {
            a.Erase(ks.lookups[i]);
            a.Insert(ks.lookups[i], vs[i]);
        }
    };
    // One untimed pass brings the map into its churned state, so the first timed pass doesn't
    // start from a freshly filled table.
    pass();
    Gate(static_cast<std::int64_t>(a.Size()), static_cast<std::int64_t>(n));
    for (auto _ : state) pass();
    // Counts the erase and the insert as separate items, hence 2 * n per pass.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(2 * n));
}

// ---- W6 walks, dense and holey -------------------------------------------------------------------------

enum class WalkForm { RangeFor, Cursor, External, Enumerator, ValueView };

// The returned text becomes part of the W6 benchmark names. The final "?" is reached only by a
// value outside the enumerators.
const char* WalkName(WalkForm f) {
    switch (f) {
        case WalkForm::RangeFor:
            return "rangefor";
        case WalkForm::Cursor:
            return "cursor";
        case WalkForm::External:
            return "external";
        case WalkForm::Enumerator:
            return "enumerator";
        case WalkForm::ValueView:
            return "valueview";
    }
    return "?";
}

// Sums all values using the requested iteration style. The style matters only when A::IsOurs
// holds; the other contenders ignore it and go through ForEach. Each style must give the same sum,
// which lets W6 check them all against one number. The map is taken by non-const reference because
// the built-in cursor is moved through the map itself.
template <class A>
std::int64_t Walk(A& a, WalkForm form) {
    std::int64_t sum = 0;
    // Has to be a compile-time branch: the other contenders' maps have no Begin/Next or
    // GetEnumerator, so an ordinary if would not compile for them.
    if constexpr (A::IsOurs) {
        auto& m = a.m;
        switch (form) {
            case WalkForm::Cursor:
                m.Begin();
                while (m.Next()) sum += ValueSum(m.Value());
                return sum;
            case WalkForm::External: {
                // Here the position is held in a local variable that is handed back to the map on
                // each step, in contrast to the built-in cursor above.
                std::int32_t c = m.GetBegin();
                while (m.Next(c)) sum += ValueSum(m.GetValue(c));
                return sum;
            }
            case WalkForm::Enumerator: {
                auto e = m.GetEnumerator();
                while (e.MoveNext()) sum += ValueSum(e.Current().Value);
                e.Dispose();
                return sum;
            }
            case WalkForm::ValueView:
                for (const auto& v : m.Values()) sum += ValueSum(v);
                return sum;
            // Leaves the switch to share the ForEach pass below with the other contenders; the
            // other cases return their own sum.
            case WalkForm::RangeFor:
                break;
        }
    }
    a.ForEach([&](const auto&, const auto& v) { sum += ValueSum(v); });
    return sum;
}

// Walks a map that is either full or has every second inserted key erased first, to show what the
// gaps left by erasing cost a walk. Keys are always Dense32, so only the value type, the size and
// the walk style vary.
template <class A, class V>
void W6Walk(benchmark::State& state, std::size_t n, bool holey, WalkForm form) {
    const auto& ks = Keys<std::int32_t>(KeyKind::Dense32, n);
    A a;
    Fill(a, ks, Values<V>(n));
    std::int64_t expected = Triangle(n);
    if (holey) {
        // Index i holds value i, so erasing the odd indexes removes the odd values and the
        // expected sum drops by each of them. For n = 8 it goes from 28 to 28 - (1 + 3 + 5 + 7) =
        // 12, which is 0 + 2 + 4 + 6.
        for (std::size_t i = 1; i < n; i += 2) {
            a.Erase(ks.keys[i]);
            expected -= static_cast<std::int64_t>(i);
        }
    }
    Gate(Walk(a, form), expected);
    for (auto _ : state) benchmark::DoNotOptimize(Walk(a, form));
    // Read after the erasing, so rates are per pair actually visited; a holey map of 1000 inserted
    // keys counts 500.
    const auto live = static_cast<double>(a.Size());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(a.Size()));
    // The library multiplies the value by the iteration count, divides by the elapsed seconds and
    // then inverts the result. The factor 1e-9 turns that into nanoseconds: 1000 live pairs walked
    // in 2 microseconds give 1e-6 / 2e-6 = 0.5, inverted to 2 ns per pair.
    state.counters["ns_per_pair"] =
        benchmark::Counter(live * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// ---- W7 walk removing odd values -----------------------------------------------------------------------

template <class A>
void RemoveOdd(A& a) {
    if constexpr (A::IsOurs) {
        // The built-in cursor allows removing the pair under it.
        auto& m = a.m;
        m.Begin();
        while (m.Next()) {
            if (m.Value() & 1) m.Remove(m.Key());
        }
    } else {
        // The increment happens before erase runs, so the iterator has already left the pair that
        // is destroyed. Both std::unordered_map and absl::flat_hash_map keep iterators to other
        // elements valid on erase. The form it = erase(it) would not fit both, because the absl
        // overload for iterators returns void.
        for (auto it = a.m.begin(); it != a.m.end();) {
            if (it->second & 1) {
                a.m.erase(it++);
            } else {
                ++it;
            }
        }
    }
}

// Times a single filtering walk. Values run from 0 to n-1, so the even ones survive: n = 5 keeps
// 0, 2 and 4, matching (n + 1) / 2.
template <class A>
void W7WalkRemove(benchmark::State& state, std::size_t n) {
    const auto& ks = Keys<std::int32_t>(KeyKind::Dense32, n);
    const auto& vs = Values<std::int32_t>(n);
    {
        A a;
        Fill(a, ks, vs);
        RemoveOdd(a);
        Gate(static_cast<std::int64_t>(a.Size()), static_cast<std::int64_t>((n + 1) / 2));
    }
    for (auto _ : state) {
        // RemoveOdd uses up its input, so each iteration needs a newly filled map, built while the
        // clock is stopped.
        state.PauseTiming();
        // Held by pointer so that reset can destroy it under the second pause. A plain local would
        // be destroyed at the end of the loop body, with the clock running again.
        auto a = std::make_unique<A>();
        Fill(*a, ks, vs);
        state.ResumeTiming();
        RemoveOdd(*a);
        state.PauseTiming();
        a.reset();
        state.ResumeTiming();
    }
    // Counts the n pairs visited, not the half that is removed.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(n));
}

// ---- W8 small-map life ---------------------------------------------------------------------------------

template <class A>
std::int64_t SmallLife(const std::vector<std::shared_ptr<Row>>& rows) {
    // Plays through a short life of one map: eight inserts, three walks, two erases, one insert
    // and a key export. It reads rows[0] to rows[8], so the caller must supply at least nine rows.
    A a;
    for (std::int32_t i = 0; i < 8; ++i) a.Insert(i * 3, rows[static_cast<std::size_t>(i)]);
    std::int64_t sum = Walk(a, WalkForm::RangeFor);
    // Two further walks over the values; with row ids 0 to 7 each walk adds 28, so the three
    // together give 84 for every contender.
    if constexpr (A::IsOurs) {
        sum += Walk(a, WalkForm::ValueView) + Walk(a, WalkForm::ValueView);
    } else {
        sum += Walk(a, WalkForm::RangeFor) + Walk(a, WalkForm::RangeFor);
    }
    // Keys 3 and 12 were inserted above as 1 * 3 and 4 * 3. With 100 added the map ends with seven
    // keys: 0, 6, 9, 15, 18, 21 and 100.
    a.Erase(3);
    a.Erase(12);
    a.Insert(100, rows[8]);
    std::vector<std::int32_t> keys;
    keys.reserve(a.Size());
    if constexpr (A::IsOurs) {
        // CopyTo writes into existing elements from index 0, so the vector needs its full size
        // first; the other branch appends and gets by with the reserved capacity.
        keys.resize(a.Size());
        a.m.Keys().CopyTo(keys, 0);
    } else {
        for (const auto& [k, v] : a.m) keys.push_back(k);
    }
    // Contenders list their keys in different orders and the fold below depends on order, so
    // without the sort equal maps would give different results.
    std::sort(keys.begin(), keys.end());
    for (std::int32_t k : keys) sum = sum * 31 + k;
    return sum;
}

// The expected result has no simple formula, so the gate runs the same sequence on a StdMap and
// compares the two. The rows are created once outside the loop, which leaves their allocation out
// of the timing, while building and destroying the small map is part of it.
template <class A>
void W8SmallLife(benchmark::State& state) {
    std::vector<std::shared_ptr<Row>> rows;
    for (std::int32_t i = 0; i < 9; ++i) rows.push_back(std::make_shared<Row>(Row{i, 1, "r"}));
    Gate(SmallLife<A>(rows), SmallLife<StdMap<std::int32_t, std::shared_ptr<Row>, false>>(rows));
    for (auto _ : state) benchmark::DoNotOptimize(SmallLife<A>(rows));
    state.SetItemsProcessed(state.iterations());
}

// ---- W9 Clear and reuse --------------------------------------------------------------------------------

template <class A, class K>
void W9ClearReuse(benchmark::State& state, KeyKind kind, std::size_t n) {
    const auto& ks = Keys<K>(kind, n);
    const auto& vs = Values<std::int32_t>(n);
    A a;
    Fill(a, ks, vs);
    // One clear-and-refill round is done before the gate, so the size check covers a reused map
    // and not only a first fill.
    a.Clear();
    Fill(a, ks, vs);
    Gate(static_cast<std::int64_t>(a.Size()), static_cast<std::int64_t>(n));
    // Each iteration finds the map holding n pairs and leaves it that way, so no pause is needed;
    // the time covers the clearing and the refill together.
    for (auto _ : state) {
        a.Clear();
        Fill(a, ks, vs);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(n));
}

// ---- W10 the single insert at Map's growth thresholds --------------------------------------------------

template <class A>
void W10GrowingInsert(benchmark::State& state, std::size_t threshold) {
    // One key more than the threshold: the first ones fill the map and the last, at index
    // threshold, is reserved for the timed insert.
    const auto& ks = Keys<std::int32_t>(KeyKind::Dense32, threshold + 1);
    const auto& vs = Values<std::int32_t>(threshold + 1);
    auto build = [&] {
        // Built from the default constructor, so the map reaches the threshold through its own
        // growth and not through a presized table.
        auto a = std::make_unique<A>();
        for (std::size_t i = 0; i < threshold; ++i) a->Insert(ks.keys[i], vs[i]);
        return a;
    };
    {
        auto a = build();
        a->Insert(ks.keys[threshold], vs[threshold]);
        Gate(static_cast<std::int64_t>(a->Size()), static_cast<std::int64_t>(threshold + 1));
    }
    for (auto _ : state) {
        // Filling and destroying the map are kept off the clock, so that the single insert between
        // the pauses is all that is measured.
        state.PauseTiming();
        auto a = build();
        state.ResumeTiming();
        a->Insert(ks.keys[threshold], vs[threshold]);
        state.PauseTiming();
        a.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}

// ---- registration --------------------------------------------------------------------------------------

template <class K>
void RegisterKeyed(KeyKind kind, const std::vector<std::int64_t>& sizes) {
    // Registers the workloads that vary by key kind. Each benchmark's closure captures kind and n
    // by value, because it runs long after this loop has ended.
    for (std::int64_t size : sizes) {
        const auto n = static_cast<std::size_t>(size);
        ForEachContender<K, std::int32_t>([&]<class A>() {
            Reg(Name("W1_build", A::Name, kind, "int32", n),
                [=](benchmark::State& s) { W1Build<A, K, std::int32_t>(s, kind, n, false); });
            Reg(Name("W1_build_presized", A::Name, kind, "int32", n),
                [=](benchmark::State& s) { W1Build<A, K, std::int32_t>(s, kind, n, true); });
            Reg(Name("W2_lookup_hit", A::Name, kind, "int32", n),
                [=](benchmark::State& s) { W2Lookup<A, K, std::int32_t>(s, kind, n); });
        });
        // The pointer values and the W3 and W5 workloads are limited to one integer and one text
        // kind, which keeps the number of benchmarks down.
        if (kind == KeyKind::Dense32 || kind == KeyKind::LangText) {
            ForEachContender<K, std::shared_ptr<Row>>([&]<class A>() {
                Reg(Name("W1_build", A::Name, kind, "rowptr", n),
                    [=](benchmark::State& s) { W1Build<A, K, std::shared_ptr<Row>>(s, kind, n, false); });
                Reg(Name("W2_lookup_hit", A::Name, kind, "rowptr", n),
                    [=](benchmark::State& s) { W2Lookup<A, K, std::shared_ptr<Row>>(s, kind, n); });
            });
            ForEachContender<K, std::int32_t>([&]<class A>() {
                Reg(Name("W3_contains_get", A::Name, kind, "int32", n),
                    [=](benchmark::State& s) { W3ContainsGet<A, K, std::int32_t>(s, kind, n); });
                Reg(Name("W5_churn", A::Name, kind, "int32", n),
                    [=](benchmark::State& s) { W5Churn<A, K, std::int32_t>(s, kind, n); });
            });
        }
        // The miss workloads cover another selection of kinds, so a new kind gets only the W1 and
        // W2 int32 benchmarks unless it is added to these conditions.
        if (kind == KeyKind::Uniform32 || kind == KeyKind::Server64 || kind == KeyKind::LangText ||
            kind == KeyKind::AssetText) {
            ForEachContender<K, std::int32_t>([&]<class A>() {
                Reg(Name("W4_miss", A::Name, kind, "int32", n),
                    [=](benchmark::State& s) { W4Miss<A, K, std::int32_t>(s, kind, n, false); });
                Reg(Name("W4_mix50", A::Name, kind, "int32", n),
                    [=](benchmark::State& s) { W4Miss<A, K, std::int32_t>(s, kind, n, true); });
            });
        }
    }
}

// The key type must fit the kind: the 32-bit generator aborts on a foreign kind, while the 64-bit
// and text ones treat a kind they don't test for as their second variant.
void RegisterAll() {
    const auto sizes = Sizes();
    RegisterKeyed<std::int32_t>(KeyKind::Dense32, sizes);
    RegisterKeyed<std::int32_t>(KeyKind::Sparse32, sizes);
    RegisterKeyed<std::int32_t>(KeyKind::Uniform32, sizes);
    RegisterKeyed<std::int32_t>(KeyKind::Mult37, sizes);
    RegisterKeyed<std::int32_t>(KeyKind::Mult109, sizes);
    RegisterKeyed<std::int64_t>(KeyKind::Server64, sizes);
    RegisterKeyed<std::int64_t>(KeyKind::Uniform64, sizes);
    RegisterKeyed<std::string>(KeyKind::LangText, sizes);
    RegisterKeyed<std::string>(KeyKind::AssetText, sizes);

    for (std::int64_t size : sizes) {
        const auto n = static_cast<std::size_t>(size);
        for (bool holey : {false, true}) {
            const char* w = holey ? "W6_walk_holey" : "W6_walk_dense";
            ForEachContender<std::int32_t, std::int32_t>([&]<class A>() {
                // Other contenders have a single walk form, as Walk would ignore the rest; ours is
                // registered once for each of its four own forms.
                std::vector<WalkForm> forms = {WalkForm::RangeFor};
                if (A::IsOurs)
                    forms = {WalkForm::Cursor, WalkForm::External, WalkForm::Enumerator, WalkForm::ValueView};
                for (WalkForm f : forms) {
                    const std::string name =
                        std::string(w) + "/" + A::Name + "/" + WalkName(f) + "/" + std::to_string(n);
                    Reg(name, [=](benchmark::State& s) { W6Walk<A, std::int32_t>(s, n, holey, f); });
                }
            });
        }
        ForEachContender<std::int32_t, std::int32_t>([&]<class A>() {
            Reg(Name("W7_walk_remove_odd", A::Name, KeyKind::Dense32, "int32", n),
                [=](benchmark::State& s) { W7WalkRemove<A>(s, n); });
        });
    }
    ForEachContender<std::int32_t, std::shared_ptr<Row>>([&]<class A>() {
        Reg((std::string("W8_small_life/") + A::Name), [](benchmark::State& s) { W8SmallLife<A>(s); });
    });
    const std::size_t reuse = Smoke() ? 10000 : 100000;
    ForEachContender<std::int32_t, std::int32_t>([&]<class A>() {
        Reg(Name("W9_clear_reuse", A::Name, KeyKind::Dense32, "int32", reuse),
            [=](benchmark::State& s) { W9ClearReuse<A, std::int32_t>(s, KeyKind::Dense32, reuse); });
    });
    ForEachContender<std::string, std::int32_t>([&]<class A>() {
        Reg(Name("W9_clear_reuse", A::Name, KeyKind::LangText, "int32", reuse),
            [=](benchmark::State& s) { W9ClearReuse<A, std::string>(s, KeyKind::LangText, reuse); });
    });
    // Each number is the count of pairs already present when the timed insert happens. The first
    // two also appear in Sizes, each with its successor, so the build and lookup curves have
    // points on both sides.
    std::vector<std::size_t> thresholds = {1113, 28464, 729308};
    if (Smoke()) thresholds = {1113};
    // Only 729308 exceeds the 100000 limit below and gets 10 iterations; the smaller thresholds
    // get 200.
    for (std::size_t t : thresholds) {
        ForEachContender<std::int32_t, std::int32_t>([&]<class A>() {
            // The timed part is one insert while each iteration rebuilds the map untimed, so the count is
            // fixed rather than grown to a minimum time.
            Reg(Name("W10_growing_insert", A::Name, KeyKind::Dense32, "int32", t), [=](benchmark::State& s) {
                W10GrowingInsert<A>(s, t);
            })->Iterations(t > 100000 ? 10 : 200);
        });
    }
}

}  // namespace
}  // namespace hmbench

// Registration must come before the run, which picks its benchmarks from those registered. An
// argument the library doesn't know ends the program with status 1 before anything is timed.
int main(int argc, char** argv) {
    hmbench::RegisterAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
