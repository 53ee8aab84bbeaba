// The kit's collections against their standard-library counterparts (and absl::flat_hash_map for the
// dictionary): insert, hit and miss lookups, erase and iterate at 10^2, 10^4 and 10^6 elements. Every contender's
// checksum is compared with the standard one's before timing; a mismatch aborts the run. With
// CARDCLIENT_BENCH_SMOKE set only 10^2 runs. Results and how to read them: bench/README.md.

#include <absl/container/flat_hash_map.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/runtime/Boxed.h"
#include "foundation/kit/collections/Dictionary.h"
#include "foundation/kit/collections/HashSet.h"
#include "foundation/kit/collections/Hashtable.h"
#include "foundation/kit/collections/List.h"
#include "foundation/kit/collections/Queue.h"

namespace {

namespace gen = Common::Collections::Generic;
using engine::Boxed;

// Distinct random keys for hits and a disjoint set for misses, made once per size from a fixed seed.
struct KitBenchKeys {
    // The first n distinct values drawn. These are the keys that get inserted, and the sequence
    // benches use the same vector as their element values.
    std::vector<std::int32_t> hits;
    // The next n distinct values, drawn after hits is full. They are not inserted into a
    // container, so a lookup of one of them has to fail.
    std::vector<std::int32_t> misses;
};

// The returned reference stays valid while later calls add other sizes, because std::unordered_map
// does not move its elements on a rehash. The map is filled without a lock, so calls have to come
// from one thread at a time.
const KitBenchKeys& KeysFor(std::size_t n) {
    static std::unordered_map<std::size_t, KitBenchKeys> made;
    auto it = made.find(n);
    if (it != made.end()) return it->second;
    // The seed depends on n alone, with the product wrapping at 32 bits, so every contender of one
    // size gets the same keys in the same order, and so does the next run of the program.
    std::mt19937 rng(static_cast<std::uint32_t>(n) * 2654435761u + 17u);
    // One set covers both vectors. That is what keeps hits free of duplicates and misses disjoint
    // from hits.
    std::unordered_set<std::int32_t> seen;
    KitBenchKeys k;
    while (k.hits.size() < n || k.misses.size() < n) {
        // Masking the top bit keeps keys in 0..2147483647. The sequence workloads rely on this:
        // they search for -1 as a value that can't be present.
        const auto v = static_cast<std::int32_t>(rng() & 0x7FFFFFFF);
        if (!seen.insert(v).second) continue;
        (k.hits.size() < n ? k.hits : k.misses).push_back(v);
    }
    return made.emplace(n, std::move(k)).first->second;
}

// A wrong answer ends the whole process instead of skipping one benchmark, so no timing is taken
// from a container that fails its check. The values are cast to long long because the %lld format
// requires exactly that type.
void KitGate(const char* what, std::int64_t got, std::int64_t want) {
    if (got != want) {
        std::fprintf(stderr, "kit_collections_bench: %s gives %lld, the reference %lld\n", what,
                     static_cast<long long>(got), static_cast<long long>(want));
        std::abort();
    }
}

// ---- the contenders behind one face per kind ---------------------------------------------------------------

struct KitDictAdapter {
    gen::Dictionary<std::int32_t, std::int32_t> d;
    // The size is accepted and ignored, here and in the other adapters, so that the templates can
    // construct each of them as A(n). Nothing is reserved, which leaves growth during the fill
    // inside the insert timing.
    explicit KitDictAdapter(std::size_t) {}
    void Insert(std::int32_t k, std::int32_t v) { d.Add(k, v); }
    bool Find(std::int32_t k, std::int32_t& v) const { return d.TryGetValue(k, v); }
    void Erase(std::int32_t k) { d.Remove(k); }
    std::int64_t Sum() const {
        std::int64_t s = 0;
        // The iterator itself converts to false at the end, so there is no end iterator to compare
        // with.
        for (auto it = d.Begin(); it; it.Next()) s += it.Value();
        return s;
    }
    std::size_t Size() const { return static_cast<std::size_t>(d.Count()); }
};

// Serves any map with the standard interface: std::unordered_map and absl::flat_hash_map both go
// through it, so their rows differ in the container and not in the calling code.
template <class M>
struct KitStdMapAdapter {
    M m;
    explicit KitStdMapAdapter(std::size_t) {}
    // emplace keeps the old value when the key is already there. The fill uses distinct keys, so
    // that case does not come up.
    void Insert(std::int32_t k, std::int32_t v) { m.emplace(k, v); }
    bool Find(std::int32_t k, std::int32_t& v) const {
        auto it = m.find(k);
        if (it == m.end()) return false;
        v = it->second;
        return true;
    }
    void Erase(std::int32_t k) { m.erase(k); }
    std::int64_t Sum() const {
        std::int64_t s = 0;
        for (const auto& [k, v] : m) s += v;
        return s;
    }
    std::size_t Size() const { return m.size(); }
};

// Keys and values are wrapped in Boxed on every call, so the cost of boxing is part of what is
// timed. The reference for this kind, KitBoxedStdAdapter, boxes in the same places to keep the
// comparison even.
struct KitHashtableAdapter {
    Common::Collections::Hashtable t;
    explicit KitHashtableAdapter(std::size_t) {}
    void Insert(std::int32_t k, std::int32_t v) { t.Add(Boxed(k), Boxed(v)); }
    bool Find(std::int32_t k, std::int32_t& v) const {
        const Boxed b = t.Item(Boxed(k));
        // Item reports its result as a box, and a null one is taken as a miss. v is left untouched
        // then, as in the map adapters.
        if (b.IsNull()) return false;
        v = b.As<std::int32_t>();
        return true;
    }
    void Erase(std::int32_t k) { t.Remove(Boxed(k)); }
    std::int64_t Sum() const {
        std::int64_t s = 0;
        auto e = t.GetEnumerator();
        while (e->MoveNext()) s += e->Value().As<std::int32_t>();
        return s;
    }
    std::size_t Size() const { return static_cast<std::size_t>(t.Count()); }
};

struct KitBoxedStdAdapter {
    std::unordered_map<Boxed, Boxed> m;
    explicit KitBoxedStdAdapter(std::size_t) {}
    // Boxed works as an unordered_map key here through its std::hash specialisation and its
    // equality, so this contender also measures those two.
    void Insert(std::int32_t k, std::int32_t v) { m.emplace(Boxed(k), Boxed(v)); }
    bool Find(std::int32_t k, std::int32_t& v) const {
        auto it = m.find(Boxed(k));
        if (it == m.end()) return false;
        v = it->second.As<std::int32_t>();
        return true;
    }
    void Erase(std::int32_t k) { m.erase(Boxed(k)); }
    std::int64_t Sum() const {
        std::int64_t s = 0;
        for (const auto& [k, v] : m) s += v.As<std::int32_t>();
        return s;
    }
    std::size_t Size() const { return m.size(); }
};

// Sets fit the map-shaped interface by ignoring the value on insert and giving the key back as the
// value on lookup. Probe and iterate sums are therefore made of keys, not of indices as with the
// maps.
struct KitSetAdapter {
    gen::HashSet<std::int32_t> s;
    explicit KitSetAdapter(std::size_t) {}
    void Insert(std::int32_t k, std::int32_t) { s.Add(k); }
    bool Find(std::int32_t k, std::int32_t& v) const {
        // Written before the lookup, so v changes on a miss too. KitProbe reads v only after a
        // true result, and other callers must do the same.
        v = k;
        return s.Contains(k);
    }
    void Erase(std::int32_t k) { s.Remove(k); }
    std::int64_t Sum() const {
        std::int64_t sum = 0;
        s.ForEach([&](std::int32_t v) { sum += v; });
        return sum;
    }
    std::size_t Size() const { return static_cast<std::size_t>(s.Count()); }
};

struct KitStdSetAdapter {
    std::unordered_set<std::int32_t> s;
    explicit KitStdSetAdapter(std::size_t) {}
    void Insert(std::int32_t k, std::int32_t) { s.insert(k); }
    bool Find(std::int32_t k, std::int32_t& v) const {
        v = k;
        return s.count(k) != 0;
    }
    void Erase(std::int32_t k) { s.erase(k); }
    std::int64_t Sum() const {
        std::int64_t sum = 0;
        for (std::int32_t v : s) sum += v;
        return sum;
    }
    std::size_t Size() const { return s.size(); }
};

// ---- keyed workloads ---------------------------------------------------------------------------------------

// Values are the key's index, so every sum has one answer.
template <class A>
void KitFill(A& a, const std::vector<std::int32_t>& keys) {
    // For maps the values run from 0 to n - 1: with 100 keys, Sum gives 0 + 1 + ... + 99 = 4950 in
    // whatever order the container iterates.
    for (std::size_t i = 0; i < keys.size(); ++i) a.Insert(keys[i], static_cast<std::int32_t>(i));
}

// Folds all lookups into one number that can be compared between contenders and that keeps the
// work observable. Keys that aren't found add nothing, so a pass over misses should give 0.
template <class A>
std::int64_t KitProbe(const A& a, const std::vector<std::int32_t>& keys) {
    std::int64_t sum = 0;
    std::int32_t v = 0;
    for (std::int32_t k : keys) {
        // The extra 1 makes the key with value 0 count. For a map of 100 keys a full pass gives
        // 4950 + 100 = 5050; without it, losing the first key would not change the sum.
        if (a.Find(k, v)) sum += v + 1;
    }
    return sum;
}

// Insert and Erase need a new container for each timed pass, while Hit, Miss and Iterate only read
// and can share one. KitKeyed and KitSequenceBench both branch on that split, so a new operation
// has to be placed on the right side in both.
enum class KitOp { Insert, Hit, Miss, Erase, Iterate };

// The answer of each workload over n keys, from the standard container: every contender must give it too.
template <class Ref, class A>
void KitCheck(const char* name, KitOp op, std::size_t n) {
    const KitBenchKeys& keys = KeysFor(n);
    Ref ref(n);
    A a(n);
    KitFill(ref, keys.hits);
    KitFill(a, keys.hits);
    // The size is compared for every operation, since a faulty fill would make the later answers
    // meaningless. For Insert this is the whole check.
    KitGate(name, static_cast<std::int64_t>(a.Size()), static_cast<std::int64_t>(ref.Size()));
    switch (op) {
        case KitOp::Insert:
            break;
        case KitOp::Hit:
            KitGate(name, KitProbe(a, keys.hits), KitProbe(ref, keys.hits));
            break;
        case KitOp::Miss:
            KitGate(name, KitProbe(a, keys.misses), KitProbe(ref, keys.misses));
            break;
        case KitOp::Erase:
            // The reference is not erased, because the expected size is known to be 0. Its own
            // contents play no part in this case.
            for (std::int32_t k : keys.hits) a.Erase(k);
            KitGate(name, static_cast<std::int64_t>(a.Size()), 0);
            break;
        case KitOp::Iterate:
            KitGate(name, a.Sum(), ref.Sum());
            break;
    }
}

template <class Ref, class A>
void KitKeyed(benchmark::State& state, const char* name, KitOp op, std::size_t n) {
    // Runs before the timed loop starts, so its cost stays out of the result. The library may call
    // this function several times while it settles on an iteration count, and the check is
    // repeated on each call.
    KitCheck<Ref, A>(name, op, n);
    const KitBenchKeys& keys = KeysFor(n);
    if (op == KitOp::Insert || op == KitOp::Erase) {
        // Erase is timed with the fill before it; the insert row is the fill alone.
        for (auto _ : state) {
            // Built inside the loop, so construction and destruction are timed together with the
            // fill. Moving it out would make every pass after the first insert keys that are
            // already there, or refill storage that has already grown.
            A a(n);
            KitFill(a, keys.hits);
            if (op == KitOp::Erase) {
                for (std::int32_t k : keys.hits) a.Erase(k);
            }
            benchmark::DoNotOptimize(a);
        }
    } else {
        // The read-only operations share this one container, filled before the clock starts, so
        // just the lookups or the walk are measured.
        A a(n);
        KitFill(a, keys.hits);
        for (auto _ : state) {
            if (op == KitOp::Iterate) {
                benchmark::DoNotOptimize(a.Sum());
            } else {
                benchmark::DoNotOptimize(KitProbe(a, op == KitOp::Hit ? keys.hits : keys.misses));
            }
        }
    }
    // One item is one key. An Erase pass inserts and removes n keys but still counts n items, so
    // its rate covers the pair of operations.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(n));
}

// ---- list and queue workloads ------------------------------------------------------------------------------

// Insert appends n; Hit sums every element by index; Miss scans once for an absent value; Erase empties from
// the end (list) or the front (queue), timed with the fill; Iterate sums through the container's own walk.
template <class Op>
void KitSequence(benchmark::State& state, std::size_t n, bool timedFill, Op op) {
    // The flag is handed through to op, which decides from it whether to build its own container
    // or use the one filled beforehand.
    for (auto _ : state) benchmark::DoNotOptimize(op(timedFill));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(n));
}

