// Allocations and memory of Map<K,V> against std::unordered_map and absl::flat_hash_map: W1 allocations
// per pair (default and pre-sized), W5 allocations per operation of remove/insert churn, W11 bytes per pair
// and the peak during the last growth. Global operator new and delete are replaced by counting versions.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "hashmap_adapters.h"
#include "hashmap_harness.h"
#include "hashmap_keysets.h"

namespace hmcount {

// The counters are initialized with constants, so they are ready for allocations made by other
// static objects before main. Byte counts cover the requested sizes only, without the header.
std::atomic<std::int64_t> allocations{0};
std::atomic<std::int64_t> liveBytes{0};
std::atomic<std::int64_t> peakBytes{0};

// Each block carries its size in front, so delete knows what it frees.
constexpr std::size_t kHeader = alignof(std::max_align_t);

// A request for 40 bytes with a 16-byte header takes 56 from malloc, records 40 in front and
// returns the address 16 bytes in. A header as large as the strictest basic alignment keeps that
// address aligned.
void* Allocate(std::size_t size) {
    void* raw = std::malloc(size + kHeader);
    if (!raw) throw std::bad_alloc();
    *static_cast<std::size_t*>(raw) = size;
    allocations.fetch_add(1, std::memory_order_relaxed);
    // fetch_add returns the value before the addition, so the size is added again to get the live
    // total including this block.
    const std::int64_t live = liveBytes.fetch_add(static_cast<std::int64_t>(size), std::memory_order_relaxed) +
                              static_cast<std::int64_t>(size);
    std::int64_t peak = peakBytes.load(std::memory_order_relaxed);
    // A failed exchange reloads peak, so the loop retries only while this total is still the
    // higher one. Another thread's larger peak is never lowered.
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
    return static_cast<char*>(raw) + kHeader;
}

// Deleting null must do nothing. For other pointers the size is read from the header before free
// gives the block back.
void Release(void* p) noexcept {
    if (!p) return;
    void* raw = static_cast<char*>(p) - kHeader;
    liveBytes.fetch_sub(static_cast<std::int64_t>(*static_cast<std::size_t*>(raw)), std::memory_order_relaxed);
    std::free(raw);
}

}  // namespace hmcount

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

// The library's nothrow forms forward to these by default, so they are counted too. Each delete
// below must go through Release, since free needs the address in front of the header.
void* operator new(std::size_t size) { return hmcount::Allocate(size); }
void* operator new[](std::size_t size) { return hmcount::Allocate(size); }
void operator delete(void* p) noexcept { hmcount::Release(p); }
void operator delete[](void* p) noexcept { hmcount::Release(p); }
// The size passed in is ignored, because the header already holds it.
void operator delete(void* p, std::size_t) noexcept { hmcount::Release(p); }
void operator delete[](void* p, std::size_t) noexcept { hmcount::Release(p); }

