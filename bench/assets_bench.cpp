// The asset layer's hot paths against the obvious standard containers in the same run: cache hits by path,
// the walk over pending loads, and pooled play requests (allocations per play after warm-up).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <string>
#include <unordered_map>
#include <vector>

#include "AllocationCounter.h"
#include "assets/audio/AudioPlayer.h"
#include "assets/loading/AssetBundleManifest.h"
#include "assets/loading/AssetCache.h"
#include "assets/loading/AsyncOperationMgr.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/runtime/Runtime.h"

namespace {

// A thousand distinct keys, icon_0 to icon_999, shared by both lookup benchmarks so that they
// search for the same strings.
std::vector<std::string> BenchPaths() {
    std::vector<std::string> paths;
    for (int i = 0; i < 1000; ++i) paths.push_back("Sprites/UI/Bench/icon_" + std::to_string(i));
    return paths;
}

void BM_AssetCacheHits(benchmark::State& state) {
    // Declared first and so destroyed last: the cache below goes away while the runtime still
    // exists.
    engine::Runtime runtime;
    const auto paths = BenchPaths();
    for (const auto& p : paths) engine::AssetCatalog::Current().Register(std::make_shared<engine::Sprite>(p));
    AssetCache cache;
    cache.Initialize();
    // An untimed pass that asks for each path once, so the timed loop only repeats requests the
    // cache has already answered.
    for (const auto& p : paths) cache.GetAsset(p, engine::AssetKind::Sprite, ResourceLoadFlag::Reference);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.GetAsset(paths[i], engine::AssetKind::Sprite, ResourceLoadFlag::Reference));
        // Steps through all the paths and wraps from 999 to 0, so successive lookups never ask for
        // the same key twice running.
        i = (i + 1) % paths.size();
    }
}
BENCHMARK(BM_AssetCacheHits);

void BM_UnorderedMapHits(benchmark::State& state) {
    const auto paths = BenchPaths();
    std::unordered_map<std::string, std::shared_ptr<engine::Asset>> map;
    for (const auto& p : paths) map[p] = std::make_shared<engine::Sprite>(p);
    std::size_t i = 0;
    for (auto _ : state) {
        // The result is used without a test against end(): the map was filled from this same list,
        // so every find succeeds.
        auto it = map.find(paths[i]);
        benchmark::DoNotOptimize(it->second);
        i = (i + 1) % paths.size();
    }
}
BENCHMARK(BM_UnorderedMapHits);

class BenchOp : public engine::AsyncOp {};

// Pending operations that never finish: the walk's cost per update.
void BM_AsyncOperationMgrUpdate(benchmark::State& state) {
    // The manager is one shared instance and the library may call this function several times
    // while it settles the iteration count, so Uninitialize runs before the operations are added
    // and again after the loop.
    auto mgr = AsyncOperationMgr::sharedInstance();
    mgr->Uninitialize();
    std::vector<std::shared_ptr<BenchOp>> ops;
    for (int i = 0; i < state.range(0); ++i) {
        ops.push_back(std::make_shared<BenchOp>());
        mgr->Add(ops.back(), [](const std::shared_ptr<engine::AsyncOp>&, const std::any&) {});
    }
    // One iteration is a whole walk over state.range(0) operations, so the reported time is per
    // update, not per operation.
    for (auto _ : state) mgr->Update();
    mgr->Uninitialize();
}
BENCHMARK(BM_AsyncOperationMgrUpdate)->Arg(10)->Arg(1000);

// The plain counterpart of the manager's update: one pass calls back finished items and closes the
// gaps they leave, keeping the order.
void BM_VectorSweep(benchmark::State& state) {
    std::vector<AsyncOperationItem> items;
    std::vector<std::shared_ptr<BenchOp>> ops;
    for (int i = 0; i < state.range(0); ++i) {
        ops.push_back(std::make_shared<BenchOp>());
        items.push_back({ops.back(), [](const std::shared_ptr<engine::AsyncOp>&, const std::any&) {}, {}});
    }
    for (auto _ : state) {
        // The next slot to fill, never ahead of i. With A done and B and C pending, A is called
        // back, B moves to slot 0, C to slot 1, and the resize cuts the list to 2. Here nothing
        // finishes, so kept equals i throughout and no item moves.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].Async->IsDone()) {
                items[i].CallBack(items[i].Async, items[i].UserData);
            } else {
                // The test avoids moving an item onto itself, after which its members' values
                // would not be guaranteed.
                if (kept != i) items[kept] = std::move(items[i]);
                ++kept;
            }
        }
        items.resize(kept);
        benchmark::DoNotOptimize(items.data());
    }
}
BENCHMARK(BM_VectorSweep)->Arg(10)->Arg(1000);

// Twelve requests in flight, taken from the pool and handed back: after warm-up no allocation per play.
void BM_PooledPlayRequests(benchmark::State& state) {
    AudioPlayParamFactory factory;
    std::vector<AudioPlayParam*> inFlight;
    inFlight.reserve(12);
    // All twelve are taken before the first is freed, so the factory has to supply twelve separate
    // requests. The timed loop then has just one out at a time.
    for (int i = 0; i < 12; ++i) inFlight.push_back(factory.New());
    for (AudioPlayParam* p : inFlight) p->Free();
    inFlight.clear();
    const std::string name = "Sound/UI/Click";
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::Allocations();
        AudioPlayParam* p = factory.New();
        p->SetName(name);
        p->SetTargetType(AudioTypeCode::UI);
        benchmark::DoNotOptimize(p->FilePath());
        p->Free();
        allocations += bench::Allocations() - before;
    }
    // kAvgIterations divides the sum by the iteration count: 2000 allocations over 1000 plays
    // would show as 2.
    state.counters["allocs_per_play"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PooledPlayRequests);