// A null prebuilt makes the function fill a local list first, which puts the fill in the timing;
// otherwise it works on the caller's list directly. Erase empties whatever it is given, so it must
// be called with null, or the next pass would find nothing to remove.
std::int64_t KitListRun(KitOp op, const std::vector<std::int32_t>& values, gen::List<std::int32_t>* prebuilt) {
    gen::List<std::int32_t> own;
    gen::List<std::int32_t>& l = prebuilt ? *prebuilt : own;
    if (!prebuilt) {
        for (std::int32_t v : values) l.Add(v);
    }
    std::int64_t sum = 0;
    switch (op) {
        case KitOp::Insert:
            return l.Count();
        case KitOp::Hit:
            for (std::int32_t i = 0; i < l.Count(); ++i) sum += l.Item(i);
            return sum;
        case KitOp::Miss:
            // The values are non-negative, so the whole list is searched and the answer is -1.
            // KitVectorRun turns its end iterator into -1 to match.
            return l.IndexOf(-1);
        case KitOp::Erase:
            while (l.Count() > 0) l.RemoveAt(l.Count() - 1);
            return l.Count();
        case KitOp::Iterate:
            l.ForEach([&](std::int32_t v) { sum += v; });
            return sum;
    }
    return 0;
}

// Mirrors KitListRun case by case. The two return values are compared directly, so a change to
// what one case returns has to be made in both.
std::int64_t KitVectorRun(KitOp op, const std::vector<std::int32_t>& values, std::vector<std::int32_t>* prebuilt) {
    std::vector<std::int32_t> own;
    std::vector<std::int32_t>& l = prebuilt ? *prebuilt : own;
    if (!prebuilt) {
        for (std::int32_t v : values) l.push_back(v);
    }
    std::int64_t sum = 0;
    switch (op) {
        case KitOp::Insert:
            return static_cast<std::int64_t>(l.size());
        case KitOp::Hit:
            for (std::size_t i = 0; i < l.size(); ++i) sum += l[i];
            return sum;
        case KitOp::Miss: {
            auto it = std::find(l.begin(), l.end(), -1);
            return it == l.end() ? -1 : it - l.begin();
        }
        case KitOp::Erase:
            while (!l.empty()) l.pop_back();
            return static_cast<std::int64_t>(l.size());
        case KitOp::Iterate:
            for (std::int32_t v : l) sum += v;
            return sum;
    }
    return 0;
}

