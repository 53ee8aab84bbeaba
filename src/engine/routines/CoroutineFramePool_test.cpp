/*
 * Tests the frame pool first through direct calls and then through generators that take their
 * frames from it. The direct tests cover size classes, reuse order, refusal of large requests,
 * chunk growth and the allocator adapter. The generator tests read Outstanding and Allocations
 * around scopes: the first tells whether frames came back, the second whether the pool was used at
 * all. Frames are made, resumed and destroyed under different scopes to show that the origin
 * decides where a frame returns.
 */
#include "engine/routines/CoroutineFramePool.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/routines/Generator.h"

namespace engine {
namespace CoroutineFramePool_test {

bool Aligned(const void* p, std::size_t alignment) {
    return reinterpret_cast<std::uintptr_t>(p) % alignment == 0;
}

// ---- The pool on its own ----

TEST(CoroutineFramePool, BlocksAreAlignedDistinctAndReusedBySizeClass) {
    CoroutineFramePool pool;
    // The sizes sit on both sides of class edges. With 16-byte granules, 0, 1, 15 and 16 share the
    // smallest class, 17 starts the next, and 255 and 256 share one.
    const std::size_t sizes[] = {0, 1, 15, 16, 17, 100, 255, 256, 1000, CoroutineFramePool::kDefaultLargestBlock};
    std::vector<std::pair<void*, std::size_t>> blocks;
    for (std::size_t size : sizes) {
        void* block = pool.Allocate(size);
        ASSERT_NE(block, nullptr) << size;
        EXPECT_TRUE(Aligned(block, CoroutineFramePool::kGranule)) << size;
        std::memset(block, 0xA5, size);  // the whole request is usable (ASan checks the bounds)
        blocks.emplace_back(block, size);
    }
    std::set<void*> distinct;
    for (const auto& [block, size] : blocks) distinct.insert(block);
    // Requests of the same class are all still held, so none may be given the same block.
    EXPECT_EQ(distinct.size(), blocks.size());
    EXPECT_EQ(pool.Outstanding(), blocks.size());

    // A freed block serves the next request of its class, not one of another class.
    const std::size_t reservedBefore = pool.ReservedBytes();
    void* freed = blocks[5].first;
    pool.Deallocate(freed, 100);
    // With 16-byte granules, 100 bytes fall in class 6 and 200 in class 12, so this request cannot
    // take the freed block.
    void* otherClass = pool.Allocate(200);
    EXPECT_NE(otherClass, freed);
    void* sameClass = pool.Allocate(97);  // 97 and 100 round to the same seven granules
    EXPECT_EQ(sameClass, freed);
    blocks[5].first = sameClass;
    blocks.emplace_back(otherClass, 200);
    // One request reused the freed block and the other fitted in the first chunk's tail, so no
    // chunk was added.
    EXPECT_EQ(pool.ReservedBytes(), reservedBefore);
    for (const auto& [block, size] : blocks) pool.Deallocate(block, size);
    EXPECT_EQ(pool.Outstanding(), 0u);
}

TEST(CoroutineFramePool, FreeListIsLastInFirstOut) {
    CoroutineFramePool pool;
    void* a = pool.Allocate(64);
    void* b = pool.Allocate(64);
    pool.Deallocate(a, 64);
    pool.Deallocate(b, 64);
    EXPECT_EQ(pool.Outstanding(), 0u);
    // The block freed last is the head of the list, so b comes out before a.
    EXPECT_EQ(pool.Allocate(64), b);
    EXPECT_EQ(pool.Allocate(64), a);
    // Reused blocks count as allocations too: two carved and two popped.
    EXPECT_EQ(pool.Allocations(), 4u);
    pool.Deallocate(a, 64);
    pool.Deallocate(b, 64);
}

TEST(CoroutineFramePool, RequestsAboveTheLargestBlockAreRefused) {
    struct Case {
        std::size_t largest;
        std::size_t rounded;
    };
    // The rounded values assume 16-byte granules: 3000 bytes need 188 of them, which is 3008, and
    // a limit of 0 still gives one granule.
    for (const Case& c : std::array<Case, 4>{{{0, 16}, {16, 16}, {17, 32}, {3000, 3008}}}) {
        CoroutineFramePool pool(c.largest);
        EXPECT_EQ(pool.LargestBlock(), c.rounded) << c.largest;
        EXPECT_EQ(pool.Allocate(c.rounded + 1), nullptr) << c.largest;
        void* block = pool.Allocate(c.rounded);
        ASSERT_NE(block, nullptr) << c.largest;
        std::memset(block, 0, c.rounded);
        pool.Deallocate(block, c.rounded);
        // The refused request returned before the counters were touched, so only the second one
        // counts.
        EXPECT_EQ(pool.Allocations(), 1u) << c.largest;
    }
}

TEST(CoroutineFramePool, GrowsByChunksWhenOneIsUsedUp) {
    CoroutineFramePool pool;
    const std::size_t size = 1024;
    // A 64 KiB chunk holds 64 blocks of 1024 bytes, so three chunks hold 192 and the 193rd block
    // opens a fourth.
    const std::size_t count = 3 * CoroutineFramePool::kChunkBytes / size + 1;
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < count; ++i) {
        blocks.push_back(pool.Allocate(size));
        // The index stays below 256, so each block gets a fill byte of its own and an overlap
        // would show.
        std::memset(blocks.back(), static_cast<int>(i), size);
    }
    EXPECT_EQ(pool.ReservedBytes(), 4 * CoroutineFramePool::kChunkBytes);
    // Every block still holds its own fill: none overlaps another.
    for (std::size_t i = 0; i < count; ++i) {
        const auto* bytes = static_cast<const unsigned char*>(blocks[i]);
        EXPECT_EQ(bytes[0], static_cast<unsigned char>(i));
        EXPECT_EQ(bytes[size - 1], static_cast<unsigned char>(i));
    }
    for (void* block : blocks) pool.Deallocate(block, size);
    EXPECT_EQ(pool.Outstanding(), 0u);
}

TEST(CoroutineFramePool, AllocatorSendsLargeRequestsToTheGlobalHeap) {
    CoroutineFramePool pool(64);
    CoroutineFramePool::Allocator<std::uint64_t> alloc(pool);
    // Eight 8-byte values are exactly the 64-byte limit and come from the pool; nine need 72 bytes
    // and go to the global heap.
    std::uint64_t* small = alloc.allocate(8);
    std::uint64_t* large = alloc.allocate(9);
    EXPECT_EQ(pool.Outstanding(), 1u);
    small[7] = 1;
    large[8] = 2;  // a real block of nine (ASan checks)
    // The count must match the one allocated, since deallocate picks the heap or the pool from the
    // size alone.
    alloc.deallocate(large, 9);
    alloc.deallocate(small, 8);
    EXPECT_EQ(pool.Outstanding(), 0u);

    CoroutineFramePool other;
    // Equality depends on the pool, not the element type, so allocators of different types over
    // one pool are interchangeable.
    EXPECT_TRUE(alloc == CoroutineFramePool::Allocator<char>(pool));
    EXPECT_FALSE(alloc == CoroutineFramePool::Allocator<std::uint64_t>(other));
}

// ---- Generator frames ----

// The bodies are never inlined: clang at -O2 otherwise places a frame whose whole life it can see in the
// caller's stack frame, and such a frame is never allocated at all.

[[gnu::noinline]] Generator<int> PoolRange(int from, int to) {
    for (int i = from; i < to; ++i) co_yield i;
}

// depth + 1 frames alive at the innermost value.
[[gnu::noinline]] Generator<int> Nested(int depth) {
    // Nested(1) yields 1, then 0 and 0 from the inner body, then -1: each depth appears once on
    // the way in and once, negated, on the way out.
    co_yield depth;
    if (depth > 0) co_yield YieldAll(Nested(depth - 1));
    co_yield -depth;
}

// Yields depth down to 0 and then throws from the innermost body, with depth + 1 frames alive for
// the exception to pass through.
[[gnu::noinline]] Generator<int> NestedThrowing(int depth) {
    co_yield depth;
    if (depth == 0) throw std::runtime_error("innermost");
    co_yield YieldAll(NestedThrowing(depth - 1));
}

[[gnu::noinline]] void Fill(unsigned char* bytes, std::size_t count, int seed) {
    // The cast wraps at 256, so a long buffer cycles through every byte value whatever the seed.
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<unsigned char>(seed + static_cast<int>(i));
}

[[gnu::noinline]] int Checksum(const unsigned char* bytes, std::size_t count) {
    int sum = 0;
    for (std::size_t i = 0; i < count; ++i) sum += bytes[i];
    return sum;
}

// 4096 bytes counting up from the seed hold every byte value 16 times.
constexpr int kBigFrameSum = 16 * (255 * 256 / 2);

// The buffer is written before a suspension and read after it, through calls, so it has to be in the frame.
[[gnu::noinline]] Generator<int> BigFrame(int seed) {
    // The buffer alone is larger than the default pool's largest block of 2048 bytes.
    std::array<unsigned char, 4096> buffer;
    Fill(buffer.data(), buffer.size(), seed);
    co_yield buffer.front();
    co_yield Checksum(buffer.data(), buffer.size());
}

[[gnu::noinline]] Generator<std::uintptr_t> LocalAddress() {
    std::max_align_t local{};
    // The local is alive across this suspension, so its address lies inside the coroutine frame.
    co_yield reinterpret_cast<std::uintptr_t>(&local);
}

// Collects only what is left, so values already taken with Next are missing. An exception from the
// body leaves through Next, and the values gathered so far are lost.
std::vector<int> Drain(Generator<int>& gen) {
    std::vector<int> values;
    while (gen.Next()) values.push_back(gen.Current());
    return values;
}

TEST(CoroutineFramePoolFrames, FramesMadeInAScopeComeFromThePoolAndGoBack) {
    CoroutineFramePool pool;
    {
        CoroutineFramePool::Scope scope(pool);
        EXPECT_EQ(CoroutineFramePool::Active(), &pool);
        Generator<int> gen = Nested(3);
        // Calling the body allocates its frame straight away, before the first Next.
        EXPECT_EQ(pool.Outstanding(), 1u);
        ASSERT_TRUE(gen.Next());
        std::vector<int> values{gen.Current()};
        // Together with the first Next this makes four steps, yielding 3, 2, 1 and 0, each from a
        // newly made inner frame.
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(gen.Next());
            values.push_back(gen.Current());
        }
        EXPECT_EQ(pool.Outstanding(), 4u);  // the whole delegation chain
        for (int value : Drain(gen)) values.push_back(value);
        EXPECT_EQ(values, (std::vector<int>{3, 2, 1, 0, 0, -1, -2, -3}));
        EXPECT_EQ(pool.Outstanding(), 1u);  // inner frames are popped as they finish
    }
    EXPECT_EQ(CoroutineFramePool::Active(), nullptr);
    EXPECT_EQ(pool.Outstanding(), 0u);
    // Four frames in all, one per depth from 3 to 0; resuming allocates nothing more.
    EXPECT_EQ(pool.Allocations(), 4u);
}