struct PlayRecord {
    std::string name;
    AudioTypeCode type = AudioTypeCode::None;
    float volume = 1;
};

void BM_VectorPlayRecords(benchmark::State& state) {
    std::vector<PlayRecord> records;
    // Reserved before the loop, where the size only goes from 0 to 1 and back, so push_back never
    // has to grow the storage.
    records.reserve(16);
    // At 14 characters the name fits the 15 that libstdc++ stores inside the string object, so
    // copying it into a record takes no heap memory there.
    const std::string name = "Sound/UI/Click";
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::Allocations();
        records.push_back(PlayRecord{name, AudioTypeCode::UI, 1});
        benchmark::DoNotOptimize(records.back());
        records.pop_back();
        allocations += bench::Allocations() - before;
    }
    state.counters["allocs_per_play"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_VectorPlayRecords);

// A bundle tool's info.bin: n asset entries in 500 bundles, each bundle with two dependencies.
std::string ManifestFile(int n) {
    std::string out;
    // Writes four bytes, lowest first: 1000 becomes E8 03 00 00.
    auto i32 = [&](std::int32_t v) {
        for (int b = 0; b < 4; ++b) out.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * b)) & 0xFF));
    };
    // Writes the length in groups of 7 bits, lowest first, with the high bit set while more
    // follow, then the characters. A length of 200 becomes C8 01; an empty string still writes one
    // zero byte.
    auto str = [&](const std::string& s) {
        auto n7 = static_cast<std::uint32_t>(s.size());
        do {
            const auto low = static_cast<unsigned char>(n7 & 0x7F);
            n7 >>= 7;
            out.push_back(static_cast<char>(n7 ? (low | 0x80) : low));
        } while (n7);
        out += s;
    };
    constexpr int kBundles = 500;
    i32(n);
    for (int i = 0; i < n; ++i) {
        // The number in the icon name keeps every path unique while folders and bundles repeat:
        // entry 600 lies in Bench18 and belongs to ui/form_100.
        str("Assets/Resources/GameUI/Form/Bench" + std::to_string(i % 97) + "/Icon_" + std::to_string(i) + ".png");
        str("ui/form_" + std::to_string(i % kBundles));
    }
    i32(kBundles);
    for (int b = 0; b < kBundles; ++b) {
        str("ui/form_" + std::to_string(b));
        i32(2);
        str("ui/common");
        str("fonts/base");
    }
    return out;
}

// Only the variable's presence counts, not its value. Both sizes are multiples of the 500 bundles,
// giving 2 or 100 entries each.
int ManifestEntries() { return std::getenv("CARDCLIENT_BENCH_SMOKE") ? 1000 : 50000; }

void BM_ManifestRead(benchmark::State& state) {
    const std::string bytes = ManifestFile(ManifestEntries());
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::Allocations();
        // Built anew in each iteration, so every read starts from an empty manifest; its
        // destruction is part of the timed work.
        AssetBundleManifest manifest;
        if (!manifest.Read(bytes)) state.SkipWithError("the manifest did not read to its end");
        benchmark::DoNotOptimize(manifest.AssetCount());
        allocations += bench::Allocations() - before;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ManifestRead);

// The floor: the same bytes walked in order, each string copied out, nothing kept or checked.
void BM_ManifestPlainSequentialRead(benchmark::State& state) {
    const std::string bytes = ManifestFile(ManifestEntries());
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::Allocations();
        std::size_t pos = 0;
        std::size_t total = 0;
        auto i32 = [&] {
            std::uint32_t v = 0;
            // The step through unsigned char keeps a byte such as E8 from being sign-extended over
            // the higher bits.
            for (int b = 0; b < 4; ++b) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[pos + b])) << (8 * b);
            pos += 4;
            return static_cast<std::int32_t>(v);
        };
        // Undoes the writer's length groups: C8 01 gives 72 + (1 << 7) = 200. Nothing stops it at
        // the end of the buffer, so it relies on input from ManifestFile.
        auto str = [&] {
            std::uint32_t n = 0;
            for (int shift = 0;; shift += 7) {
                const auto c = static_cast<unsigned char>(bytes[pos++]);
                n |= static_cast<std::uint32_t>(c & 0x7F) << shift;
                if (!(c & 0x80)) break;
            }
            std::string s(bytes.data() + pos, n);
            pos += n;
            total += s.size();
        };
        // The reads must follow the writer's order exactly, since the format has no markers: entry
        // count, path and bundle pairs, bundle count, then each bundle's name, dependency count
        // and dependencies.
        const std::int32_t n = i32();
        for (std::int32_t i = 0; i < n; ++i) {
            str();
            str();
        }
        const std::int32_t m = i32();
        for (std::int32_t i = 0; i < m; ++i) {
            str();
            const std::int32_t k = i32();
            for (std::int32_t j = 0; j < k; ++j) str();
        }
        benchmark::DoNotOptimize(total);
        allocations += bench::Allocations() - before;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ManifestPlainSequentialRead);

}  // namespace

BENCHMARK_MAIN();