std::int64_t KitQueueRun(KitOp op, const std::vector<std::int32_t>& values, gen::Queue<std::int32_t>* prebuilt) {
    gen::Queue<std::int32_t> own;
    gen::Queue<std::int32_t>& q = prebuilt ? *prebuilt : own;
    if (!prebuilt) {
        for (std::int32_t v : values) q.Enqueue(v);
    }
    std::int64_t sum = 0;
    switch (op) {
        case KitOp::Insert:
            return q.Count();
        case KitOp::Hit:
            // Looks up the value enqueued last, and the answer is 1 or 0 instead of a sum. values
            // must not be empty, since back() is undefined on an empty vector.
            return q.Contains(values.back()) ? 1 : 0;
        case KitOp::Miss:
            return q.Contains(-1) ? 1 : 0;
        case KitOp::Erase:
            while (q.Count() > 0) sum += q.Dequeue();
            return sum;
        case KitOp::Iterate:
            for (auto it = q.Begin(); it; it.Next()) sum += it.Value();
            return sum;
    }
    return 0;
}

// The reference for KitQueueRun. Its Hit case searches from the front for the last value, so
// std::find walks the full length before it succeeds.
std::int64_t KitDequeRun(KitOp op, const std::vector<std::int32_t>& values, std::deque<std::int32_t>* prebuilt) {
    std::deque<std::int32_t> own;
    std::deque<std::int32_t>& q = prebuilt ? *prebuilt : own;
    if (!prebuilt) {
        for (std::int32_t v : values) q.push_back(v);
    }
    std::int64_t sum = 0;
    switch (op) {
        case KitOp::Insert:
            return static_cast<std::int64_t>(q.size());
        case KitOp::Hit:
            return std::find(q.begin(), q.end(), values.back()) != q.end() ? 1 : 0;
        case KitOp::Miss:
            return std::find(q.begin(), q.end(), -1) != q.end() ? 1 : 0;
        case KitOp::Erase:
            while (!q.empty()) {
                // pop_front returns nothing, so the front is read first. Summing the removed
                // values, as the queue version does, shows that what came out matches what went
                // in, though not in which order.
                sum += q.front();
                q.pop_front();
            }
            return sum;
        case KitOp::Iterate:
            for (std::int32_t v : q) sum += v;
            return sum;
    }
    return 0;
}