TEST(CoroutineFramePoolFrames, DroppedAndThrowingChainsGiveEveryFrameBack) {
    CoroutineFramePool pool;
    CoroutineFramePool::Scope scope(pool);
    {
        Generator<int> dropped = Nested(5);
        // Four steps reach depth 2, leaving the frames for depths 5, 4, 3 and 2 suspended when the
        // generator is dropped.
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(dropped.Next());
        EXPECT_EQ(pool.Outstanding(), 4u);
    }
    EXPECT_EQ(pool.Outstanding(), 0u);
    {
        Generator<int> throwing = NestedThrowing(3);
        // The depth-0 exception travels through all four bodies to the caller, and the chain is
        // finished afterwards.
        EXPECT_THROW(Drain(throwing), std::runtime_error);
        EXPECT_TRUE(throwing.Done());
    }
    EXPECT_EQ(pool.Outstanding(), 0u);
    // Four frames from the dropped chain and four from the throwing one.
    EXPECT_EQ(pool.Allocations(), 4u + 4u);
}

TEST(CoroutineFramePoolFrames, FramesKeepTheirOriginAcrossScopes) {
    CoroutineFramePool pool;
    // Made outside any scope, destroyed inside one: back to the global heap, the pool never sees it.
    std::optional<Generator<int>> outside(PoolRange(0, 3));
    {
        CoroutineFramePool::Scope scope(pool);
        // Resuming under the scope must not move the frame or charge it to the pool.
        ASSERT_TRUE(outside->Next());
        outside.reset();
        EXPECT_EQ(pool.Outstanding(), 0u);
        EXPECT_EQ(pool.Allocations(), 0u);
    }
    // Made inside, destroyed after the scope ended: back to the pool.
    std::optional<Generator<int>> inside;
    {
        CoroutineFramePool::Scope scope(pool);
        inside.emplace(PoolRange(0, 3));
    }
    EXPECT_EQ(pool.Outstanding(), 1u);
    // No scope is active here; running the frame needs its memory, not an active pool.
    EXPECT_EQ(Drain(*inside), (std::vector<int>{0, 1, 2}));
    inside.reset();
    EXPECT_EQ(pool.Outstanding(), 0u);
    EXPECT_EQ(pool.Allocations(), 1u);
}

