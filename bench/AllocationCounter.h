#pragma once

// Counts heap allocations in a benchmark binary, so a benchmark can report allocations per iteration.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<std::size_t> g_allocations{0};
}  // namespace bench

#if defined(__GNUC__) && !defined(__clang__)
// These replace the global allocation functions, so malloc and free do pair up.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

// One definition per binary: include this header from exactly one source of the benchmark.
void* operator new(std::size_t size) {
    bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
