#pragma once

// What both map benchmark binaries share: the running benchmark's name, registration that records it, the
// validity gate and the cached value vectors.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "hashmap_keysets.h"

namespace hmbench {

// The name of the benchmark being run, for the gate's report.
inline std::string& Current() {
    static std::string name;
    return name;
}

// Registers a benchmark that records its name before it runs.
template <class F>
benchmark::internal::Benchmark* Reg(const std::string& name, F f) {
    return benchmark::RegisterBenchmark(name.c_str(), [name, f](benchmark::State& s) {
        Current() = name;
        f(s);
    });
}

// Aborts the run when a contender's result differs from the reference.
inline void Gate(std::int64_t got, std::int64_t expected) {
    if (got != expected) {
        std::fprintf(stderr, "validity gate failed: %s gave %lld, the reference %lld\n", Current().c_str(),
                     static_cast<long long>(got), static_cast<long long>(expected));
        std::abort();
    }
}

template <class V>
const std::vector<V>& Values(std::size_t n) {
    static std::map<std::size_t, std::vector<V>> cache;
    auto& v = cache[n];
    if (v.empty()) {
        for (std::size_t i = 0; i < n; ++i) v.push_back(MakeValue<V>(i));
    }
    return v;
}

}  // namespace hmbench
