// The string hash generators against std::unordered_map with std::hash, the default string hash against
// std::hash<std::string_view>, and the cached view-volume sphere test against recomputing the planes for
// every sphere. Before timing, each pair is checked to give the same results (the same numbers, the same
// hashes as a reference over the UTF-16 form, the same visible count); a mismatch stops the program.
// CARDCLIENT_BENCH_SMOKE=1 keeps the sizes small.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "foundation/StringHashGen.h"
#include "foundation/Utf16.h"
#include "foundation/kit/MathLib.h"
#include "foundation/kit/StringHashGen.h"

namespace {

// Prints the reason and aborts at once, so a benchmark whose two sides disagree never reports a
// time. Being noreturn, it also lets callers go on without a return value of their own.
[[noreturn]] void HashMathInvalid(const std::string& what) {
    std::fprintf(stderr, "validity check failed: %s\n", what.c_str());
    std::abort();
}

// Only the presence of the variable counts, so setting it to 0 still selects the small sizes.
bool HashMathSmoke() { return std::getenv("CARDCLIENT_BENCH_SMOKE") != nullptr; }

// The low twenty bits, so numbers run from 0 to 1048575. The largest key set, 100000, fills under
// a tenth of that range.
constexpr std::uint32_t kGenMask = (1u << 20) - 1;

// Key-like texts: "brul_" words with a counter, as the language and table keys look.
const std::vector<std::string>& HashMathKeys(std::size_t n, bool misses = false) {
    // One cache for hits and one for misses, each by key count. References handed out stay valid
    // when another size is added, because unordered_map never moves its elements on a rehash.
    static std::unordered_map<std::size_t, std::vector<std::string>> made[2];
    auto& slot = made[misses ? 1 : 0][n];
    if (slot.empty()) {
        slot.reserve(n);
        // Multiplying the counter keeps the texts distinct while spreading their digits: i = 0, 1,
        // 2 give 0, 7919, 15838. The differing prefixes keep the two sets apart.
        for (std::size_t i = 0; i < n; ++i) slot.push_back((misses ? "miss_" : "brul_key_") + std::to_string(i * 7919));
    }
    return slot;
}

// --- GetValue over strings already given a number (hits) and over new strings (misses).

template <class Gen>
std::uint64_t FillAndSum(Gen& gen, const std::vector<std::string>& keys) {
    // The sum needs 64 bits: 100000 numbers near 1048575 add up to about 1.05e11, far past the
    // 32-bit limit of 4294967295.
    std::uint64_t sum = 0;
    for (const std::string& k : keys) {
        std::uint32_t v = 0;
        // The check stays inside the timed path, so its branch is part of the generator's measured
        // cost.
        if (!gen.GetValue(k, v)) HashMathInvalid("the generator ran out of numbers");
        sum += v;
    }
    return sum;
}

// The first FillAndSum hands out the numbers and the second must find the same ones. After that
// the timed loop meets only known strings, and the generator lives outside the loop so it keeps
// them.
template <class Gen>
void BM_GetValue_Hits(benchmark::State& state) {
    const auto& keys = HashMathKeys(static_cast<std::size_t>(state.range(0)));
    Gen gen(kGenMask);
    const std::uint64_t expected = FillAndSum(gen, keys);
    if (FillAndSum(gen, keys) != expected) HashMathInvalid("a hit changed its number");
    for (auto _ : state) benchmark::DoNotOptimize(FillAndSum(gen, keys));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void BM_GetValue_Hits_unordered_map(benchmark::State& state) {
    const auto& keys = HashMathKeys(static_cast<std::size_t>(state.range(0)));
    // The same numbers the generator gives, so the sums must agree.
    Common::StringHashGen gen(kGenMask);
    // Filled from the generator's own numbers rather than from a separate count, which is what
    // makes the two sums comparable.
    std::unordered_map<std::string, std::uint32_t> map;
    for (const std::string& k : keys) {
        std::uint32_t v = 0;
        gen.GetValue(k, v);
        map.emplace(k, v);
    }
    auto sumOf = [&] {
        std::uint64_t sum = 0;
        // The iterator is used without an end check because the loop above put in every key.
        for (const std::string& k : keys) sum += map.find(k)->second;
        return sum;
    };
    if (sumOf() != FillAndSum(gen, keys)) HashMathInvalid("unordered_map hits differ from the generator's");
    for (auto _ : state) benchmark::DoNotOptimize(sumOf());
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

// Unlike the hits, each timed round needs a fresh generator, since after one pass no string would
// be new. Its construction, growth and destruction are therefore part of the measured time, as
// they are for the map in the unordered_map variant.
template <class Gen>
void BM_GetValue_Misses(benchmark::State& state) {
    const auto& keys = HashMathKeys(static_cast<std::size_t>(state.range(0)), true);
    {
        // This generator serves the check alone and is gone before timing starts. The pass after
        // FillAndSum asks for each string again and looks at every number singly, which the sum
        // can't do.
        Gen gen(kGenMask);
        FillAndSum(gen, keys);
        std::uint32_t v = 0;
        for (const std::string& k : keys) {
            if (!gen.GetValue(k, v) || v > kGenMask) HashMathInvalid("a new string got no masked number");
        }
    }
    for (auto _ : state) {
        Gen gen(kGenMask);
        benchmark::DoNotOptimize(FillAndSum(gen, keys));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

// The obvious stand-in: a map from each new string to its masked std::hash, without collision probing.
void BM_GetValue_Misses_unordered_map(benchmark::State& state) {
    const auto& keys = HashMathKeys(static_cast<std::size_t>(state.range(0)), true);
    const std::hash<std::string> hasher;
    // Builds and drops a whole map per call, to match the generator made anew each round.
    // Returning the size gives DoNotOptimize a result that depends on the inserts.
    auto fill = [&] {
        std::unordered_map<std::string, std::uint32_t> map;
        for (const std::string& k : keys) map.try_emplace(k, static_cast<std::uint32_t>(hasher(k)) & kGenMask);
        return map.size();
    };
    // The keys are distinct, so a smaller size would mean an insert was lost. Two keys may still
    // share a masked value, as nothing here compares the values.
    if (fill() != keys.size()) HashMathInvalid("unordered_map lost a key");
    for (auto _ : state) benchmark::DoNotOptimize(fill());
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

// --- The default hash against std::hash over 1024 texts of one length.

const std::vector<std::string>& HashMathTexts(std::size_t length, bool utf8) {
    static std::unordered_map<std::size_t, std::vector<std::string>> made[2];
    auto& slot = made[utf8 ? 1 : 0][length];
    if (slot.empty()) {
        // The fixed seed gives the same texts on each run of a build, so timings of separate runs
        // cover the same input.
        std::mt19937 rng(41);
        std::uniform_int_distribution<int> letter('a', 'z');
        for (int i = 0; i < 1024; ++i) {
            std::string s;
            while (s.size() < length) {
                // The room test keeps each text at exactly the wanted byte length: at 7 of 8 bytes
                // a two-byte letter would make 9, so a plain letter goes in instead. For plain
                // texts the test on utf8 fails first and no random number is drawn.
                if (utf8 && s.size() + 2 <= length && rng() % 4 == 0) {
                    s += "\xC3\xA9";  // two bytes, one UTF-16 unit
                } else {
                    s += static_cast<char>(letter(rng));
                }
            }
            slot.push_back(std::move(s));
        }
    }
    return slot;
}

// A rolling hash modulo 2^32, where unsigned wraparound is intended. An empty text gives 0; "a",
// unit 97, gives 97 * 131925805 = 12796803085, which wraps to 4206868493.
std::uint32_t ReferenceUtf16Hash(const std::string& s) {
    std::uint32_t h = 0;
    for (char16_t unit : utf16::FromUtf8(s)) h = h * 399283u + static_cast<std::uint32_t>(unit) * 131925805u;
    return h;
}

// Both generators' hashes are checked against the reference, but only the one in Common is timed.
void BM_DefaultHashString(benchmark::State& state) {
    const auto& texts = HashMathTexts(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
    for (const std::string& t : texts) {
        if (Common::StringHashGen::DefaultHashString(t) != ReferenceUtf16Hash(t) ||
            StringHashGen::DefaultHashString(t) != ReferenceUtf16Hash(t)) {
            HashMathInvalid("DefaultHashString differs from the reference over UTF-16 units");
        }
    }
    for (auto _ : state) {
        std::uint32_t sum = 0;
        for (const std::string& t : texts) sum += Common::StringHashGen::DefaultHashString(t);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 1024);
    // Counts UTF-8 input bytes, not UTF-16 units, so throughput compares directly with std::hash.
    // Length 8 makes 8192 bytes a round.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 1024 * state.range(0));
}

// Nothing is compared here, since std::hash promises no particular values.
void BM_StdHashStringView(benchmark::State& state) {
    const auto& texts = HashMathTexts(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
    const std::hash<std::string_view> hasher;
    for (auto _ : state) {
        std::size_t sum = 0;
        for (const std::string& t : texts) sum += hasher(std::string_view(t));
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 1024);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 1024 * state.range(0));
}

// --- Spheres against the main camera's view volume in one frame.

struct HashMathScene {
    // Created by its initializer, so the runtime exists before the constructor body makes scene
    // objects. As the first member it is also destroyed last.
    std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>();
    engine::Camera* camera = nullptr;
    std::vector<engine::Vector3> centres;

    HashMathScene() {
        engine::SceneObject* o = engine::SceneObject::Create("BenchCamera");
        o->SetTag("MainCamera");
        o->GetTransform()->SetPosition({0, 1, -10});
        camera = o->AddComponent<engine::Camera>();
        camera->SetAspect(16.0f / 9.0f);
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> spread(-40.0f, 40.0f);
        // Centres span -40 to 40 in x, -20 to 20 in y and 0 to 80 in z, seen from z = -10. The
        // wide spread is there to leave some spheres outside the view.
        for (int i = 0; i < 10000; ++i) centres.emplace_back(spread(rng), spread(rng) * 0.5f, spread(rng) + 40.0f);
    }
};

// Built on first use and shared by both sphere benchmarks, so they test the same centres and a run
// without them starts no runtime.
HashMathScene& Scene() {
    static HashMathScene scene;
    return scene;
}

// Passes no planes or camera, relying on what MathLib holds for the current frame. Nothing here
// steps the runtime, so all calls fall in one frame.
int CountCached(const HashMathScene& s) {
    int visible = 0;
    for (const auto& c : s.centres) visible += MathLib::TestSphereWithCameraFustrum(c, 0.5f) ? 1 : 0;
    return visible;
}

// The planes are worked out inside the loop on purpose, camera lookup included: that repeated work
// is what the cached variant saves.
int CountRecomputed(const HashMathScene& s) {
    int visible = 0;
    std::array<MathLib::GPlane, 6> planes;
    for (const auto& c : s.centres) {
        MathLib::_GetCameraFustrumPlanes(planes, *engine::Camera::Main(), MathLib::FustrumPlaneMask::All);
        visible += MathLib::TestSphereWithPlanes(planes, c, 0.5f) ? 1 : 0;
    }
    return visible;
}

void BM_Spheres_CachedPlanes(benchmark::State& state) {
    HashMathScene& s = Scene();
    const int expected = CountRecomputed(s);
    if (CountCached(s) != expected) HashMathInvalid("the cached planes see other spheres");
    // If all or none of the 10000 spheres were visible, a test that gives one fixed answer would
    // pass the comparison above.
    if (expected == 0 || expected == static_cast<int>(s.centres.size())) HashMathInvalid("a one-sided scene");
    for (auto _ : state) benchmark::DoNotOptimize(CountCached(s));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 10000);
}

void BM_Spheres_RecomputedPlanes(benchmark::State& state) {
    HashMathScene& s = Scene();
    for (auto _ : state) benchmark::DoNotOptimize(CountRecomputed(s));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 10000);
}

// Apply runs this while the benchmarks are being registered, before main, so the variable has to
// be set before the program starts.
void HashMathSizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000);
    if (!HashMathSmoke()) b->Arg(100000);
}

BENCHMARK(BM_GetValue_Hits<Common::StringHashGen>)->Name("GetValue_Hits/kit")->Apply(HashMathSizes);
BENCHMARK(BM_GetValue_Hits<StringHashGen>)->Name("GetValue_Hits/game")->Apply(HashMathSizes);
BENCHMARK(BM_GetValue_Hits_unordered_map)->Name("GetValue_Hits/unordered_map")->Apply(HashMathSizes);
BENCHMARK(BM_GetValue_Misses<Common::StringHashGen>)->Name("GetValue_Misses/kit")->Apply(HashMathSizes);
BENCHMARK(BM_GetValue_Misses<StringHashGen>)->Name("GetValue_Misses/game")->Apply(HashMathSizes);
BENCHMARK(BM_GetValue_Misses_unordered_map)->Name("GetValue_Misses/unordered_map")->Apply(HashMathSizes);
// The product gives four runs: lengths 8 and 64, each with plain and with mixed two-byte text.
BENCHMARK(BM_DefaultHashString)
    ->Name("Hash/DefaultHashString")
    ->ArgsProduct({{8, 64}, {0, 1}})
    ->ArgNames({"len", "utf8"});
BENCHMARK(BM_StdHashStringView)
    ->Name("Hash/std_hash_string_view")
    ->ArgsProduct({{8, 64}, {0, 1}})
    ->ArgNames({"len", "utf8"});
// No argument is given, as the scene has a fixed 10000 spheres.
BENCHMARK(BM_Spheres_CachedPlanes)->Name("Spheres10k/cached_per_frame");
BENCHMARK(BM_Spheres_RecomputedPlanes)->Name("Spheres10k/recomputed_per_call");

}  // namespace

BENCHMARK_MAIN();