// These overloads fill the shared container for read-only runs. They run outside the timed loop,
// so some copy in bulk while others append one by one without affecting the results.
void KitFillSequence(gen::List<std::int32_t>& l, const std::vector<std::int32_t>& v) {
    for (std::int32_t x : v) l.Add(x);
}
void KitFillSequence(std::vector<std::int32_t>& l, const std::vector<std::int32_t>& v) { l = v; }
void KitFillSequence(gen::Queue<std::int32_t>& q, const std::vector<std::int32_t>& v) {
    for (std::int32_t x : v) q.Enqueue(x);
}
void KitFillSequence(std::deque<std::int32_t>& q, const std::vector<std::int32_t>& v) { q.assign(v.begin(), v.end()); }

// Checks the contender against the reference on fresh containers, then times it; the read-only workloads
// time a container filled once.
template <class C, class Run>
void KitSequenceBench(benchmark::State& state, const char* name, KitOp op, std::size_t n, Run run,
                      std::int64_t reference) {
    const std::vector<std::int32_t>& values = KeysFor(n).hits;
    // The null pointer makes the run build its own container, so this check leaves nothing behind
    // for the timed part.
    KitGate(name, run(op, values, static_cast<C*>(nullptr)), reference);
    const bool fresh = op == KitOp::Insert || op == KitOp::Erase;
    // Stays empty for Insert and Erase, which receive null in the lambda below and fill a
    // container of their own on each pass.
    C built;
    if (!fresh) KitFillSequence(built, values);
    KitSequence(state, n, fresh, [&](bool timedFill) { return run(op, values, timedFill ? nullptr : &built); });
}