TEST(CoroutineFramePoolFrames, NestedScopesUseTheInnermostPoolAndRestoreTheOuter) {
    CoroutineFramePool outer;
    CoroutineFramePool inner;
    CoroutineFramePool::Scope outerScope(outer);
    std::optional<Generator<int>> a(PoolRange(0, 2));
    std::optional<Generator<int>> b;
    {
        CoroutineFramePool::Scope innerScope(inner);
        EXPECT_EQ(CoroutineFramePool::Active(), &inner);
        b.emplace(PoolRange(0, 2));
        a.reset();  // an outer frame dying under the inner scope goes back to the outer pool
        EXPECT_EQ(outer.Outstanding(), 0u);
        EXPECT_EQ(inner.Outstanding(), 1u);
    }
    EXPECT_EQ(CoroutineFramePool::Active(), &outer);
    Generator<int> c = PoolRange(0, 2);
    EXPECT_EQ(outer.Outstanding(), 1u);
    // The two are the frames of a and c; b was made while the inner pool was active.
    EXPECT_EQ(outer.Allocations(), 2u);
    // The outer pool is active now, yet the frame returns to the inner one that made it.
    b.reset();
    EXPECT_EQ(inner.Outstanding(), 0u);
    EXPECT_EQ(inner.Allocations(), 1u);
    EXPECT_EQ(outer.Outstanding(), 1u);
}

