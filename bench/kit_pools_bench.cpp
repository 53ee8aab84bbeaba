// The kit's pools, priority queue, ring buffer and number texts against the standard alternatives:
// allocate/free pairs of SimplePool and BlockPool against new/delete and std::pmr::unsynchronized_pool_resource;
// FastPriorityQueue enqueue, dequeue and priority update at 10^3 to 10^5 nodes against std::priority_queue
// (which cannot update: a stale entry is left behind and a new one pushed, skipped when it surfaces);
// RingBuffer write/read throughput against std::deque<uint8_t>; IntToString against std::to_chars. Every
// contender's result is compared with the reference's before timing; a mismatch aborts the run. With
// CARDCLIENT_BENCH_SMOKE set only the smallest sizes run. Results: bench/README.md.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <memory_resource>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "foundation/kit/FastPriorityQueue.h"
#include "foundation/kit/RingBuffer.h"
#include "foundation/kit/StringUtils.h"
#include "foundation/kit/collections/BlockPool.h"
#include "foundation/kit/collections/SimplePool.h"

namespace {

// Only the variable's presence counts, so an empty value or "0" also switches the smoke sizes on.
bool PoolsSmoke() { return std::getenv("CARDCLIENT_BENCH_SMOKE") != nullptr; }

// Prints both numbers and ends the process through abort, so a contender that disagrees gets no
// timing and nothing after it runs. The casts to long long make the arguments fit %lld whatever
// type std::int64_t is on the platform.
void PoolsGate(const char* what, std::int64_t got, std::int64_t want) {
    if (got != want) {
        std::fprintf(stderr, "kit_pools_bench: %s gives %lld, the reference %lld\n", what, static_cast<long long>(got),
                     static_cast<long long>(want));
        std::abort();
    }
}

// ---- allocate/free pairs -------------------------------------------------------------------------------------

struct PooledObject {
    // Eight slots, so the index i & 7 used by the pairs stays inside for any i: 13 & 7 is 5, and
    // 16 & 7 is 0 again.
    std::int64_t payload[8] = {};
};
constexpr std::int32_t kBlockElements = 128;

// Each contender hands out storage, the pair writes and reads it back, and gives it back.
struct KitObjectPool {
    // Writes the slot before reading it, so the result is i whether or not the pool hands back an
    // object with an earlier pair's payload in it. The object must go back through Free to the
    // same pool it came from.
    static std::int64_t Pair(std::int64_t i) {
        auto& pool = Common::SimplePool<PooledObject>::sharedInstance();
        auto o = pool.Allocate();
        o->payload[i & 7] = i;
        const std::int64_t v = o->payload[i & 7];
        pool.Free(o);
        return v;
    }
};
struct NewDeleteObject {
    static std::int64_t Pair(std::int64_t i) {
        auto* o = new PooledObject();
        // Lets the pointer escape as far as the compiler can tell. Without this it may drop the
        // whole new/delete pair, which the language allows, and the loop would time nothing.
        benchmark::DoNotOptimize(o);
        o->payload[i & 7] = i;
        const std::int64_t v = o->payload[i & 7];
        delete o;
        return v;
    }
};
struct PmrObject {
    static std::int64_t Pair(std::int64_t i) {
        // Static, so memory freed by one pair can serve the next; a resource built per call would
        // go upstream for memory each time. PmrBlock has its own resource, and the two share
        // nothing. The resource is unsynchronized, so the pair must stay on one thread.
        static std::pmr::unsynchronized_pool_resource resource;
        void* p = resource.allocate(sizeof(PooledObject), alignof(PooledObject));
        // The resource gives raw storage, so the object is constructed in place. No destructor
        // call is needed before the storage goes back, since PooledObject is trivially
        // destructible. deallocate must be given the same size and alignment as allocate.
        auto* o = new (p) PooledObject();
        o->payload[i & 7] = i;
        const std::int64_t v = o->payload[i & 7];
        resource.deallocate(p, sizeof(PooledObject), alignof(PooledObject));
        return v;
    }
};
struct KitBlockPool {
    static std::int64_t Pair(std::int64_t i) {
        auto& pool = Common::BlockPool<std::int32_t>::sharedInstance();
        // The request is for 100 elements while the index below runs up to kBlockElements - 1,
        // which is 127. The pair therefore relies on the pool handing out a block of at least 128;
        // i = 120 already lands past the 100 asked for.
        auto block = pool.Allocate(100);
        (*block)[static_cast<std::size_t>(i % kBlockElements)] = static_cast<std::int32_t>(i);
        const std::int64_t v = (*block)[static_cast<std::size_t>(i % kBlockElements)];
        pool.Free(block);
        return v;
    }
};
struct NewDeleteBlock {
    static std::int64_t Pair(std::int64_t i) {
        auto* block = new std::int32_t[kBlockElements];
        benchmark::DoNotOptimize(block);
        block[i % kBlockElements] = static_cast<std::int32_t>(i);
        const std::int64_t v = block[i % kBlockElements];
        delete[] block;
        return v;
    }
};
struct PmrBlock {
    static std::int64_t Pair(std::int64_t i) {
        static std::pmr::unsynchronized_pool_resource resource;
        // No alignment is passed, so the default of std::max_align_t applies, which is enough for
        // std::int32_t. The deallocate call leaves it out too, because both calls must agree.
        auto* block = static_cast<std::int32_t*>(resource.allocate(kBlockElements * sizeof(std::int32_t)));
        block[i % kBlockElements] = static_cast<std::int32_t>(i);
        const std::int64_t v = block[i % kBlockElements];
        resource.deallocate(block, kBlockElements * sizeof(std::int32_t));
        return v;
    }
};

// Each pair returns the i it was given, so a working contender sums 0 to 999 and gives 499500. A
// value lost or changed between the write and the read shifts the sum.
template <class C>
std::int64_t PairChecksum() {
    std::int64_t sum = 0;
    for (std::int64_t i = 0; i < 1000; ++i) sum += C::Pair(i);
    return sum;
}

// C is the contender being timed and Ref the one whose checksum it must match. The new/delete
// contenders are registered as their own reference, so for them the gate compares two runs of the
// same code.
template <class C, class Ref>
void PairBench(benchmark::State& state) {
    PoolsGate("allocate/free", PairChecksum<C>(), PairChecksum<Ref>());
    std::int64_t i = 0;
    // Read after the gate, whose 1000 pairs have already been through the contender. Allocations
    // made when a pool first fills are thus left out, and the counter shows the cost of a pair
    // once the pool is in use.
    const std::size_t before = bench::Allocations();
    for (auto _ : state) benchmark::DoNotOptimize(C::Pair(i++));
    state.counters["allocs/pair"] = static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK_TEMPLATE(PairBench, KitObjectPool, NewDeleteObject)->Name("Pair/Object/kit_SimplePool");
BENCHMARK_TEMPLATE(PairBench, NewDeleteObject, NewDeleteObject)->Name("Pair/Object/new_delete");
BENCHMARK_TEMPLATE(PairBench, PmrObject, NewDeleteObject)->Name("Pair/Object/pmr_pool");
BENCHMARK_TEMPLATE(PairBench, KitBlockPool, NewDeleteBlock)->Name("Pair/Block128/kit_BlockPool");
BENCHMARK_TEMPLATE(PairBench, NewDeleteBlock, NewDeleteBlock)->Name("Pair/Block128/new_delete");
BENCHMARK_TEMPLATE(PairBench, PmrBlock, NewDeleteBlock)->Name("Pair/Block128/pmr_pool");

// ---- priority queues -----------------------------------------------------------------------------------------

struct BenchNode : Common::FastPriorityQueueNode<BenchNode> {
    std::int32_t id = 0;
};

struct Plan {
    std::vector<std::int32_t> priorities;  // one per node
    std::vector<std::pair<std::int32_t, std::int32_t>> updates;  // node, new priority
};

// Seeded from n alone, so both contenders and each repetition of a size work on the same plan.
// Priorities run from 0 to 999; with 10000 nodes about ten share each value, so the order among
// equal priorities matters to the result. The updates pick nodes at random, so one node may be
// updated several times and another not at all.
Plan MakePlan(std::int32_t n) {
    std::mt19937 rng(static_cast<std::uint32_t>(n) * 7919u + 3u);
    Plan p;
    for (std::int32_t i = 0; i < n; ++i) p.priorities.push_back(static_cast<std::int32_t>(rng() % 1000));
    for (std::int32_t i = 0; i < n; ++i) {
        p.updates.emplace_back(static_cast<std::int32_t>(rng() % static_cast<std::uint32_t>(n)),
                               static_cast<std::int32_t>(rng() % 1000));
    }
    return p;
}

// The drained ids folded into one number, so that two contenders agree only on the same order.
std::int64_t Fold(std::int64_t acc, std::int32_t id) { return acc * 1000003 + id; }

// The nodes belong to the caller and are reused from run to run. That works because the loop below
// drains the queue completely, leaving no node enqueued when the next run builds a new queue. The
// vector must hold at least as many nodes as the plan has priorities.
std::int64_t KitQueueRun(const Plan& p, bool update, std::vector<std::shared_ptr<BenchNode>>& nodes) {
    const auto n = static_cast<std::int32_t>(p.priorities.size());
    Common::FastPriorityQueue<BenchNode> q(8, true);
    for (std::int32_t i = 0; i < n; ++i) q.Enqueue(nodes[static_cast<std::size_t>(i)], p.priorities[static_cast<std::size_t>(i)]);
    if (update) {
        for (const auto& [node, priority] : p.updates) q.UpdatePriority(nodes[static_cast<std::size_t>(node)], priority);
    }
    std::int64_t acc = 0;
    while (q.Count() > 0) acc = Fold(acc, q.Dequeue()->id);
    return acc;
}

struct StdEntry {
    std::int32_t priority;
    std::int32_t order;
    std::int32_t id;
    // Counts the updates the node had seen when this entry was pushed. An entry is live only while
    // this equals the node's number in the version vector of StdQueueRun.
    std::int32_t version;
    // std::priority_queue puts the greatest element on top, so the comparison is turned round.
    // Priority 5 compares as less than priority 3, which brings 3 to the top. Among equal
    // priorities the lower order wins, so order 2 leaves before order 4.
    bool operator<(const StdEntry& o) const {  // the top is the smallest
        return priority != o.priority ? priority > o.priority : order > o.order;
    }
};

std::int64_t StdQueueRun(const Plan& p, bool update) {
    const auto n = static_cast<std::int32_t>(p.priorities.size());
    std::priority_queue<StdEntry> q;
    // The current version of each node, starting at 0 like the entries pushed below. A node
    // updated twice has entries with versions 0, 1 and 2 in the queue, and only the one with 2 is
    // folded, so each node counts exactly once.
    std::vector<std::int32_t> version(static_cast<std::size_t>(n), 0);
    for (std::int32_t i = 0; i < n; ++i) q.push({p.priorities[static_cast<std::size_t>(i)], i, i, 0});
    if (update) {
        for (const auto& [node, priority] : p.updates) {
            // Remove and reinsert: the old entry goes stale, the new keeps the node's enqueue order.
            const std::int32_t v = ++version[static_cast<std::size_t>(node)];
            q.push({priority, node, node, v});
        }
    }
    std::int64_t acc = 0;
    while (!q.empty()) {
        // Copied rather than held by reference, because pop destroys the element that top refers
        // to.
        const StdEntry e = q.top();
        q.pop();
        if (e.version != version[static_cast<std::size_t>(e.id)]) continue;
        acc = Fold(acc, e.id);
    }
    return acc;
}

std::vector<std::shared_ptr<BenchNode>> MakeNodes(std::int32_t n) {
    std::vector<std::shared_ptr<BenchNode>> nodes;
    for (std::int32_t i = 0; i < n; ++i) {
        nodes.push_back(std::make_shared<BenchNode>());
        nodes.back()->id = i;
    }
    return nodes;
}

void QueueBench(benchmark::State& state, bool kit, bool update) {
    const auto n = static_cast<std::int32_t>(state.range(0));
    const Plan plan = MakePlan(n);
    auto nodes = MakeNodes(n);
    // Both queues run here whichever one is timed. With equal priorities in the plan, the gate
    // asks the kit's queue to release ties in enqueue order, also after an update. The library may
    // call this function several times while it settles the iteration count; plan, nodes and gate
    // are then redone outside the timed loop.
    PoolsGate(update ? "priority update" : "enqueue/dequeue", KitQueueRun(plan, update, nodes), StdQueueRun(plan, update));
    for (auto _ : state) {
        benchmark::DoNotOptimize(kit ? KitQueueRun(plan, update, nodes) : StdQueueRun(plan, update));
    }
    // Counts n items for a whole run. One item therefore stands for an enqueue and a dequeue
    // together, and in the Update variants for one update as well.
    state.SetItemsProcessed(state.iterations() * n);
}

// Apply calls this at registration, during static initialization and before main, so the
// environment variable has to be set before the process starts.
void QueueSizes(benchmark::internal::Benchmark* b) {
    if (PoolsSmoke()) {
        b->Arg(1000);
    } else {
        b->Arg(1000)->Arg(10000)->Arg(100000);
    }
}
BENCHMARK_CAPTURE(QueueBench, EnqueueDequeue/kit_FastPriorityQueue, true, false)->Apply(QueueSizes);
BENCHMARK_CAPTURE(QueueBench, EnqueueDequeue/std_priority_queue, false, false)->Apply(QueueSizes);
BENCHMARK_CAPTURE(QueueBench, Update/kit_FastPriorityQueue, true, true)->Apply(QueueSizes);
BENCHMARK_CAPTURE(QueueBench, Update/std_priority_queue_reinsert, false, true)->Apply(QueueSizes);

// ---- ring buffer ---------------------------------------------------------------------------------------------

constexpr std::int32_t kChunk = 256;
constexpr std::int32_t kChunksInFlight = 8;

// Keeps kChunksInFlight chunks stored: each round writes one chunk and reads one back.
std::int64_t KitRingRun(Common::RingBuffer& ring, std::int32_t rounds) {
    std::vector<std::uint8_t> in(kChunk), out(kChunk);
    std::int64_t sum = 0;
    std::uint8_t next = 0;
    for (std::int32_t r = 0; r < rounds; ++r) {
        // next wraps from 255 to 0, and a chunk is 256 bytes, so each chunk holds every byte value
        // once and adds 32640 to the sum.
        for (auto& b : in) b = next++;
        ring.Write(in, kChunk);
        if (ring.Count() > kChunk * kChunksInFlight) {
            ring.Read(out, kChunk);
            for (std::uint8_t b : out) sum += b;
        }
    }
    return sum;
}

std::int64_t DequeRun(std::deque<std::uint8_t>& ring, std::int32_t rounds) {
    std::vector<std::uint8_t> in(kChunk), out(kChunk);
    std::int64_t sum = 0;
    std::uint8_t next = 0;
    for (std::int32_t r = 0; r < rounds; ++r) {
        for (auto& b : in) b = next++;
        ring.insert(ring.end(), in.begin(), in.end());
        if (static_cast<std::int32_t>(ring.size()) > kChunk * kChunksInFlight) {
            // Reading takes two steps here, copying the oldest chunk out and then erasing it. The
            // size test above guarantees that a full chunk is there.
            std::copy(ring.begin(), ring.begin() + kChunk, out.begin());
            ring.erase(ring.begin(), ring.begin() + kChunk);
            for (std::uint8_t b : out) sum += b;
        }
    }
    return sum;
}

void RingBench(benchmark::State& state, bool kit) {
    constexpr std::int32_t rounds = 256;
    {
        // The gate has its own pair of buffers. Both must start empty, since the sum depends on
        // how much is already stored.
        Common::RingBuffer ring(16);
        std::deque<std::uint8_t> deque;
        PoolsGate("ring write/read", KitRingRun(ring, rounds), DequeRun(deque, rounds));
    }
    Common::RingBuffer ring(16);
    std::deque<std::uint8_t> deque;
    for (auto _ : state) benchmark::DoNotOptimize(kit ? KitRingRun(ring, rounds) : DequeRun(deque, rounds));
    // The factor 2 counts each byte once for the write and once for the read: 256 * 256 * 2 is
    // 131072 bytes per iteration.
    state.SetBytesProcessed(state.iterations() * rounds * kChunk * 2);
}
BENCHMARK_CAPTURE(RingBench, WriteRead/kit_RingBuffer, true);
BENCHMARK_CAPTURE(RingBench, WriteRead/std_deque, false);

// ---- number texts --------------------------------------------------------------------------------------------

// The values: the table's 0 to 100 and cached numbers around them.
std::vector<std::int32_t> TextValues() {
    std::vector<std::int32_t> values;
    for (std::int32_t v = -200; v <= 300; ++v) values.push_back(v);
    return values;
}

std::string ToChars(std::int32_t v) {
    char digits[16];
    // to_chars writes no terminator, so the string is built from the range up to the returned ptr.
    // It cannot run out of room: the longest std::int32_t text, -2147483648, has 11 characters.
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, v).ptr);
}

void TextBench(benchmark::State& state, bool kit) {
    const std::vector<std::int32_t> values = TextValues();
    for (std::int32_t v : values) {
        const std::string got = Common::StringUtils::IntToString(v);
        // The gate compares integers, so the equality of the texts is passed as 1 or 0 and the
        // value itself is named in the message. The temporary string behind c_str lives until the
        // call has returned.
        PoolsGate(("IntToString(" + ToChars(v) + ")").c_str(), got == ToChars(v) ? 1 : 0, 1);
    }
    std::size_t i = 0;
    // Taken after the check loop, which has asked for each of the 501 values once. Whatever
    // IntToString keeps from a first call is already there and not counted.
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        const std::int32_t v = values[i++ % values.size()];
        benchmark::DoNotOptimize(kit ? Common::StringUtils::IntToString(v) : ToChars(v));
    }
    state.counters["allocs/call"] = static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(TextBench, IntToString/kit, true);
BENCHMARK_CAPTURE(TextBench, IntToString/std_to_chars, false);

}  // namespace

BENCHMARK_MAIN();