// ---- registration ------------------------------------------------------------------------------------------

const char* KitOpName(KitOp op) {
    switch (op) {
        case KitOp::Insert:
            return "insert";
        case KitOp::Hit:
            return "hit";
        case KitOp::Miss:
            return "miss";
        case KitOp::Erase:
            return "erase";
        case KitOp::Iterate:
            return "iterate";
    }
    return "?";
}

// Registers the five operations of one contender under names such as Dictionary/hit/kit/100.
// Nothing is measured here: keys are made and containers filled when the benchmark runs.
template <class Ref, class A>
void KitRegisterKeyed(const char* kind, const char* contender, std::size_t n) {
    for (KitOp op : {KitOp::Insert, KitOp::Hit, KitOp::Miss, KitOp::Erase, KitOp::Iterate}) {
        const std::string name = std::string(kind) + "/" + KitOpName(op) + "/" + contender + "/" + std::to_string(n);
        // name is captured by value because the lambda runs long after this loop has ended. The
        // c_str() passed on points into the lambda's own copy.
        benchmark::RegisterBenchmark(name.c_str(), [name, op, n](benchmark::State& s) {
            KitKeyed<Ref, A>(s, name.c_str(), op, n);
        });
    }
}

template <class C, class RefC, class Run, class RefRun>
void KitRegisterSequence(const char* kind, const char* contender, std::size_t n, Run run, RefRun refRun) {
    for (KitOp op : {KitOp::Insert, KitOp::Hit, KitOp::Miss, KitOp::Erase, KitOp::Iterate}) {
        const std::string name = std::string(kind) + "/" + KitOpName(op) + "/" + contender + "/" + std::to_string(n);
        benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& s) {
            // Computed when the benchmark runs and before its timed loop. RefC is given explicitly
            // so that the null pointer has the type refRun expects.
            const std::int64_t reference = refRun(op, KeysFor(n).hits, static_cast<RefC*>(nullptr));
            KitSequenceBench<C>(s, name.c_str(), op, n, run, reference);
        });
    }
}