TEST(CoroutineFramePoolFrames, FramesThatDoNotFitFallBackToTheGlobalHeap) {
    struct Case {
        const char* name;
        std::size_t largestBlock;
        // A function pointer delays the call, so the frame is made in the loop while the case's
        // pool is active, not while the table is built.
        Generator<int> (*make)();
        std::vector<int> values;
        // Whether the frame is expected to fit the pool and so be counted there.
        bool pooled;
    };
    const Case cases[] = {
        {"ordinary frame, default pool", CoroutineFramePool::kDefaultLargestBlock, [] { return PoolRange(4, 6); },
         {4, 5}, true},
        {"ordinary frame, one-granule pool", 16, [] { return PoolRange(4, 6); }, {4, 5}, false},
        {"4 KiB frame, default pool", CoroutineFramePool::kDefaultLargestBlock, [] { return BigFrame(7); },
         {7, kBigFrameSum}, false},
        {"4 KiB frame, 8 KiB pool", 8192, [] { return BigFrame(7); }, {7, kBigFrameSum}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoroutineFramePool pool(c.largestBlock);
        CoroutineFramePool::Scope scope(pool);
        Generator<int> gen = c.make();
        EXPECT_EQ(pool.Outstanding(), c.pooled ? 1u : 0u);
        // The values must be the same wherever the frame was placed.
        EXPECT_EQ(Drain(gen), c.values);
    }
}

TEST(CoroutineFramePoolFrames, PooledFramesAreAlignedForAnyScalar) {
    CoroutineFramePool pool;
    CoroutineFramePool::Scope scope(pool);
    // Frames of mixed sizes carved one after another from the same chunk.
    std::vector<Generator<int>> spacers;
    for (int i = 0; i < 6; ++i) {
        // The vector keeps these frames alive, so their blocks are not recycled and the probe
        // frames land at varying offsets.
        spacers.push_back(i % 2 == 0 ? PoolRange(0, 1) : Nested(1));
        Generator<std::uintptr_t> gen = LocalAddress();
        ASSERT_TRUE(gen.Next());
        EXPECT_EQ(gen.Current() % alignof(std::max_align_t), 0u);
    }
    // Each of the six rounds makes a spacer and a probe frame, which shows that the checked frames
    // really came from the pool.
    EXPECT_GT(pool.Allocations(), 6u);
}

// Counts the frames of bodies that bring their own allocator.
template <class T>
struct PoolCountingAllocator {
    using value_type = T;
    explicit PoolCountingAllocator(int* count) noexcept : count(count) {}
    // Lets the allocator be rebound to another element type; the copy keeps the same counter, so
    // allocations made through it are still seen.
    template <class U>
    PoolCountingAllocator(const PoolCountingAllocator<U>& other) noexcept : count(other.count) {}  // NOLINT
    T* allocate(std::size_t n) {
        // Goes up here and down in deallocate, so the counter shows live allocations, not a
        // running total.
        ++*count;
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, std::size_t n) noexcept {
        --*count;
        std::allocator<T>().deallocate(p, n);
    }
    template <class U>
    bool operator==(const PoolCountingAllocator<U>& other) const noexcept {
        return count == other.count;
    }
    // Not owned: the counter must outlive every frame allocated through it.
    int* count;
};

// The allocator follows std::allocator_arg, the standard way to pass one to a coroutine. Both
// parameters are unnamed because the body itself does not use them.
[[gnu::noinline]] Generator<int> WithAllocator(std::allocator_arg_t, PoolCountingAllocator<int>, int n) {
    for (int i = 0; i < n; ++i) co_yield i;
}

TEST(CoroutineFramePoolFrames, BodiesWithTheirOwnAllocatorIgnoreTheScope) {
    CoroutineFramePool pool;
    CoroutineFramePool::Scope scope(pool);
    // Declared before the generator, so it still exists when the frame is given back and the count
    // drops.
    int live = 0;
    {
        Generator<int> gen = WithAllocator(std::allocator_arg, PoolCountingAllocator<int>(&live), 2);
        EXPECT_EQ(live, 1);
        EXPECT_EQ(Drain(gen), (std::vector<int>{0, 1}));
    }
    EXPECT_EQ(live, 0);
    // The scope was active throughout, yet the pool was never asked for a block.
    EXPECT_EQ(pool.Allocations(), 0u);
}

}  // namespace CoroutineFramePool_test
}  // namespace engine
