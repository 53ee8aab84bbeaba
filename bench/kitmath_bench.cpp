// The kit's bit-level square roots against 1/std::sqrt and std::sqrt, and its integer bit utilities
// against std::popcount and std::bit_ceil. Before timing, the exact ones must agree with the standard
// library over the whole input set, and the approximate ones must stay within their stated error; a
// disagreement stops the program. CARDCLIENT_BENCH_SMOKE=1 keeps the sizes small.

#include <benchmark/benchmark.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "foundation/kit/MathLib.h"

namespace {

// Times MathLib's square roots and bit utilities against their standard counterparts over two
// fixed arrays of pseudo-random inputs. Each benchmark hands a small lambda to RunFloats or
// RunInts, which first runs Check over both arrays and then applies the lambda to one whole array
// per iteration. Check ends the program through Invalid on the first result outside its bound, so
// timings appear only for functions that passed. The arrays are built on first use and shared by
// all the benchmarks.
[[noreturn]] void Invalid(const std::string& what) {
    std::fprintf(stderr, "validity check failed: %s\n", what.c_str());
    std::abort();
}

// Only the variable's presence matters, so even a value of 0 selects 4096 inputs.
std::size_t Count() { return std::getenv("CARDCLIENT_BENCH_SMOKE") ? 4096 : 65536; }

const std::vector<float>& Floats() {
    static const std::vector<float> values = [] {
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> dist(1e-3f, 1e6f);
        std::vector<float> v(Count());
        for (float& f : v) f = dist(rng);
        return v;
    }();
    return values;
}

// Positive ints up to 2^30, where CeilPowerOfTwo and std::bit_ceil agree.
const std::vector<std::int32_t>& Ints() {
    // The upper bound is inclusive and is the largest usable one: 2^30 rounds up to itself, while
    // 2^30 + 1 would need 2^31, which does not fit an int32.
    static const std::vector<std::int32_t> values = [] {
        std::mt19937 rng(11);
        std::uniform_int_distribution<std::int32_t> dist(1, 1 << 30);
        std::vector<std::int32_t> v(Count());
        for (auto& i : v) i = dist(rng);
        return v;
    }();
    return values;
}

void Check() {
    for (float f : Floats()) {
        const float exact = 1.0f / std::sqrt(f);
        // The bounds are relative to the exact result. For f = 4 the inverse root is 0.5 and may
        // be off by 0.001; below, FastSqrt1 must fall within 1.996 to 2.004 and FastSqrt2 within
        // 1.86 to 2.14.
        if (std::fabs(MathLib::InvSqrt(f) - exact) > exact * 0.002f) Invalid("InvSqrt " + std::to_string(f));
        const float root = std::sqrt(f);
        if (std::fabs(MathLib::FastSqrt1(f) - root) > root * 0.002f) Invalid("FastSqrt1 " + std::to_string(f));
        // FastSqrt2 is coarse: halving the mantissa errs by up to about 6 %.
        if (std::fabs(MathLib::FastSqrt2(f) - root) > root * 0.07f) Invalid("FastSqrt2 " + std::to_string(f));
    }
    for (std::int32_t i : Ints()) {
        // std::popcount and std::bit_ceil accept only unsigned types. For 12 they give 2 and 16.
        const auto u = static_cast<std::uint32_t>(i);
        if (MathLib::BitCount(i) != std::popcount(u)) Invalid("BitCount " + std::to_string(i));
        if (static_cast<std::uint32_t>(MathLib::CeilPowerOfTwo(i)) != std::bit_ceil(u)) {
            Invalid("CeilPowerOfTwo " + std::to_string(i));
        }
    }
}

template <class F>
void RunFloats(benchmark::State& state, F f) {
    // Every lambda has its own type and so its own instantiation and flag: Check runs once per
    // benchmark, even when the library calls the function again to settle the iteration count.
    static const bool checked = (Check(), true);
    (void)checked;
    const auto& values = Floats();
    for (auto _ : state) {
        float sum = 0;
        for (float v : values) sum += f(v);
        // Using the sum keeps the compiler from dropping the calls that feed it.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}

template <class F>
void RunInts(benchmark::State& state, F f) {
    static const bool checked = (Check(), true);
    (void)checked;
    const auto& values = Ints();
    for (auto _ : state) {
        // Unsigned because the total of up to 65536 powers of two can pass 2^32; wrapping is well
        // defined here, where signed overflow would not be.
        std::uint32_t sum = 0;
        for (std::int32_t v : values) sum += static_cast<std::uint32_t>(f(v));
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}

// Passing a lambda rather than a function pointer lets the compiler inline the call into the loop,
// on the kit and standard sides alike.
void BM_InvSqrt(benchmark::State& s) { RunFloats(s, [](float v) { return MathLib::InvSqrt(v); }); }
void BM_StdInvSqrt(benchmark::State& s) { RunFloats(s, [](float v) { return 1.0f / std::sqrt(v); }); }
void BM_FastSqrt1(benchmark::State& s) { RunFloats(s, [](float v) { return MathLib::FastSqrt1(v); }); }
void BM_FastSqrt2(benchmark::State& s) { RunFloats(s, [](float v) { return MathLib::FastSqrt2(v); }); }
void BM_StdSqrt(benchmark::State& s) { RunFloats(s, [](float v) { return std::sqrt(v); }); }
void BM_BitCount(benchmark::State& s) { RunInts(s, [](std::int32_t v) { return MathLib::BitCount(v); }); }
void BM_StdPopcount(benchmark::State& s) {
    RunInts(s, [](std::int32_t v) { return std::popcount(static_cast<std::uint32_t>(v)); });
}
void BM_CeilPowerOfTwo(benchmark::State& s) { RunInts(s, [](std::int32_t v) { return MathLib::CeilPowerOfTwo(v); }); }
void BM_StdBitCeil(benchmark::State& s) {
    RunInts(s, [](std::int32_t v) { return std::bit_ceil(static_cast<std::uint32_t>(v)); });
}

BENCHMARK(BM_InvSqrt);
BENCHMARK(BM_StdInvSqrt);
BENCHMARK(BM_FastSqrt1);
BENCHMARK(BM_FastSqrt2);
BENCHMARK(BM_StdSqrt);
BENCHMARK(BM_BitCount);
BENCHMARK(BM_StdPopcount);
BENCHMARK(BM_CeilPowerOfTwo);
BENCHMARK(BM_StdBitCeil);

}  // namespace

BENCHMARK_MAIN();