void KitRegisterAll() {
    std::vector<std::size_t> sizes{100, 10000, 1000000};
    // Replaces the list before anything is registered, so the larger sizes do not exist in a smoke
    // run, whatever filter is given.
    if (std::getenv("CARDCLIENT_BENCH_SMOKE")) sizes = {100};
    using StdMap = KitStdMapAdapter<std::unordered_map<std::int32_t, std::int32_t>>;
    using AbslMap = KitStdMapAdapter<absl::flat_hash_map<std::int32_t, std::int32_t>>;
    for (std::size_t n : sizes) {
        KitRegisterKeyed<StdMap, KitDictAdapter>("Dictionary", "kit", n);
        // Here the reference is also the contender, so the check compares a container with itself.
        // The row is registered for its timing, which the kit and absl rows are read against.
        KitRegisterKeyed<StdMap, StdMap>("Dictionary", "std", n);
        KitRegisterKeyed<StdMap, AbslMap>("Dictionary", "absl", n);
        KitRegisterKeyed<KitStdSetAdapter, KitSetAdapter>("HashSet", "kit", n);
        KitRegisterKeyed<KitStdSetAdapter, KitStdSetAdapter>("HashSet", "std", n);
        KitRegisterKeyed<KitBoxedStdAdapter, KitHashtableAdapter>("Hashtable", "kit", n);
        KitRegisterKeyed<KitBoxedStdAdapter, KitBoxedStdAdapter>("Hashtable", "std", n);
        KitRegisterSequence<gen::List<std::int32_t>, std::vector<std::int32_t>>("List", "kit", n, KitListRun, KitVectorRun);
        KitRegisterSequence<std::vector<std::int32_t>, std::vector<std::int32_t>>("List", "std", n, KitVectorRun, KitVectorRun);
        KitRegisterSequence<gen::Queue<std::int32_t>, std::deque<std::int32_t>>("Queue", "kit", n, KitQueueRun, KitDequeRun);
        KitRegisterSequence<std::deque<std::int32_t>, std::deque<std::int32_t>>("Queue", "std", n, KitDequeRun, KitDequeRun);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Registration has to come before RunSpecifiedBenchmarks, which picks from the benchmarks
    // known at that moment.
    KitRegisterAll();
    benchmark::Initialize(&argc, argv);
    // Initialize removes the flags it understands from argv, so what is left over is a mistyped or
    // unknown option, and the program stops with status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
