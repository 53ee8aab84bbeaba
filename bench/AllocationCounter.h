#pragma once

// Counts heap allocations in a benchmark binary, so a benchmark can report allocations per iteration.
// Every form of the global operator new is counted (plain and array, nothrow, aligned). A benchmark that
// asserts zero also counts the C allocator: it defines CARDCLIENT_BENCH_COUNT_MALLOC before including this
// header, which interposes malloc, calloc, realloc and the aligned forms over glibc's own (__libc_*), so an
// allocation made by a C library or by the standard library's C calls is seen too.
//
// One definition per binary: include this header from exactly one source of the benchmark.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<std::size_t> g_allocations{0};
// The allocations of the calling thread alone: a frame's own, where the process also runs background
// threads (the log writer, asset loads) that may allocate while the frame is timed.
inline thread_local std::size_t t_allocations = 0;
inline std::size_t Allocations() { return g_allocations.load(std::memory_order_relaxed); }
inline std::size_t ThreadAllocations() { return t_allocations; }
}  // namespace bench

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define CARDCLIENT_BENCH_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define CARDCLIENT_BENCH_SANITIZED 1
#endif
#endif

extern "C" {
// glibc's allocator under its own names: what the interposed C functions and operator new call.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);
}

namespace bench::detail {
inline void CountAllocation() {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    ++t_allocations;
}

inline void* CountedNew(std::size_t size) {
    CountAllocation();
    if (void* p = __libc_malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
inline void* CountedNew(std::size_t size, std::align_val_t align) {
    CountAllocation();
    if (void* p = __libc_memalign(static_cast<std::size_t>(align), size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace bench::detail

#if defined(__GNUC__) && !defined(__clang__)
// These replace the global allocation functions, so malloc and free do pair up.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) { return bench::detail::CountedNew(size); }
void* operator new[](std::size_t size) { return bench::detail::CountedNew(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return bench::detail::CountedNew(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return bench::detail::CountedNew(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align) { return bench::detail::CountedNew(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return bench::detail::CountedNew(size, align); }
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    try {
        return bench::detail::CountedNew(size, align);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    try {
        return bench::detail::CountedNew(size, align);
    } catch (...) {
        return nullptr;
    }
}

void operator delete(void* p) noexcept { __libc_free(p); }
void operator delete[](void* p) noexcept { __libc_free(p); }
void operator delete(void* p, std::size_t) noexcept { __libc_free(p); }
void operator delete[](void* p, std::size_t) noexcept { __libc_free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { __libc_free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { __libc_free(p); }
void operator delete(void* p, std::align_val_t) noexcept { __libc_free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { __libc_free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { __libc_free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { __libc_free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { __libc_free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { __libc_free(p); }

#if defined(CARDCLIENT_BENCH_COUNT_MALLOC) && !defined(CARDCLIENT_BENCH_SANITIZED)
// The C allocator, counted and passed on to glibc (which supports replacing these in the executable).
extern "C" {
void* malloc(std::size_t size) noexcept {
    bench::detail::CountAllocation();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    bench::detail::CountAllocation();
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) noexcept {
    bench::detail::CountAllocation();
    return __libc_realloc(p, size);
}
void free(void* p) noexcept { __libc_free(p); }
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    bench::detail::CountAllocation();
    return __libc_memalign(alignment, size);
}
void* memalign(std::size_t alignment, std::size_t size) noexcept {
    bench::detail::CountAllocation();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    bench::detail::CountAllocation();
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return 22;  // EINVAL
    void* p = __libc_memalign(alignment, size);
    if (!p && size != 0) return 12;  // ENOMEM
    *out = p;
    return 0;
}
}
#endif