namespace hmbench {
namespace {


// Gives names such as W1_allocs/std_lf09, then the key kind, then the pair count, so a name filter
// can pick a workload or a contender.
std::string Name(const char* workload, const char* contender, KeyKind kind, std::size_t n) {
    return std::string(workload) + "/" + contender + "/" + KindName(kind) + "/" + std::to_string(n);
}

// W1: allocations per pair while building.
template <class A, class K>
void W1Allocations(benchmark::State& state, KeyKind kind, std::size_t n, bool presized) {
    // Keys and values are fetched before the first reading, so building them doesn't count.
    const auto& ks = Keys<K>(kind, n);
    const auto& vs = Values<std::int32_t>(n);
    std::int64_t allocs = 0;
    std::int64_t size = 0;
    for (auto _ : state) {
        const std::int64_t before = hmcount::allocations.load();
        // The chosen constructor builds the map in place, with no temporary to move from.
        A a = presized ? A(n) : A();
        for (std::size_t i = 0; i < n; ++i) a.Insert(ks.keys[i], vs[i]);
        // Assigned, not added up, so the result is that of the last round. With std::unordered_map
        // it is at least 1, as each pair gets its own node.
        allocs = hmcount::allocations.load() - before;
        size = static_cast<std::int64_t>(a.Size());
    }
    Gate(size, static_cast<std::int64_t>(n));
    state.counters["allocs_per_pair"] = static_cast<double>(allocs) / static_cast<double>(n);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(n));
}

// W5: allocations per remove-or-insert at steady size.
template <class A, class K>
void W5Allocations(benchmark::State& state, KeyKind kind, std::size_t n) {
    const auto& ks = Keys<K>(kind, n);
    const auto& vs = Values<std::int32_t>(n);
    A a;
    // Filled before the loop, so growth to n pairs stays out of the count.
    for (std::size_t i = 0; i < n; ++i) a.Insert(ks.keys[i], vs[i]);
    std::int64_t allocs = 0;
    std::int64_t ops = 0;
    for (auto _ : state) {
        const std::int64_t before = hmcount::allocations.load();
        for (std::size_t i = 0; i < n; ++i) {
            // Removing and putting back the same key returns the map to n pairs after each step. A
            // map that frees and makes one node per pair shows 0.5 allocations per operation.
            a.Erase(ks.keys[i]);
            a.Insert(ks.keys[i], vs[i]);
        }
        allocs += hmcount::allocations.load() - before;
        // Each round is n removals and n inserts, so 1000 pairs make 2000 operations.
        ops += static_cast<std::int64_t>(2 * n);
    }
    Gate(static_cast<std::int64_t>(a.Size()), static_cast<std::int64_t>(n));
    state.counters["allocs_per_op"] = static_cast<double>(allocs) / static_cast<double>(ops);
    state.SetItemsProcessed(ops);
}

// W11: bytes held per pair once built, and the peak while building (the last growth holds the old and the
// new arrays at once), per pair.
template <class A, class V>
void W11Memory(benchmark::State& state, std::size_t n) {
    const auto& ks = Keys<std::int32_t>(KeyKind::Dense32, n);
    // For shared_ptr values the rows exist before the base reading. Inserting copies only the
    // pointer, so row memory isn't charged to the map.
    const auto& vs = Values<V>(n);
    double held = 0;
    double peak = 0;
    std::int64_t size = 0;
    for (auto _ : state) {
        const std::int64_t base = hmcount::liveBytes.load();
        // Without this reset the peak would still hold the high mark of earlier rounds or other
        // benchmarks.
        hmcount::peakBytes.store(base);
        // Placed on the heap so that the map object itself counts in the bytes held.
        auto a = std::make_unique<A>();
        for (std::size_t i = 0; i < n; ++i) a->Insert(ks.keys[i], vs[i]);
        // Read while the map is alive, relative to the base. With 1000 pairs, a base of 5000,
        // 21000 live and a peak of 29000 mean 16 bytes held and 24 at the peak per pair.
        held = static_cast<double>(hmcount::liveBytes.load() - base);
        peak = static_cast<double>(hmcount::peakBytes.load() - base);
        size = static_cast<std::int64_t>(a->Size());
    }
    Gate(size, static_cast<std::int64_t>(n));
    state.counters["bytes_per_pair"] = held / static_cast<double>(n);
    state.counters["peak_bytes_per_pair"] = peak / static_cast<double>(n);
}

// Registers 45 benchmarks per size: three workloads for two integer key kinds and five contenders
// make 30, and the three single-kind groups add 5 each.
void RegisterAll() {
    const auto sizes = Sizes();
    for (std::int64_t size : sizes) {
        const auto n = static_cast<std::size_t>(size);
        for (KeyKind kind : {KeyKind::Dense32, KeyKind::Uniform32}) {
            ForEachContender<std::int32_t, std::int32_t>([&]<class A>() {
                Reg(Name("W1_allocs", A::Name, kind, n),
                    [=](benchmark::State& s) { W1Allocations<A, std::int32_t>(s, kind, n, false); });
                Reg(Name("W1_allocs_presized", A::Name, kind, n),
                    [=](benchmark::State& s) { W1Allocations<A, std::int32_t>(s, kind, n, true); });
                Reg(Name("W5_churn_allocs", A::Name, kind, n),
                    [=](benchmark::State& s) { W5Allocations<A, std::int32_t>(s, kind, n); });
            });
        }
        ForEachContender<std::string, std::int32_t>([&]<class A>() {
            Reg(Name("W5_churn_allocs", A::Name, KeyKind::LangText, n),
                [=](benchmark::State& s) { W5Allocations<A, std::string>(s, KeyKind::LangText, n); });
        });
        ForEachContender<std::int32_t, std::int32_t>([&]<class A>() {
            Reg(Name("W11_memory_int32", A::Name, KeyKind::Dense32, n),
                [=](benchmark::State& s) { W11Memory<A, std::int32_t>(s, n); });
        });
        ForEachContender<std::int32_t, std::shared_ptr<Row>>([&]<class A>() {
            Reg(Name("W11_memory_rowptr", A::Name, KeyKind::Dense32, n),
                [=](benchmark::State& s) { W11Memory<A, std::shared_ptr<Row>>(s, n); });
        });
    }
}

}  // namespace
}  // namespace hmbench

int main(int argc, char** argv) {
    // Registration has to come before the run, which picks from the benchmarks known by then. An
    // unknown argument ends the program with 1 before anything is measured.
    hmbench::RegisterAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
